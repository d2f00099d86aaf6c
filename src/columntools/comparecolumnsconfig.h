#pragma once

#include "core/fileparams.h"
#include "table/model/tablemodel.h"

#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QStringList>

// One side of a column comparison.
struct CompareColumnSource
{
    QString filePath;
    // The side's file parameters, carried for a reload; the comparison does not use them.
    QString delimiter;
    EncodingType encoding = EncodingType(0);
    ParsingStandard parsingStandard = ParsingStandard(0);
    // Data rows are the visible rows from this index on.
    int headerRows = 1;
    // A visible column; negative for none chosen.
    int column = -1;
    // Not owned; complete types, as the record is a registered metatype. Only the GUI thread reads
    // them: the comparison runs on its own thread while that thread edits, reloads and closes the
    // tables, so it works on values alone.
    QPointer<TableModel> tableModel;
    TableData *tableData = nullptr;
    // The compared column's texts in visible row order, read from the table before the request
    // leaves the GUI thread (TableModel::readColumnTexts in the window,
    // CompareColumnsWorker::readSourceValues elsewhere).
    QStringList values;
    // Whether a table was set when the values were read. The comparison asks this and never the
    // pointer, which the GUI thread clears when it closes the table during the comparison.
    bool tableChosen = false;

    bool hasTable() const { return tableData || tableModel; }
};

// One comparison request; crosses to the worker's thread by value.
struct CompareColumnsConfig
{
    CompareColumnSource sourceA;
    CompareColumnSource sourceB;
    bool caseSensitive = false;
    bool trimWhitespace = true;

    const CompareColumnSource &source(bool isA) const { return isA ? sourceA : sourceB; }
    CompareColumnSource &source(bool isA) { return isA ? sourceA : sourceB; }
    // normalizeCompareValue with this request's options.
    QString normalized(const QString &value) const;
};

// The distinct values of one comparison, each shown in its first form found.
struct CompareColumnsResult
{
    QStringList aOnly;
    QStringList inBoth;
    QStringList bOnly;
    // Empty on success, else why nothing was compared.
    QString message;
    // The lists carry no meaning when set.
    bool canceled = false;
};

Q_DECLARE_METATYPE(CompareColumnsConfig)
Q_DECLARE_METATYPE(CompareColumnsResult)

// The key a text is compared by: trimmed and lower-cased as the options say; inner blanks,
// accents and number forms are compared as they are.
QString normalizeCompareValue(const QString &value, bool caseSensitive, bool trimWhitespace);

// The size of the side's file (its path, else its table's), or -1 without a regular file.
qint64 sourceFileSize(const CompareColumnSource &side);
