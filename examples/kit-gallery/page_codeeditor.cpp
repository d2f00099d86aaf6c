// The code editor with several cursors, one per line, after "ab" was typed at all of them:
// each cursor shows its own caret, and the typing landed at every one. A line command given
// runs at all the cursors afterwards.
//   kit-gallery --page codeeditor [--cursors N] [--run-command ID] --screenshot OUT.png
// With --show-whitespace instead, the editor's look in the theme: line numbers, the current
// line, a selected word with its other occurrences, the bracket after it matched, and dots
// and arrows for blanks and tabs.
//   kit-gallery --page codeeditor --theme NAME --show-whitespace --screenshot OUT.png
#include "gallerypage.h"

#include "settings/settings.h"
#include "texteditor/codeeditor.h"
#include "texteditor/linenumberarea.h"
#include "texteditor/syntaxstyle.h"
#include "texteditor/texteditorcommands.h"
#include "ui/theme.h"
#include "ui/toolwindowtheme.h"

#include <QCoreApplication>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

// These names carry no leading dashes, as QCommandLineOption expects; the whitespace flag gets its
// "--" added where the raw arguments are searched. They must stay above the page object at the
// end, whose constructor reads them: constants of one file are initialised from top to bottom.
const QString cursorsOption = QStringLiteral("cursors");
const QString commandOption = QStringLiteral("run-command");
const QString whitespaceOption = QStringLiteral("show-whitespace");

// Shows the window and gives the editor the keyboard; an empty text when that worked.
QString showWithFocus(QWidget &window, CodeEditor *editor)
{
    // The order matters: a window can become active only once it is shown, and a widget has the
    // focus only inside an active window. Both waits run the event loop, because activation and
    // focus arrive as events.
    window.show();
    // Without a window manager nothing else hands the window the keyboard.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return QStringLiteral("the editor's window never became active");
    // In a window that is not active yet, setFocus() would only be remembered and hasFocus() would
    // stay false, so this follows the wait for activation.
    editor->setFocus();
    if (!QTest::qWaitFor([editor] { return editor->hasFocus(); }))
        return QStringLiteral("the editor never took the focus");
    // A null QString counts as empty, which both callers read as success; other texts become the
    // description of a shot without an image.
    return {};
}

// Runs instead of the cursor page when the whitespace flag is given. The window lives on the stack
// and owns the layout and the editor, so an early return frees them too.
GalleryShot codeEditorLookPage(const Theme &theme)
{
    GalleryShot shot;
    QWidget window;
    window.setWindowTitle(QStringLiteral("report.py"));
    applyToolWindowTheme(&window, theme);
    auto *layout = new QVBoxLayout(&window);
    // The settings are filled in before the editor exists because its constructor takes them.
    Settings settings;
    settings.setTheme(theme);
    settings.setBoolValue(SHOW_WHITE_SPACE_SETTING, true);
    auto *editor = new CodeEditor(settings, 64, &window);
    layout->addWidget(editor);
    editor->setPlainText(QStringLiteral("import csv\n"
                                        "\n"
                                        "def summary(rows):\n"
                                        "    total = count(rows) + count(rows[1:])\n"
                                        "\treturn {\"total\": total, \"rows\": len(rows)}\n"
                                        "\n"
                                        "with open(\"data.csv\") as source:\n"
                                        "    rows = list(csv.reader(source))\n"
                                        "    print(summary(rows))"));
    window.setGeometry(40, 40, 560, 300);
    const QString failure = showWithFocus(window, editor);
    if (!failure.isEmpty()) {
        shot.description = failure;
        return shot;
    }
    // The first "count" on line 4, so its twin is marked and the "(" after it is matched.
    QTextCursor word(editor->document()->findBlockByNumber(3));
    // Four blanks, "total" and " = " make 12 characters, so the anchor lands before the first
    // "count". The next move keeps the anchor and takes 5 more, selecting characters 12 to 16 with
    // "(" right behind at 17; the second "count" starts at 26.
    word.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 12);
    word.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 5);
    // The editor takes a copy of the cursor, so the moves above show only after this call.
    editor->setTextCursor(word);
    QTest::qWait(50);

    shot.image = window.grab().toImage();
    // The three texts go in with one arg() call, which fills %1 to %3 in a single pass; each later
    // call fills the lowest number left, so the order of the calls is the order of %4 to %6.
    shot.description
        = QStringLiteral("a Python file in the %1 scheme (\"%2\") with visible whitespace; "
                         "\"%3\" selected on line 4 with %4 occurrences marked, %5 marks in all; "
                         "gutter %6 px wide")
              .arg(theme.currentThemeName(), editor->syntaxStyle()->name(), word.selectedText())
              .arg(editor->occurrences().size())
              .arg(editor->extraSelections().size())
              .arg(editor->lineNumberArea()->width());
    return shot;
}

GalleryShot codeEditorPage(const Theme &theme)
{
    // The flag has no value to read, so its presence among the arguments decides. It is tested
    // first, which means --cursors and --run-command have no effect beside it.
    if (QCoreApplication::arguments().contains(QStringLiteral("--") + whitespaceOption))
        return codeEditorLookPage(theme);
    GalleryShot shot;
    bool ok = false;
    // Text that is no number leaves ok false and is turned away like a number out of range, before
    // a window is made.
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
    // Thirteen column lines between the SELECT and FROM lines make 15 in all. With the first
    // cursor on the second line, 12 cursors placed one per line end on the thirteenth, still above
    // "FROM people;". A higher limit for --cursors needs more lines here.
    for (int line = 1; line < 14; ++line)
        lines.append(QStringLiteral("  , column_%1").arg(line));
    lines.append(QStringLiteral("FROM people;"));
    editor->setPlainText(lines.join(QLatin1Char('\n')));
    window.setGeometry(40, 40, 520, 340);
    const QString failure = showWithFocus(window, editor);
    if (!failure.isEmpty()) {
        shot.description = failure;
        return shot;
    }

    editor->setMultiCursorEnabled(true);
    QTextCursor first(editor->document()->findBlockByNumber(1));
    // At the end of the line the typed "ab" becomes its last two characters, which the count of
    // typed lines below looks for.
    first.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(first);
    // Starts at 1 because the first cursor is already there: with --cursors 3 it runs twice.
    for (int added = 1; added < wanted; ++added)
        editor->addCursorsBelow();
    // Key events go through the editor's own key handling, unlike an insertion by a QTextCursor,
    // so the page shows what typing does at the cursors.
    QTest::keyClicks(editor, QStringLiteral("ab"));
    const QString command = GalleryPage::optionValue(commandOption);
    QString commandOutcome;
    if (!command.isEmpty()) {
        // Taken before the command, which may add or remove lines; the description gives both
        // counts.
        const int linesBefore = editor->document()->blockCount();
        const bool acted = textEditorCommand(editor, command);
        commandOutcome = QStringLiteral("; \"%1\" answered %2 and left %3 lines (was %4)")
                             .arg(command, acted ? QStringLiteral("true") : QStringLiteral("false"))
                             .arg(editor->document()->blockCount())
                             .arg(linesBefore);
    }
    QTest::qWait(50);

    QStringList places;
    // Block and position count from 0, the description from 1. The second line has 12 characters,
    // so after "ab" its cursor stands at position 14 and is listed as "2:15" when no command ran.
    for (const QTextCursor &cursor : editor->allCursors())
        places.append(QStringLiteral("%1:%2")
                          .arg(cursor.blockNumber() + 1)
                          .arg(cursor.positionInBlock() + 1));
    // Counted from the text of the document and not from the cursors, so the two numbers in the
    // description check each other. It runs after the command and sees the lines as that left
    // them.
    int typedLines = 0;
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
        typedLines += block.text().endsWith(QLatin1String("ab")) ? 1 : 0;
    shot.image = window.grab().toImage();
    // Without a command commandOutcome is empty and %4 leaves nothing behind the sentence.
    shot.description = QStringLiteral("a code editor with %1 cursors at line:column %2; "
                                      "%3 lines end in the typed \"ab\"%4")
                           .arg(editor->allCursors().size())
                           .arg(places.join(QStringLiteral(", ")))
                           .arg(typedLines)
                           .arg(commandOutcome);
    return shot;
}

// Built during static initialisation, this ties the page name to its function and options. The
// unnamed namespace lets the page files each have an object called page. The "3" is the default
// that lets the page run without --cursors.
const GalleryPage page(QStringLiteral("codeeditor"), &codeEditorPage,
                       { QCommandLineOption(cursorsOption,
                                            QStringLiteral("Cursors, one a line (1 to 12)."),
                                            QStringLiteral("count"), QStringLiteral("3")),
                         QCommandLineOption(commandOption,
                                            QStringLiteral("A line command to run at the cursors "
                                                           "once they are placed."),
                                            QStringLiteral("id")),
                         QCommandLineOption(whitespaceOption,
                                            QStringLiteral("The editor's look with visible "
                                                           "whitespace instead of cursors.")) });

} // namespace
