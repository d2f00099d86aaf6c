// The code editor's clipboard: copy joins every cursor's selection in cursor-list order, paste
// spreads lines over as many cursors, cut is one undo step, and one cursor pastes the text as
// it is. A paste larger than a slice goes in slices over turns of the event loop and still ends
// as one paste: the same text, one undo step, keys typed meanwhile after it, and Cancel takes
// it back. Its undo and redo go in slices as well, whatever asks for them, and end where the
// undo and redo of the same paste in one step end. An edit made elsewhere during a turn stays.
#include "showncodeeditor.h"
#include "ui/progressdialog.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Small slices and a turn of the event loop after each, so that a short text is a paste under
// way for many turns.
constexpr int testSlice = 7;

struct PasteWatch
{
    CodeEditor *editor = nullptr;
    bool *sawPaste = nullptr;
    std::function<void()> work;
    int revision = 0;
};

// Looks at each turn of the event loop until the paste has put a part of its text in.
void watchPaste(const std::shared_ptr<PasteWatch> &watch)
{
    QTimer::singleShot(0, watch->editor, [watch] {
        if (!watch->editor->isPasting())
            return;
        if (watch->editor->document()->revision() == watch->revision) {
            watchPaste(watch);
            return;
        }
        *watch->sawPaste = true;
        watch->work();
    });
}

// Runs work at the first turn of the event loop inside the paste once a part of it is in,
// noting whether there was such a turn.
void duringPaste(CodeEditor *editor, bool &sawPaste, std::function<void()> work)
{
    watchPaste(std::make_shared<PasteWatch>(
        PasteWatch { editor, &sawPaste, std::move(work), editor->document()->revision() }));
}

// Clicks Cancel in the progress dialog that is up; false when there is none.
bool clickCancel()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *dialog = qobject_cast<ProgressDialog *>(window)) {
            dialog->cancelButton()->click();
            return true;
        }
    }
    return false;
}

// Shows the editor, several cursors allowed, with the marked text and the clipboard's text;
// false when the window never came up.
bool showWithClipboard(ShownCodeEditor &shown, const QString &marked, const QString &clipboard)
{
    if (!shown.show())
        return false;
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(marked);
    QGuiApplication::clipboard()->setText(clipboard);
    return true;
}

// Runs work at each turn of the event loop while the editor pastes, undoes or redoes a paste in
// slices, until work answers false.
void atEachTurn(CodeEditor *editor, std::function<bool()> work)
{
    QTimer::singleShot(0, editor, [editor, work = std::move(work)]() mutable {
        if (editor->isPasting() && work())
            atEachTurn(editor, std::move(work));
    });
}

// Opens the editor's context menu and triggers its action of that object name; false when
// the menu has no such action.
bool triggerMenuAction(CodeEditor *editor, const QString &name)
{
    const QPoint at = editor->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, editor->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(editor->viewport(), &event);
    QMenu *menu = nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *found = qobject_cast<QMenu *>(window); found && found->isVisible())
            menu = found;
    }
    if (!menu)
        return false;
    QAction *action = nullptr;
    const QList<QAction *> actions = menu->actions();
    for (QAction *candidate : actions) {
        if (candidate->objectName() == name)
            action = candidate;
    }
    if (action && action->isEnabled())
        action->trigger();
    menu->close();
    return action && action->isEnabled();
}

enum class Trigger { Keys, ControlY, Slots, ContextMenu };

// Undoes, or redoes, the way the trigger does; false when the trigger's action is not there.
bool undoOrRedoBy(CodeEditor *editor, Trigger trigger, bool undo)
{
    switch (trigger) {
    case Trigger::Keys:
    case Trigger::ControlY:
        if (undo)
            QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        else if (trigger == Trigger::Keys)
            QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
        return true;
    case Trigger::Slots:
        if (undo)
            editor->undo();
        else
            editor->redo();
        return true;
    case Trigger::ContextMenu:
        return triggerMenuAction(editor,
                                 undo ? QStringLiteral("edit-undo") : QStringLiteral("edit-redo"));
    }
    return false;
}

// The text with every cursor, the cursor list's order, what is left to undo and redo, and
// whether the text differs from the text of the start.
QString editorState(const ShownCodeEditor &shown)
{
    const QTextDocument *document = shown.editor->document();
    return QStringLiteral("%1 (%2) undo %3 redo %4 modified %5")
        .arg(shown.markedText(), shown.cursorOrder())
        .arg(document->isUndoAvailable())
        .arg(document->isRedoAvailable())
        .arg(document->isModified());
}

// Runs the actions, separated by spaces, on a new editor: "paste", "undo", "redo" (by keys),
// or "type:" followed by keys for ShownCodeEditor::type. The state after each action.
QStringList runHistory(const QString &before, const QString &clipboard, const QString &actions)
{
    QStringList states;
    ShownCodeEditor shown;
    if (!showWithClipboard(shown, before, clipboard))
        return { QStringLiteral("never shown") };
    const QStringList steps = actions.split(QLatin1Char(' '));
    for (const QString &action : steps) {
        if (action == QLatin1String("paste"))
            QTest::keyClick(shown.editor, Qt::Key_V, Qt::ControlModifier);
        else if (action == QLatin1String("undo") || action == QLatin1String("redo"))
            undoOrRedoBy(shown.editor, Trigger::Keys, action == QLatin1String("undo"));
        else if (action.startsWith(QLatin1String("type:")))
            shown.type(action.mid(5));
        states.append(action + QLatin1String(": ") + editorState(shown));
    }
    return states;
}

} // namespace

class TestCodeEditorClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void copyFollowsCreationOrder();
    void copyWithoutSelectionLeavesTheClipboard();
    void paste_data();
    void paste();
    void cutAtThreeCursorsIsOneUndoStep();
    void readOnlyEditorIgnoresCutAndPaste();
    void slicedPaste_data();
    void slicedPaste();
    void keysTypedDuringASlicedPasteFollowIt();
    void cancelTakesASlicedPasteBack();
    void slicedUndoAndRedo_data();
    void slicedUndoAndRedo();
    void slicedPasteHistory_data();
    void slicedPasteHistory();
    void keysTypedDuringASlicedUndoFollowIt();
    void cancelLeavesTheSlicedPasteAsItWas_data();
    void cancelLeavesTheSlicedPasteAsItWas();
    void anEditDuringATurnStaysInTheText_data();
    void anEditDuringATurnStaysInTheText();
};

void TestCodeEditorClipboard::cleanup()
{
    CodeEditor::setPasteSlicing(CodeEditor::defaultPasteSlice, CodeEditor::defaultPasteTurnMs);
}

void TestCodeEditorClipboard::copyFollowsCreationOrder()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.editor->setPlainText(QStringLiteral("a b"));
    QTextCursor selectingB(shown.editor->document());
    selectingB.setPosition(2);
    selectingB.setPosition(3, QTextCursor::KeepAnchor);
    QTextCursor selectingA(shown.editor->document());
    selectingA.setPosition(0);
    selectingA.setPosition(1, QTextCursor::KeepAnchor);
    shown.editor->setCursors({ selectingB, selectingA });

    QTest::keyClick(shown.editor, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("b\na"));

    // Pasting it back gives each cursor its own text again.
    QTest::keyClick(shown.editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shown.markedText(), QStringLiteral("a| b|"));
}

void TestCodeEditorClipboard::copyWithoutSelectionLeavesTheClipboard()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    shown.setMarkedText(QStringLiteral("a|b|c"));
    shown.editor->copy();
    shown.editor->cut();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("abc"));
}

void TestCodeEditorClipboard::paste_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");

    QTest::newRow("two lines into two cursors") << "x|\ny|"
                                                << "one\ntwo"
                                                << "xone|\nytwo|";
    QTest::newRow("two lines into three cursors") << "|,|,|"
                                                  << "b\na"
                                                  << "b\na|,b\na|,b\na|";
    QTest::newRow("two lines and a line feed into two cursors") << "|,|"
                                                                << "one\ntwo\n"
                                                                << "one|,two|";
    QTest::newRow("lines replace the selections in list order") << "[aa] [bb]"
                                                                << "1\n2"
                                                                << "1| 2|";
    QTest::newRow("empty middle line into three cursors") << "|,|,|"
                                                          << "a\n\nc"
                                                          << "a|,|,c|";
    // A single cursor takes the text unchanged, its last line break included.
    QTest::newRow("word and a line feed into one cursor") << "x|y"
                                                          << "word\n"
                                                          << "xword\n|y";
    QTest::newRow("two lines into one cursor") << "|"
                                               << "one\ntwo"
                                               << "one\ntwo|";
    QTest::newRow("line feed alone into one cursor") << "a|b"
                                                     << "\n"
                                                     << "a\n|b";
    QTest::newRow("line feed alone into two cursors") << "a|b|"
                                                      << "\n"
                                                      << "a\n|b\n|";
}

void TestCodeEditorClipboard::paste()
{
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);

    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(before);
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(shown.editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shown.markedText(), after);
    // However many cursors took part, the paste is one undo step.
    QTest::keyClick(shown.editor, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!shown.editor->document()->isUndoAvailable());
}

void TestCodeEditorClipboard::cutAtThreeCursorsIsOneUndoStep()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("[ab] x <cd> y [ef]"));
    QTest::keyClick(shown.editor, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ab\ncd\nef"));
    QCOMPARE(shown.markedText(), QStringLiteral("| x | y |"));
    QTest::keyClick(shown.editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("ab x cd y ef"));
    QVERIFY(!shown.editor->document()->isUndoAvailable());
}

void TestCodeEditorClipboard::readOnlyEditorIgnoresCutAndPaste()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("[ab] [cd]"));
    shown.editor->setReadOnly(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("new"));
    QTest::keyClick(shown.editor, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(shown.editor, Qt::Key_V, Qt::ControlModifier);
    shown.editor->paste();
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("ab cd"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("new"));
    // Copying still works, at every cursor.
    QTest::keyClick(shown.editor, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ab\ncd"));
}

void TestCodeEditorClipboard::slicedPaste_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");

    QTest::newRow("at the start") << "|tail\nend"
                                  << "one\ntwo two\nthree three\n"
                                  << "one\ntwo two\nthree three\n|tail\nend";
    QTest::newRow("in the middle over a selection") << "head [gone\ngone] tail"
                                                    << "one\ntwo two\nthree three"
                                                    << "head one\ntwo two\nthree three| tail";
    QTest::newRow("at the end") << "head\n|"
                                << "one\ntwo two\nthree three"
                                << "head\none\ntwo two\nthree three|";
    QTest::newRow("a line longer than a slice") << "a|b"
                                                << "0123456789012345678901234567890123456789"
                                                << "a0123456789012345678901234567890123456789|b";
    // A cut between the two would make two line breaks of one.
    QTest::newRow("carriage return and line feed at a slice's end")
        << "|"
        << "abcdef\r\nghijklm\r\nnopqrstu\r\n"
        << "abcdef\nghijklm\nnopqrstu\n|";
    QTest::newRow("surrogate pairs at a slice's end") << "|"
                                                      << "abcdef\U0001F600ghijk\U0001F600lmn"
                                                      << "abcdef\U0001F600ghijk\U0001F600lmn|";
    QTest::newRow("lines spread over two cursors") << "x|\n[y]"
                                                   << "first long line\nsecond long line"
                                                   << "xfirst long line|\nsecond long line|";
    QTest::newRow("whole text at two cursors") << "a|b|"
                                               << "0123456789abcdef"
                                               << "a0123456789abcdef|b0123456789abcdef|";
}

void TestCodeEditorClipboard::slicedPaste()
{
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);

    CodeEditor::setPasteSlicing(testSlice, 0);
    ShownCodeEditor shown;
    QVERIFY(showWithClipboard(shown, before, clipboard));
    const QString plainBefore = shown.editor->toPlainText();
    bool sawPaste = false;
    duringPaste(shown.editor, sawPaste, [] {});
    QTest::keyClick(shown.editor, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(sawPaste);
    QVERIFY(!shown.editor->isPasting());
    QCOMPARE(shown.markedText(), after);

    // One undo takes all of it back, and one redo brings all of its text again.
    QTest::keyClick(shown.editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown.editor->toPlainText(), plainBefore);
    QVERIFY(!shown.editor->document()->isUndoAvailable());
    QTest::keyClick(shown.editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shown.editor->toPlainText(),
             QString(after).remove(QRegularExpression(QStringLiteral("[|\\[\\]<>]"))));
}

void TestCodeEditorClipboard::keysTypedDuringASlicedPasteFollowIt()
{
    CodeEditor::setPasteSlicing(testSlice, 0);
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    QTest::keyClicks(shown.editor, QStringLiteral("ab"));
    const QString pasted = QStringLiteral("one\ntwo two\nthree three\nfour");
    QGuiApplication::clipboard()->setText(pasted);
    bool sawPaste = false;
    duringPaste(shown.editor, sawPaste,
                [&shown] { QTest::keyClicks(shown.editor, QStringLiteral("xy")); });
    QTest::keyClick(shown.editor, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(sawPaste);
    QTRY_COMPARE(shown.editor->toPlainText(), QStringLiteral("ab") + pasted + QStringLiteral("xy"));

    // The paste joined no edit before it: the keys typed before it stay when it is undone (the
    // keys right after it join its step, as after any paste).
    QTest::keyClick(shown.editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("ab"));
}

void TestCodeEditorClipboard::cancelTakesASlicedPasteBack()
{
    CodeEditor::setPasteSlicing(testSlice, 0);
    ShownCodeEditor shown;
    QVERIFY(showWithClipboard(shown, QStringLiteral("a[bc]d|e"),
                              QStringLiteral("one\ntwo two\nthree three\nfour")));
    bool sawPaste = false;
    bool clicked = false;
    duringPaste(shown.editor, sawPaste, [&clicked] { clicked = clickCancel(); });
    QTest::keyClick(shown.editor, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(sawPaste);
    QVERIFY(clicked);
    QVERIFY(!shown.editor->isPasting());
    QCOMPARE(shown.markedText(), QStringLiteral("a[bc]d|e"));
    // Nothing of it is left to undo or to redo.
    QVERIFY(!shown.editor->document()->isUndoAvailable());
    QVERIFY(!shown.editor->document()->isRedoAvailable());
}

void TestCodeEditorClipboard::slicedUndoAndRedo_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("before");

    const QList<QPair<const char *, Trigger>> triggers = {
        { "Ctrl+Z and Ctrl+Shift+Z", Trigger::Keys },
        { "Ctrl+Z and Ctrl+Y", Trigger::ControlY },
        { "the undo and redo slots", Trigger::Slots },
        { "the context menu", Trigger::ContextMenu },
    };
    for (const auto &[name, trigger] : triggers) {
        QTest::addRow("%s, one cursor over a selection", name)
            << trigger << QStringLiteral("head [gone\ngone] tail");
        QTest::addRow("%s, two cursors", name) << trigger << QStringLiteral("x|\ny <z>");
    }
}

void TestCodeEditorClipboard::slicedUndoAndRedo()
{
    QFETCH(Trigger, trigger);
    QFETCH(QString, before);
    const QString clipboard = QStringLiteral("one\ntwo two\nthree three\nfour four four");

    // The same paste in one step, undone and redone by Qt's own stack, gives what to expect.
    const QStringList expected
        = runHistory(before, clipboard, QStringLiteral("paste undo redo")).mid(1);

    CodeEditor::setPasteSlicing(testSlice, 0);
    ShownCodeEditor shown;
    QVERIFY(showWithClipboard(shown, before, clipboard));
    QTest::keyClick(shown.editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shown.editor->slicedPastes().size(), 1);

    bool sawUndo = false;
    duringPaste(shown.editor, sawUndo, [] {});
    QVERIFY(undoOrRedoBy(shown.editor, trigger, true));
    QVERIFY(sawUndo);
    QVERIFY(!shown.editor->isPasting());
    QCOMPARE(QStringLiteral("undo: ") + editorState(shown), expected.at(0));

    bool sawRedo = false;
    duringPaste(shown.editor, sawRedo, [] {});
    QVERIFY(undoOrRedoBy(shown.editor, trigger, false));
    QVERIFY(sawRedo);
    QCOMPARE(QStringLiteral("redo: ") + editorState(shown), expected.at(1));
}

void TestCodeEditorClipboard::slicedPasteHistory_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("actions");

    const QString start = QStringLiteral("ab|cd");
    QTest::newRow("undo and redo twice") << start << "paste undo redo undo redo";
    // The edit after the paste is a step of its own, undone before the paste.
    QTest::newRow("a small edit after the paste then two undos")
        << start << "paste type:<Home>z undo undo redo redo";
    // Keys typed right where the paste ended join its last step, as after any paste.
    QTest::newRow("typing right after the paste") << start << "paste type:xy undo redo";
    QTest::newRow("two pastes") << start << "paste paste undo undo redo redo undo";
    // An edit after the undo takes the paste off the stack: nothing is left to redo.
    QTest::newRow("an edit after the undo") << start << "paste undo type:q redo undo undo";
    QTest::newRow("an undo further back than the paste")
        << start << "type:<End>w paste undo undo redo redo";
    QTest::newRow("over a selection at two cursors") << "[ab] c|d"
                                                     << "paste undo redo";
}

void TestCodeEditorClipboard::slicedPasteHistory()
{
    QFETCH(QString, before);
    QFETCH(QString, actions);
    const QString clipboard = QStringLiteral("one\ntwo two\nthree three\nfour");
    const QStringList expected = runHistory(before, clipboard, actions);
    CodeEditor::setPasteSlicing(testSlice, 0);
    QCOMPARE(runHistory(before, clipboard, actions), expected);
}

void TestCodeEditorClipboard::keysTypedDuringASlicedUndoFollowIt()
{
    CodeEditor::setPasteSlicing(testSlice, 0);
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    QTest::keyClicks(shown.editor, QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(QStringLiteral("one\ntwo two\nthree three\nfour"));
    QTest::keyClick(shown.editor, Qt::Key_V, Qt::ControlModifier);
    bool sawUndo = false;
    duringPaste(shown.editor, sawUndo,
                [&shown] { QTest::keyClicks(shown.editor, QStringLiteral("xy")); });
    QTest::keyClick(shown.editor, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(sawUndo);
    QTRY_COMPARE(shown.editor->toPlainText(), QStringLiteral("abxy"));
    QCOMPARE(shown.markedText(), QStringLiteral("abxy|"));
    // The keys came after the undo, so they took the paste's redo away.
    QVERIFY(!shown.editor->document()->isRedoAvailable());
}

void TestCodeEditorClipboard::cancelLeavesTheSlicedPasteAsItWas_data()
{
    QTest::addColumn<bool>("undo");
    QTest::newRow("undo") << true;
    QTest::newRow("redo") << false;
}

void TestCodeEditorClipboard::cancelLeavesTheSlicedPasteAsItWas()
{
    QFETCH(bool, undo);
    const QString before = QStringLiteral("a[bc]d|e");
    const QString clipboard = QStringLiteral("one\ntwo two\nthree three\nfour");
    const QStringList expected
        = runHistory(before, clipboard, QStringLiteral("paste undo redo")).mid(1);

    CodeEditor::setPasteSlicing(testSlice, 0);
    ShownCodeEditor shown;
    QVERIFY(showWithClipboard(shown, before, clipboard));
    QTest::keyClick(shown.editor, Qt::Key_V, Qt::ControlModifier);
    if (!undo)
        QTest::keyClick(shown.editor, Qt::Key_Z, Qt::ControlModifier);
    const QString state = editorState(shown);

    bool sawStep = false;
    bool clicked = false;
    duringPaste(shown.editor, sawStep, [&clicked] { clicked = clickCancel(); });
    undoOrRedoBy(shown.editor, Trigger::Keys, undo);
    QVERIFY(sawStep);
    QVERIFY(clicked);
    QVERIFY(!shown.editor->isPasting());
    QCOMPARE(editorState(shown), state);

    // The stack is whole: the same undo or redo, left alone, goes through.
    undoOrRedoBy(shown.editor, Trigger::Keys, undo);
    QCOMPARE((undo ? QStringLiteral("undo: ") : QStringLiteral("redo: ")) + editorState(shown),
             expected.at(undo ? 0 : 1));
}

void TestCodeEditorClipboard::anEditDuringATurnStaysInTheText_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("cancelFirst");
    for (const char *operation : { "paste", "undo", "redo" }) {
        QTest::addRow("an edit during the %s", operation)
            << QString::fromLatin1(operation) << false;
        QTest::addRow("an edit on the way back from a Cancel of the %s", operation)
            << QString::fromLatin1(operation) << true;
    }
}

// Something other than the held keys, say a reload, may edit the document while the event loop
// turns: the steps the paste counted are then no longer its own, and neither going on nor a way
// back from a Cancel may take that edit back with the paste.
void TestCodeEditorClipboard::anEditDuringATurnStaysInTheText()
{
    QFETCH(QString, operation);
    QFETCH(bool, cancelFirst);

    CodeEditor::setPasteSlicing(testSlice, 0);
    ShownCodeEditor shown;
    QVERIFY(showWithClipboard(shown, QStringLiteral("ab|cd"),
                              QStringLiteral("one\ntwo two\nthree three\nfour four four")));
    CodeEditor *editor = shown.editor;
    if (operation != QLatin1String("paste"))
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    if (operation == QLatin1String("redo"))
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!editor->isPasting());

    // Two steps in, so that the way back from a Cancel has a turn of its own; the edit and the
    // click on Cancel at that turn and the next, in the row's order.
    int seen = editor->document()->availableUndoSteps();
    int steps = 0;
    int done = 0;
    bool clicked = false;
    bool edited = false;
    atEachTurn(editor, [&] {
        if (editor->document()->availableUndoSteps() != seen) {
            seen = editor->document()->availableUndoSteps();
            ++steps;
        }
        if (done == 0 && steps < 2)
            return true;
        if ((done == 0) == cancelFirst) {
            clicked = clickCancel();
        } else {
            QTextCursor(editor->document()).insertText(QStringLiteral("!"));
            edited = true;
        }
        return ++done < 2;
    });
    if (operation == QLatin1String("paste"))
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    else
        undoOrRedoBy(editor, Trigger::Keys, operation == QLatin1String("undo"));

    QVERIFY(edited);
    QVERIFY(clicked || !cancelFirst);
    QVERIFY(!editor->isPasting());
    QVERIFY2(editor->toPlainText().startsWith(QLatin1Char('!')), qPrintable(editor->toPlainText()));
    QVERIFY(editor->slicedPastes().isEmpty());
    // A paste that went on past the edit goes all the way, its Cancel no longer taking back
    // what the edit was made on.
    if (operation == QLatin1String("paste") && !cancelFirst)
        QCOMPARE(editor->toPlainText(),
                 QStringLiteral("!abone\ntwo two\nthree three\nfour four fourcd"));
}

QTEST_MAIN(TestCodeEditorClipboard)
#include "tst_codeeditor_clipboard.moc"
