/*
 * Turns the JSON record of one script operation into typed values for sorting, directions, file
 * settings, resizing and selections. Payload readers work on local values and write their output
 * only after the last check. On failure they put a message in reply and return false; on success
 * most leave reply alone, so the return value decides. The selection reader differs inside, as it
 * judges its range list by whether reply is empty.
 */
#include "scripting/host/scriptpayloads.h"

#include "scripting/host/scriptinteger.h"
#include "scripting/host/scriptlists.h"
#include "scripting/host/scriptranges.h"
#include "scripting/host/scriptwords.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

// A missing key or a value that is no string gives empty text, which the word readers then judge
// like any other word.
QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// The word under the key read by the reader; false with the message when it is not known.
template<class T>
bool readWord(const QJsonObject &record, const char *key, T (*reader)(const QString &), T unknown,
              T &out, QString &reply, const QString &message)
{
    // The reader's own "unknown" value is the failure marker, so it must never stand for a usable
    // choice. A missing key fails only if the reader does not accept empty text.
    const T value = reader(text(record, key));
    if (value == unknown) {
        reply = message;
        return false;
    }
    out = value;
    return true;
}

// Lets a reader set its message and return false in one statement.
bool fail(QString &reply, const QString &message)
{
    reply = message;
    return false;
}

} // namespace

bool scriptChangeSelection(const QJsonObject &record)
{
    const QJsonValue value = record.value(QLatin1String("change_selection"));
    // Only the JSON boolean false turns this off; the string "false", 0 and null all count as
    // true.
    return !value.isBool() || value.toBool();
}

int scriptRepeatCount(const QJsonObject &record)
{
    // Missing, fractional and too large counts fall back to 1, and 0 or -5 is raised to 1, so
    // callers can loop on the result without a check.
    return std::max(1, scriptInteger(record.value(QLatin1String("count")), 1));
}

bool readScriptSortPayload(const QJsonObject &record, ScriptSortPayload &out, QString &reply)
{
    ScriptSortPayload payload;
    const QJsonValue sortData = record.value(QLatin1String("sort_data"));
    // The type of sort_data picks the form. If it is null, an array or missing, the record's own
    // fields are read instead; an object with bad fields fails and does not fall back to them.
    if (sortData.isObject()) {
        const QJsonObject data = sortData.toObject();
        QString order = text(data, "type");
        // Only a blank "type" gives way to "sort_type"; a wrong word in "type" is an error even
        // when "sort_type" is good.
        if (order.trimmed().isEmpty())
            order = text(data, "sort_type");
        payload.fromSortData = true;
        payload.axis = scriptAxisFromText(text(data, "axis"));
        payload.order = scriptSortOrderFromText(order);
        // A missing or fractional index becomes -1, which the check below refuses; 0 is the lowest
        // index accepted.
        payload.index = scriptInteger(data.value(QLatin1String("index")), -1);
        if (payload.axis == unknownScriptAxis || payload.order == unknownScriptSortOrder
            || payload.index < 0)
            return fail(
                reply,
                QCoreApplication::translate("MainWindow", "Invalid script sort_data payload."));
    } else {
        // This form leaves fromSortData false and index at -1, so a caller must test fromSortData
        // before it uses the index.
        payload.axis = scriptAxisFromText(text(record, "axis"));
        payload.order = scriptSortOrderFromText(text(record, "sort_type"));
        if (payload.axis == unknownScriptAxis || payload.order == unknownScriptSortOrder)
            return fail(reply,
                        QCoreApplication::translate("MainWindow", "Invalid script sort payload."));
    }
    out = payload;
    return true;
}

bool readScriptDirection(const QJsonObject &record, Direction &out, QString &reply)
{
    return readWord(
        record, "direction", scriptDirectionFromText, unknownScriptDirection, out, reply,
        QCoreApplication::translate("MainWindow", "Invalid script duplicate direction."));
}

bool readScriptLineEnding(const QJsonObject &record, LineEndingType &out, QString &reply)
{
    return readWord(record, "line_ending", scriptLineEndingFromText, NO_LINE_ENDING, out, reply,
                    QCoreApplication::translate("MainWindow", "Invalid script line ending type."));
}

bool readScriptEncoding(const QJsonObject &record, EncodingType &out, QString &reply)
{
    return readWord(record, "encoding", scriptEncodingFromText, NO_ENCODING, out, reply,
                    QCoreApplication::translate("MainWindow", "Invalid script encoding type."));
}

bool readScriptParsingStandard(const QJsonObject &record, ParsingStandard &out, QString &reply)
{
    return readWord(record, "parsing_standard", scriptParsingStandardFromText, NO_STANDARD, out,
                    reply,
                    QCoreApplication::translate("MainWindow", "Invalid script parsing standard."));
}

bool readScriptResizePayload(const QJsonObject &record, ResizeRowsColsState &out, QString &reply)
{
    ResizeRowsColsState state;
    // Evaluation stops at the first unreadable list, so reply names that key. A missing list reads
    // as empty, which lets a record resize rows only or columns only.
    if (!readScriptIndexList(record, QStringLiteral("row_indexes"), state.rowIndexes, reply)
        || !readScriptIndexList(record, QStringLiteral("row_sizes"), state.rowSizes, reply)
        || !readScriptIndexList(record, QStringLiteral("col_indexes"), state.colIndexes, reply)
        || !readScriptIndexList(record, QStringLiteral("col_sizes"), state.colSizes, reply))
        return false;
    // Indexes and sizes are matched by count: two row indexes with one row size are refused, while
    // two empty lists pass.
    if (state.rowIndexes.size() != state.rowSizes.size()
        || state.colIndexes.size() != state.colSizes.size())
        return fail(
            reply,
            QCoreApplication::translate("MainWindow", "Invalid script resize operation payload."));
    // A key that is absent leaves the state's initial value in place, so "not named" stays
    // distinct from a named 0. A key that is present but holds no integer sets 0.
    const auto limit = [&record](const char *key, std::optional<int> &target) {
        if (record.contains(QLatin1String(key)))
            target = scriptInteger(record.value(QLatin1String(key)), 0);
    };
    // Follows the same rule for switches: present but not a boolean sets false, absent changes
    // nothing.
    const auto flag = [&record](const char *key, std::optional<bool> &target) {
        if (record.contains(QLatin1String(key)))
            target = record.value(QLatin1String(key)).toBool(false);
    };
    limit("max_row_height", state.maxRowHeight);
    limit("max_col_width", state.maxColWidth);
    limit("min_row_height", state.minRowHeight);
    limit("min_col_width", state.minColWidth);
    flag("auto_fit_row_height", state.autoFitRowHeight);
    flag("auto_fit_col_width", state.autoFitColWidth);
    out = std::move(state);
    return true;
}

bool readScriptSelection(const TableModel *model, const QJsonObject &record, RangeVector &out,
                         QString &reply)
{
    RangeVector selection;
    // The fallback is off, so a record without "selection" gives an empty list and not the model's
    // selection. The call clears reply first, which makes the test below reliable even if the
    // caller passed old text.
    readScriptRanges(model, reply, record, QStringLiteral("selection"), false, &selection);
    if (!reply.isEmpty())
        return false;
    if (record.contains(QLatin1String("main_cell"))) {
        const QJsonValue value = record.value(QLatin1String("main_cell"));
        if (!value.isObject())
            return fail(reply,
                        QCoreApplication::translate("MainWindow",
                                                    "Script selection has an invalid main cell."));
        QString error;
        // The type defaults to a cell, so {"row": 3, "col": 1} is enough here.
        const Range cell = readScriptRange(value.toObject(), &error);
        // A valid range of another kind, such as a row, leaves error empty and gets the general
        // message below.
        if (!cell.isValid() || cell.type != RangeType::Cell)
            return fail(reply,
                        !error.isEmpty() ? error
                                         : QCoreApplication::translate(
                                             "MainWindow",
                                             "Script selection main cell must identify one cell."));
        // This must come before setScriptMainCell, which would quietly use the first range's start
        // for a cell that no range holds.
        if (!rangesContain(selection, cell))
            return fail(reply,
                        QCoreApplication::translate(
                            "MainWindow", "Script selection main cell is outside the selection."));
        // Replaces the main cell that readScriptRanges placed from the model.
        setScriptMainCell(&selection, cell);
    }
    out = std::move(selection);
    return true;
}
