/*
 * Replaces the prompts of a main window with overrides that note their own name and the active
 * table and return at once, so command slots can run without a dialogue waiting for input. A suite
 * builds the window through SlotHarness or SlotTable, brings a table into the state it needs with
 * the helpers at the end, runs a slot and then reads what was recorded. Prompts that report
 * success do so here too, except that the result of the two join prompts is the suite's to choose.
 * A prompt without an override here behaves as in MainWindow.
 */
#pragma once

#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "support/fixtures.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/quickedit.h"
#include "table/view/tableview.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <vector>

// The main window with every prompt the table commands open recorded by name instead of shown,
// so a suite sees which dialogue a slot chose and on which table.
class SlotWindow : public MainWindow
{
public:
    // The table is the active one at the moment of the call. The pointer isn't owned, so it serves
    // for comparison and must not be followed after that table has been closed.
    struct Opened
    {
        QString prompt;
        TableView *activeTable = nullptr;
    };
    // Kept in the order of the calls. Nothing in this class empties it, so a suite that checks
    // several slots on one window clears it in between or expects the entries to add up.
    std::vector<Opened> opened;
    // Returned by both join prompts, so a suite can lead the calling slot down either branch.
    bool joinPromptResult = true;

    // A prompt opened twice is listed twice, which lets a suite compare the whole sequence and not
    // just which prompts occurred.
    QStringList promptNames() const
    {
        QStringList names;
        for (const Opened &each : opened)
            names << each.prompt;
        return names;
    }

// The name is turned into text by the preprocessor, so the entry for onFirstIdValuePrompt reads
// exactly "onFirstIdValuePrompt". Because of override, a prompt that is renamed or given
// parameters in the base class breaks the build here instead of silently going unrecorded.
#define ZBRX_RECORDED_PROMPT(name) \
    void name() override \
    { \
        opened.push_back({ QStringLiteral(#name), activeTable() }); \
    }
    ZBRX_RECORDED_PROMPT(onZeroFillWholeNumbers)
    ZBRX_RECORDED_PROMPT(onConvertDateTimeFormatFrom)
    ZBRX_RECORDED_PROMPT(onConvertNumberFormatTo)
    ZBRX_RECORDED_PROMPT(onPlaceCurrentDateTimeStamp)
    ZBRX_RECORDED_PROMPT(onRandomNumberIntPrompt)
    ZBRX_RECORDED_PROMPT(onRandomNumberDecimalPrompt)
    ZBRX_RECORDED_PROMPT(onFillSelectedCellsWithSeriesPrompt)
    ZBRX_RECORDED_PROMPT(onFillSelectedCellsWithUuidGuidPrompt)
    ZBRX_RECORDED_PROMPT(onFirstIdValuePrompt)
    ZBRX_RECORDED_PROMPT(onPasteCellsSpecialPrompt)
    ZBRX_RECORDED_PROMPT(onCopyCellsToHtmlHeaderPrompt)
    ZBRX_RECORDED_PROMPT(onCopyCellsToMarkdownHeaderPrompt)
    ZBRX_RECORDED_PROMPT(onCopyCellsToMarkdownMultipleHeadersPrompt)
    ZBRX_RECORDED_PROMPT(onAppendCellContentsSingleValuePrompt)
    ZBRX_RECORDED_PROMPT(onAppendCellContentsMultiCellPrompt)
    ZBRX_RECORDED_PROMPT(onPrependCellContentsSingleValuePrompt)
    ZBRX_RECORDED_PROMPT(onPrependCellContentsMultiCellPrompt)
    ZBRX_RECORDED_PROMPT(onKeepOnlyLeftPartPrompt)
    ZBRX_RECORDED_PROMPT(onKeepOnlyMiddlePartPrompt)
    ZBRX_RECORDED_PROMPT(onKeepOnlyRightPartPrompt)
    ZBRX_RECORDED_PROMPT(onSplitSelectedCellsHorizontallyPrompt)
    ZBRX_RECORDED_PROMPT(onSplitSelectedCellsVerticallyPrompt)
    ZBRX_RECORDED_PROMPT(onReshapeSelectedCellsColumnWisePrompt)
    ZBRX_RECORDED_PROMPT(onReshapeSelectedCellsRowWisePrompt)
    ZBRX_RECORDED_PROMPT(onParseSelectedCellContentsAsTablePrompt)
    ZBRX_RECORDED_PROMPT(onInsertRowsMultipleTimesPrompt)
    ZBRX_RECORDED_PROMPT(onInsertColsMultipleTimesPrompt)
    ZBRX_RECORDED_PROMPT(onDuplicateRowsMultipleTimesPrompt)
    ZBRX_RECORDED_PROMPT(onDuplicateColsMultipleTimesPrompt)
    ZBRX_RECORDED_PROMPT(onDuplicateCellContentsToPrompt)
    ZBRX_RECORDED_PROMPT(onMoveRowContentsToPrompt)
    ZBRX_RECORDED_PROMPT(onMoveColContentsToPrompt)
    ZBRX_RECORDED_PROMPT(onMoveCellContentsToPrompt)
#undef ZBRX_RECORDED_PROMPT

    // The value prompts of the Set commands, as if presented.
#define ZBRX_RECORDED_VALUE_PROMPT(name) \
    bool name() override \
    { \
        opened.push_back({ QStringLiteral(#name), activeTable() }); \
        return true; \
    }
    ZBRX_RECORDED_VALUE_PROMPT(onSetDateOrderingPrompt)
    ZBRX_RECORDED_VALUE_PROMPT(onSetNumberFormatPrompt)
    ZBRX_RECORDED_VALUE_PROMPT(onSetFileHandlingModePrompt)
    ZBRX_RECORDED_VALUE_PROMPT(onSetLineEndingForFileSavePrompt)
    ZBRX_RECORDED_VALUE_PROMPT(onSetDelimiterForFileSavePrompt)
    ZBRX_RECORDED_VALUE_PROMPT(onSetFirstRowIndexPrompt)
    ZBRX_RECORDED_VALUE_PROMPT(onSetMaxColWidthPrompt)
    ZBRX_RECORDED_VALUE_PROMPT(onSetNumDecimals)
    ZBRX_RECORDED_VALUE_PROMPT(onSetNumberOfHeaderRowsPrompt)
    ZBRX_RECORDED_VALUE_PROMPT(onSetNumBufferRowsPrompt)
    ZBRX_RECORDED_VALUE_PROMPT(onSetTableFontSizePrompt)
#undef ZBRX_RECORDED_VALUE_PROMPT

    bool onJoinSelectedCellsHorizontallyPrompt() override
    {
        // The joins are written out because they return a variable result where the macro above
        // has a fixed true. The call is recorded first, so it is listed even when the result is
        // false.
        opened.push_back(
            { QStringLiteral("onJoinSelectedCellsHorizontallyPrompt"), activeTable() });
        return joinPromptResult;
    }
    bool onJoinSelectedCellsVerticallyPrompt() override
    {
        opened.push_back({ QStringLiteral("onJoinSelectedCellsVerticallyPrompt"), activeTable() });
        return joinPromptResult;
    }
};

using SlotHarness = WindowHarnessOf<SlotWindow>;
using SlotTable = WindowTableOf<SlotHarness>;

// A copy of a fixture table in the test's own folder, opened in the active pane and loaded.
inline TableView *openTable(SlotWindow &window, const QTemporaryDir &dir, const QString &name,
                            const QByteArray &content)
{
    // The folder belongs to the caller and by default is removed with its QTemporaryDir, so dir
    // has to live as long as the table's file is needed.
    return openTableBytes(window, dir, name, content);
}

// A file that can't be opened gives an empty array, just as an empty file does, so a test that
// depends on the content should check that it got some.
inline QByteArray fixtureBytes(const QString &name)
{
    QFile file(fixturePath("/slots/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString lastUndoText(const TableView *view)
{
    // The stack's index is the place of the next command to redo, so the last one done lies just
    // before it. With three commands and one undone the index is 2 and the text is that of command
    // 1. With nothing done, or all of it undone, the result is a null string.
    const QUndoStack *stack = view->undoHistory();
    return stack->index() > 0 ? stack->text(stack->index() - 1) : QString();
}

// Opens an edit of the selected cells with the text typed into it, left open.
inline bool typeIntoSelection(TableView *view, const QString &text)
{
    // No editor after this call means that no edit was opened, and the result is false.
    view->editSelectedCells();
    QuickEdit *editor = view->cellEditorWidget();
    if (!editor)
        return false;
    // Selecting everything first makes the typed text replace the cell's content instead of
    // joining it.
    editor->selectAll();
    editor->insertPlainText(text);
    return view->isEditing();
}

// The same in one cell, which becomes the selection.
inline bool typeIntoCell(TableView *view, int row, int col, const QString &text)
{
    view->moveSelection(row, col);
    return typeIntoSelection(view, text);
}

// The ranges in visible indexes, the first one's top left the main cell.
inline void selectRanges(TableView *view, RangeVector ranges)
{
    // Worked out before the ranges are moved away below. Ranges that begin with one at row 2,
    // column 1 give the main cell 2, 1; an empty list gives the cell at 0, 0.
    const Range main = ranges.empty() ? Range(0, 0, 1)
                                      : Range(ranges.front().startRow, ranges.front().startCol, 1);
    view->tableModel()->setMainRangeAndSelection(main, std::move(ranges), false);
}
