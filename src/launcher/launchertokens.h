#pragma once

#include "launcher/quotedword.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

// Splitting of typed answers around quoted column names. Quote characters are " and '; inside
// a quoted run the opening quote doubled stands for one quote, the other one is plain text.

// Position of the first ch outside quoted runs, -1 when none.
int indexOfOutsideQuotes(const QString &text, QChar ch);
bool containsQuote(const QString &text);

// The pieces between the commas outside quotes, quotes kept; always at least one piece.
bool splitOutsideQuotes(const QString &text, QStringList &parts, QString &error);
// White-space separated words; a quote starts a new word, so x"Name" is two words.
bool tokenizeQuotedWords(const QString &text, std::vector<QuotedWord> &words, QString &error);
// The two ends of a range: around the first colon, else the first hyphen, else two words.
// Only a tokenizer failure writes error.
bool splitRangeSides(const QString &text, QString &left, QString &right, QString *error);
