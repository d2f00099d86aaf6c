/*
 * Scans typed text one character at a time, with a variable that holds the quote character of the
 * current run and is null outside quotes. The separator search and the comma splitter keep the
 * text as typed, while the word tokenizer also builds an unquoted value. The range splitter tries
 * the separator search first and falls back to the tokenizer.
 */
#include "launcher/launchertokens.h"

#include <QCoreApplication>

namespace {

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

QString incompleteText()
{
    return QCoreApplication::translate("QObject", "The quoted column name is incomplete.");
}

} // namespace

int indexOfOutsideQuotes(const QString &text, QChar ch)
{
    QChar open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!open.isNull()) {
            if (c == open) {
                // A doubled quote is skipped as a pair, so the run goes on: searching 'a'':b':c
                // for a colon passes the one at 4 and returns 7.
                if (i + 1 < text.size() && text.at(i + 1) == open)
                    ++i;
                else
                    open = QChar();
            }
        } else if (isQuote(c)) {
            open = c;
        } else if (c == ch) {
            return int(i);
        }
    }
    // An unclosed quote hides everything after it and also ends here, without an error.
    return -1;
}

bool containsQuote(const QString &text)
{
    return text.contains(u'"') || text.contains(u'\'');
}

bool splitOutsideQuotes(const QString &text, QStringList &parts, QString &error)
{
    parts.clear();
    QString current;
    QChar open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!open.isNull()) {
            current.append(c);
            if (c == open) {
                if (i + 1 < text.size() && text.at(i + 1) == open)
                    current.append(text.at(++i));
                else
                    open = QChar();
            }
        } else if (isQuote(c)) {
            open = c;
            current.append(c);
        } else if (c == u',') {
            parts.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    // The last piece is added even when empty, so "a,,b" gives three pieces and an empty text
    // gives one. The pieces are filled in on failure too.
    parts.append(current);
    if (!open.isNull()) {
        error = incompleteText();
        return false;
    }
    return true;
}

bool tokenizeQuotedWords(const QString &text, std::vector<QuotedWord> &words, QString &error)
{
    words.clear();
    QuotedWord current;
    QChar open;
    auto finish = [&] {
        if (!current.raw.isEmpty() || current.quoted)
            words.push_back(std::move(current));
        current = QuotedWord();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!open.isNull()) {
            current.raw.append(c);
            if (c != open) {
                current.value.append(c);
            } else if (i + 1 < text.size() && text.at(i + 1) == open) {
                // The raw text keeps both quotes and the value gets one: 'it''s' has the value
                // it's.
                current.raw.append(text.at(++i));
                current.value.append(open);
            } else {
                open = QChar();
                // The closing quote ends the word at once, so "A"B is two words even without a
                // space.
                finish();
            }
        } else if (c.isSpace()) {
            finish();
        } else if (isQuote(c)) {
            finish();
            open = c;
            current.raw.append(c);
            current.quoted = true;
        } else {
            current.raw.append(c);
            current.value.append(c);
        }
    }
    if (!open.isNull()) {
        error = incompleteText();
        return false;
    }
    finish();
    return true;
}

bool splitRangeSides(const QString &text, QString &left, QString &right, QString *error)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    qsizetype at = indexOfOutsideQuotes(trimmed, u':');
    // The hyphen counts only when there is no colon, so "A-B:C" has the ends "A-B" and "C".
    if (at < 0)
        at = indexOfOutsideQuotes(trimmed, u'-');
    if (at >= 0) {
        left = trimmed.left(at).trimmed();
        right = trimmed.mid(at + 1).trimmed();
    } else {
        std::vector<QuotedWord> words;
        QString tokenError;
        if (!tokenizeQuotedWords(trimmed, words, tokenError)) {
            if (error)
                *error = tokenError;
            return false;
        }
        if (words.size() != 2)
            return false;
        // The raw words keep their quotes, so a quoted name can still be told from plain letters
        // later.
        left = words.at(0).raw.trimmed();
        right = words.at(1).raw.trimmed();
    }
    // "5:" fails here with no error text, and left has already been overwritten.
    return !left.isEmpty() && !right.isEmpty();
}
