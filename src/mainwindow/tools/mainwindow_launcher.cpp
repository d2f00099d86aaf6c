/*
 * Feeds prepared answers to the launchers that a running script command opens, and ends the wait
 * for that command once they are gone or one was cancelled. The created and destroyed calls keep a
 * count of open launchers, while answers are looked up by a simplified title. Outside a running
 * command the count stays as it is and no answer is given out.
 */
#include "mainwindow/mainwindow.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

QString MainWindow::scriptAnswerKey(const QString &text)
{
    // Titles that differ in case, outer spaces or closing marks share a key: " Name ?:" loses the
    // colon, then the question mark and the space, and becomes "name".
    QString key = text.trimmed().toLower();
    while (key.endsWith(QLatin1Char(':')) || key.endsWith(QLatin1Char('?'))) {
        key.chop(1);
        key = key.trimmed();
    }
    return key;
}

void MainWindow::pluginScriptLauncherCreated(const QString &query_title)
{
    Q_UNUSED(query_title);
    if (!scriptCommandRunning)
        return;
    ++openScriptLaunchers;
    scriptLauncherOpened = true;
}

void MainWindow::pluginScriptLauncherDestroyed(const QString &query_title, bool response_delivered)
{
    Q_UNUSED(query_title);
    if (!scriptCommandRunning)
        return;
    // Held at 0, because a launcher opened before the command started was not counted but may be
    // destroyed while it runs.
    openScriptLaunchers = std::max(0, openScriptLaunchers - 1);
    if (!response_delivered && openScriptLaunchers == 0)
        scriptLauncherCancelled = true;
    // Decided after the destruction has run its course: a wizard's next step is shown from the
    // answer of this one and counted before the wait could end.
    QTimer::singleShot(0, this, &MainWindow::quitScriptCommandWaitWhenDone);
}

void MainWindow::quitScriptCommandWaitWhenDone()
{
    if (scriptCommandRunning && scriptCommandLoop
        && (scriptLauncherCancelled || openScriptLaunchers == 0))
        scriptCommandLoop->quit();
}

QString MainWindow::pluginScriptTakeLauncherAnswer(const QString &query_title)
{
    QJsonObject reply { { QStringLiteral("has_answer"), false } };
    if (!scriptCommandRunning)
        return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
    const QString key = scriptAnswerKey(query_title);
    auto found = scriptLauncherAnswers.find(key);
    if (found == scriptLauncherAnswers.end()) {
        // A shorter name serves a longer title: "select" answers "Select a Theme:".
        for (auto it = scriptLauncherAnswers.begin(); it != scriptLauncherAnswers.end(); ++it) {
            // The longest fitting name wins: with "select" and "select a" stored, "Select a
            // Theme:" takes the answer of "select a". An empty name is passed over, as it would
            // fit each title.
            if (!it.key().isEmpty() && key.startsWith(it.key())
                && (found == scriptLauncherAnswers.end() || it.key().size() > found.key().size()))
                found = it;
        }
    }
    if (found != scriptLauncherAnswers.end()) {
        // Answers under one name are used up in order, and the entry goes with its last answer.
        // Whoever fills the map must not store an empty list, since takeFirst needs an element.
        const QString answer = found->takeFirst();
        if (found->isEmpty())
            scriptLauncherAnswers.erase(found);
        reply = { { QStringLiteral("has_answer"), true }, { QStringLiteral("response"), answer } };
    }
    return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}
