#pragma once

#include <QChar>
#include <QStringView>

// The lexical rules of the lenient JSON the readers accept, shared so that every reader
// takes and refuses the same documents.
namespace JsonSyntax {

inline bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Loose numbers run on to the next space, comma or closing bracket.
inline bool endsNumber(QChar c)
{
    return isSpace(c) || c == u',' || c == u'}' || c == u']';
}

inline bool startsUnquotedKey(QChar c)
{
    return c.isLetter() || c == u'_' || c == u'$';
}

inline bool isKeyCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The closing quote of the string whose text starts at from: the next '"' after an even
// number of backslashes. -1 when there is none.
inline qsizetype closingQuote(QStringView text, qsizetype from)
{
    qsizetype at = from;
    while (true) {
        const qsizetype quote = text.indexOf(u'"', at);
        if (quote < 0)
            return -1;
        qsizetype backslashes = 0;
        for (qsizetype k = quote - 1; k >= from && text[k] == u'\\'; --k)
            ++backslashes;
        if (backslashes % 2 == 0)
            return quote;
        at = quote + 1;
    }
}

} // namespace JsonSyntax
