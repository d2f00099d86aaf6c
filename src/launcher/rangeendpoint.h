#pragma once

#include "launcher/launcherrangeparseresult.h"

#include <QString>

#include <climits>

class TableModel;

// Typed ranges: each side of a range is an endpoint, read without the table's shape and
// resolved to visible positions against it. Rows are typed as user row numbers; columns as
// letters naming visible positions (letters mode) or user column numbers.

enum class RangeEndpointKind : int {
    None = 0,
    Cell = 1,
    Row = 2,
    Column = 3,
    MainCell = 4,
    Infinity = 5,
    RowInfinity = 6,
    ColumnInfinity = 7,
};

struct RangeEndpoint
{
    RangeEndpointKind kind = RangeEndpointKind::None;
    // User row number, INT_MIN when none.
    int row = INT_MIN;
    // As typed, or a visible position once columnResolved is set; INT_MIN when none.
    int column = INT_MIN;
    QString text;
    bool columnResolved = false;
    // A quoted header name gave the column; set together with columnResolved.
    bool namedColumn = false;

    bool isInfinity() const { return kind >= RangeEndpointKind::Infinity; }

    // The anchor is always the single cell at the range's start row and start column.
    static bool toRange(const RangeEndpoint &e, bool letters, const TableModel *model,
                        const Range &mainCell, Range &range, Range &anchor, QString &error);
    static bool combine(const RangeEndpoint &start, const RangeEndpoint &end, bool letters,
                        const TableModel *model, const Range &mainCell, Range &range, Range &anchor,
                        QString &error);
    // finite followed by "inf", "rinf" or "cinf".
    static bool toOpenRange(RangeEndpointKind infinityKind, const RangeEndpoint &finite,
                            bool letters, const TableModel *model, const Range &mainCell,
                            Range &range, Range &anchor, QString &error);
};

bool parseRangeEndpoint(const QString &text, bool letters, const TableModel *model,
                        RangeEndpoint &out, QString *error);
bool parseQuotedColumnEndpoint(const QString &text, bool letters, const TableModel *model,
                               RangeEndpoint &out, QString *error);
// Visible row and column of an endpoint, -1 for the part it does not name.
bool resolveCellToken(const RangeEndpoint &e, bool letters, const TableModel *model,
                      const Range &mainCell, int &row, int &column, QString &error);
// Visible position of the one header text equal to name, case ignored.
bool findColumnByName(const QString &name, const TableModel *model, int &column, QString &error);
// An item of two words that each span rows or columns, such as "1-5 B-D"; recognised is
// false for items of another shape.
bool parseBlockRangeItem(const QString &item, bool letters, const TableModel *model,
                         const Range &mainCell, Range &range, Range &anchor, QString &error,
                         bool &recognised);

LauncherRangeParseResult parseLauncherRangeListInput(const QString &text, bool letters,
                                                     const TableModel *model,
                                                     const Range &mainCell);
QString rangeDescriptionText(const Range &range, bool letters, const TableModel *model);
// "7", "7-9" or "7-inf" for a span of visible rows or columns; last may be INT_MAX.
QString spanToText(int first, int last, bool isRow, bool letters, const TableModel *model);
