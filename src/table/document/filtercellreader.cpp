#include "table/document/filtercellreader.h"

#include "core/utilities_numbers.h"
#include "table/document/filterevaluation.h"
#include "table/document/tabledata.h"
#include "table/storage/parsednumbercolumn.h"

namespace {

// The literal of an expression "^" followed by letters, digits and punctuation that stands
// for itself, compiled without options; empty for every other expression.
std::string plainAnchoredLiteral(const QRegularExpression &expression)
{
    const QString pattern = expression.pattern();
    if (expression.patternOptions() != QRegularExpression::NoPatternOption || !expression.isValid()
        || pattern.size() < 2 || pattern.front() != u'^')
        return {};
    std::string literal;
    for (qsizetype i = 1; i < pattern.size(); ++i) {
        const char16_t c = pattern.at(i).unicode();
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
            || (c >= u'0' && c <= u'9')
            || std::u16string_view(u" _-,;:=@%&'\"/<>!~").find(c) != std::u16string_view::npos;
        if (!plain)
            return {};
        literal += char(c);
    }
    return literal;
}

// The bits of rows reported in ascending order, or-ed into words: each word is gathered in a
// register and stored once, where an or into memory for each row waited for the store of the
// row before it.
class AscendingBits
{
public:
    explicit AscendingBits(quint64 *words)
        : words(words)
    { }
    ~AscendingBits() { flush(); }
    AscendingBits(const AscendingBits &) = delete;
    AscendingBits &operator=(const AscendingBits &) = delete;

    [[gnu::always_inline]] void set(std::size_t i, bool bit)
    {
        if (i / 64 != at) {
            flush();
            at = i / 64;
        }
        gathered |= quint64(bit) << (i % 64);
    }

private:
    // Only a word with a bit set is stored: a walk that reports nothing may have no words.
    void flush()
    {
        if (gathered != 0)
            words[at] |= gathered;
        gathered = 0;
    }

    quint64 *words;
    std::size_t at = 0;
    quint64 gathered = 0;
};

} // namespace

FilterCellReader::FilterCellReader(const TableData &data)
    : data(data)
    , spans(data.container)
    , bytesReadAsText(data.asciiTransparent())
{ }

void FilterCellReader::prepare(const FilterData &filter)
{
    numberTest = NumberTest();
    numberTest.filter = &filter;
    expression = filter.regex
        ? QRegularExpression(filter.expression.pattern(), filter.expression.patternOptions())
        : QRegularExpression();
    anchoredLiteral
        = bytesReadAsText && filter.regex ? plainAnchoredLiteral(expression) : std::string();
    if (!bytesReadAsText || filter.regex || filter.partialCell || filter.terms.size() != 1
        || filter.terms.front().size() != 1 || filter.terms.front().front().size() != 1)
        return;
    const FilterTerm &term = filter.terms.front().front().front();
    const qsizetype exact = FilterEvaluation::maxExactNumberLength;
    // Longer bounds compare as digit texts, which the bytes alone do not give.
    if (term.op == FilterTerm::Text || term.value.size() > exact
        || (term.op == FilterTerm::Between && term.upperValue.size() > exact))
        return;
    numberTest.term = &term;
    numberTest.lower = FilterEvaluation::readDouble(term.value, nullptr);
    if (term.op == FilterTerm::Between)
        numberTest.upper = FilterEvaluation::readDouble(term.upperValue, nullptr);
    numberTest.verdict = FilterEvaluation::NumberVerdict(term, numberTest.lower, numberTest.upper);
}

bool FilterCellReader::accepts(const FilterData &filter, int rawRow, int rawCol, int storeRow)
{
    if (numberTest.filter != &filter)
        prepare(filter);
    return acceptsBytes(filter, data.readRawCellSpan(rawRow, rawCol, spans, storeRow));
}

void FilterCellReader::markRejectedStored(const FilterData &filter, int from, int to, int rawCol,
                                          quint64 *rejected, const ParsedNumberColumn *held,
                                          ParsedNumberColumn *record)
{
    if (numberTest.filter != &filter)
        prepare(filter);
    if (rawCol < 0 || rawCol >= data.getDataColCount(true)) {
        const bool accepted = acceptsBytes(filter, std::string_view());
        for (int s = from; s < to && !accepted; ++s)
            rejected[(s - from) / 64] |= quint64(1) << ((s - from) % 64);
        return;
    }
    const auto reject
        = [&](int s) { rejected[(s - from) / 64] |= quint64(1) << ((s - from) % 64); };
    const auto visit = [&](int s, std::string_view bytes) {
        if (!acceptsBytes(filter, bytes))
            reject(s);
    };
    if (!numberTest.term) {
        spans.forEachCellAtStorageRows(from, to, rawCol, visit);
        return;
    }
    // A held number is what the bytes would read as here: a plain decimal shorter than the
    // longest compared as a double.
    const bool negated = numberTest.term->negated;
    const FilterEvaluation::NumberVerdict &verdict = numberTest.verdict;
    // The verdicts go in without a branch, as they fall either way from row to row.
    const auto markHeld = [&](const ParsedNumberColumn &numbers, quint64 *words) {
        AscendingBits bits(words);
        numbers.forEachHeld(from, to, [&](int s, double value) {
            bits.set(std::size_t(s - from), verdict.holds(value) == negated);
        });
    };
    if (held) {
        // Every held number is tested first, a word of rows at a time; the rows the walk then
        // reads as bytes, edited cells among them, settle their own verdicts over those.
        heldRejected.assign(std::size_t(to - from + 63) / 64, 0);
        markHeld(*held, heldRejected.data());
        spans.forEachNumberAtStorageRows(
            from, to, rawCol, *held, {}, [&](int s, std::string_view bytes) {
                const quint64 bit = quint64(1) << ((s - from) % 64);
                quint64 &word = heldRejected[std::size_t(s - from) / 64];
                word = acceptsBytes(filter, bytes) ? word & ~bit : word | bit;
            });
        for (std::size_t w = 0; w < heldRejected.size(); ++w)
            rejected[w] |= heldRejected[w];
    } else if (record) {
        // The held numbers are tested in a walk of their own, a word of rows at a time.
        spans.recordNumbersAtStorageRows(from, to, rawCol, *record, {}, visit);
        markHeld(*record, rejected);
    } else {
        spans.forEachCellAtStorageRows(from, to, rawCol, visit);
    }
}

bool FilterCellReader::readsNumbers(const FilterData &filter)
{
    if (numberTest.filter != &filter)
        prepare(filter);
    static_assert(ParsedNumberColumn::maxHeldLength
                  <= std::size_t(FilterEvaluation::maxExactNumberLength));
    return numberTest.term != nullptr;
}

bool FilterCellReader::acceptsBytes(const FilterData &filter, std::string_view bytes)
{
    if (!anchoredLiteral.empty()) {
        // An ASCII byte decodes to its own character, and a byte beyond ASCII never to an
        // ASCII one, so the text begins with the literal exactly when the bytes do.
        return bytes.substr(0, anchoredLiteral.size()) == anchoredLiteral;
    }
    double value = 0;
    // An ASCII plain decimal reads as the same number from its text, and is short enough to
    // be compared as a double there as well. A plain decimal is ASCII throughout: any byte
    // beyond ASCII makes parsePlainDecimal say no.
    if (numberTest.term && bytes.size() <= std::size_t(FilterEvaluation::maxExactNumberLength)
        && Utilities::parsePlainDecimal(bytes, value))
        return FilterEvaluation::numberHolds(*numberTest.term, value, numberTest.lower,
                                             numberTest.upper)
            != numberTest.term->negated;
    data.decodeBytesInto(bytes, text);
    return FilterEvaluation::filterAcceptsText(filter, text, expression);
}
