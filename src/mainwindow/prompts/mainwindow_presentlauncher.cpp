/*
 * Builds prompt launchers and decides where they appear: in a visible text editor if there is one,
 * otherwise in the active pane. A launcher shown in an editor also gets its lifetime tracked here,
 * with the open context and the host pointers reset once it is destroyed. Callers connect their
 * response handlers before presenting, since a scripted answer may be queued during presentation.
 */
#include "mainwindow/mainwindow.h"

#include "launcher/launcher.h"
#include "panes/paneview.h"
#include "scripting/macrorecorder/macrocommandnames.h"
#include "texteditor/abstracttexteditorwidget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <memory>

// The meta-object lookup sees signals, slots and invokable methods, inherited ones included, but
// not plain member functions. A command qualifies with no argument, one string or one string list;
// a const QString & parameter matches "(QString)" because Qt normalizes signatures.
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

// The launcher is created without a parent, so it belongs to the caller until presentLauncher
// takes it. A caller that changes the content afterwards has to call reapplyHeight again.
Launcher *MainWindow::newPromptLauncher(const QString &question, const QString &description,
                                        std::vector<OptionData> options) const
{
    auto *launcher = new Launcher(settings.clone());
    launcher->setPromptText(question);
    if (!description.isEmpty())
        launcher->setPromptDescription(description);
    launcher->setOptions(std::move(options));
    launcher->reapplyHeight();
    return launcher;
}

void MainWindow::presentLauncher(Launcher *launcher)
{
    if (!launcher)
        return;
    const QObject *origin = commandTrigger();
    const QString name = macroCommandNameOf(origin);
    if (isRecordableCommand(this, name)) {
        launcher->setProperty(macroCommandNameProperty, name);
        launcher->setProperty(macroResponseHistoryProperty,
                              origin->property(macroResponseHistoryProperty).toStringList());
    }
    // A hidden editor is forgotten so that the search below can pick another one instead of
    // placing the prompt out of sight.
    if (launcherHostEditor && !launcherHostEditor->isVisible())
        launcherHostEditor = nullptr;
    // A prompt asked while the user works in a text editor is answered there.
    if (!launcherHostEditor)
        launcherHostEditor = findAbstractTextEditorWidget();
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
    // Numbers the presentations so that a late destruction is recognized: if launcher 1 dies after
    // launcher 2 was shown, 1 differs from 2 and the newer state stays.
    const int presentation = ++hostPresentations;
    hostedLauncher = launcher;
    addContext(LAUNCHER_OPEN_CONTEXT, true);
    launcherHostEditor->setLauncher(launcher);
    // Copied now because the launcher's own part is already gone when destroyed is emitted.
    const QString question = launcher->promptText();
    pluginScriptLauncherCreated(question);
    // Shared by both handlers, which outlive this function; it tells an answered prompt from a
    // dismissed one.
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
    // Empty or malformed text parses to an empty object, so has_answer reads as false and the
    // prompt waits for the user.
    const QJsonDocument reply
        = QJsonDocument::fromJson(pluginScriptTakeLauncherAnswer(question).toUtf8());
    const QJsonObject object = reply.object();
    if (!object.value(QStringLiteral("has_answer")).toBool(false))
        return;
    QPointer<Launcher> guarded(launcher);
    // Answering from the event loop lets the presenting function return first; the guard covers a
    // launcher destroyed in between.
    QTimer::singleShot(0, this,
                       [guarded, text = object.value(QStringLiteral("response")).toString()] {
                           if (guarded)
                               guarded->selectOption(text);
                       });
}
