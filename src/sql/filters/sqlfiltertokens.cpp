/*
 * Cuts condition text into tokens in a single left-to-right pass. tokenizeSqlFilter empties the
 * list and runs one Scanner, whose run method looks at the character at the current index and
 * hands over to the scan method for that kind of token. Each scan method appends its token and
 * moves the shared index past it, so the next round starts on the first unread character. Spaces
 * and "--" comments leave no token, and the first unterminated quote or unknown character stops
 * the pass.
 */
#include "sql/filters/sqlfiltertokens.h"

#include <QObject>

namespace {

// Digits and "$" cannot start a word, so "2nd" becomes the number "2" and the word "nd". The test
// sees one UTF-16 unit, so a letter stored as a surrogate pair is accepted only inside quotes.
bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isWordPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Good for one run, since the index is never reset. It holds references to the text and the token
// list, which must both outlive it.
class Scanner
{
public:
    Scanner(const QString &text, std::vector<SqlFilterToken> &tokens, QString *error)
        : text(text)
        , length(int(text.size()))
        , tokens(tokens)
        , error(error)
    { }

    bool run()
    {
        while (at < length) {
            // The order of the tests matters: "--" must be caught before scanOperator would take
            // it as two minus signs, and a dot counts only when a digit follows, as in ".5". Every
            // branch either moves the index forward or fails, so the loop ends.
            const QChar c = text.at(at);
            if (c.isSpace()) {
                ++at;
            } else if (c == u'-' && peek(1) == u'-') {
                skipComment();
            } else if (isWordStart(c)) {
                scanWord();
            } else if (c.isDigit() || (c == u'.' && peek(1).isDigit())) {
                scanNumber();
            } else if (c == u'\'') {
                if (!scanQuoted(u'\'', SqlFilterTokenType::String))
                    return fail(
                        QObject::tr("Unterminated string literal at character %1.").arg(at + 1));
            } else if (c == u'"' || c == u'`' || c == u'[') {
                const QChar closer = c == u'[' ? QChar(u']') : c;
                if (!scanQuoted(closer, SqlFilterTokenType::QuotedWord))
                    return fail(
                        QObject::tr("Unterminated quoted identifier at character %1.").arg(at + 1));
            } else if (scanPunctuation(c) || scanOperator(c)) {
                continue;
            } else {
                // A character outside the Basic Multilingual Plane is shown whole, not as
                // half of its surrogate pair.
                const int units = c.isHighSurrogate() && peek(1).isLowSurrogate() ? 2 : 1;
                return fail(QObject::tr("Unexpected character '%1' at character %2.")
                                .arg(text.mid(at, units), QString::number(at + 1)));
            }
        }
        // Appended even for blank text, so a successful list is never empty.
        tokens.push_back({ SqlFilterTokenType::End, QString(), length });
        return true;
    }

private:
    // Past the end this gives a null character, which equals none of the characters tested for, so
    // callers can look ahead without a bounds check.
    QChar peek(int ahead) const
    {
        const qsizetype i = at + ahead;
        return i < length ? text.at(i) : QChar();
    }

    bool fail(const QString &message)
    {
        if (error)
            *error = message;
        return false;
    }

    // Takes the text from start up to but excluding end, unchanged. Quoted tokens bypass it
    // because their content differs from the source.
    void push(SqlFilterTokenType type, int start, int end)
    {
        tokens.push_back({ type, text.mid(start, end - start), start });
    }

    void skipComment()
    {
        const qsizetype lineFeed = text.indexOf(u'\n', at + 2);
        // Stops on the line feed itself, which run then skips as a space. A comment without one
        // reaches to the end of the text.
        at = lineFeed < 0 ? length : int(lineFeed);
    }

    void scanWord()
    {
        const int start = at++;
        while (at < length && isWordPart(text.at(at)))
            ++at;
        push(SqlFilterTokenType::Word, start, at);
    }

    void skipDigits()
    {
        while (at < length && text.at(at).isDigit())
            ++at;
    }

    // A sign is never part of the number: "-5" gives an operator and a number. Digits may be
    // absent on one side of the dot, as in ".5" and "5.".
    void scanNumber()
    {
        const int start = at;
        if (text.at(at) == u'.')
            ++at;
        skipDigits();
        if (peek(0) == u'.') {
            ++at;
            skipDigits();
        }
        if (peek(0) == u'e' || peek(0) == u'E') {
            // The exponent belongs to the number only with a digit after the letter and sign;
            // otherwise the letter starts the next token.
            int exponent = at + 1;
            if (exponent < length && (text.at(exponent) == u'+' || text.at(exponent) == u'-'))
                ++exponent;
            // The index moves only once a digit is certain: "2e-3" is one number, while "2e-"
            // gives the number "2", the word "e" and the operator "-".
            if (exponent < length && text.at(exponent).isDigit()) {
                at = exponent;
                skipDigits();
            }
        }
        push(SqlFilterTokenType::Number, start, at);
    }

    // Reads from the opening character at the current index up to the closer that is not
    // doubled; a doubled closer stands for one. Leaves the index on the opener on failure.
    bool scanQuoted(QChar closer, SqlFilterTokenType type)
    {
        const int start = at;
        QString content;
        int i = at + 1;
        while (i < length) {
            const QChar c = text.at(i);
            if (c == closer) {
                // In 'it''s' the two inner quotes add one quote to the content and are both
                // skipped, giving it's. A closer that is the last character has no partner and
                // ends the token.
                if (i + 1 < length && text.at(i + 1) == closer) {
                    content += closer;
                    i += 2;
                    continue;
                }
                tokens.push_back({ type, content, start });
                at = i + 1;
                return true;
            }
            content += c;
            ++i;
        }
        return false;
    }

    bool scanPunctuation(QChar c)
    {
        SqlFilterTokenType type;
        switch (c.unicode()) {
        case u'(':
            type = SqlFilterTokenType::LeftParen;
            break;
        case u')':
            type = SqlFilterTokenType::RightParen;
            break;
        case u',':
            type = SqlFilterTokenType::Comma;
            break;
        case u';':
            type = SqlFilterTokenType::Semicolon;
            break;
        case u'*':
            type = SqlFilterTokenType::Star;
            break;
        default:
            // Nothing has been pushed or moved at this point, so run can go on to try scanOperator
            // with the same character.
            return false;
        }
        push(type, at, at + 1);
        ++at;
        return true;
    }

    // Takes the longest operator it knows: "<=" and "<>" are one token, while "<=>" gives "<=" and
    // ">". A lone "!" is still emitted as an operator, not refused here.
    bool scanOperator(QChar c)
    {
        int units = 0;
        const QChar next = peek(1);
        switch (c.unicode()) {
        case u'<':
            units = next == u'=' || next == u'>' ? 2 : 1;
            break;
        case u'>':
        case u'!':
            units = next == u'=' ? 2 : 1;
            break;
        case u'=':
        case u'+':
        case u'-':
            units = 1;
            break;
        default:
            return false;
        }
        push(SqlFilterTokenType::Operator, at, at + units);
        at += units;
        return true;
    }

    const QString &text;
    const int length;
    std::vector<SqlFilterToken> &tokens;
    QString *error;
    // Index of the next unread UTF-16 unit.
    int at = 0;
};

} // namespace

bool tokenizeSqlFilter(const QString &text, std::vector<SqlFilterToken> &tokens, QString *error)
{
    // Drops the tokens of an earlier call, as Scanner only appends. error is written only on
    // failure, so a message already in it survives a success.
    tokens.clear();
    return Scanner(text, tokens, error).run();
}
