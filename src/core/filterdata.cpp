/*
 * Turns the text of a row filter into something cells can be matched against. FilterData::compile
 * takes option flags off the front of the pattern, then fills either expression, for a regex, or
 * terms, never both. The text path protects escaped characters, splits on '|', '&' and '*', and
 * hands each piece to compilePiece, which looks for a number comparison in numericForms before it
 * settles for plain text. The other functions give SQL filters their pseudo location, translate
 * kinds to words and order pairs.
 */
#include "core/filterdata.h"

#include <QStringList>

#include <array>
#include <climits>
#include <cstdint>

namespace {

struct NumericForm
{
    // Captures the number as num1 and, in the Between form alone, a second one as num2.
    QRegularExpression expression;
    int op;
};

using NumericForms = std::array<NumericForm, 11>;

// Compiled once, before any thread can match against them; never written afterwards.
const NumericForms &numericForms()
{
    static const NumericForms forms = [] {
        const QString n1
            = QStringLiteral(R"((?<num1>(\+|-)?(\d+\.|\d*\.\d+|\d+)((e|E)(\+|-)?\d+)?))");
        const QString n2
            = QStringLiteral(R"((?<num2>(\+|-)?(\d+\.|\d*\.\d+|\d+)((e|E)(\+|-)?\d+)?))");
        // The operator is seen from the cell's side: "5>" says that 5 is greater than the cell, so
        // it is Less, just like "<5". "5-" means at most 5, "5+" at least 5 and "3-7" Between. A
        // new form must also raise the count in NumericForms.
        const std::array<std::pair<const char *, int>, 11> shapes { {
            { R"(^\s*<\s*%1\s*$)", FilterTerm::Less },
            { R"(^\s*%1\s*>\s*$)", FilterTerm::Less },
            { R"(^\s*<=\s*%1\s*$)", FilterTerm::LessOrEqual },
            { R"(^\s*%1\s*>=\s*$)", FilterTerm::LessOrEqual },
            { R"(^\s*%1\s*-\s*$)", FilterTerm::LessOrEqual },
            { R"(^\s*>\s*%1\s*$)", FilterTerm::Greater },
            { R"(^\s*%1\s*<\s*$)", FilterTerm::Greater },
            { R"(^\s*>=\s*%1\s*$)", FilterTerm::GreaterOrEqual },
            { R"(^\s*%1\s*<=\s*$)", FilterTerm::GreaterOrEqual },
            { R"(^\s*%1\s*\+\s*$)", FilterTerm::GreaterOrEqual },
            { R"(^\s*%1\s*-\s*%2\s*$)", FilterTerm::Between },
        } };
        NumericForms built;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            QString text = QString::fromLatin1(shapes[i].first);
            text.replace(QLatin1String("%1"), n1);
            text.replace(QLatin1String("%2"), n2);
            built[i].expression = QRegularExpression(text);
            // Without this call Qt would put off compiling until the pattern is first used.
            built[i].expression.optimize();
            built[i].op = shapes[i].second;
        }
        return built;
    }();
    return forms;
}

struct Replacement
{
    const char16_t *from;
    const char16_t *to;
};

// Escaped characters become tokens that contain none of the operator characters, so that the
// splitting and the number forms never see them.
constexpr Replacement protectTokens[] = {
    { u"\\|", u"\\vb/vb" },   { u"\\&", u"\\and/and" }, { u"\\*", u"\\ast/ast" },
    { u"\\>", u"\\gt/gt" },   { u"\\<", u"\\lt/lt" },   { u"\\+", u"\\pls/pls" },
    { u"\\-", u"\\min/min" }, { u"\\!", u"\\not/not" }, { u"\\#", u"\\lb/lb" },
};

// The tokens have two backslashes here because compile doubles them after protecting. "//" must
// come last: typed text \lb/lb arrives as \\lb//lb, and halving its slashes first would turn it
// into the token for '#'.
constexpr Replacement restoreTokens[] = {
    { u"\\\\lb/lb", u"#" },   { u"\\\\min/min", u"-" }, { u"\\\\pls/pls", u"+" },
    { u"\\\\lt/lt", u"<" },   { u"\\\\gt/gt", u">" },   { u"\\\\ast/ast", u"*" },
    { u"\\\\and/and", u"&" }, { u"\\\\vb/vb", u"|" },   { u"\\\\/\\\\/", u"\\" },
    { u"//", u"/" },
};

void replaceAll(QString &text, const Replacement &r)
{
    text.replace(QString::fromUtf16(r.from), QString::fromUtf16(r.to));
}

// The first number form that fits wins: ">5" gives Greater with value "5", while a bare "5" stays
// Text. An escaped "\>5" arrives as a token, fits no form and ends as the text ">5". Between keeps
// the written order, so "7-3" has value 7 and upperValue 3.
FilterTerm compilePiece(const QString &piece, bool negated)
{
    FilterTerm term;
    term.negated = negated;
    for (const NumericForm &form : numericForms()) {
        const QRegularExpressionMatch match = form.expression.match(piece);
        if (!match.hasMatch() || match.capturedLength(u"num1") == 0)
            continue;
        term.op = form.op;
        term.value = match.captured(u"num1").trimmed();
        term.upperValue = match.captured(u"num2").trimmed();
        return term;
    }
    QString text = piece;
    for (const Replacement &r : restoreTokens)
        replaceAll(text, r);
    term.value = text.trimmed();
    return term;
}

} // namespace

// compile treats any accepted letter other than c and p as r, so a new letter needs its own branch
// there.
bool isFilterOptionLetter(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'c' || u == u'C' || u == u'p' || u == u'P' || u == u'r' || u == u'R';
}

// Whitespace after the letters is required: "/cr x" gives 4, but "/cr" and "/cat x" give 0 and
// stay ordinary text.
int FilterData::optionPrefixLength(QStringView text)
{
    if (text.size() < 2 || text.front() != u'/')
        return 0;
    qsizetype i = 1;
    while (i < text.size() && isFilterOptionLetter(text[i]))
        ++i;
    if (i == 1 || i >= text.size() || !text[i].isSpace())
        return 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return int(i);
}

// terms and expression are left out because compile derives them from the fields compared here. It
// may also set flags, so a compiled "/c x" can differ from a copy not yet compiled.
bool FilterData::operator==(const FilterData &other) const
{
    return location == other.location && pattern == other.pattern
        && caseSensitive == other.caseSensitive && wholeWord == other.wholeWord
        && wholeCell == other.wholeCell && partialCell == other.partialCell && regex == other.regex;
}

// Only the copy p loses its prefix; pattern stays as typed, so calling this again gives the same
// result. Without a prefix the flags keep the values they had.
void FilterData::compile()
{
    terms.clear();
    expression = QRegularExpression();

    QString p = pattern;
    // An escaped slash keeps the text from being read as options: "\/c x" looks for "/c x".
    if (p.startsWith(u"\\/")) {
        caseSensitive = wholeCell = partialCell = regex = false;
        p.remove(0, 1);
    } else if (p.startsWith(u'#')) {
        caseSensitive = regex = true;
        wholeCell = partialCell = false;
        p.remove(0, 1);
    } else if (const int prefix = optionPrefixLength(p); prefix > 0) {
        caseSensitive = wholeCell = partialCell = regex = false;
        for (int i = 1; i < prefix && isFilterOptionLetter(p[i]); ++i) {
            const char16_t letter = p[i].toLower().unicode();
            if (letter == u'c')
                caseSensitive = true;
            else if (letter == u'p')
                partialCell = true;
            else
                regex = true;
        }
        p.remove(0, prefix);
    }

    if (regex) {
        // Each prefix clears wholeCell, so anchoring applies only when the flag was set beforehand
        // and the pattern has no prefix.
        expression = QRegularExpression(wholeCell ? QRegularExpression::anchoredPattern(p) : p,
                                        caseSensitive ? QRegularExpression::NoPatternOption
                                                      : QRegularExpression::CaseInsensitiveOption);
        return;
    }

    // Doubling typed slashes first keeps them apart from the single slash inside tokens. Escaped
    // backslashes go next, so that the second one of a pair cannot escape the character after it.
    p.replace(QStringLiteral("/"), QStringLiteral("//"));
    p.replace(QStringLiteral("\\\\"), QStringLiteral("\\/\\/"));
    for (const Replacement &r : protectTokens)
        replaceAll(p, r);
    p.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));

    const QString notToken = QStringLiteral("\\\\not/not");
    // Empty parts are kept, so an empty pattern still yields one alternative with one empty Text
    // piece. "a&b|!c" yields two alternatives, the first with two conjuncts.
    const QStringList alternatives = p.split(u'|', Qt::KeepEmptyParts);
    terms.reserve(std::size_t(alternatives.size()));
    for (const QString &alternative : alternatives) {
        std::vector<std::vector<FilterTerm>> conjuncts;
        const QStringList parts = alternative.split(u'&', Qt::KeepEmptyParts);
        conjuncts.reserve(std::size_t(parts.size()));
        for (QString conjunct : parts) {
            const bool negated = conjunct.startsWith(u'!');
            if (negated)
                conjunct.remove(0, 1);
            // Restored only after the check for a leading '!', so "\!x" is the text "!x" and not a
            // negation.
            conjunct.replace(notToken, QStringLiteral("!"));
            std::vector<FilterTerm> pieces;
            // Each piece carries the conjunct's negation: "!a*b" gives "a" and "b", both negated.
            for (const QString &piece : conjunct.split(u'*', Qt::KeepEmptyParts))
                pieces.push_back(compilePiece(piece, negated));
            conjuncts.push_back(std::move(pieces));
        }
        terms.push_back(std::move(conjuncts));
    }
}

bool FilterData::isSqlFilter() const
{
    return kind == ExplicitIndex && location.type == RangeType::Column && location.startCol < 0;
}

Range FilterData::sqlFilterLocation(int n)
{
    // Filter 0 gets column -1 and filter 2 gets -3; a negative n counts as 0. The 64-bit sum keeps
    // n = INT_MAX from overflowing, and its result, INT_MIN, still fits an int.
    const std::int64_t col = -(std::int64_t(std::max(n, 0)) + 1);
    Range location(RangeType::Column, 0);
    location.startRow = INT_MIN;
    location.startCol = int(col);
    location.endRow = INT_MAX;
    location.endCol = INT_MAX;
    return location;
}

// Any value other than ExplicitIndex gives the pattern word, even the -1 that wordToKind returns
// for an unknown word.
QString FilterData::kindToWord(int kind)
{
    return QString::fromLatin1(kind == ExplicitIndex ? ExplicitIndexKindWord : PatternKindWord);
}

int FilterData::wordToKind(QStringView word)
{
    if (word == QLatin1String(PatternKindWord))
        return Pattern;
    if (word == QLatin1String(ExplicitIndexKindWord))
        return ExplicitIndex;
    return -1;
}

// Pairs with the same first number count as equal, so only a stable sort keeps their order.
bool intPairLessByFirst(const std::pair<int, int> &a, const std::pair<int, int> &b)
{
    return a.first < b.first;
}

bool intPairLessBySecond(const std::pair<int, int> &a, const std::pair<int, int> &b)
{
    return a.second < b.second;
}

// Neither first value may be NaN: it compares false with everything, which breaks the ordering
// that sorting needs.
bool doublePairLessByFirst(const std::pair<double, double> &a, const std::pair<double, double> &b)
{
    return a.first < b.first;
}

void registerFilterMetaTypes()
{
    qRegisterMetaType<FilterData>("FilterData");
}
