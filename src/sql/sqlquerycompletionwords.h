#pragma once

#include "texteditor/sqlquerytable.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// The fixed keywords the query editor offers before any table's names.
QStringList sqlQueryCompletionKeywords();
// Appends the trimmed word unless it is empty or seen already ignoring case.
void appendUniqueWord(QStringList &words, QSet<QString> &seen, const QString &word);
// The keywords, every table's name and each of its columns bare and qualified, in the form a
// query must write them, each once ignoring case and sorted ignoring case.
QStringList autocompletionWords(const std::vector<SqlQueryTable> &tables);
