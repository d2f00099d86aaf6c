// The text editor base around a code editor: a side bar of saved queries beside the editor,
// the status bar under it with a message, and with --launcher the editor's own command
// launcher open over the top of the code editor. With --watch-demo the editor holds unsaved
// edits of a temporary file that the page then rewrites, and the picture shows the question
// that change raises.
//   kit-gallery --page texteditor [--launcher | --watch-demo] --screenshot OUT.png
#include "gallerypage.h"

#include "commands/commandtable.h"
#include "launcher/launcher.h"
#include "settings/settings.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/codeeditor.h"
#include "ui/msgbox.h"
#include "ui/theme.h"
#include "ui/toolwindowtheme.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Shows a text editor in one of three states: plain, with its command launcher open, or under the
// question raised when its watched file changes. A small subclass supplies the side bar and
// answers the base's questions about watched files and unsaved edits. The page builds and shows
// the editor first, then branches on the command line. The file branch returns on its own, so the
// launcher is considered just when that branch was not taken. The option names are kept here
// without dashes, as QCommandLineOption takes them, and the page adds the dashes when it looks
// through the arguments.
const QString launcherOption = QStringLiteral("launcher");
const QString watchOption = QStringLiteral("watch-demo");

// The base with a side bar, as the SQL editors give it one.
class GalleryTextEditor : public AbstractTextEditorWidget
{
public:
    using AbstractTextEditorWidget::AbstractTextEditorWidget;

protected:
    QWidget *createSidebarWidget() override
    {
        auto *list = new QListWidget;
        list->addItems({ QStringLiteral("Open orders"), QStringLiteral("Cities by size"),
                         QStringLiteral("Late deliveries"), QStringLiteral("Duplicates") });
        return list;
    }
    // Until the page sets a path the list is empty, so there is nothing to watch.
    QStringList watchedFilePaths() const override
    {
        return watchedFile.isEmpty() ? QStringList() : QStringList { watchedFile };
    }
    // Claims unsaved edits for the watched path whatever the code editor contains, so the page can
    // raise the question without typing anything.
    bool hasUnsavedChangesFor(const QString &path) const override { return path == watchedFile; }

public:
    // Set from outside by the page, which must then call refreshWatchedFiles for the editor to
    // take up the new path.
    QString watchedFile;
};

// False when the file cannot be opened or takes fewer bytes than given. Truncating makes a second
// call replace the text of the first, and the QFile closes on return, so the contents are written
// out before the caller goes on.
bool writeDemoFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(contents) == contents.size();
}

GalleryShot textEditorPage(const Theme &theme)
{
    GalleryShot shot;
    const bool withLauncher
        = QCoreApplication::arguments().contains(QStringLiteral("--") + launcherOption);
    Settings settings;
    settings.setTheme(theme);
    const CommandTable table;
    GalleryTextEditor editor(settings, &table, nullptr);
    // Called on the finished object: from the base's constructor a virtual call would not reach
    // the overrides above.
    editor.buildLayout();
    editor.setWindowTitle(QStringLiteral("SQL Query"));
    applyToolWindowTheme(&editor, theme);
    editor.codeEditor()->setPlainText(QStringLiteral("SELECT city, count(*) AS orders\n"
                                                     "FROM orders\n"
                                                     "WHERE status = 'open'\n"
                                                     "GROUP BY city\n"
                                                     "ORDER BY orders DESC;"));
    editor.setStatusMessage(QStringLiteral("5 lines, 98 characters"));
    editor.setGeometry(40, 40, 900, 520);
    editor.show();
    editor.activateWindow();
    // Activation is a request that the window system may grant late or not at all, so the page
    // waits for it and gives up with a description but no picture.
    if (!QTest::qWaitForWindowActive(&editor)) {
        shot.description = QStringLiteral("the editor's window never became active");
        return shot;
    }
    // With both options given this one wins, since each path through the block returns.
    if (QCoreApplication::arguments().contains(QStringLiteral("--") + watchOption)) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("open orders.sql"));
        if (!writeDemoFile(path, "SELECT * FROM orders;\n")) {
            shot.description = QStringLiteral("the demo file could not be written");
            return shot;
        }
        // The file already exists here, so the rewrite further down is a change to a watched file
        // and not its creation.
        editor.watchedFile = path;
        editor.refreshWatchedFiles();
        QString question;
        QStringList buttons;
        // Installed before the rewrite, so the handler is there when the question comes. It runs
        // later, inside the wait below, and fills the locals it captured by reference.
        MsgBox::enableScriptedAnswers(
            { { QMessageBox::NoButton, QStringLiteral("Ignore"), false } }, [&](MsgBox &box) {
                box.applyTheme(theme);
                applyToolWindowTheme(&box, theme);
                box.show();
                // Returning here leaves the picture null, and the wait below then runs out.
                if (!QTest::qWaitForWindowExposed(&box))
                    return;
                QTest::qWait(100);
                question = box.text();
                for (QAbstractButton *button : box.buttons())
                    buttons.append(button->text());
                // The box is a window of its own, which a plain grab of the editor would leave
                // out. Storing the picture also ends the wait below.
                shot.image = GalleryPage::grabWithWindowsOver(editor, { &box });
                box.hide();
            });
        // The file grows from 22 to 44 bytes, so its size changes along with its text.
        if (!writeDemoFile(path, "SELECT * FROM orders WHERE status = 'late';\n")) {
            shot.description = QStringLiteral("the demo file could not be rewritten");
            return shot;
        }
        // qWaitFor keeps processing events while it polls, so the notice of the change can arrive.
        // It gives up after five seconds.
        const bool asked = QTest::qWaitFor([&] { return !shot.image.isNull(); }, 5000);
        // Done before the result is looked at, so the handler is dropped whether or not the
        // question came.
        MsgBox::disableTestSeam();
        if (!asked) {
            shot.description = QStringLiteral("the change raised no question");
            return shot;
        }
        // simplified() turns line breaks in the question into single spaces, which keeps the
        // description on one line.
        shot.description = QStringLiteral("the text editor with unsaved edits under the question "
                                          "\"%1\" with the buttons %2")
                               .arg(question.simplified(), buttons.join(QStringLiteral(", ")));
        return shot;
    }
    QString launcherText = QStringLiteral("no launcher");
    if (withLauncher) {
        editor.showCommandLauncher();
        Launcher *launcher = editor.currentCommandLauncher();
        if (!launcher) {
            shot.description = QStringLiteral("the command launcher did not open");
            return shot;
        }
        QTest::qWait(50);
        launcherText = QStringLiteral("the \"%1\" launcher with %2 options, %3 px wide at x %4")
                           .arg(launcher->promptText())
                           .arg(launcher->optionData().size())
                           .arg(launcher->width())
                           .arg(launcher->x());
    }
    QTest::qWait(50);
    shot.image = editor.grab().toImage();
    // The side bar's width is taken from the code editor's left edge within the window, less 5: an
    // edge at x 205 is reported as 200 px. A hidden side bar counts as 0.
    shot.description = QStringLiteral("a text editor %1 x %2 with a side bar %3 px wide, a code "
                                      "editor %4 px wide and the status bar reading \"%5\"; %6")
                           .arg(editor.width())
                           .arg(editor.height())
                           .arg(editor.isSideBarVisible()
                                    ? editor.codeEditor()->mapTo(&editor, QPoint(0, 0)).x() - 5
                                    : 0)
                           .arg(editor.codeEditor()->width())
                           .arg(editor.statusMessageBar()->text(), launcherText);
    return shot;
}

// Must stay below the option names: objects in one source file are initialised from top to bottom,
// and this one reads both strings.
const GalleryPage page(QStringLiteral("texteditor"), &textEditorPage,
                       { QCommandLineOption(launcherOption,
                                            QStringLiteral("Open the editor's command launcher "
                                                           "over it.")),
                         QCommandLineOption(watchOption,
                                            QStringLiteral("Rewrite the editor's file while it "
                                                           "holds unsaved edits.")) });

} // namespace
