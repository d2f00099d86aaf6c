// The code editor with several cursors, one per line, after "ab" was typed at all of them:
// each cursor shows its own caret, and the typing landed at every one. A line command given
// runs at all the cursors afterwards.
//   kit-gallery --page codeeditor [--cursors N] [--run-command ID] --screenshot OUT.png
#include "gallerypage.h"

#include "texteditor/codeeditor.h"
#include "texteditor/texteditorcommands.h"
#include "ui/theme.h"
#include "ui/toolwindowtheme.h"

#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

const QString cursorsOption = QStringLiteral("cursors");
const QString commandOption = QStringLiteral("run-command");

GalleryShot codeEditorPage(const Theme &theme)
{
    GalleryShot shot;
    bool ok = false;
    const int wanted = GalleryPage::optionValue(cursorsOption).toInt(&ok);
    if (!ok || wanted < 1 || wanted > 12) {
        shot.description = QStringLiteral("--cursors wants a number from 1 to 12");
        return shot;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("query.sql"));
    applyToolWindowTheme(&window, theme);
    auto *layout = new QVBoxLayout(&window);
    auto *editor = new CodeEditor(&window);
    layout->addWidget(editor);
    QStringList lines = { QStringLiteral("SELECT name, city") };
    for (int line = 1; line < 14; ++line)
        lines.append(QStringLiteral("  , column_%1").arg(line));
    lines.append(QStringLiteral("FROM people;"));
    editor->setPlainText(lines.join(QLatin1Char('\n')));
    window.setGeometry(40, 40, 520, 340);
    window.show();
    // Without a window manager nothing else hands the window the keyboard.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        shot.description = QStringLiteral("the editor's window never became active");
        return shot;
    }
    editor->setFocus();
    if (!QTest::qWaitFor([editor] { return editor->hasFocus(); })) {
        shot.description = QStringLiteral("the editor never took the focus");
        return shot;
    }

    editor->setMultiCursorEnabled(true);
    QTextCursor first(editor->document()->findBlockByNumber(1));
    first.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(first);
    for (int added = 1; added < wanted; ++added)
        editor->addCursorsBelow();
    QTest::keyClicks(editor, QStringLiteral("ab"));
    const QString command = GalleryPage::optionValue(commandOption);
    QString commandOutcome;
    if (!command.isEmpty()) {
        const int linesBefore = editor->document()->blockCount();
        const bool acted = textEditorCommand(editor, command);
        commandOutcome = QStringLiteral("; \"%1\" answered %2 and left %3 lines (was %4)")
                             .arg(command, acted ? QStringLiteral("true") : QStringLiteral("false"))
                             .arg(editor->document()->blockCount())
                             .arg(linesBefore);
    }
    QTest::qWait(50);

    QStringList places;
    for (const QTextCursor &cursor : editor->allCursors())
        places.append(QStringLiteral("%1:%2")
                          .arg(cursor.blockNumber() + 1)
                          .arg(cursor.positionInBlock() + 1));
    int typedLines = 0;
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
        typedLines += block.text().endsWith(QLatin1String("ab")) ? 1 : 0;
    shot.image = window.grab().toImage();
    shot.description = QStringLiteral("a code editor with %1 cursors at line:column %2; "
                                      "%3 lines end in the typed \"ab\"%4")
                           .arg(editor->allCursors().size())
                           .arg(places.join(QStringLiteral(", ")))
                           .arg(typedLines)
                           .arg(commandOutcome);
    return shot;
}

const GalleryPage page(QStringLiteral("codeeditor"), &codeEditorPage,
                       { QCommandLineOption(cursorsOption,
                                            QStringLiteral("Cursors, one a line (1 to 12)."),
                                            QStringLiteral("count"), QStringLiteral("3")),
                         QCommandLineOption(commandOption,
                                            QStringLiteral("A line command to run at the cursors "
                                                           "once they are placed."),
                                            QStringLiteral("id")) });

} // namespace
