/*
 * Prompts that change the selected cells: append or prepend text, fill with a series, UUIDs or
 * random numbers, pad with zeros, and also add an ID column. Prompt methods build a launcher
 * through fillPrompt and connect it to a handler, which passes the parsed answer to a table view.
 * Append and prepend take two steps; the first leaves a breadcrumb that leads back to it, and the
 * last clears the trail. Series and random number prompts also show feedback while the user types,
 * read from the same text the final answer will hold. That feedback goes to the presented
 * launcher, so it is first filled in after presenting.
 */
#include "mainwindow/mainwindow.h"

#include "core/utilities_fills.h"
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "launcher/selectedcellcount.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

namespace {

// A preview is read at every keystroke: a selected column of millions of rows must not build
// millions of values each time.
constexpr int previewEntryLimit = 100;

// The deepest zero fill the digit step takes: a larger count would pad every selected cell to
// that many characters and run the program out of memory.
constexpr int maximumZeroFillDigits = 1000;

// The untranslated text doubles as the answer: the option shows its translation but carries this
// string, so handlers can compare it in any interface language. The macro only marks the text for
// translation and leaves it unchanged.
const char sameTextOption[] = QT_TRANSLATE_NOOP("MainWindow", "Same text for all cells.");
const char seriesOption[] = QT_TRANSLATE_NOOP("MainWindow", "Different text for each cell.");

// The first two fields are translated for display, the third never is. The handler reads the
// format out of the response itself, by the prefix "braced" and the suffix "_upper", so a new form
// has to follow that naming.
struct UuidForm
{
    const char *option;
    const char *description;
    const char *response;
};

const UuidForm uuidForms[] = {
    { QT_TRANSLATE_NOOP("MainWindow", "Standard"),
      QT_TRANSLATE_NOOP("MainWindow", "Example: b1b5cb6b-346b-49f4-9843-f5116e039e5a"),
      "standard" },
    { QT_TRANSLATE_NOOP("MainWindow", "Standard (Upper case)"),
      QT_TRANSLATE_NOOP("MainWindow", "Example: B1B5CB6B-346B-49F4-9843-F5116E039E5A"),
      "standard_upper" },
    { QT_TRANSLATE_NOOP("MainWindow", "Braced"),
      QT_TRANSLATE_NOOP("MainWindow", "Example: {b1b5cb6b-346b-49f4-9843-f5116e039e5a}"),
      "braced" },
    { QT_TRANSLATE_NOOP("MainWindow", "Braced (Upper case)"),
      QT_TRANSLATE_NOOP("MainWindow", "Example: {B1B5CB6B-346B-49F4-9843-F5116E039E5A}"),
      "braced_upper" },
};

// Looks the text up when called, under the context the strings above are marked with. Text that
// has no translation comes back as it is.
QString trMainWindow(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

// Steps and breadcrumbs shared by these dialogues

Launcher *MainWindow::fillPrompt(const QString &question, const QString &guide)
{
    auto *launcher = newPromptLauncher(question, guide);
    return launcher;
}

// Adds the answered step to the trail; clicking it calls step, which opens that prompt again. The
// answer is an untranslated option string, so it is translated here for display.
void MainWindow::addAnswerBreadcrumb(const QString &answer, void (MainWindow::*step)())
{
    // The cast gives null when the command was not triggered by a launcher, and the breadcrumb
    // then has an empty title.
    const auto *from = qobject_cast<const Launcher *>(commandTrigger());
    const QString title = from ? from->promptText() : QString();
    auto *breadcrumb = new PrevOptionWidget(title, trMainWindow(answer.toUtf8().constData()));
    connect(breadcrumb, &PrevOptionWidget::expandThisSignal, this, step);
    addLauncherPrevOption(breadcrumb);
}

// Append and prepend

void MainWindow::onAppendCellContentsMultiCellPrompt()
{
    Launcher *launcher = fillPrompt(tr("Select an Append Option:"), QString());
    // The third argument is what the handler receives, so it must stay the untranslated constant.
    launcher->setOptions({ OptionData(tr(sameTextOption), QString(), QString(sameTextOption)),
                           OptionData(tr(seriesOption), QString(), QString(seriesOption)) });
    launcher->reapplyHeight();
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onAppendCellContentsMultiCellPromptReceived);
    presentLauncher(launcher);
}

void MainWindow::onPrependCellContentsMultiCellPrompt()
{
    Launcher *launcher = fillPrompt(tr("Select a Prepend Option:"), QString());
    launcher->setOptions({ OptionData(tr(sameTextOption), QString(), QString(sameTextOption)),
                           OptionData(tr(seriesOption), QString(), QString(seriesOption)) });
    launcher->reapplyHeight();
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onPrependCellContentsMultiCellPromptReceived);
    presentLauncher(launcher);
}

// Second half of the first step for both directions. The flag picks the prompt the breadcrumb
// returns to as well as the one that follows. An answer that is neither option opens nothing and
// returns false.
bool MainWindow::appendOrPrependOption(const QString &response, bool prepend)
{
    addAnswerBreadcrumb(response,
                        prepend ? &MainWindow::onPrependCellContentsMultiCellPrompt
                                : &MainWindow::onAppendCellContentsMultiCellPrompt);
    if (response == QLatin1String(sameTextOption)) {
        if (prepend)
            onPrependCellContentsSingleValuePrompt();
        else
            onAppendCellContentsSingleValuePrompt();
        return true;
    }
    if (response == QLatin1String(seriesOption)) {
        appendOrPrependSeriesPrompt(prepend);
        return true;
    }
    return false;
}

bool MainWindow::onAppendCellContentsMultiCellPromptReceived(QString response)
{
    return appendOrPrependOption(response, false);
}

bool MainWindow::onPrependCellContentsMultiCellPromptReceived(QString response)
{
    return appendOrPrependOption(response, true);
}

void MainWindow::onAppendCellContentsSingleValuePrompt()
{
    Launcher *launcher = fillPrompt(tr("Append the Following Text:"), QString());
    launcher->reapplyHeight();
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onAppendCellContentsSingleValuePromptReceived);
    presentLauncher(launcher);
}

void MainWindow::onPrependCellContentsSingleValuePrompt()
{
    Launcher *launcher = fillPrompt(tr("Prepend the Following Text:"), QString());
    launcher->reapplyHeight();
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onPrependCellContentsSingleValuePromptReceived);
    presentLauncher(launcher);
}

// Last step of the text branch. The trail is cleared even if nothing is written, which is the case
// without an active table or with empty text.
bool MainWindow::appendOrPrependText(const QString &response, bool prepend)
{
    clearActivePaneBreadcrumbs();
    TableView *view = activeTable();
    if (!view || response.isEmpty())
        return false;
    // The text goes in as typed: spaces at its ends are part of what the user appends.
    if (prepend)
        view->prependSingleValueToSelectedCells(response);
    else
        view->appendSingleValueToSelectedCells(response);
    return true;
}

bool MainWindow::onAppendCellContentsSingleValuePromptReceived(QString response)
{
    return appendOrPrependText(response, false);
}

bool MainWindow::onPrependCellContentsSingleValuePromptReceived(QString response)
{
    return appendOrPrependText(response, true);
}

// Series

void MainWindow::seriesPrompt(const QString &question, bool (MainWindow::*received)(QString))
{
    // The question and the receiving method are all that differs between appending, prepending and
    // filling; guide and preview are shared.
    Launcher *launcher = fillPrompt(
        question,
        tr("For text, separate with spaces.")
            + tr("<br>For text that includes spaces, enclose with double quotes.")
            + tr("<br>For text that includes double quotes, use \\ as an escape character (i.e. "
                 "\\\")")
            + tr("<br>For numbers, the first number is the first value. The second number is the "
                 "interval."));
    launcher->setUseEntryFeedback();
    launcher->reapplyHeight();
    connect(launcher, &Launcher::launcherResponseSignal, this, received);
    // One preview handler serves all three uses, because it shows the series itself and not the
    // resulting cell contents.
    connect(launcher, &Launcher::promptEditedSignal, this,
            &MainWindow::onFillSelectedCellsWithSeriesPromptEdited);
    presentLauncher(launcher);
    // Must follow presentLauncher, since the feedback is set on the presented launcher. The empty
    // text also makes the handler count the selected cells, so a count from an earlier prompt is
    // not reused.
    onFillSelectedCellsWithSeriesPromptEdited(QString());
}

void MainWindow::appendOrPrependSeriesPrompt(bool prepend)
{
    if (prepend)
        onPrependCellContentsSeriesPrompt();
    else
        onAppendCellContentsSeriesPrompt();
}

void MainWindow::onAppendCellContentsSeriesPrompt()
{
    seriesPrompt(tr("Append the Following Series:"),
                 &MainWindow::onAppendCellContentsSeriesPromptReceived);
}

void MainWindow::onPrependCellContentsSeriesPrompt()
{
    seriesPrompt(tr("Prepend the Following Series:"),
                 &MainWindow::onPrependCellContentsSeriesPromptReceived);
}

void MainWindow::onFillSelectedCellsWithSeriesPrompt()
{
    PaneView *pane = activePaneView();
    const TableView *current = pane ? pane->currentTableView() : nullptr;
    promptCellCount = selectedCellCount(current ? current->tableModel() : nullptr);
    seriesPrompt(tr("Fill Selected Cells With Series:"),
                 &MainWindow::onFillSelectedCellsWithSeriesPromptReceived);
}

bool MainWindow::onAppendCellContentsSeriesPromptReceived(QString response)
{
    clearActivePaneBreadcrumbs();
    TableView *view = activeTable();
    if (!view)
        return false;
    // The two flags stand for prepend and append, in that order: false, true appends here, true,
    // false prepends, and false, false is the plain fill.
    view->fillSelectedCellsWithSeries(response, false, true);
    return true;
}

bool MainWindow::onPrependCellContentsSeriesPromptReceived(QString response)
{
    clearActivePaneBreadcrumbs();
    TableView *view = activeTable();
    if (!view)
        return false;
    // Flags reversed from the append handler: the series goes in front of the existing contents.
    view->fillSelectedCellsWithSeries(response, true, false);
    return true;
}

bool MainWindow::onFillSelectedCellsWithSeriesPromptReceived(QString response)
{
    clearActivePaneBreadcrumbs();
    TableView *view = activeTable();
    if (!view)
        return false;
    // With both flags off the series is neither appended nor prepended.
    view->fillSelectedCellsWithSeries(response, false, false);
    return true;
}

// The cells are counted only while the text is empty, that is when the prompt opens or has been
// cleared. Other keystrokes reuse the count, which spares a large selection from being counted
// each time; a selection changed in mid-typing is therefore noticed only at the next empty text.
bool MainWindow::onFillSelectedCellsWithSeriesPromptEdited(QString text)
{
    if (text.isEmpty()) {
        PaneView *pane = activePaneView();
        const TableView *current = pane ? pane->currentTableView() : nullptr;
        promptCellCount = selectedCellCount(current ? current->tableModel() : nullptr);
    }
    // Read untrimmed, as the fill reads it: " 1 2" is a list of texts there, so it is here.
    const int shown = std::min(promptCellCount, previewEntryLimit);
    QString preview = Utilities::seriesPreviewText(text, shown);
    // The ellipsis tells that the list was cut. With 250 cells selected, 100 entries are asked for
    // and the mark follows; with exactly 100 there is none.
    if (promptCellCount > previewEntryLimit)
        preview += QStringLiteral(" \u2026");
    setPresentedFeedback(preview);
    return true;
}

// UUIDs

void MainWindow::onFillSelectedCellsWithUuidGuidPrompt()
{
    Launcher *launcher = fillPrompt(tr("Select Format:"), QString());
    std::vector<OptionData> options;
    // The options come from the same table the handler checks against, so a form added there is
    // both offered and accepted.
    for (const UuidForm &form : uuidForms)
        options.emplace_back(tr(form.option), tr(form.description),
                             QString::fromLatin1(form.response));
    launcher->setOptions(std::move(options));
    launcher->reapplyHeight();
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onFillSelectedCellsWithUuidGuidPromptReceived);
    presentLauncher(launcher);
}

bool MainWindow::onFillSelectedCellsWithUuidGuidPromptReceived(QString response)
{
    // An answer that names none of the forms (Return while the filter hides every option)
    // writes nothing: the user chose no format.
    const bool known = std::any_of(
        std::begin(uuidForms), std::end(uuidForms),
        [&response](const UuidForm &form) { return response == QLatin1String(form.response); });
    TableView *view = activeTable();
    if (!known || !view)
        return false;
    PaneView *pane = activePaneView();
    // The selection is taken from the pane's current view, while the fill runs through the active
    // table. If the pane has no current view, the active table supplies both.
    const TableView *current = pane && pane->currentTableView() ? pane->currentTableView() : view;
    // The format is taken apart from the answer: "braced_upper" gives true and true, "standard"
    // false and false. This depends on the check above, as any other text would also yield some
    // pair.
    view->fillCellsWithUuids(response.startsWith(QLatin1String("braced")),
                             response.endsWith(QLatin1String("_upper")), settings.uuidType(),
                             current->tableModel()->selection);
    return true;
}

// Random numbers

void MainWindow::randomNumberPrompt(bool decimals)
{
    // The guides differ in more than their examples: whole numbers may mix ranges with single
    // values, while for decimals the single values are ignored once a range is present.
    const QString guide = decimals
        ? QString(
            tr("Guide:") + tr("<br>• Press enter for 0.0 to 1.0.")
            + tr("<br>• Type a single number for the range of 0.0 to that number.")
            + tr("<br>• Range: Separate min and max with <b>-</b>. Example: <b>1.2-5</b>")
            + tr("<br>• Individual Values: Separate with a comma or space. Example: "
                 "<b>1.2,3.6,5</b> or <b>1.2 3.6 5</b>")
            + tr("<br>• You can have multiple ranges. Example: <b>1.2-5, -15.754 - -20.4</b>")
            + tr("<br>• You cannot mix ranges and individual values. If you try, it will ignore "
                 "the individual values."))
        : QString(
            tr("Guide:") + tr("<br>• Press enter for 0 to 100.")
            + tr("<br>• Type a single number for the range of 0 to that number.")
            + tr("<br>• Range: Separate min and max with <b>-</b>. Example: <b>1-5</b>")
            + tr("<br>• Individual Values: Separate with a comma or space. Example: <b>1,3,5</b> "
                 "or <b>1 3 5</b>")
            + tr("<br>• You can mix ranges and individual values. Example: <b>1-5,7,9,11</b>")
            + tr("<br>• You can also have multiple ranges. Example: <b>1-5, 15-20</b>")
            + tr("<br>• The numbers are decided according to a uniform distribution."));
    Launcher *launcher = fillPrompt(tr("Enter the range or values to select from:"), guide);
    launcher->setUseEntryFeedback();
    launcher->reapplyHeight();
    // Both signals have to go to handlers of the same number type as the guide, or the feedback
    // would describe a different reading than the one applied.
    if (decimals) {
        connect(launcher, &Launcher::launcherResponseSignal, this,
                &MainWindow::onRandomNumberDecimalPromptReceived);
        connect(launcher, &Launcher::promptEditedSignal, this,
                &MainWindow::onRandomNumberDecimalPromptEdited);
    } else {
        connect(launcher, &Launcher::launcherResponseSignal, this,
                &MainWindow::onRandomNumberIntPromptReceived);
        connect(launcher, &Launcher::promptEditedSignal, this,
                &MainWindow::onRandomNumberIntPromptEdited);
    }
    presentLauncher(launcher);
    // Called by hand because no edit has happened yet: it shows what an empty answer stands for,
    // which the guide offers as a choice of its own.
    if (decimals)
        onRandomNumberDecimalPromptEdited(QString());
    else
        onRandomNumberIntPromptEdited(QString());
}

void MainWindow::onRandomNumberIntPrompt()
{
    randomNumberPrompt(false);
}

void MainWindow::onRandomNumberDecimalPrompt()
{
    randomNumberPrompt(true);
}

// Parses just for the summary; the ranges and values are dropped. The receiving handler runs the
// same parser on the answer, so the feedback describes what will be used.
bool MainWindow::onRandomNumberIntPromptEdited(QString text)
{
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> values;
    QString summary;
    Utilities::parseIntegerRanges(ranges, values, summary, text);
    setPresentedFeedback(summary);
    return true;
}

// Same as for whole numbers, but with the decimal parser, so that 1.2-5 is read as a range of
// fractions.
bool MainWindow::onRandomNumberDecimalPromptEdited(QString text)
{
    std::vector<std::pair<double, double>> ranges;
    std::vector<double> values;
    QString summary;
    Utilities::parseDecimalRanges(ranges, values, summary, text);
    setPresentedFeedback(summary);
    return true;
}

// Parses the answer afresh instead of keeping results from the last edit, so it works even if no
// edit was signalled before. Here the summary is the part that goes unused.
bool MainWindow::onRandomNumberIntPromptReceived(QString response)
{
    clearActivePaneBreadcrumbs();
    PaneView *pane = activePaneView();
    // The pane's current table comes first and the active table is only the fallback. With
    // neither, nothing is written and the result is false.
    TableView *view = pane && pane->currentTableView() ? pane->currentTableView() : activeTable();
    if (!view)
        return false;
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> values;
    QString summary;
    Utilities::parseIntegerRanges(ranges, values, summary, response);
    view->placeRandomValuesInt(ranges, values, RangeVector());
    return true;
}

// Mirrors the handler for whole numbers, with double ranges and values and the matching placement
// call.
bool MainWindow::onRandomNumberDecimalPromptReceived(QString response)
{
    clearActivePaneBreadcrumbs();
    PaneView *pane = activePaneView();
    TableView *view = pane && pane->currentTableView() ? pane->currentTableView() : activeTable();
    if (!view)
        return false;
    std::vector<std::pair<double, double>> ranges;
    std::vector<double> values;
    QString summary;
    Utilities::parseDecimalRanges(ranges, values, summary, response);
    view->placeRandomValuesDouble(ranges, values, RangeVector());
    return true;
}

// ID column and zero fill

void MainWindow::onFirstIdValuePrompt()
{
    Launcher *launcher = fillPrompt(tr("First ID Number:"), QString());
    launcher->reapplyHeight();
    // Suggests 1 and selects that single character: Return accepts it, and typing replaces it
    // without deleting first.
    launcher->setEditorText(QStringLiteral("1"));
    launcher->setEditorSelection(0, 1);
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onFirstIdValuePromptReceived);
    presentLauncher(launcher);
}

bool MainWindow::onFirstIdValuePromptReceived(QString response)
{
    clearActivePaneBreadcrumbs();
    bool ok = false;
    // The conversion fails for empty text, for a fraction such as 1.5 and for numbers beyond the
    // int range such as 3000000000. Negative whole numbers pass.
    const int first = response.toInt(&ok, 10);
    if (!ok) {
        // The callback opens this prompt again. The method still returns true, since the answer
        // has been dealt with although no column was added.
        rejectLauncherAnswer(tr("Must be a whole number."), [this] { onFirstIdValuePrompt(); });
        return true;
    }
    // Without an active table a valid number has no effect, and the result is still true.
    if (TableView *view = activeTable())
        view->addIdColumn(first);
    return true;
}

void MainWindow::onZeroFillWholeNumbers()
{
    Launcher *launcher = fillPrompt(tr("Total Number of Digits:"), QString());
    launcher->reapplyHeight();
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onZeroFillWholeNumbersReceived);
    presentLauncher(launcher);
}

// Takes whole numbers from 0 to the limit, both ends included: 1000 passes, while 1001, -1 and
// empty text are refused and the prompt is offered again.
bool MainWindow::onZeroFillWholeNumbersReceived(QString response)
{
    clearActivePaneBreadcrumbs();
    bool ok = false;
    const int digits = response.toInt(&ok, 10);
    // ok has to be tested as well as the range, because a failed conversion returns 0, which would
    // otherwise pass as a valid count.
    if (!ok || digits < 0 || digits > maximumZeroFillDigits) {
        // The message takes its limit from the constant that is tested, so the two cannot drift
        // apart.
        rejectLauncherAnswer(tr("Must be a whole number from 0 to %1.").arg(maximumZeroFillDigits),
                             [this] { onZeroFillWholeNumbers(); });
        return true;
    }
    if (TableView *view = activeTable())
        view->setNumDigitsForZeroFill(digits);
    return true;
}
