#include "app/application.h"

#include "core/utilities_folders.h"
#include "mainwindow/mainwindow.h"
#include "ui/mainwindowwrapper.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTimer>

namespace {

constexpr int sessionVersion = 1;

} // namespace

QString Application::editorSessionFilePath()
{
    return QDir(Utilities::appConfigLocation()).filePath(QStringLiteral("Editor Session.json"));
}

void Application::editorSessionJson()
{
    if (startingUp || sessionCaptured)
        return;
    sessionCaptured = true;
    sessionWindowIndex.clear();
    QJsonArray list;
    int activeIndex = 0;
    for (qsizetype i = 0; i < mainWindows.size(); ++i) {
        MainWindow *window = mainWindows.at(i);
        if (!window)
            continue;
        const int index = int(list.size());
        list.append(window->writeEditorSession());
        sessionWindowIndex.insert(window, index);
        if (window == currentMainWindow)
            activeIndex = index;
    }
    editorSession = QJsonObject { { QStringLiteral("version"), sessionVersion },
                                  { QStringLiteral("active_window"), activeIndex },
                                  { QStringLiteral("windows"), list } };
}

void Application::refreshClosingWindowSession(MainWindow *window)
{
    if (!sessionCaptured || !window || !sessionWindowIndex.contains(window))
        return;
    const int index = sessionWindowIndex.value(window);
    QJsonArray list = editorSession.value(QStringLiteral("windows")).toArray();
    if (index < 0 || index >= list.size())
        return;
    list.replace(index, window->writeEditorSession());
    editorSession.insert(QStringLiteral("windows"), list);
}

void Application::saveEditorSession()
{
    if (startingUp)
        return;
    const QString path = editorSessionFilePath();
    if (!settings.boolValue(PRESERVE_EDITOR_STATE_BETWEEN_SESSIONS_SETTING)) {
        QFile::remove(path);
        return;
    }
    const QByteArray text = QJsonDocument(editorSession).toJson(QJsonDocument::Compact);
    QSaveFile file(path);
    // Unbuffered, so that a short write shows in write()'s count: a buffered one would only
    // fail in the flush at commit, which Qt does not count against the commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    // A short write leaves the previous session as it was.
    if (file.write(text) == text.size())
        file.commit();
    else
        file.cancelWriting();
}

void Application::reportSkippedSessionParts(int windows, int tabs)
{
    if (windows <= 0 && tabs <= 0)
        return;
    const QString text
        = tr("The editor session was not restored in full: it reopens at most %1 windows, "
             "and at most %2 tabs in each pane.\nWindows left out: %3\nTabs left out: %4")
              .arg(maxSessionWindows)
              .arg(MainWindow::maxSessionTabsPerPane)
              .arg(windows)
              .arg(tabs);
    // After the start, so the restored windows are on screen behind the message.
    QTimer::singleShot(0, this, [this, text] {
        MsgBox::showMessage(currentMainWindow, tr("Editor Session"), text, QMessageBox::Ok,
                            QMessageBox::Ok);
    });
}

void Application::restoreEditorSession()
{
    const auto started = qScopeGuard([this] { startingUp = false; });
    QFile file(editorSessionFilePath());
    if (settings.boolValue(PRESERVE_EDITOR_STATE_BETWEEN_SESSIONS_SETTING)
        && file.open(QIODevice::ReadOnly)) {
        const QJsonObject session = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        if (session.value(QStringLiteral("version")).toInt(0) == sessionVersion) {
            const QJsonArray list = session.value(QStringLiteral("windows")).toArray();
            const qsizetype opened = std::min<qsizetype>(list.size(), maxSessionWindows);
            int skippedTabs = 0;
            for (qsizetype i = 0; i < opened; ++i) {
                MainWindow *window = i == 0
                    ? (mainWindows.isEmpty() ? nullptr : mainWindows.constFirst().data())
                    : createMainWindow(QStringList(), true, nullptr);
                if (window)
                    skippedTabs += window->restoreEditorSession(list.at(i).toObject());
            }
            reportSkippedSessionParts(int(list.size() - opened), skippedTabs);
            if (!list.isEmpty() && !mainWindows.isEmpty()) {
                const int index
                    = std::clamp(session.value(QStringLiteral("active_window")).toInt(0), 0,
                                 int(mainWindows.size()) - 1);
                currentMainWindow = mainWindows.at(index);
                currentWrapper = wrappers.value(index);
                if (currentWrapper) {
                    currentWrapper->raise();
                    currentWrapper->activateWindow();
                }
            }
        }
    }
}
