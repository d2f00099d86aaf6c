#include "app/application.h"
#include "plugins/pluginmanager.h"

#include "commands/shortcutsfile.h"
#include "core/utilities_folders.h"
#include "mainwindow/mainwindow.h"
#include "settings/fileextensions.h"
#include "settings/preferencefilewriter.h"
#include "settings/settingsfile.h"
#include "table/view/abstracttableview.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "ui/msgbox.h"
#include "ui/themerestyler.h"
#include "ui/windowtitlebarcolorsync.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QTimer>

#include <optional>
#include <utility>

namespace {

// A file replaced by a rename may not exist yet when the watcher reports it.
constexpr int rewatchDelayMs = 250;

// What a theme change brings to the shown windows after the call, each in a turn of the loop's
// timers of its own, so that the loop serves its timers and input in between: the windows'
// paint of the new colours, then the layout of the shown tables, then the hidden widgets'
// restyle. The paint is the update request Qt posts at low priority to a window with a dirty
// region; it is taken from the queue and sent again from a timer. An event of that priority
// posted after the change is handled after those requests, and at once when nothing paints (a
// hidden or minimised window, nothing dirty). A zero single shot would be a posted call, which
// comes before the posted requests; a zero timer started after one step fires once the timers
// already due have.
class ThemeFollowUp : public QObject
{
public:
    ThemeFollowUp()
        : QObject(qApp)
    {
        batch.emplace();
        hold.emplace();
    }

    void changeEnded(const QList<MainWindow *> &windows)
    {
        // The requests go to the top level, which is the window's frame in the program.
        for (MainWindow *window : windows) {
            QWidget *top = window ? window->window() : nullptr;
            if (top && !watched.contains(top)) {
                top->installEventFilter(this);
                watched.append(top);
            }
        }
        QCoreApplication::postEvent(this, new QEvent(changeEndedType()), Qt::LowEventPriority);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest || !object->isWidgetType())
            return false;
        QWidget *window = static_cast<QWidget *>(object);
        if (!toPaint.contains(window))
            toPaint.append(window);
        return true;
    }

    bool event(QEvent *event) override
    {
        if (event->type() != changeEndedType())
            return QObject::event(event);
        for (const QPointer<QWidget> &window : std::as_const(watched)) {
            if (window)
                window->removeEventFilter(this);
        }
        watched.clear();
        startTimer(0, Qt::PreciseTimer);
        return true;
    }

    void timerEvent(QTimerEvent *event) override
    {
        killTimer(event->timerId());
        if (!toPaint.isEmpty()) {
            for (const QPointer<QWidget> &window : std::exchange(toPaint, {})) {
                if (window) {
                    QEvent request(QEvent::UpdateRequest);
                    QCoreApplication::sendEvent(window, &request);
                }
            }
            startTimer(0, Qt::PreciseTimer);
            return;
        }
        if (batch) {
            batch.reset();
            startTimer(0, Qt::PreciseTimer);
            return;
        }
        hold.reset();
        deleteLater();
    }

private:
    static QEvent::Type changeEndedType()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    std::optional<AbstractTableView::GeometryBatch> batch;
    std::optional<ThemeRestyler::Hold> hold;
    QList<QPointer<QWidget>> watched;
    QList<QPointer<QWidget>> toPaint;
};

const QStringList &preferenceFileNames()
{
    static const QStringList names { QStringLiteral("Settings.csv"),
                                     QStringLiteral("Shortcuts.csv"),
                                     QStringLiteral("File Extensions.csv") };
    return names;
}

} // namespace

void Application::watchPreferenceFiles()
{
    preferenceWatcher = new QFileSystemWatcher(this);
    const QDir folder(Utilities::appConfigLocation());
    for (const QString &name : preferenceFileNames()) {
        const QString path = folder.filePath(name);
        if (!path.isEmpty())
            preferenceWatcher->addPath(path);
    }
}

void Application::rearmPreferenceWatch(const QString &path)
{
    if (!preferenceWatcher || path.isEmpty())
        return;
    if (QFile::exists(path)) {
        preferenceWatcher->addPath(path);
        return;
    }
    QTimer::singleShot(rewatchDelayMs, this, [this, path] {
        if (preferenceWatcher && QFile::exists(path))
            preferenceWatcher->addPath(path);
    });
}

void Application::onSettingUpdated(const Setting &setting)
{
    MainWindow::storeSettingChange(settings, setting);
    if (setting.id != NO_SETTING)
        requestSettingsFileWrite();
    for (MainWindow *window : windows())
        window->applySettingChange(setting);
}

void Application::onPreferenceChanged(const QString &path)
{
    rearmPreferenceWatch(path);
    // The program's own write of the file is no change to take in again.
    if (preferenceWriter && preferenceWriter->isOwnWrite(path))
        return;
    if (path.endsWith(QLatin1String("Settings.csv"))) {
        loadSettingsFile(settings);
        for (MainWindow *window : windows())
            window->setSettings(settings, true);
    } else if (path.endsWith(QLatin1String("Shortcuts.csv"))) {
        loadShortcutsFile(commandTable);
        for (MainWindow *window : windows())
            window->applyCommandShortcuts(commandTable.commands);
        AbstractTextEditorWidget::retranslateCommandActions();
    } else if (path.endsWith(QLatin1String("File Extensions.csv"))) {
        loadFileExtensionsFile(fileExtensions);
        for (MainWindow *window : windows())
            window->setFileExtensionOptions(fileExtensions);
    }
}

void Application::onFileExtensionOptionsUpdated(const ExtensionDataVec &extensions)
{
    ExtensionDataVec kept;
    for (const ExtensionData &entry : extensions) {
        if (!entry.extension.isEmpty())
            kept.append(entry);
    }
    fileExtensions = kept;
    requestFileExtensionsFileWrite();
    for (MainWindow *window : windows())
        window->setFileExtensionOptions(fileExtensions);
}

void Application::onThemeChanged(const Theme &newTheme)
{
    theme = newTheme;
    installTheme(theme, windows());
}

void Application::installTheme(const Theme &chosen, const QList<MainWindow *> &windows)
{
    // The application's new sheet polishes every shown widget, and the windows' changes come
    // after it: one layout of each shown table for all of them, after the windows' paint of the
    // new colours, as a stop of its own; no theme changes a table's sizes. The hidden widgets
    // take the sheet over the next turns, or as they are shown.
    auto *followUp = new ThemeFollowUp;
    QApplication *app = qApp;
    const QColor titleBar = chosen.background1Color();
    app->setProperty("zbrx_theme_name", chosen.currentThemeName());
    app->setProperty("zbrx_editor_color", chosen.editorColor());
    app->setProperty("zbrx_title_bar_color", titleBar);
    app->setProperty("zbrx_text_color", chosen.textColor());
    app->setProperty("zbrx_static_text_color", chosen.staticTextColor());
    app->setProperty("zbrx_disabled_text_color", chosen.disabledTextColor());
    app->setProperty("zbrx_selected_item_color", chosen.selectedItemColor());
    app->setProperty("zbrx_code_editor_current_line_number_color", chosen.accentColor());
    app->setProperty("zbrx_code_editor_line_number_background_color", titleBar);
    ThemeRestyler::setApplicationStyleSheet(chosen.styleSheet());
    for (MainWindow *window : windows)
        window->setTheme(chosen);
    syncAllWindowTitleBarColors();
    // Last, so that its event comes after the update requests of the change.
    followUp->changeEnded(windows);
}

void Application::onLanguageChanged(LanguageType language)
{
    if (language == CURRENT_LANGUAGE)
        language = ENGLISH;
    if (language != settings.language()) {
        settings.setIntValue(LANGUAGE_SETTING, int(language));
        requestSettingsFileWrite();
    }
    // The window installed the new translators before it told us.
    AbstractTextEditorWidget::retranslateCommandActions();
    if (!pluginManager)
        return;
    pluginManager->setLanguage(language);
    syncPluginCommands(false);
    for (const QPointer<MainWindow> &window : std::as_const(mainWindows))
        refreshPluginsPage(window);
}

void Application::onMainWindowFocusChanged()
{
    const int index = indexOfWindow(qobject_cast<MainWindow *>(sender()));
    if (index < 0)
        return;
    currentMainWindow = mainWindows.at(index);
    if (index < wrappers.size())
        currentWrapper = wrappers.at(index);
}

void Application::onQuit()
{
    editorSessionJson();
    stopUpdateCheckThreads();
}

void Application::onPreferenceWriteFailed(const QString &path, const QString &reason)
{
    reportFailedPreferenceWrites({ { path, reason } });
}

void Application::reportFailedPreferenceWrites(const QList<FailedWrite> &failures)
{
    if (failures.isEmpty())
        return;
    QStringList lines;
    for (const auto &[path, reason] : failures)
        lines.append(QCoreApplication::translate("Application", "\"%1\": %2")
                         .arg(QDir::toNativeSeparators(path), reason));
    const QString text = failures.size() == 1
        ? QCoreApplication::translate("Application", "The preferences could not be saved to %1")
              .arg(lines.constFirst())
        : QCoreApplication::translate("Application",
                                      "The preferences could not be saved to these files:\n%1")
              .arg(lines.join(QLatin1Char('\n')));
    MsgBox::showMessage(currentMainWindow,
                        QCoreApplication::translate("Application", "Preferences Not Saved"), text,
                        QMessageBox::Ok, QMessageBox::Ok);
}
