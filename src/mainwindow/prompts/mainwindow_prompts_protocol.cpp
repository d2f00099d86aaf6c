/*
 * Holds the steps that prompts share: where breadcrumbs and closing requests go, how a refusal is
 * shown, and how an editor's text is put back. launcherSelectOption also turns a launcher into a
 * blocking question by running a local event loop until it is answered or closed. A launcher
 * hosted by an editor takes precedence over one in the active pane.
 */
#include "mainwindow/mainwindow.h"

#include "core/utilities_references.h"
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "ui/msgbox.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

// Hands the breadcrumb to the hosting editor if there is one, else to the active pane. With
// neither, it is deleted later, so callers must not keep using the pointer.
void MainWindow::addLauncherPrevOption(PrevOptionWidget *breadcrumb)
{
    if (!breadcrumb)
        return;
    if (launcherHostEditor) {
        launcherHostEditor->addLauncherPrevOption(breadcrumb);
        return;
    }
    if (activePane)
        activePane->addPrevOptionWidget(breadcrumb);
    else
        breadcrumb->deleteLater();
}

void MainWindow::closePresentedLauncher()
{
    // A host editor without a launcher is skipped, so the request still reaches the pane.
    if (launcherHostEditor && launcherHostEditor->hasLauncher()) {
        launcherHostEditor->closeLauncher();
        return;
    }
    if (activePane)
        activePane->closeLauncher();
}

// Fills the numbered markers in list order. Values are escaped because the message is styled text:
// "a<b" goes in as "a&lt;b" and cannot act as markup.
QString MainWindow::launcherMessage(const QString &format, const QStringList &values)
{
    QString message = format;
    for (const QString &value : values)
        message = message.arg(value.toHtmlEscaped());
    return message;
}

// Blocks until the box is dismissed. Only a refusal without a callback marks a running script
// command as failed.
void MainWindow::rejectLauncherAnswer(const QString &message, const std::function<void()> &askAgain)
{
    MsgBox box(this);
    box.setStyledText(message);
    box.addStyledStandardButton(QMessageBox::Ok);
    box.styleButtons();
    box.exec();
    if (askAgain)
        askAgain();
    else if (scriptCommandRunning)
        scriptCommandFailed = true;
}

void MainWindow::restoreLauncherEditorState(Launcher *launcher, const QString &text,
                                            int selectionStart, int selectionLength,
                                            int cursorPosition,
                                            const std::function<void()> &askAgain)
{
    const auto restore = [text, selectionStart, selectionLength, cursorPosition](Launcher *into) {
        into->setEditorText(text);
        into->putFocusInPromptEditor();
        // A selection wins over a cursor position; negative or out-of-range positions are ignored.
        if (selectionStart >= 0 && selectionLength > 0)
            into->setEditorSelection(selectionStart, selectionLength);
        else if (cursorPosition >= 0 && cursorPosition <= text.size())
            into->setCursorPosition(cursorPosition);
    };
    QPointer<Launcher> guarded(launcher);
    if (guarded)
        restore(guarded);
    // The host's own focus handling runs after this turn; the state has to survive it.
    QTimer::singleShot(0, this, [guarded, restore, askAgain] {
        // A closed launcher may wait for its deferred delete still; it shows nothing.
        if (guarded && guarded->isVisible())
            restore(guarded);
        else if (askAgain)
            askAgain();
    });
}

// Returns the index of the chosen option as text, or an empty string when there are no options or
// the launcher closes unanswered.
QString MainWindow::launcherSelectOption(const QString &title, const QStringList &options,
                                         const QStringList &descriptions)
{
    if (options.isEmpty())
        return {};
    closeLauncher();
    if (TableView *view = activeTable())
        view->stopEditing(true);
    std::vector<OptionData> choices;
    choices.reserve(std::size_t(options.size()));
    for (qsizetype i = 0; i < options.size(); ++i)
        choices.emplace_back(options.at(i), descriptions.value(i), QString::number(i));
    // Remembered before the new launcher is presented, so the response history can be copied back
    // to the one that asked.
    QPointer<Launcher> asking(qobject_cast<Launcher *>(commandTrigger()));
    QPointer<Launcher> launcher = newPromptLauncher(title, QString(), std::move(choices));
    QEventLoop loop;
    QString answer;
    connect(launcher, &Launcher::launcherResponseSignal, &loop, [&answer, &loop](const QString &r) {
        answer = r;
        loop.quit();
    });
    connect(launcher, &Launcher::launcherClosedSignal, &loop, &QEventLoop::quit);
    // Closing or destroying the launcher must end the loop too, or the wait would never finish.
    connect(launcher, &QObject::destroyed, &loop, &QEventLoop::quit);
    presentLauncher(launcher);
    beginLauncherWait();
    // If the launcher is already gone, no signal is left to end the loop, so it is not entered.
    if (launcher)
        loop.exec();
    finishLauncherWait();
    if (asking && launcher)
        asking->setProperty(macroResponseHistoryProperty,
                            launcher->property(macroResponseHistoryProperty));
    return answer;
}

QString MainWindow::cellDataToString(const Range &range) const
{
    const TableView *view = activeTable();
    const TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return {};
    const Range user = model->getUserRange(range);
    if (user.type == RangeType::Row)
        return tr("Row %1").arg(user.startRow);
    if (user.type != RangeType::Column)
        return {};
    if (!settings.boolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING))
        return tr("Column %1").arg(user.startCol);
    // Letters are derived from the visible position, so the user offset is removed first: with an
    // offset of 1, column 3 becomes raw index 2.
    const int raw = user.startCol == INT_MIN ? 0 : user.startCol - model->colNumberOffset;
    const int visible = model->tableData.getVisibleColIndex(raw, false);
    return tr("Column %1").arg(Utilities::columnNumberToLetters(std::max(0, visible)));
}
