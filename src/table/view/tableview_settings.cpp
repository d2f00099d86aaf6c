// The per-file settings: the first propagation takes the file's own settings, every one takes
// the display settings; the view reports its values back as Settings and as short texts.

#include "core/utilities_fileparams.h"
#include "core/utilities_settingenums.h"
#include "core/utilities_whitespace.h"
#include "recovery/recoverymanager.h"
#include "table/model/tablemodel.h"
#include "table/undo/undopusher.h"
#include "table/view/frozentableview.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTimer>

namespace {

// BOM policies have no typed getter; their records hold the policy number.
int rawInt(const Settings &settings, SettingType id)
{
    const auto found = settings.settingsById.find(id);
    return found != settings.settingsById.end() && found->second ? found->second->value.toInt() : 0;
}

// A report is no user's change: it bypasses the macro recorder that setValue tells.
void put(Settings &settings, SettingType id, const QVariant &value)
{
    const auto found = settings.settingsById.find(id);
    if (found != settings.settingsById.end() && found->second)
        found->second->value = value;
}

QString settingsText(const char *text)
{
    return QCoreApplication::translate("Settings", text);
}

QString trueFalse(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

void TableView::propagateSettings(Settings s)
{
    TableModel *m = tableModel();
    const bool forced = forceApplySettings || settingsPending;
    auto applyBool = [&](bool &member, SettingType id) {
        const bool value = s.boolValue(id);
        if (value == member && !forceApplySettings)
            return false;
        member = value;
        return true;
    };
    auto applyText = [&](QString &member, SettingType id) {
        const QString value = s.stringValue(id);
        if (value != member || forceApplySettings)
            member = value;
    };

    auto changed = [&](int current, SettingType id) {
        return s.intValue(id) != current || forceApplySettings;
    };
    if (changed(defaultRowHeight, DEFAULT_ROW_HEIGHT_SETTING))
        setDefaultRowHeight(s.intValue(DEFAULT_ROW_HEIGHT_SETTING));
    if (changed(defaultColumnWidth, DEFAULT_COLUMN_WIDTH_SETTING))
        setDefaultColumnWidth(s.intValue(DEFAULT_COLUMN_WIDTH_SETTING));
    const bool consumeNavKeys = s.boolValue(CELL_EDITOR_PANEL_CONSUME_NAV_KEYSTROKES_SETTING);
    if (consumeNavKeys != cellEditorPanelConsumesNavKeys() || forceApplySettings)
        setCellEditorPanelConsumesNavKeys(consumeNavKeys);

    bool shading = applyBool(shadeEveryOtherRow, SHADE_EVERY_OTHER_ROW_SETTING);
    shading |= applyBool(shadeEveryOtherColumn, SHADE_EVERY_OTHER_COLUMN_SETTING);
    shading |= applyBool(highlightMainRow, HIGHLIGHT_MAIN_SELECTED_ROW_SETTING);
    shading |= applyBool(highlightMainColumn, HIGHLIGHT_MAIN_SELECTED_COL_SETTING);
    shading |= applyBool(fadeOutsideDataRegion, FADE_OUTSIDE_OF_DATA_REGION_SETTING);
    if (shading && m) {
        m->shadeEveryOtherRow = shadeEveryOtherRow;
        m->shadeEveryOtherCol = shadeEveryOtherColumn;
        m->highlightMainSelectedRow = highlightMainRow;
        m->highlightMainSelectedCol = highlightMainColumn;
        m->fadeOutsideDataRegion = fadeOutsideDataRegion;
        refresh();
    }
    if (applyBool(showRowLabels, SHOW_ROW_LABELS_SETTING)) {
        verticalHeader()->setVisible(showRowLabels);
        topPane->verticalHeader()->setVisible(showRowLabels);
    }
    if (applyBool(showColumnLabels, SHOW_COLUMN_LABELS_SETTING)) {
        horizontalHeader()->setVisible(showColumnLabels);
        leftPane->horizontalHeader()->setVisible(showColumnLabels);
    }
    if (applyBool(representColumnsAsLetters, REPRESENT_COLUMNS_AS_LETTERS_SETTING)) {
        if (representColumnsAsLetters) {
            userFirstColumnIndex = firstColumnIndex;
            firstColumnIndex = 0;
        } else {
            firstColumnIndex = userFirstColumnIndex;
        }
        if (m)
            m->colNumberOffset = firstColumnIndex;
        refreshHeaders(Axis::Column);
        Q_EMIT filePropertiesChangedSignal();
        if (m)
            m->columnLetters = representColumnsAsLetters;
        refreshHeaders(Axis::Column);
    }
    if (applyBool(caseSensitiveSorting, CASE_SENSITIVE_SORTING_SETTING) && m)
        m->setCaseSensitiveSorting(caseSensitiveSorting);
    applyBool(snapToRow, SNAP_TO_ROW_AFTER_SCROLLING_SETTING);
    applyBool(snapToColumn, SNAP_TO_COLUMN_AFTER_SCROLLING_SETTING);
    const bool suppress = s.boolValue(SUPPRESS_AUTO_FIT_WARNINGS_SETTING);
    if (suppress != suppressAutoFitWarnings() || forceApplySettings)
        setSuppressAutoFitWarnings(suppress);

    // The theme has no colours of its own yet; the view's text on its cells stands for it.
    const QColor markers = Utilities::whitespaceMarkerColor(textColor(), cellColor());
    const bool showSpace = s.boolValue(SHOW_WHITE_SPACE_SETTING);
    if (showSpace != showWhiteSpace || markers != whiteSpaceColor || forced) {
        showWhiteSpace = showSpace;
        whiteSpaceColor = markers;
        for (QAbstractItemDelegate *d :
             { itemDelegate(), topPaneDelegate, leftPaneDelegate, cornerPaneDelegate }) {
            if (auto *delegate = qobject_cast<TableDelegate *>(d))
                delegate->setShowWhitespace(showWhiteSpace, whiteSpaceColor);
        }
        applyWhiteSpaceDisplay();
        refresh();
    } else {
        applyWhiteSpaceDisplay();
    }

    const QFont font = s.tableFont();
    if (font.family() != tableFont().family() || forced)
        setFont(font);
    const int fontSize = s.intValue(TABLE_FONT_SIZE_SETTING);
    if (fontSize != tableFontSize || forceApplySettings)
        setTableFontSize(fontSize);

    if (changed(minNumRows, MINIMUM_NUMBER_OF_TABLE_ROWS_SETTING))
        setMinNumRows(s.intValue(MINIMUM_NUMBER_OF_TABLE_ROWS_SETTING));
    if (changed(minNumCols, MINIMUM_NUMBER_OF_TABLE_COLUMNS_SETTING))
        setMinNumCols(s.intValue(MINIMUM_NUMBER_OF_TABLE_COLUMNS_SETTING));
    if (changed(numBufferRows, NUMBER_OF_BUFFER_ROWS_SETTING))
        setNumBufferRows(s.intValue(NUMBER_OF_BUFFER_ROWS_SETTING));
    if (changed(numBufferCols, NUMBER_OF_BUFFER_COLUMNS_SETTING))
        setNumBufferCols(s.intValue(NUMBER_OF_BUFFER_COLUMNS_SETTING));
    if (changed(undoMemoryLimitMiB, UNDO_MEMORY_LIMIT_SETTING)) {
        undoMemoryLimitMiB = s.intValue(UNDO_MEMORY_LIMIT_SETTING);
        if (pusher)
            pusher->setMemoryBudget(UndoPusher::budgetForLimitMiB(undoMemoryLimitMiB));
    }
    if (applyBool(saveAfterEachEdit, SAVE_AFTER_EACH_EDIT_SETTING) && m)
        m->setSaveAfterEachEdit(saveAfterEachEdit);
    if (recoveryManager)
        recoveryManager->setEnabled(s.boolValue(AUTO_SAVE_RECOVERY_SNAPSHOT_SETTING));
    if (applyBool(saveWithTrailingDelimiters, SAVE_WITH_TRAILING_DELIMITERS_SETTING) && m)
        m->setSaveWithTrailingDelimiters(saveWithTrailingDelimiters);
    if (applyBool(ignoreTransposeWhenSaving, IGNORE_TRANSPOSE_WHEN_SAVING_SETTING)) {
        if (m)
            m->setIgnoreTransposeWhenSaving(ignoreTransposeWhenSaving);
        Q_EMIT updateStatusBarSignal();
    }
    applyText(onlineMap, ONLINE_MAP_SETTING);
    applyText(searchEngine, SEARCH_ENGINE_SETTING);
    applyText(externalTextEditor, EXTERNAL_TEXT_EDITOR_SETTING);

    bool bomPolicyApplied = false;
    auto applyPolicy = [&](BomPolicyType &member, SettingType id) {
        const auto value = BomPolicyType(rawInt(s, id));
        if (value == member && !forceApplySettings)
            return;
        member = value;
        bomPolicyApplied = true;
    };
    applyPolicy(bomPolicyExisting, BOM_POLICY_EXISTING_UNICODE_SETTING);
    applyPolicy(bomPolicyNewUtf8, BOM_POLICY_UTF8_SETTING);
    applyPolicy(bomPolicyNewUtf16Utf32, BOM_POLICY_UTF16_UTF32_SETTING);
    autoSuggestWhenEditing = s.boolValue(AUTO_SUGGEST_WHEN_EDITING_SETTING);
    forceApplySettings = false;

    if (settingsPending) {
        setMaximumRowHeightForAutoFit(s.intValue(MAXIMUM_ROW_HEIGHT_FOR_AUTO_FIT_SETTING), true);
        setMaximumColumnWidthForAutoFit(s.intValue(MAXIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING),
                                        true);
        setMinimumColumnWidthForAutoFit(s.intValue(MINIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING),
                                        true);
        setMinimumRowHeightForAutoFit(s.intValue(MINIMUM_ROW_HEIGHT_FOR_AUTO_FIT_SETTING), true);
        setAutoFitRowHeight(s.boolValue(AUTO_FIT_ROW_HEIGHT_SETTING), true);
        setAutoFitColumnWidth(s.boolValue(AUTO_FIT_COLUMN_WIDTH_SETTING), true);
        setFreezeHeaderRows(s.boolValue(FREEZE_HEADER_ROWS_SETTING), true);
        setFreezeHeaderColumns(s.boolValue(FREEZE_HEADER_COLUMNS_SETTING), true);
        setNumberOfHeaderRows(s.intValue(NUMBER_OF_HEADER_ROWS_SETTING), true);
        setNumberOfHeaderColumns(s.intValue(NUMBER_OF_HEADER_COLUMNS_SETTING), true);
        setHighlightHeaderRows(s.boolValue(HIGHLIGHT_HEADER_ROWS_SETTING), true);
        setHighlightHeaderColumns(s.boolValue(HIGHLIGHT_HEADER_COLUMNS_SETTING), true);
        setFirstRowIndex(s.intValue(FIRST_ROW_INDEX_SETTING), true);
        setFirstColIndex(s.intValue(FIRST_COLUMN_INDEX_SETTING), true);
        setFileHandlingMode(s.fileHandlingMode(), true);
        setNumberFormat(s.numberFormat(), true);
        setDateOrdering(s.dateOrdering(), true);
        setUuidType(s.uuidType());
    }
    updateWriteBom(bomPolicyApplied && !forced, forced);
    settingsPending = false;
    if (rowAutoFitPending || columnAutoFitPending)
        QTimer::singleShot(0, this, &TableView::runDeferredAutoFits);
}

void TableView::runDeferredAutoFits()
{
    const bool rows = rowAutoFitPending && autoFitRowHeight;
    const bool cols = columnAutoFitPending && autoFitColumnWidth;
    rowAutoFitPending = false;
    columnAutoFitPending = false;
    if (settingsPending) {
        rowAutoFitPending = rows;
        columnAutoFitPending = cols;
        return;
    }
    // A file's load end runs its own auto-fits.
    if (isBusy() || hasFilePath())
        return;
    if (cols && columnAutoFitBudget != 0) {
        if (columnAutoFitBudget > 0)
            --columnAutoFitBudget;
        resizeColumnsToContents();
    }
    if (rows)
        resizeRowsToContents();
}

Settings TableView::getSettings() const
{
    const TableModel *m = tableModel();
    Settings s;
    put(s, REPRESENT_COLUMNS_AS_LETTERS_SETTING, representColumnsAsLetters);
    put(s, SUPPRESS_AUTO_FIT_WARNINGS_SETTING, suppressAutoFitWarnings());
    put(s, DELIMITER_RELOAD_SETTING, delimiter);
    put(s, ENCODING_RELOAD_SETTING, int(encoding));
    put(s, PARSING_STANDARD_RELOAD_SETTING, int(parsingStandard));
    put(s, DELIMITER_FILE_SAVE_SETTING, saveDelimiter);
    put(s, LINE_ENDING_FILE_SAVE_SETTING, int(lineEnding));
    put(s, ENCODING_FILE_SAVE_SETTING, int(encoding));
    put(s, PARSING_STANDARD_FILE_SAVE_SETTING, int(parsingStandard));
    put(s, WRITE_BOM_POLICY, writeBom);
    put(s, DEFAULT_ROW_HEIGHT_SETTING, defaultRowHeight);
    put(s, DEFAULT_COLUMN_WIDTH_SETTING, defaultColumnWidth);
    put(s, SHADE_EVERY_OTHER_ROW_SETTING, shadeEveryOtherRow);
    put(s, SHADE_EVERY_OTHER_COLUMN_SETTING, shadeEveryOtherColumn);
    put(s, HIGHLIGHT_MAIN_SELECTED_ROW_SETTING, highlightMainRow);
    put(s, HIGHLIGHT_MAIN_SELECTED_COL_SETTING, highlightMainColumn);
    put(s, FADE_OUTSIDE_OF_DATA_REGION_SETTING, fadeOutsideDataRegion);
    put(s, TABLE_FONT_SETTING, QVariant::fromValue(tableFont()));
    put(s, TABLE_FONT_SIZE_SETTING, tableFontSize);
    put(s, MAXIMUM_ROW_HEIGHT_FOR_AUTO_FIT_SETTING, maxRowHeightForAutoFit);
    put(s, MAXIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING, maxColumnWidthForAutoFit);
    put(s, MINIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING, minColumnWidthForAutoFit);
    put(s, MINIMUM_ROW_HEIGHT_FOR_AUTO_FIT_SETTING, minRowHeightForAutoFit);
    put(s, AUTO_FIT_ROW_HEIGHT_SETTING, autoFitRowHeight);
    put(s, AUTO_FIT_COLUMN_WIDTH_SETTING, autoFitColumnWidth);
    put(s, FREEZE_HEADER_ROWS_SETTING, freezeHeaderRows);
    put(s, FREEZE_HEADER_COLUMNS_SETTING, freezeHeaderCols);
    put(s, NUMBER_OF_HEADER_ROWS_SETTING, m ? m->numHeaderRows : headerRows);
    put(s, NUMBER_OF_HEADER_COLUMNS_SETTING, m ? m->numHeaderCols : headerCols);
    put(s, HIGHLIGHT_HEADER_ROWS_SETTING, highlightHeaderRows);
    put(s, HIGHLIGHT_HEADER_COLUMNS_SETTING, highlightHeaderColumns);
    put(s, FIRST_ROW_INDEX_SETTING, firstRowIndex);
    put(s, FIRST_COLUMN_INDEX_SETTING, firstColumnIndex);
    put(s, FILE_HANDLING_MODE_SETTING, int(fileHandlingMode));
    put(s, SEARCH_ENGINE_SETTING, searchEngine);
    put(s, ONLINE_MAP_SETTING, onlineMap);
    put(s, EXTERNAL_TEXT_EDITOR_SETTING, externalTextEditor);
    put(s, NUMBER_FORMAT_SETTING, int(numberFormat));
    put(s, DATE_ORDERING_SETTING, int(dateOrdering));
    return s;
}

QString TableView::settingStateText(SettingType id) const
{
    const TableModel *m = tableModel();
    switch (id) {
    case AUTO_FIT_COLUMN_WIDTH_SETTING:
        return settingsText(autoFitColumnWidth ? "Auto-Fit" : "Not Auto-Fit");
    case AUTO_FIT_ROW_HEIGHT_SETTING:
        return settingsText(autoFitRowHeight ? "Auto-Fit" : "Not Auto-Fit");
    case FREEZE_HEADER_COLUMNS_SETTING:
        return settingsText(freezeHeaderCols ? "Frozen" : "Not Frozen");
    case FREEZE_HEADER_ROWS_SETTING:
        return settingsText(freezeHeaderRows ? "Frozen" : "Not Frozen");
    case HIGHLIGHT_HEADER_COLUMNS_SETTING:
        return settingsText(highlightHeaderColumns ? "Highlighted" : "Not Highlighted");
    case HIGHLIGHT_HEADER_ROWS_SETTING:
        return settingsText(highlightHeaderRows ? "Highlighted" : "Not Highlighted");
    case WRITE_BOM_POLICY:
        return settingsText(writeBom ? "Write" : "Don\u2019t Write");
    case FADE_OUTSIDE_OF_DATA_REGION_SETTING:
        return trueFalse(fadeOutsideDataRegion);
    case HIGHLIGHT_MAIN_SELECTED_COL_SETTING:
        return trueFalse(highlightMainColumn);
    case HIGHLIGHT_MAIN_SELECTED_ROW_SETTING:
        return trueFalse(highlightMainRow);
    case REPRESENT_COLUMNS_AS_LETTERS_SETTING:
        return trueFalse(representColumnsAsLetters);
    case SHADE_EVERY_OTHER_COLUMN_SETTING:
        return trueFalse(shadeEveryOtherColumn);
    case SHADE_EVERY_OTHER_ROW_SETTING:
        return trueFalse(shadeEveryOtherRow);
    case SUPPRESS_AUTO_FIT_WARNINGS_SETTING:
        return trueFalse(suppressAutoFitWarnings());
    case DATE_ORDERING_SETTING:
        return Utilities::dateOrderingTypeToString(dateOrdering);
    case DEFAULT_COLUMN_WIDTH_SETTING:
        return QString::number(defaultColumnWidth);
    case DEFAULT_ROW_HEIGHT_SETTING:
        return QString::number(defaultRowHeight);
    case FIRST_COLUMN_INDEX_SETTING:
        return QString::number(firstColumnIndex);
    case FIRST_ROW_INDEX_SETTING:
        return QString::number(firstRowIndex);
    case MAXIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING:
        return QString::number(maxColumnWidthForAutoFit);
    case MAXIMUM_ROW_HEIGHT_FOR_AUTO_FIT_SETTING:
        return QString::number(maxRowHeightForAutoFit);
    case MINIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING:
        return QString::number(minColumnWidthForAutoFit);
    case MINIMUM_ROW_HEIGHT_FOR_AUTO_FIT_SETTING:
        return QString::number(minRowHeightForAutoFit);
    case TABLE_FONT_SIZE_SETTING:
        return QString::number(tableFontSize);
    case DELIMITER_FILE_SAVE_SETTING:
        return saveDelimiter;
    case DELIMITER_RELOAD_SETTING:
        return delimiter;
    case ENCODING_FILE_SAVE_SETTING:
    case ENCODING_RELOAD_SETTING:
        return Utilities::encodingTypeToString(encoding, true);
    case EXTERNAL_TEXT_EDITOR_SETTING:
        return externalTextEditor;
    case ONLINE_MAP_SETTING:
        return onlineMap;
    case SEARCH_ENGINE_SETTING:
        return searchEngine;
    case FILE_HANDLING_MODE_SETTING:
        return Utilities::fileHandlingModeTypeToString(fileHandlingMode);
    case LINE_ENDING_FILE_SAVE_SETTING:
        return Utilities::lineEndingTypeToName(lineEnding, false, true);
    case NUMBER_FORMAT_SETTING:
        return Utilities::numberFormatTypeToString(numberFormat);
    case NUMBER_OF_HEADER_COLUMNS_SETTING:
        return QString::number(m ? m->numHeaderCols : headerCols);
    case NUMBER_OF_HEADER_ROWS_SETTING:
        return QString::number(m ? m->numHeaderRows : headerRows);
    case PARSING_STANDARD_FILE_SAVE_SETTING:
    case PARSING_STANDARD_RELOAD_SETTING:
        return Utilities::parsingStandardToString(parsingStandard, true);
    case TABLE_FONT_SETTING:
        return tableFont().toString().section(QLatin1Char(','), 0, 0);
    default:
        return QString();
    }
}
