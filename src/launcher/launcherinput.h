#pragma once

#include "core/optiondata.h"
#include "launcher/launcherrangeparseresult.h"

#include <QChar>
#include <QString>

#include <vector>

class TableModel;

// Readers of the places users type into launcher prompts: one cell, one column, a column list
// or a range list of a table. Letters and quoted column names name visible columns; row
// numbers and numbered columns are user numbers (data index plus the table's offset). Every
// reader writes a description on success and a user-facing error otherwise.

// Position of the first ch outside a double- or single-quoted run, -1 when none. Inside a run
// the opening quote doubled stands for one quote character.
int indexOfOutsideQuotes(const QString &text, QChar ch);
// The trimmed text is one or more ASCII digits.
bool isPlainInteger(const QString &text);
bool containsQuote(const QString &text);
// "__SQL_FILTER__|" and a base-10 integer, stored in number.
bool isSqlFilterResponse(const QString &response, int *number);

// "7", "7-9" or "7-inf" for a span of visible rows or columns; last may be INT_MAX.
QString spanToText(int first, int last, bool isRow, bool letters, const TableModel *model);

// Outputs visible indexes; a part the text leaves out is the main cell's.
bool parseLauncherSingleCellInput(const QString &text, const TableModel *model, bool letters,
                                  int &row, int &col, QString &feedback, QString &error);
bool parseLauncherSingleColumnInput(const QString &text, const TableModel *model, bool letters,
                                    int &colUser, int &colVisible, QString &feedback,
                                    QString &error);
// One item, or one end of a hyphen pair, of a column list.
bool resolveColumnListItem(const QString &item, const TableModel *model, bool letters,
                           int &colUser, int &colVisible, QString &error);
bool parseLauncherColumnListInput(const QString &text, const TableModel *model, bool letters,
                                  std::vector<int> &colsUser, QString &feedback,
                                  QString &error);
// mainRange gives the main cell (visible indexes) that "m" and the lone infinities start at.
LauncherRangeParseResult parseLauncherRangeListInput(const QString &text, bool letters,
                                                     const TableModel *model,
                                                     const Range &mainRange);

// One choice per installed font family, answering with the family name.
std::vector<OptionData> fontFamilyOptions();
