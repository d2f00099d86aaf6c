#pragma once

#include "core/optiondata.h"
#include "launcher/launcherfilterresponse.h"
#include "launcher/launchertokens.h"
#include "launcher/rangeendpoint.h"

#include <QChar>
#include <QString>

#include <vector>

class TableModel;

// Readers of the places users type into launcher prompts: one cell, one column, a column list
// or a range list of a table. Letters and quoted column names name visible columns; row
// numbers and numbered columns are user numbers (data index plus the table's offset). Every
// reader writes a description on success and a user-facing error otherwise.

// The trimmed text is one or more ASCII digits.
bool isPlainInteger(const QString &text);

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
// One choice per installed font family, answering with the family name.
std::vector<OptionData> fontFamilyOptions();
