/*
 * Replaces matches in the open tables after one common question. A first pass counts what would
 * change in each table that can be edited and keeps those with matches as a plan; the user then
 * sees the totals, and the tables of the plan are changed after the answer. Nothing is edited
 * before that, so declining leaves the tables as they were.
 */
#include "mainwindow/mainwindow.h"

#include "core/utilities_numbers.h"
#include "find/findreplacewidget.h"
#include "mainwindow/findregex/findreplaceregex.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

// Plain searches add up the match counts already found. For an expression each found cell is
// matched again on its raw text, so "a1b2" with the expression "[0-9]" adds 2. An expression that
// does not compile counts as 0.
qint64 MainWindow::countReplacements(const FindReplaceQuery &query, const TableData &data,
                                     const FoundCells &results)
{
    qint64 count = 0;
    if (!query.regex) {
        for (const FoundCell &result : results)
            count += result.matchCount;
        return count;
    }
    bool valid = false;
    const QRegularExpression expression = buildFindReplaceRegex(query, valid);
    if (!valid)
        return 0;
    for (const FoundCell &result : results) {
        const QString text = data.rawCellText(result.row, result.col);
        QRegularExpressionMatchIterator matches = expression.globalMatch(text);
        while (matches.hasNext()) {
            matches.next();
            ++count;
        }
    }
    return count;
}

bool MainWindow::replaceAllOpenFilesMatches()
{
    if (!activePane || !activePane->currentTableView() || !paneContainer)
        return false;
    FindReplaceQuery query = paneContainer->findReplaceWidget()->buildQuery(true);
    query.mode = 2;
    // An expression that does not compile is a mistake to fix, not a plan of no replacements.
    if (query.regex) {
        bool valid = false;
        buildFindReplaceRegex(query, valid);
        if (!valid)
            return false;
    }
    struct Planned
    {
        // The question runs its own event loop, in which a table may be closed. The guarded
        // pointer then turns null and the entry is skipped.
        QPointer<TableView> view;
        qint64 count = 0;
    };
    std::vector<Planned> plan;
    qint64 total = 0;
    for (TableView *view : getAllTableViews()) {
        // A Read-Only table refuses edits, so it is neither counted nor offered.
        if (!view || view->fileHandlingMode == READ_ONLY)
            continue;
        const qint64 count = countReplacements(query, view->tableModel()->tableData,
                                               view->findAllMatches(query, false));
        if (count <= 0)
            continue;
        plan.push_back({ view, count });
        total += count;
    }

    MsgBox box(this);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(tr("Replace All"));
    box.setStyledText(
        tr("Make %1 replacements across %2 files?", nullptr, Utilities::pluralCount(total))
            .arg(QString::number(total), QString::number(plan.size())));
    QPushButton *replace = box.addStyledButton(tr("Replace"), QMessageBox::AcceptRole);
    box.addStyledButton(tr("Do Not Replace"), QMessageBox::RejectRole);
    box.setDefaultButton(replace);
    box.styleButtons();
    box.exec();
    // An empty plan still shows the question, with 0 replacements, and returns false whichever
    // button is pressed.
    if (box.clickedButton() != replace || plan.empty())
        return false;
    for (const Planned &entry : plan) {
        if (entry.view)
            entry.view->replaceAllMatches(query);
    }
    // Tested again, because the active pane may have changed while the question was open.
    if (activePane)
        activePane->setFocus();
    return true;
}
