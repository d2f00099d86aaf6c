#include "mainwindow/mainwindow.h"

#include "core/prefaultedmemory.h"
#include "core/utilities_references.h"
#include "launcher/launcher.h"
#include "table/model/tablemodel.h"
#include "table/undo/applyhiddenlinescommand.h"
#include "table/view/tableview.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <iterator>

namespace {

bool isSinglePair(const IntPairVec &pairs)
{
    return pairs.size() == 1 && pairs.front().first == pairs.front().second;
}

// "Row 3", "Rows 1-5", "Columns B-D" as the feedback under a range prompt names them.
QString linesText(const IntPairVec &pairs, bool rows, bool letters, NumberFormatType format)
{
    const bool single = isSinglePair(pairs);
    const QString name = rows ? (single ? QCoreApplication::translate("MainWindow", "Row ")
                                        : QCoreApplication::translate("MainWindow", "Rows "))
                              : (single ? QCoreApplication::translate("MainWindow", "Column ")
                                        : QCoreApplication::translate("MainWindow", "Columns "));
    return name + Utilities::indexPairsToText(pairs, rows ? false : letters, format);
}

// The range prompts' launcher with its question and examples, answered with feedback.
Launcher *rangePrompt(const MainWindow &window, const QString &question, const QString &description,
                      const QString &initial)
{
    auto *launcher = window.newPromptLauncher(question, description);
    launcher->setUseEntryFeedback();
    launcher->setEditorText(initial);
    return launcher;
}

// The typed pairs as data indexes inside the table, merged. A typed number is not bounded by
// the table, so each pair is cut to the axis first: "1-2000000000" on a small table must not
// enumerate two billion lines, and indexes outside the table must never reach the hidden lists.
IntPairVec dataIndexPairs(const IntPairVec &typed, int offset, int count)
{
    IntPairVec pairs;
    for (const auto &[first, last] : typed) {
        const qint64 from = std::max<qint64>(qint64(first) - offset, 0);
        const qint64 to = std::min<qint64>(qint64(last) - offset, qint64(count) - 1);
        if (from <= to)
            pairs.emplace_back(int(from), int(to));
    }
    return Utilities::mergeIntPairs(std::move(pairs));
}

// The numbers from a value on, as a range insert reads them: the list takes a run in one
// copy loop, without a check of its room at every entry as push_back makes.
struct Counter
{
    using iterator_category = std::forward_iterator_tag;
    using value_type = int;
    using difference_type = std::ptrdiff_t;
    using pointer = const int *;
    using reference = int;

    int value = 0;
    int operator*() const { return value; }
    Counter &operator++()
    {
        ++value;
        return *this;
    }
    Counter operator++(int)
    {
        const Counter before = *this;
        ++value;
        return before;
    }
    bool operator==(const Counter &other) const = default;
};

// The current hidden list with the typed lines (pairs from dataIndexPairs, total entries at
// most) added, sorted and without repeats. Hiding every row of a big table makes this list
// ten million entries long, so a current list in order (as the undo steps keep it) is merged
// with the typed runs in one pass, into room faulted in on the pool: the faults of its fresh
// pages one by one cost most of it.
std::vector<int> extendedHiddenList(const std::vector<int> &current, const IntPairVec &pairs,
                                    qint64 total)
{
    std::vector<int> list;
    PrefaultedMemory::reserve(list, std::size_t(total));
    // last is below the axis's count, so last + 1 is an int.
    const auto appendRun = [&list](int first, int last) {
        list.insert(list.end(), Counter { first }, Counter { last + 1 });
    };
    if (std::adjacent_find(current.begin(), current.end(), std::greater_equal<int>())
        == current.end()) {
        auto rest = current.begin();
        for (const auto &[first, last] : pairs) {
            const auto before = std::lower_bound(rest, current.end(), first);
            list.insert(list.end(), rest, before);
            appendRun(first, last);
            rest = std::upper_bound(before, current.end(), last);
        }
        list.insert(list.end(), rest, current.end());
        return list;
    }
    list.assign(current.begin(), current.end());
    for (const auto &[first, last] : pairs)
        appendRun(first, last);
    std::vector<int> unique;
    Utilities::sortUnique(unique, list);
    return unique;
}

// One undo step that sets the axis's complete hidden list: the current one plus the typed
// lines. Pushed also when nothing new is hidden, as the user asked for it.
void hideTypedLines(TableView *view, bool rows, const IntPairVec &typed, bool letters,
                    const RangeVector &selection)
{
    TableModel *model = view->tableModel();
    const Axis axis = rows ? Axis::Row : Axis::Column;
    const std::vector<int> &current = rows ? model->hiddenRows : model->hiddenCols;
    const int offset = rows ? model->rowNumberOffset : (letters ? 0 : model->colNumberOffset);
    // The merged pairs come in order without overlaps.
    const IntPairVec pairs
        = dataIndexPairs(typed, offset, rows ? model->getDataRowCount() : model->getDataColCount());
    qint64 total = qint64(current.size());
    for (const auto &[first, last] : pairs)
        total += qint64(last) - first + 1;
    // From a size on, the list and all the step works out of it are made on the model's worker
    // behind the progress dialog, and the window only takes them: over ten million lines
    // their loops and fresh pages stopped it for a tenth of a second. Cancel leaves all as it
    // was.
    const bool large = total >= TableModel::longOperationCells;
    ApplyHiddenLinesCommand::Plan plan;
    bool listed = false;
    const Worker::CellOperation build = [&](const Worker::ProgressCallback &progress) {
        std::vector<int> list = extendedHiddenList(current, pairs, total);
        listed = !list.empty();
        return !listed
            || ApplyHiddenLinesCommand::makePlan(axis, model, std::move(list), large, plan,
                                                 progress);
    };
    if (!large) {
        build({});
    } else if (!model->runDocumentCellOperation(
                   QCoreApplication::translate("TableView", "Updating Filters..."), total,
                   [&](bool async) { return model->runTask(build, async); })) {
        return;
    }
    if (listed)
        view->pushUndoCommand(
            new ApplyHiddenLinesCommand(axis, model, selection, std::move(plan), true));
}

// For a column range with letters off a bare "3-9" means columns, although the range reader
// takes bare numbers as rows.
QString bareNumbersAsColumns(const QString &text)
{
    static const QRegularExpression bare(QStringLiteral("^[0-9,\\-\\s]+$"));
    if (!bare.match(text).hasMatch())
        return text;
    QStringList pieces;
    for (const QString &piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            pieces << QLatin1Char('c') + trimmed;
    }
    return pieces.join(QLatin1Char(','));
}

} // namespace

bool MainWindow::onAddHiddenRangePrompt()
{
    const bool letters = columnsAsLetters();
    QString description = tr("Examples:") + tr("<br>• <b>25</b> or <b>r25</b> -> Row 25")
        + tr("<br>• <b>1-5</b>, <b>r1-5</b>, or <b>row1-5</b> -> Rows 1-5");
    if (letters) {
        description += tr("<br>• <b>a</b> or <b>A</b> -> Column A")
            + tr("<br>• <b>1-5, A-C</b> -> Rows 1-5, Columns A-C");
    } else {
        description += tr("<br>• <b>c8</b>, <b>col8</b>, or <b>column 8</b> -> Column 8")
            + tr("<br>• <b>c3-9</b>, <b>col3-9</b>, or <b>columns 3-9</b> -> Columns 3-9")
            + tr("<br>• <b>1-5, c2-3</b> -> Rows 1-5, Columns 2-3");
    }
    Launcher *launcher = rangePrompt(*this, tr("Rows/Columns to Hide:"), description, QString());
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onAddHiddenRangePromptReceived);
    connect(launcher, &Launcher::promptEditedSignal, this,
            &MainWindow::onAddHiddenRangePromptEdited);
    presentLauncher(launcher);
    onAddHiddenRangePromptEdited(QString());
    return true;
}

bool MainWindow::onAddHiddenRangePromptEdited(const QString &text)
{
    const TableModel *model = active ? active->tableModel() : nullptr;
    const NumberFormatType format = model ? model->numberFormat : DOT_DECIMAL;
    const bool letters = columnsAsLetters();
    IntPairVec rows;
    IntPairVec cols;
    Utilities::parseRangeListText(rows, cols, text.trimmed(), letters, true);
    QString feedback;
    if (!rows.empty())
        feedback = linesText(rows, true, letters, format);
    if (!cols.empty()) {
        if (!feedback.isEmpty())
            feedback += QStringLiteral(", ");
        feedback += linesText(cols, false, letters, format);
    }
    setPresentedFeedback(feedback);
    return true;
}

bool MainWindow::onAddHiddenRangePromptReceived(const QString &text)
{
    TableView *view = active;
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return false;
    const bool letters = columnsAsLetters();
    IntPairVec rows;
    IntPairVec cols;
    Utilities::parseRangeListText(rows, cols, text.trimmed(), letters, true);
    const RangeVector selection = model->selection;
    if (!rows.empty())
        hideTypedLines(view, true, rows, letters, selection);
    if (!cols.empty())
        hideTypedLines(view, false, cols, letters, selection);
    return true;
}

bool MainWindow::onChangeHiddenRangePrompt(const Range &range, bool retainOriginal)
{
    changeHiddenRangeSource = range;
    changeHiddenRangeRetain = retainOriginal;
    const TableModel *model = active ? active->tableModel() : nullptr;
    // The model converts the start corner only; the end follows with the same offsets.
    Range user = model ? model->getUserRangeFromRaw(range) : range;
    const auto userEnd = [](int end, int offset) {
        return end == INT_MIN || end == INT_MAX ? INT_MIN : end + offset;
    };
    user.endRow = userEnd(range.endRow, model ? model->rowNumberOffset : 0);
    user.endCol = userEnd(range.endCol, model ? model->colNumberOffset : 0);
    const bool rowRange = range.type == RangeType::Row;
    const bool letters = columnsAsLetters();

    const auto spanText = [](const QString &first, const QString &last, bool single) {
        return single ? first : QStringLiteral("%1-%2").arg(first, last);
    };
    QString question = tr("Columns to Hide:");
    QString description = tr("Examples:");
    QString initial;
    if (rowRange) {
        question = tr("Rows to Hide:");
        description += tr("<br>• <b>25</b> or <b>r25</b> -> Row 25")
            + tr("<br>• <b>1-5</b>, <b>r1-5</b>, or <b>row1-5</b> -> Rows 1-5")
            + tr("<br>• <b>1,3,5-7</b> -> Rows 1, 3, and 5-7");
        const bool single = user.endRow == user.startRow || user.endRow == INT_MIN;
        initial = QLatin1Char('r')
            + spanText(QString::number(user.startRow), QString::number(user.endRow), single);
    } else {
        const bool single = user.endCol == user.startCol || user.endCol == INT_MIN;
        if (letters) {
            description += tr("<br>• <b>a</b> or <b>A</b> -> Column A")
                + tr("<br>• <b>A-E</b> -> Columns A-E")
                + tr("<br>• <b>A,C,E-G</b> -> Columns A, C, and E-G");
            initial = spanText(Utilities::columnNumberToLetters(user.startCol),
                               Utilities::columnNumberToLetters(user.endCol), single);
        } else {
            description
                += tr("<br>• <b>8</b>, <b>c8</b>, <b>col8</b>, or <b>column 8</b> -> Column 8")
                + tr("<br>• <b>3-9</b>, <b>c3-9</b>, <b>col3-9</b>, or <b>columns 3-9</b> -> "
                     "Columns 3-9")
                + tr("<br>• <b>1,3,5-7</b> or <b>c1,c3,c5-7</b> -> Columns 1, 3, and 5-7");
            initial = QLatin1Char('c')
                + spanText(QString::number(user.startCol), QString::number(user.endCol), single);
        }
    }
    Launcher *launcher = rangePrompt(*this, question, description, initial);
    launcher->setEditorSelection(0, int(initial.size()));
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onChangeHiddenRangePromptReceived);
    connect(launcher, &Launcher::promptEditedSignal, this,
            &MainWindow::onChangeHiddenRangePromptEdited);
    presentLauncher(launcher);
    onChangeHiddenRangePromptEdited(initial);
    return true;
}

bool MainWindow::onChangeHiddenRangePromptEdited(const QString &text)
{
    const TableModel *model = active ? active->tableModel() : nullptr;
    const NumberFormatType format = model ? model->numberFormat : DOT_DECIMAL;
    const bool letters = columnsAsLetters();
    const bool rowRange = changeHiddenRangeSource.type == RangeType::Row;
    QString answer = text.trimmed();
    if (!rowRange && !letters)
        answer = bareNumbersAsColumns(answer);
    IntPairVec rows;
    IntPairVec cols;
    Utilities::parseRangeListText(rows, cols, answer, letters, true);
    QString feedback;
    if (rowRange) {
        if (!rows.empty())
            feedback = linesText(rows, true, letters, format);
        else
            feedback
                = cols.empty() ? tr("(No rows selected)") : tr("(Please enter row ranges only)");
    } else {
        if (!cols.empty())
            feedback = linesText(cols, false, letters, format);
        else
            feedback = rows.empty() ? tr("(No columns selected)")
                                    : tr("(Please enter column ranges only)");
    }
    setPresentedFeedback(feedback);
    return true;
}

bool MainWindow::onChangeHiddenRangePromptReceived(const QString &text)
{
    TableView *view = active;
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return false;
    const bool letters = columnsAsLetters();
    const bool rowRange = changeHiddenRangeSource.type == RangeType::Row;
    QString answer = text.trimmed();
    if (!rowRange && !letters)
        answer = bareNumbersAsColumns(answer);
    IntPairVec rows;
    IntPairVec cols;
    Utilities::parseRangeListText(rows, cols, answer, letters, true);
    const IntPairVec &typed = rowRange ? rows : cols;
    if (typed.empty())
        return false;
    const RangeVector selection = model->selection;
    if (!changeHiddenRangeRetain)
        view->removeRangeFromHidden(changeHiddenRangeSource);
    hideTypedLines(view, rowRange, typed, letters, selection);
    return true;
}
