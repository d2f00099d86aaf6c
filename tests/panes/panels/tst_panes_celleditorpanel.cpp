/*
 * Tests the cell editor panel without a pane or a table: which keys end an edit or go into the
 * text, what a change of focus or a click reports, and how the mirrored caret and the white space
 * markers are painted. Tests of keys, focus and clicks use the fixture, whose log holds the
 * panel's signals in order; they empty the log after setting up, so that it shows the effect of
 * one action. The painting tests use a bare panel and count or look for coloured pixels in a grab
 * of its viewport.
 */
#include "panes/panels/celleditorpanel.h"

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window with the panel and a second focus target, every panel signal written to a log in
// the order it came.
struct Fixture
{
    // The window is the parent of both widgets and deletes them, so the two pointers below own
    // nothing.
    QWidget window;
    QPushButton *other = nullptr;
    CellEditorPanel *panel = nullptr;
    QStringList log;

    Fixture()
    {
        auto *layout = new QVBoxLayout(&window);
        other = new QPushButton(QStringLiteral("Other"), &window);
        other->setFocusPolicy(Qt::StrongFocus);
        panel = new CellEditorPanel(&window);
        layout->addWidget(other);
        layout->addWidget(panel);
        window.resize(400, 300);

        // Makes a slot that logs a fixed name. It keeps the pointer and not a copy of the text, so
        // it must be given string literals. Taking no arguments, it fits signals with any
        // parameters.
        const auto record = [this](const char *name) {
            return [this, name] { log << QString::fromLatin1(name); };
        };
        QObject::connect(panel, &CellEditorPanel::editingFinishedSignal, record("finished"));
        QObject::connect(panel, &CellEditorPanel::nextRowWithColumnResetSignal, record("nextRow"));
        QObject::connect(panel, &CellEditorPanel::nextColumnWithColumnResetSignal,
                         record("nextColumn"));
        QObject::connect(panel, &CellEditorPanel::previousColumnWithColumnResetSignal,
                         record("previousColumn"));
        QObject::connect(panel, &CellEditorPanel::CellEditorPanelFocusInSignal, record("focusIn"));
        QObject::connect(panel, &CellEditorPanel::CellEditorPanelFocusOutSignal,
                         record("focusOut"));
        // This signal is logged with its argument, as in "position 6", so that a test can check
        // the value as well as the order.
        QObject::connect(
            panel, &CellEditorPanel::initialEditCursorPositionSignal,
            [this](int position) { log << QStringLiteral("position %1").arg(position); });
    }

    // Widgets get the keyboard focus only in an active window, so a test cannot go on if this
    // returns false. On success the other widget has the focus and the panel does not, which is
    // where the focus and click tests start.
    bool showActive()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        other->setFocus(Qt::OtherFocusReason);
        return other->hasFocus();
    }

    void setText(const QString &text)
    {
        panel->setPlainText(text);
        // setPlainText() leaves the caret at the start. At the end, a Return after "ab" gives
        // "ab\n" and not "\nab".
        panel->moveCursor(QTextCursor::End);
    }

    // The viewport point of the boundary before the given text position.
    QPoint pointOf(int position) const
    {
        // A cursor of its own on the same document finds the place without moving the panel's
        // caret.
        QTextCursor cursor(panel->document());
        cursor.setPosition(position);
        // cursorRect() answers in viewport coordinates, so clicks at this point must be sent to
        // the viewport and not to the panel.
        const QRect caret = panel->cursorRect(cursor);
        return QPoint(caret.left(), caret.center().y());
    }
};

// How many pixels of the column, between the two rows, have the colour.
int pixelsInColumn(const QImage &image, int x, int top, int bottom, const QColor &color)
{
    int count = 0;
    // The bottom row counts too, as QRect::bottom() is the last row inside the rectangle: rows 4
    // to 18 are 15 pixels. Rows outside the image are left out.
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y) {
        if (image.pixelColor(x, y) == color)
            ++count;
    }
    return count;
}

bool hasReddishPixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Limits instead of an exact colour allow for smoothed edges. A (230, 0, 0) marker
            // covering 70% of a white pixel gives about (238, 77, 77) and counts; at 50% green and
            // blue are near 128 and it does not. Greys have equal channels and cannot pass.
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                return true;
        }
    }
    return false;
}

} // namespace

class TestCellEditorPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialState()
    {
        CellEditorPanel panel;
        QVERIFY(panel.consumesNavigationKeystrokes());
        QVERIFY(!panel.isWhiteSpaceVisible());
        QVERIFY(!panel.whiteSpaceColor().isValid());
        QVERIFY(!panel.isSynchronizedCursorEnabled());
        QVERIFY(panel.isSynchronizedCursorVisible());
        QCOMPARE(panel.focusPolicy(), Qt::StrongFocus);
    }

    void keys_data()
    {
        QTest::addColumn<bool>("consume");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("signalsEmitted");

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const QStringList nothing;
        // The order is part of the check: the edit ends before the request to move to another cell
        // is sent.
        const QStringList down { "finished", "nextRow" };
        const QString unchanged = QStringLiteral("ab");
        const QString broken = QStringLiteral("ab\n");
        const QString tabbed = QStringLiteral("ab\t");

        QTest::newRow("Return ends and moves down")
            << false << int(Qt::Key_Return) << none << unchanged << down;
        QTest::newRow("keypad Enter ends and moves down")
            << false << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << unchanged
            << down;
        // The key code decides and not the keypad flag, so this row must give the same result as
        // the one before it.
        QTest::newRow("Enter without the keypad flag ends and moves down")
            << false << int(Qt::Key_Enter) << none << unchanged << down;
        QTest::newRow("Ctrl+Return breaks the line")
            << false << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << broken
            << nothing;
        QTest::newRow("Ctrl+Enter breaks the line")
            << false << int(Qt::Key_Enter) << (Qt::ControlModifier | Qt::KeypadModifier) << broken
            << nothing;
        QTest::newRow("Shift+Enter breaks the line")
            << false << int(Qt::Key_Enter) << (Qt::ShiftModifier | Qt::KeypadModifier) << broken
            << nothing;
        // toPlainText() returns "\n" for a line separator as well as for a new paragraph, so this
        // row does not depend on which of them the editor inserts.
        QTest::newRow("Shift+Return reaches the editor")
            << false << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << broken
            << nothing;
        QTest::newRow("Tab ends and moves right") << false << int(Qt::Key_Tab) << none << unchanged
                                                  << QStringList { "finished", "nextColumn" };
        // Qt delivers Shift+Tab as Key_Backtab with Shift still set, so the test sends that pair
        // and not Key_Tab.
        QTest::newRow("Shift+Tab ends and moves left")
            << false << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << unchanged << QStringList { "finished", "previousColumn" };
        QTest::newRow("Ctrl+Tab inserts a tab")
            << false << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ControlModifier) << tabbed
            << nothing;
        QTest::newRow("Escape ends the edit")
            << false << int(Qt::Key_Escape) << none << unchanged << QStringList { "finished" };

        // From here on the panel keeps the navigation keys for itself: the keys that ended the
        // edit above now change the text, or do nothing, and send no signal.
        QTest::newRow("consumed Return breaks the line")
            << true << int(Qt::Key_Return) << none << broken << nothing;
        QTest::newRow("consumed keypad Enter breaks the line")
            << true << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << broken
            << nothing;
        QTest::newRow("consumed Tab inserts a tab")
            << true << int(Qt::Key_Tab) << none << tabbed << nothing;
        QTest::newRow("consumed Shift+Tab moves no cell")
            << true << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << unchanged
            << nothing;
        // Escape is not one of the keys the setting covers, so it ends the edit in both modes.
        QTest::newRow("consumed Escape still ends the edit")
            << true << int(Qt::Key_Escape) << none << unchanged << QStringList { "finished" };
    }

    void keys()
    {
        QFETCH(bool, consume);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QStringList, signalsEmitted);

        Fixture f;
        QVERIFY(f.showActive());
        f.panel->setConsumeNavigationKeystrokes(consume);
        f.setText(QStringLiteral("ab"));
        f.panel->setFocus(Qt::OtherFocusReason);
        QVERIFY(f.panel->hasFocus());
        f.log.clear();

        QTest::keyClick(f.panel, Qt::Key(key), modifiers);
        // The log is compared as a whole, so a signal too many fails the test just as one too few
        // does.
        QCOMPARE(f.log, signalsEmitted);
        QCOMPARE(f.panel->toPlainText(), text);
    }

    void navigationKeysLeaveTheFocusWhereThePanePutsIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::newRow("Shift+Tab")
            << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }

    void navigationKeysLeaveTheFocusWhereThePanePutsIt()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Fixture f;
        // The pane answers the end of the edit by focusing the table; here the other widget
        // stands in for it.
        QObject::connect(f.panel, &CellEditorPanel::editingFinishedSignal, f.other,
                         [&f] { f.other->setFocus(Qt::OtherFocusReason); });
        QVERIFY(f.showActive());
        f.panel->setConsumeNavigationKeystrokes(false);
        f.panel->setFocus(Qt::OtherFocusReason);
        f.log.clear();

        QTest::keyClick(f.panel, Qt::Key(key), modifiers);
        // The two entries are the end of the edit and the request for another column. The focus
        // leaves the panel between them, and that must add nothing to the log.
        QCOMPARE(f.log.size(), 2);
        // If the key also reached Qt's own Tab handling, the focus could move on once more from
        // here, in this small window back to the panel.
        QCOMPARE(QApplication::focusWidget(), f.other);
    }

    void ctrlYRedoesBeforeAnApplicationShortcut_data()
    {
        QTest::addColumn<bool>("consume");
        QTest::newRow("navigation keys consumed") << true;
        QTest::newRow("navigation keys not consumed") << false;
    }

    void ctrlYRedoesBeforeAnApplicationShortcut()
    {
        QFETCH(bool, consume);
        Fixture f;
        QAction redoCommand(QStringLiteral("Redo in the table"));
        redoCommand.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
        redoCommand.setShortcutContext(Qt::ApplicationShortcut);
        // A shortcut works only for an action that has been added to a widget. With the
        // application context it then competes for the key wherever the focus is in the program.
        f.window.addAction(&redoCommand);
        QSignalSpy triggered(&redoCommand, &QAction::triggered);
        QVERIFY(f.showActive());
        f.panel->setConsumeNavigationKeystrokes(consume);
        f.panel->setFocus(Qt::OtherFocusReason);

        QTest::keyClicks(f.panel, QStringLiteral("abc"));
        QCOMPARE(f.panel->toPlainText(), QStringLiteral("abc"));
        // Characters typed in a row are merged into one undo step, so a single undo removes all of
        // "abc" and a single redo brings it back.
        f.panel->undo();
        QCOMPARE(f.panel->toPlainText(), QString());

        QTest::keyClick(f.panel, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.panel->toPlainText(), QStringLiteral("abc"));
        // Before it triggers a shortcut, Qt offers the key to the focused widget, which can claim
        // it. A count of 0 shows that the panel did so, and the text above shows that it then used
        // the key.
        QCOMPARE(triggered.count(), 0);
        QVERIFY(f.log.isEmpty());

        // Elsewhere in the window the shortcut still works.
        f.other->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f.other, Qt::Key_Y, Qt::ControlModifier);
        // This also gives the 0 above its meaning: the shortcut was working all along and the
        // panel kept the key from it.
        QCOMPARE(triggered.count(), 1);
    }

    void focusReasons_data()
    {
        QTest::addColumn<bool>("gained");
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<QStringList>("signalsEmitted");
        QTest::newRow("gained by Shift+Tab ends the edit")
            << true << Qt::BacktabFocusReason << QStringList { "finished" };
        QTest::newRow("gained by the mouse")
            << true << Qt::MouseFocusReason << QStringList { "focusIn" };
        // An empty list means that the change of focus goes unreported. Of the reasons tried here,
        // the panel acts on Shift+Tab and the mouse when it gains the focus, and on the mouse
        // alone when it loses it.
        QTest::newRow("gained by Tab") << true << Qt::TabFocusReason << QStringList();
        QTest::newRow("gained otherwise") << true << Qt::OtherFocusReason << QStringList();
        QTest::newRow("lost to a click elsewhere ends the edit")
            << false << Qt::MouseFocusReason << QStringList { "finished" };
        QTest::newRow("lost by Tab") << false << Qt::TabFocusReason << QStringList();
        QTest::newRow("lost by Shift+Tab") << false << Qt::BacktabFocusReason << QStringList();
    }

    void focusReasons()
    {
        QFETCH(bool, gained);
        QFETCH(Qt::FocusReason, reason);
        QFETCH(QStringList, signalsEmitted);
        Fixture f;
        QVERIFY(f.showActive());
        if (!gained) {
            // showActive() leaves the focus on the other widget, so a test of losing it must first
            // give it to the panel.
            f.panel->setFocus(Qt::OtherFocusReason);
            QVERIFY(f.panel->hasFocus());
        }
        f.log.clear();

        (gained ? static_cast<QWidget *>(f.panel) : f.other)->setFocus(reason);
        QCOMPARE(f.panel->hasFocus(), gained);
        QCOMPARE(f.log, signalsEmitted);
    }

    void clickIntoTheUnfocusedPanelReportsThePosition()
    {
        Fixture f;
        QVERIFY(f.showActive());
        f.setText(QStringLiteral("hello world"));
        f.log.clear();

        // Position 6 is the boundary before the "w" of "hello world". The press gives the panel
        // the focus before it places the caret, so the panel has to remember that it has just been
        // focused until the position is known.
        QTest::mouseClick(f.panel->viewport(), Qt::LeftButton, Qt::NoModifier, f.pointOf(6));
        QVERIFY(f.panel->hasFocus());
        QCOMPARE(f.log, (QStringList { "focusIn", "position 6" }));

        // Once focused, clicks only move the caret.
        f.log.clear();
        // The caret moves to 2 but the log stays empty, since the position is reported only for
        // the click that brought the focus.
        QTest::mouseClick(f.panel->viewport(), Qt::LeftButton, Qt::NoModifier, f.pointOf(2));
        QCOMPARE(f.log, QStringList());
        QCOMPARE(f.panel->textCursor().position(), 2);
    }

    void rightPressReportsNoPositionAndClearsTheFlag()
    {
        Fixture f;
        QVERIFY(f.showActive());
        f.setText(QStringLiteral("hello world"));
        f.log.clear();

        // The right button gives the focus like any press, hence "focusIn", but no caret position
        // follows from it.
        QTest::mousePress(f.panel->viewport(), Qt::RightButton, Qt::NoModifier, f.pointOf(3));
        QTest::mouseRelease(f.panel->viewport(), Qt::RightButton, Qt::NoModifier, f.pointOf(3));
        QVERIFY(f.panel->hasFocus());
        QCOMPARE(f.log, QStringList { "focusIn" });

        // The flag went with the right press: a left click now is a click into a focused panel.
        f.log.clear();
        // Had the flag outlived the right press, this click would log "position 6".
        QTest::mouseClick(f.panel->viewport(), Qt::LeftButton, Qt::NoModifier, f.pointOf(6));
        QCOMPARE(f.log, QStringList());
    }

    void synchronizedCursorKeepsTheFirstSavedWidth_data()
    {
        QTest::addColumn<int>("ownWidth");
        QTest::addColumn<int>("restored");
        QTest::newRow("wide caret comes back") << 3 << 3;
        QTest::newRow("two pixels come back") << 2 << 2;
        QTest::newRow("one pixel comes back") << 1 << 1;
        // A caret that had no width to begin with comes back one pixel wide, as restoring 0 would
        // leave the panel without a visible caret.
        QTest::newRow("no caret comes back as one pixel") << 0 << 1;
    }

    void synchronizedCursorKeepsTheFirstSavedWidth()
    {
        QFETCH(int, ownWidth);
        QFETCH(int, restored);
        CellEditorPanel panel;
        panel.setCursorWidth(ownWidth);

        // Enabling saves the panel's own width and sets 0, so that the editor's caret does not
        // show beside the mirrored one. With a width of 3, the panel goes from 3 to 0, stays at 0
        // through the second enabling, and returns to 3 when disabled.
        panel.setSynchronizedCursorState(true, true);
        QCOMPARE(panel.cursorWidth(), 0);
        // A second enabling (the blink phase changing) must not save the hidden width.
        panel.setSynchronizedCursorState(true, false);
        QCOMPARE(panel.cursorWidth(), 0);
        QVERIFY(panel.isSynchronizedCursorEnabled());
        QVERIFY(!panel.isSynchronizedCursorVisible());

        panel.setSynchronizedCursorState(false, false);
        QCOMPARE(panel.cursorWidth(), restored);
        QVERIFY(!panel.isSynchronizedCursorEnabled());
        // Disabling again leaves the width alone.
        panel.setSynchronizedCursorState(false, true);
        QCOMPARE(panel.cursorWidth(), restored);
    }

    void mirroredCaretIsPainted_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("painted");
        QTest::newRow("enabled and visible") << true << true << false << true;
        QTest::newRow("in the hidden blink phase") << true << false << false << false;
        QTest::newRow("not enabled") << false << true << false << false;
        QTest::newRow("over a selection") << true << true << true << false;
    }

    void mirroredCaretIsPainted()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QFETCH(bool, selection);
        QFETCH(bool, painted);
        // The colour must differ from everything else painted in the caret's column, because the
        // pixel count cannot tell a caret from other things of the same colour.
        const QColor caretColor(0, 200, 0);
        CellEditorPanel panel;
        panel.resize(200, 100);
        QPalette palette = panel.palette();
        palette.setColor(QPalette::Text, caretColor);
        // Selected text is drawn in white on blue, so in the selection row any pixel of the
        // caret's colour could come only from a caret.
        palette.setColor(QPalette::HighlightedText, Qt::white);
        palette.setColor(QPalette::Highlight, Qt::blue);
        panel.setPalette(palette);
        // Text in the caret's colour would hide the caret; a selection needs some text.
        if (selection) {
            panel.setPlainText(QStringLiteral("ab"));
            panel.selectAll();
        }
        // The panel is not shown and has no focus, so the editor draws no blinking caret of its
        // own, and pixels found here belong to the mirrored one.
        panel.setSynchronizedCursorState(enabled, visible);

        // Grabbing the viewport and not the panel keeps the image in the same coordinates as
        // cursorRect(), without the offset of the frame.
        const QImage image = panel.viewport()->grab().toImage();
        const QRect caret = panel.cursorRect();
        const int hits
            = pixelsInColumn(image, caret.left(), caret.top(), caret.bottom(), caretColor);
        // One row of the caret's height may lack the exact colour: a caret 15 pixels high passes
        // with 14 hits. Where no caret is expected, a single hit fails.
        if (painted)
            QVERIFY2(hits >= caret.height() - 1, qPrintable(QString::number(hits)));
        else
            QCOMPARE(hits, 0);
    }

    void whiteSpaceMarkersInTheirColour()
    {
        CellEditorPanel panel;
        panel.resize(200, 100);
        // The text has a single space, a tab and a double space, so there is white space of both
        // kinds to mark.
        panel.setPlainText(QStringLiteral("a \tb  c"));
        // A grab before the markers are turned on shows that the text and background have no red
        // of their own, so red found later must come from the markers.
        QVERIFY(!hasReddishPixel(panel.viewport()->grab().toImage()));

        const QColor marker(230, 0, 0);
        panel.setWhiteSpaceVisible(true, marker);
        QVERIFY(panel.isWhiteSpaceVisible());
        QCOMPARE(panel.whiteSpaceColor(), marker);
        QVERIFY(hasReddishPixel(panel.viewport()->grab().toImage()));

        // The colour is passed again unchanged, so the markers can disappear only because of the
        // flag.
        panel.setWhiteSpaceVisible(false, marker);
        QVERIFY(!hasReddishPixel(panel.viewport()->grab().toImage()));
    }
};

// The generated main() creates a QApplication, which these tests need for widgets, focus and
// painting.
QTEST_MAIN(TestCellEditorPanel)
#include "tst_panes_celleditorpanel.moc"
