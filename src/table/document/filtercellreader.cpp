#include "table/document/filtercellreader.h"

#include "core/utilities_numbers.h"
#include "table/document/filterevaluation.h"
#include "table/document/tabledata.h"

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
}

bool FilterCellReader::accepts(const FilterData &filter, int rawRow, int rawCol, int storeRow)
{
    if (numberTest.filter != &filter)
        prepare(filter);
    const std::string_view bytes = data.readRawCellSpan(rawRow, rawCol, spans, storeRow);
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
