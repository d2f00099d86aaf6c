// The text editor base around a code editor: a side bar of saved queries beside the editor,
// the status bar under it with a message, and with --launcher the editor's own command
// launcher open over the top of the code editor.
//   kit-gallery --page texteditor [--launcher] --screenshot OUT.png
#include "gallerypage.h"

#include "commands/commandtable.h"
#include "launcher/launcher.h"
#include "settings/settings.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/codeeditor.h"
#include "ui/theme.h"
#include "ui/toolwindowtheme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace {

const QString launcherOption = QStringLiteral("launcher");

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
};

GalleryShot textEditorPage(const Theme &theme)
{
    GalleryShot shot;
    const bool withLauncher
        = QCoreApplication::arguments().contains(QStringLiteral("--") + launcherOption);
    Settings settings;
    settings.setTheme(theme);
    const CommandTable table;
    GalleryTextEditor editor(settings, &table, nullptr);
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
    if (!QTest::qWaitForWindowActive(&editor)) {
        shot.description = QStringLiteral("the editor's window never became active");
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

const GalleryPage page(QStringLiteral("texteditor"), &textEditorPage,
                       { QCommandLineOption(launcherOption,
                                            QStringLiteral("Open the editor's command launcher "
                                                           "over it.")) });

} // namespace
