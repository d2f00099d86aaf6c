/*
 * Runs a window command for a script by the name of its slot, and shows a text prompt on a
 * script's behalf. pluginRunScriptCommand stores the payload's answers on the window, calls the
 * slot and, if launchers are still open afterwards, waits in a nested event loop before it builds
 * the JSON reply. The scriptCommand and scriptLauncher members describe one command at a time, so
 * they are reset before it starts and again when it ends. pluginLauncherPromptText waits the same
 * way, but on the signals of a launcher it creates itself.
 */
#include "mainwindow/mainwindow.h"

#include "launcher/launcher.h"
#include "scripting/host/scriptreply.h"
#include "table/view/tableview.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QPointer>

namespace {

// The answers of a command payload by answer key; a later member of one key replaces an
// earlier one, and an empty array stores nothing.
QHash<QString, QStringList> scriptAnswersOf(const QJsonValue &answers)
{
    QHash<QString, QStringList> byKey;
    // Answers that are absent or no object give an empty object, and so no answers.
    const QJsonObject members = answers.toObject();
    for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
        QStringList texts;
        // A plain value becomes a list of one: "a" is stored as one text, ["a", "b"] as two.
        if (it.value().isArray()) {
            for (const QJsonValue &element : it.value().toArray())
                texts << scriptArgumentText(element);
        } else {
            texts << scriptArgumentText(it.value());
        }
        if (!texts.isEmpty())
            byKey.insert(MainWindow::scriptAnswerKey(it.key()), texts);
    }
    return byKey;
}

// The bool slot of that name taking nothing, one QString or one QStringList, in that order of
// preference; invalid when there is none.
QMetaMethod scriptCommandSlot(const QMetaObject *meta, const QString &name)
{
    const QByteArray slot = name.toLatin1();
    for (const char *arguments : { "()", "(QString)", "(QStringList)" }) {
        // indexOfMethod compares normalized signatures, in which a const QString & parameter reads
        // QString, so such slots are found too.
        const int index = meta->indexOfMethod(QByteArray(slot + arguments).constData());
        if (index < 0)
            continue;
        const QMetaMethod method = meta->method(index);
        // A signal, or a slot with another return type, is passed over and the next signature is
        // tried.
        if (method.methodType() == QMetaMethod::Slot
            && method.returnMetaType().id() == QMetaType::Bool)
            return method;
    }
    return {};
}

bool invokeScriptCommandSlot(QObject *target, const QMetaMethod &method)
{
    // Stays false if the call can't be made, which the caller then reports as a command that did
    // not complete.
    bool result = false;
    switch (method.parameterCount()) {
    case 0:
        // A direct call has finished when invoke returns; a queued one could not deliver a return
        // value.
        method.invoke(target, Qt::DirectConnection, Q_RETURN_ARG(bool, result));
        break;
    case 1:
        if (method.parameterMetaType(0).id() == QMetaType::QString)
            method.invoke(target, Qt::DirectConnection, Q_RETURN_ARG(bool, result),
                          Q_ARG(QString, QString()));
        else
            method.invoke(target, Qt::DirectConnection, Q_RETURN_ARG(bool, result),
                          Q_ARG(QStringList, QStringList()));
        break;
    default:
        break;
    }
    return result;
}

} // namespace

void MainWindow::resetScriptCommandState()
{
    scriptCommandRunning = false;
    scriptLauncherOpened = false;
    openScriptLaunchers = 0;
    scriptLauncherCancelled = false;
    scriptCommandFailed = false;
    // Only forgets the loop, which lives on the stack of pluginRunScriptCommand.
    scriptCommandLoop = nullptr;
    scriptLauncherAnswers.clear();
}

QString MainWindow::pluginRunScriptCommand(const QString &command_json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(command_json.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return scriptReplyText(
            scriptErrorReply(tr("Invalid script command payload."), ScriptErrorType::Runtime));
    const QJsonObject payload = document.object();
    const QString command = payload.value(QLatin1String("command")).toString().trimmed();
    if (command.isEmpty())
        return scriptReplyText(scriptErrorReply(
            tr("Script command payload is missing a command name."), ScriptErrorType::Runtime));

    prepareScriptUndoGroup();
    resetScriptCommandState();
    // Must follow the reset, which clears the answers, and come before the slot runs.
    scriptLauncherAnswers = scriptAnswersOf(payload.value(QLatin1String("answers")));
    scriptCommandRunning = true;

    const QMetaMethod slot = scriptCommandSlot(metaObject(), command);
    if (!slot.isValid()) {
        // Without this the window would go on counting as running a command that never started.
        resetScriptCommandState();
        return scriptReplyText(scriptErrorReply(tr("Unknown script command: %1").arg(command),
                                                ScriptErrorType::UnknownCommand));
    }
    bool result = invokeScriptCommandSlot(this, slot);

    // Once a launcher was opened, the slot's return value no longer decides: a slot that returned
    // false counts as completed if its launcher was neither cancelled nor failed.
    if (scriptLauncherOpened) {
        // Launchers that closed while the slot ran need no wait, and with none left open the loop
        // might never be told to quit.
        if (openScriptLaunchers > 0) {
            QEventLoop loop;
            scriptCommandLoop = &loop;
            beginLauncherWait();
            loop.exec();
            scriptCommandLoop = nullptr;
            finishLauncherWait();
        }
        // A cancelled launcher leaves the slot's own result in the reply. A prompt that ended
        // in its error box was answered but did not do its work.
        if (!scriptLauncherCancelled)
            result = !scriptCommandFailed;
    }

    QJsonObject reply = scriptOkReply();
    reply.insert(QStringLiteral("result"), result);
    if (scriptLauncherCancelled) {
        reply = scriptErrorReply(tr("The launcher was cancelled."),
                                 ScriptErrorType::LauncherCancelled);
        reply.insert(QStringLiteral("result"), result);
    } else if (!result) {
        reply
            = scriptErrorReply(tr("The command did not complete."), ScriptErrorType::CommandFailed);
        reply.insert(QStringLiteral("result"), false);
    }
    // Checked last, so a cancelled edit in a joined table replaces the reply chosen above, even a
    // successful one.
    for (const ScriptUndoGroupView &joined : scriptUndoGroupViews) {
        if (joined.view && joined.view->groupCommandCancelled()) {
            reply
                = scriptErrorReply(tr("The script edit was cancelled."), ScriptErrorType::Runtime);
            break;
        }
    }
    resetScriptCommandState();
    return scriptReplyText(reply);
}

QString MainWindow::pluginLauncherPromptText(const QString &query_title,
                                             const QString &query_description,
                                             const QString &initial_text)
{
    closeLauncher();
    if (TableView *view = activeTable())
        view->stopEditing(true);
    // Watched, because the launcher can be deleted before the wait starts or during it.
    QPointer<Launcher> launcher = new Launcher(settings.clone());
    launcher->setPromptText(query_title);
    launcher->setPromptDescription(query_description);
    // A null text leaves the editor as it is, while an empty but non-null one is still set.
    if (!initial_text.isNull())
        launcher->setEditorText(initial_text);
    launcher->reapplyHeight();

    QEventLoop loop;
    bool accepted = false;
    QString text;
    // The loop is the context object, so the connection ends with it and a launcher that outlives
    // this call can't write into these locals.
    connect(launcher, &Launcher::launcherResponseSignal, &loop,
            [&accepted, &text, &loop](const QString &response) {
                text = response;
                accepted = true;
                loop.quit();
            });
    connect(launcher, &Launcher::launcherClosedSignal, &loop, &QEventLoop::quit);
    // Closing or deletion without a response also ends the wait, and accepted then stays false.
    connect(launcher, &QObject::destroyed, &loop, &QEventLoop::quit);
    presentLauncher(launcher);
    beginLauncherWait();
    // A window with nowhere to show it gives the launcher up at once; its deferred delete
    // would not reach a loop started after it.
    if (launcher && launcher->parent())
        loop.exec();
    finishLauncherWait();
    const QJsonObject reply { { QStringLiteral("accepted"), accepted },
                              { QStringLiteral("text"), accepted ? text : QString() } };
    return scriptReplyText(reply);
}
