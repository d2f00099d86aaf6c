#include "mainwindow/mainwindow.h"

#include "core/utilities_references.h"
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "panes/paneview.h"
#include "scripting/macrorecorder/macrocommandnames.h"
#include "table/model/tablemodel.h"
#include "ui/msgbox.h"

#include <QAction>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMetaMethod>
#include <QTimer>

#include <memory>

namespace {

const char macroCommandName[] = "zbrx_macro_command_name";
const char macroResponseHistory[] = "zbrx_macro_response_history";

// The name the answers of a prompt are recorded under: the opener's, or the script name of the
// command whose action opened it.
QString macroNameOf(const QObject *origin)
{
    if (!origin)
        return {};
    const QString name = origin->property(macroCommandName).toString();
    if (!name.isEmpty())
        return name;
    const auto *action = qobject_cast<const QAction *>(origin);
    if (!action)
        return {};
    const QString original = action->property("originalName").toString();
    return commandToScriptName(original.isEmpty() ? action->text() : original);
}

} // namespace

bool MainWindow::isRecordableCommand(const QObject *target, const QString &commandId)
{
    if (!target || commandId.isEmpty())
        return false;
    const QByteArray slot = scriptNameToCommandSlot(commandId).toLatin1();
    const QMetaObject *meta = target->metaObject();
    for (const char *arguments : { "()", "(QString)", "(QStringList)" }) {
        if (meta->indexOfMethod(QByteArray(slot + arguments).constData()) >= 0)
            return true;
    }
    return false;
}

Launcher *MainWindow::presentedLauncherObject() const
{
    return presentedLauncher;
}

void MainWindow::presentLauncher(Launcher *launcher)
{
    if (!launcher)
        return;
    const QObject *origin = commandTrigger();
    const QString name = macroNameOf(origin);
    if (isRecordableCommand(this, name)) {
        launcher->setProperty(macroCommandName, name);
        launcher->setProperty(macroResponseHistory,
                              origin->property(macroResponseHistory).toStringList());
    }
    if (launcherHostEditor && !launcherHostEditor->isVisible())
        launcherHostEditor = nullptr;
    presentedLauncher = launcher;
    if (launcherHostEditor) {
        presentInHostEditor(launcher);
        return;
    }
    if (!activePane) {
        // Nowhere to ask: the question ends as if dismissed.
        launcher->deleteLater();
        return;
    }
    activePane->setLauncher(launcher);
}

void MainWindow::presentInHostEditor(Launcher *launcher)
{
    const int presentation = ++hostPresentations;
    hostedLauncher = launcher;
    addContext(LAUNCHER_OPEN_CONTEXT, true);
    launcherHostEditor->setLauncher(launcher);
    const QString question = launcher->promptText();
    pluginScriptLauncherCreated(question);
    auto answered = std::make_shared<bool>(false);
    connect(launcher, &Launcher::launcherResponseSignal, this, [answered] { *answered = true; });
    connect(launcher, &QObject::destroyed, this, [this, question, answered, presentation] {
        pluginScriptLauncherDestroyed(question, *answered);
        // A later launcher in the editor owns the state by now.
        if (presentation != hostPresentations)
            return;
        presentedLauncher = nullptr;
        hostedLauncher = nullptr;
        launcherHostEditor = nullptr;
        removeContext(LAUNCHER_OPEN_CONTEXT, true);
    });
    const QJsonDocument reply
        = QJsonDocument::fromJson(pluginScriptTakeLauncherAnswer(question).toUtf8());
    const QJsonObject object = reply.object();
    if (!object.value(QStringLiteral("has_answer")).toBool(false))
        return;
    QPointer<Launcher> guarded(launcher);
    QTimer::singleShot(0, this, [guarded, text = object.value(QStringLiteral("response")).toString()] {
        if (guarded)
            guarded->selectOption(text);
    });
}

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
    if (launcherHostEditor && launcherHostEditor->hasLauncher()) {
        launcherHostEditor->closeLauncher();
        return;
    }
    if (activePane)
        activePane->closeLauncher();
}

QString MainWindow::launcherMessage(const QString &format, const QStringList &values)
{
    QString message = format;
    for (const QString &value : values)
        message = message.arg(value.toHtmlEscaped());
    return message;
}

void MainWindow::rejectLauncherAnswer(const QString &message, const std::function<void()> &askAgain)
{
    MsgBox box(this);
    box.setStyledText(message);
    box.addStyledStandardButton(QMessageBox::Ok);
    box.styleButtons();
    box.exec();
    if (askAgain)
        askAgain();
}

void MainWindow::restoreLauncherEditorState(Launcher *launcher, const QString &text,
                                            int selectionStart, int selectionLength,
                                            int cursorPosition,
                                            const std::function<void()> &askAgain)
{
    const auto restore = [text, selectionStart, selectionLength, cursorPosition](Launcher *into) {
        into->setEditorText(text);
        into->putFocusInPromptEditor();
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
    QPointer<Launcher> asking(qobject_cast<Launcher *>(commandTrigger()));
    QPointer<Launcher> launcher = new Launcher(settings.clone());
    launcher->setPromptText(title);
    launcher->setOptions(std::move(choices));
    launcher->reapplyHeight();
    QEventLoop loop;
    QString answer;
    connect(launcher, &Launcher::launcherResponseSignal, &loop, [&answer, &loop](const QString &r) {
        answer = r;
        loop.quit();
    });
    connect(launcher, &Launcher::launcherClosedSignal, &loop, &QEventLoop::quit);
    connect(launcher, &QObject::destroyed, &loop, &QEventLoop::quit);
    presentLauncher(launcher);
    beginLauncherWait();
    if (launcher)
        loop.exec();
    finishLauncherWait();
    if (asking && launcher)
        asking->setProperty(macroResponseHistory, launcher->property(macroResponseHistory));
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
    const int raw = user.startCol == INT_MIN ? 0 : user.startCol - model->colNumberOffset;
    const int visible = model->tableData.getVisibleColIndex(raw, false);
    return tr("Column %1").arg(Utilities::columnNumberToLetters(std::max(0, visible)));
}
