#include "mainwindow/mainwindow.h"

#include "launcher/launcher.h"
#include "scripting/host/macrosettinglines.h"
#include "scripting/host/scriptreply.h"
#include "scripting/macrorecorder/macrocommandnames.h"
#include "scripting/macrorecorder/macrocommands.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {

QString runtimeFailure(const QString &error)
{
    return scriptReplyText(scriptErrorReply(error, ScriptErrorType::Runtime));
}

} // namespace

QString MainWindow::macroCommandNameOf(const QObject *origin)
{
    if (!origin)
        return {};
    const QString name = origin->property(macroCommandNameProperty).toString();
    if (!name.isEmpty())
        return name;
    const auto *action = qobject_cast<const QAction *>(origin);
    if (!action)
        return {};
    const QString original = action->property("originalName").toString();
    return commandToScriptName(original.isEmpty() ? action->text() : original);
}

bool MainWindow::senderCommandRecorded() const
{
    const QObject *trigger = commandTrigger();
    return trigger && trigger->property(commandRecordedProperty).toBool();
}

bool MainWindow::recordTriggeredCommand()
{
    QObject *trigger = commandTrigger();
    const QString name = macroCommandNameOf(trigger);
    // A name the recorder would refuse leaves the step to the table view, so that the edit is
    // still part of the macro.
    if (!isRecordableCommand(this, name) || !isMacroIdentifier(name.trimmed()))
        return false;
    if (trigger->property(commandRecordedProperty).toBool())
        return true;
    // Every further step of the same triggering in this turn of the event loop is covered by
    // the one line.
    trigger->setProperty(commandRecordedProperty, true);
    QTimer::singleShot(0, this, [guarded = QPointer<QObject>(trigger)] {
        if (guarded)
            guarded->setProperty(commandRecordedProperty, false);
    });
    const QStringList answers = trigger->property(macroResponseHistoryProperty).toStringList();
    MacroRecorder::instance().recordCommand(name, macroCommandArguments(name, answers));
    return true;
}

QString MainWindow::pluginStartMacroRecording()
{
    installMacroSettingLineWriter();
    MacroRecorder &recorder = MacroRecorder::instance();
    QString error;
    if (!recorder.startRecording(&error)) {
        setMacroRecordingState(recorder.isRecording());
        return runtimeFailure(error);
    }
    setMacroRecordingState(true);
    // A macro begins with the selection it was recorded on.
    if (TableView *view = activePaneTable())
        view->beginMacroRecording();
    return scriptReplyText(scriptOkReply());
}

QString MainWindow::pluginStopMacroRecording()
{
    // Before the recorder stops, so that a selection changed since the last step is kept.
    if (TableView *view = activePaneTable())
        view->stopMacroRecording();
    MacroRecorder &recorder = MacroRecorder::instance();
    QStringList lines;
    QString error;
    if (!recorder.stopRecording(&lines, &error)) {
        setMacroRecordingState(recorder.isRecording());
        return runtimeFailure(error);
    }
    setMacroRecordingState(false);
    const QString body = lines.isEmpty()
        ? QCoreApplication::translate("MacroRecorder", "# No recordable commands were captured.")
        : lines.join(QLatin1Char('\n'));
    QJsonObject reply = scriptOkReply();
    reply.insert(QStringLiteral("body"), body);
    reply.insert(QStringLiteral("line_count"), int(lines.size()));
    return scriptReplyText(reply);
}
