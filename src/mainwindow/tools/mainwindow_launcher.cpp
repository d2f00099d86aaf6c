#include "mainwindow/mainwindow.h"

#include "panes/paneview.h"
#include "table/view/tableview.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

void MainWindow::queueScriptLauncherAnswer(const QString &queryTitle, const QString &response)
{
    scriptLauncherAnswers.append({ queryTitle, response });
    scriptCancelled = false;
}

void MainWindow::pluginScriptLauncherCreated(const QString &queryTitle)
{
    Q_UNUSED(queryTitle);
    if (scriptCommandRunning()) {
        ++openScriptLaunchers;
        beginLauncherWait();
    }
}

void MainWindow::pluginScriptLauncherDestroyed(const QString &queryTitle, bool responseDelivered)
{
    Q_UNUSED(queryTitle);
    if (openScriptLaunchers <= 0)
        return;
    --openScriptLaunchers;
    if (openScriptLaunchers == 0 && !responseDelivered)
        QTimer::singleShot(0, this, [this] { scriptCancelled = true; });
    finishLauncherWait();
}

QString MainWindow::pluginScriptTakeLauncherAnswer(const QString &queryTitle)
{
    QJsonObject reply { { QStringLiteral("has_answer"), false } };
    const auto found
        = std::find_if(scriptLauncherAnswers.begin(), scriptLauncherAnswers.end(),
                       [&queryTitle](const auto &entry) { return entry.first == queryTitle; });
    if (found != scriptLauncherAnswers.end()) {
        reply = { { QStringLiteral("has_answer"), true },
                  { QStringLiteral("response"), found->second } };
        scriptLauncherAnswers.erase(found);
    }
    return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}
