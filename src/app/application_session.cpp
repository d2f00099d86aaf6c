#include "app/application.h"

#include "app/editorsessionfile.h"
#include "core/regularfileread.h"
#include "core/utilities_folders.h"
#include "mainwindow/mainwindow.h"
#include "platform/platformregularfile.h"
#include "ui/mainwindowwrapper.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTimer>

namespace {

// The session the file describes; problem says why a file that is there was not read.
EditorSessionFile::Session readSessionFile(const QString &path, QString &problem)
{
    QByteArray bytes;
    const RegularFileRead outcome = readRegularFile(path, EditorSessionFile::maxFileBytes, bytes);
    if (outcome == RegularFileRead::Read)
        return EditorSessionFile::parse(bytes);
    // A file that is there but fails to read is passed over as a missing one.
    if (outcome != RegularFileRead::Failed)
        problem = regularFileRefusalText(outcome, path, EditorSessionFile::maxFileBytes);
    return {};
}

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
    editorSession = QJsonObject { { QStringLiteral("version"), EditorSessionFile::version },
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
    // A rename over a FIFO or a device would put the session in its place.
    const QString target = PlatformRegularFile::writeTarget(path, nullptr);
    if (target.isEmpty())
        return;
    const QByteArray text = QJsonDocument(editorSession).toJson(QJsonDocument::Compact);
    QSaveFile file(target);
    file.setDirectWriteFallback(false);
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
    showStartMessage(
        tr("Editor Session"),
        tr("The editor session was not restored in full: it reopens at most %1 windows, "
           "and at most %2 tabs in each pane.\nWindows left out: %3\nTabs left out: %4")
            .arg(EditorSessionFile::maxWindows)
            .arg(EditorSessionFile::maxTabsPerPane)
            .arg(windows)
            .arg(tabs));
}

void Application::restoreEditorSession()
{
    EditorSessionFile::Session session;
    if (settings.boolValue(PRESERVE_EDITOR_STATE_BETWEEN_SESSIONS_SETTING)) {
        QString problem;
        session = readSessionFile(editorSessionFilePath(), problem);
        if (!problem.isEmpty())
            showStartMessage(tr("Editor Session"),
                             tr("The editor session was not restored: %1").arg(problem));
    }
    pendingSessionWindows = session.windows;
    sessionActiveWindow = session.windows.isEmpty() ? -1 : session.activeWindow;
    if (!pendingSessionWindows.isEmpty()) {
        const QJsonObject first = pendingSessionWindows.takeFirst();
        if (!mainWindows.isEmpty() && mainWindows.constFirst())
            mainWindows.constFirst()->restoreEditorSession(first);
    }
    reportSkippedSessionParts(session.skippedWindows, session.skippedTabs);
    restoreNextSessionWindow();
}

void Application::restoreNextSessionWindow()
{
    if (pendingSessionWindows.isEmpty()) {
        finishSessionRestore();
        return;
    }
    // One window a turn of the event loop: the first window and any message are on screen at
    // once, and a quit ends the restore between two windows.
    QTimer::singleShot(0, this, [this] {
        const QJsonObject object = pendingSessionWindows.takeFirst();
        if (MainWindow *window = createMainWindow(QStringList(), true, nullptr))
            window->restoreEditorSession(object);
        // A message shown meanwhile stays above the windows made behind it.
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->raise();
        restoreNextSessionWindow();
    });
}

void Application::finishSessionRestore()
{
    if (sessionActiveWindow >= 0 && !mainWindows.isEmpty()) {
        const int index = std::clamp(sessionActiveWindow, 0, int(mainWindows.size()) - 1);
        currentMainWindow = mainWindows.at(index);
        currentWrapper = wrappers.value(index);
        if (currentWrapper) {
            currentWrapper->raise();
            currentWrapper->activateWindow();
        }
    }
    startingUp = false;
    continueStartup();
}
