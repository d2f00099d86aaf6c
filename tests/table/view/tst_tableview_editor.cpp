/*
 * Checks the in-cell editor and its delegate without a table view. Key presses with made-up times
 * go through handleKeyAt to test how typing is grouped into undo steps, while other tests send
 * real events to a QuickEdit and watch its text and signals. The delegate is tried both as an
 * event filter that turns keys and focus changes into signals, and as the factory that creates and
 * fills an editor for a small QStandardItemModel. The delegate takes its text colour from an
 * application property, a state shared between tests that cleanup resets.
 */
#include "table/view/quickedit.h"
#include "table/view/tabledelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <cmath>

namespace {

// One key press with the time it is said to happen at, in milliseconds, so that a test can state
// pauses without waiting for them.
struct KeyStep
{
    int key = 0;
    QString text;
    Qt::KeyboardModifiers modifiers;
    qint64 time = 0;
};

KeyStep typed(QChar c, qint64 time)
{
    // Qt's key codes for Latin letters and the space equal their upper-case character codes, so
    // 'a' gives Key_A while the text stays "a".
    return { c.toUpper().unicode(), QString(c), Qt::NoModifier, time };
}

KeyStep key(int k, qint64 time, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // The text stays empty: Backspace, arrows and Ctrl combinations are recognised by key and
    // modifiers.
    return { k, QString(), mods, time };
}

void run(QuickEdit &editor, const QList<KeyStep> &steps)
{
    for (const KeyStep &step : steps) {
        QKeyEvent press(QEvent::KeyPress, step.key, step.modifiers, step.text);
        // Called directly instead of sending the event, because a sent event offers no way to pass
        // the time in.
        editor.handleKeyAt(&press, step.time);
    }
}

} // namespace

// Lets a QList<KeyStep> be stored in a test data column; it has to stand before the first use of
// that list as a column type.
Q_DECLARE_METATYPE(KeyStep)

class TestTableViewEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test and every data row. An invalid QVariant removes the property, so a
    // colour set by one row cannot reach the next.
    void cleanup() { qApp->setProperty("zbrx_static_text_color", QVariant()); }

    void typingGroups_data()
    {
        QTest::addColumn<QList<KeyStep>>("steps");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("afterEachUndo");

        // The space closes the word it follows, so the first undo removes "cd" and leaves "ab "
        // with its space.
        QTest::newRow("a word and its space, then the next word")
            << QList<KeyStep> { typed('a', 0), typed('b', 10), typed(' ', 20), typed('c', 30),
                                typed('d', 40) }
            << "ab cd" << QStringList { "ab ", "" };
        // The gap is 1001 ms, just over the limit, so each letter is its own step.
        QTest::newRow("a pause of more than a second")
            << QList<KeyStep> { typed('a', 0), typed('b', 1001) } << "ab"
            << QStringList { "a", "" };
        // Typing and deleting are different kinds of step. Though the keys come 10 ms apart, the
        // first undo brings back both deleted letters and the second removes the whole word.
        QTest::newRow("two backspaces are one step")
            << QList<KeyStep> { typed('a', 0), typed('b', 10), typed('c', 20),
                                key(Qt::Key_Backspace, 30), key(Qt::Key_Backspace, 40) }
            << "a" << QStringList { "abc", "" };
        // Pastes never join, however close together they are. The "xy" comes from the clipboard
        // that the test fills.
        QTest::newRow("two pastes are two steps")
            << QList<KeyStep> { key(Qt::Key_V, 0, Qt::ControlModifier),
                                key(Qt::Key_V, 10, Qt::ControlModifier) }
            << "xyxy" << QStringList { "xy", "" };
        // Left puts the cursor between "a" and "b", so "c" lands there and makes "acb". It starts
        // a new step although just 10 ms have passed.
        QTest::newRow("a cursor move splits the word")
            << QList<KeyStep> { typed('a', 0), typed('b', 10), key(Qt::Key_Left, 20),
                                typed('c', 30) }
            << "acb" << QStringList { "ab", "" };
        // The second time is 400 ms before the first. A negative gap is smaller than any limit, so
        // a plain "too long ago" test would wrongly join the two letters.
        QTest::newRow("a clock that went back starts a new step")
            << QList<KeyStep> { typed('a', 500), typed('b', 100) } << "ab"
            << QStringList { "a", "" };
    }

    void typingGroups()
    {
        QFETCH(QList<KeyStep>, steps);
        QFETCH(QString, typed);
        QFETCH(QStringList, afterEachUndo);
        // The paste rows read the system clipboard, so its content has to be set before the keys
        // run.
        QGuiApplication::clipboard()->setText(QStringLiteral("xy"));
        QuickEdit editor;
        run(editor, steps);
        QCOMPARE(editor.toPlainText(), typed);
        // Undo is called once per listed text, so the list fixes both the number of steps and
        // where they divide.
        for (const QString &expected : afterEachUndo) {
            editor.undo();
            QCOMPARE(editor.toPlainText(), expected);
        }
    }

    void setTextSilentlyBreaksTheGroup()
    {
        QuickEdit editor;
        // The spy is connected before the text is set, so a signal sent during the call would be
        // counted. Listeners take this signal as typing by the user.
        QSignalSpy edited(&editor, &QuickEdit::textEditedSignal);
        editor.setTextSilently(QStringLiteral("old"));
        QCOMPARE(edited.count(), 0);
        QCOMPARE(editor.typingGrouping().lastClass, 0);
    }

    void ctrlYRedoesInTheEditorDespiteAWindowShortcut()
    {
        QWidget window;
        auto *editor = new QuickEdit(&window);
        int shortcutRuns = 0;
        // Qt offers a key to the focused widget as a ShortcutOverride event before it runs a
        // shortcut. The editor has to accept that event for Ctrl+Y, or the window's shortcut would
        // take the key and the editor would never see it.
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &window);
        connect(shortcut, &QShortcut::activated, this, [&shortcutRuns] { ++shortcutRuns; });
        window.show();
        // Shortcuts and focus both depend on the window being active, so without this the zero
        // count at the end would prove nothing.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        editor->setFocus();
        QTRY_VERIFY(editor->hasFocus());

        QTest::keyClicks(editor, QStringLiteral("ab"));
        // The two letters follow each other quickly and form one group, so one undo empties the
        // editor and one redo has to bring back both.
        editor->undo();
        QCOMPARE(editor->toPlainText(), QString());
        QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(editor->toPlainText(), QStringLiteral("ab"));
        QCOMPARE(shortcutRuns, 0);
    }

    void lineEnds()
    {
        QuickEdit editor;
        editor.setPlainText(QStringLiteral("ab"));
        editor.moveCursor(QTextCursor::End);
        QSignalSpy finished(&editor, &QuickEdit::editingFinishedSignal);
        // Shift+Return adds a line and keeps the edit open. Return alone reports the end once and
        // must not leave a line break in the text.
        QTest::keyClick(&editor, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(editor.toPlainText(), QStringLiteral("ab\n"));
        QCOMPARE(finished.count(), 0);
        QTest::keyClick(&editor, Qt::Key_Return);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(editor.toPlainText(), QStringLiteral("ab\n"));
    }

    void styleSheet_data()
    {
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QStringList>("lines");

        QFont pixel(QStringLiteral("Sans"));
        // A QFont holds either a pixel size or a point size and reports -1 for the other. Both
        // kinds are needed, since the style sheet has to pick "px" or "pt" accordingly.
        pixel.setPixelSize(14);
        QFont point(QStringLiteral("Sans"));
        point.setPointSize(11);
        QFont boldItalic = pixel;
        boldItalic.setWeight(QFont::Bold);
        boldItalic.setItalic(true);

        QTest::newRow("no border colour, pixel font")
            << QColor() << pixel
            << QStringList { "QuickEdit, QPlainTextEdit {background: #ffffff;",
                             "color: #102030;",
                             "border: none;",
                             "font-family: \"Sans\";",
                             "font-size: 14px;",
                             "font-weight: normal;",
                             "font-style: normal;",
                             "}" };
        QTest::newRow("border colour, point font")
            << QColor(Qt::red) << point
            << QStringList { "QuickEdit, QPlainTextEdit {background: #ffffff;",
                             "color: #102030;",
                             "border: 2px solid #ff0000;",
                             "font-family: \"Sans\";",
                             "font-size: 11pt;",
                             "font-weight: normal;",
                             "font-style: normal;",
                             "}" };
        QTest::newRow("bold italic")
            << QColor() << boldItalic
            << QStringList { "QuickEdit, QPlainTextEdit {background: #ffffff;",
                             "color: #102030;",
                             "border: none;",
                             "font-family: \"Sans\";",
                             "font-size: 14px;",
                             "font-weight: bold;",
                             "font-style: italic;",
                             "}" };
    }

    void styleSheet()
    {
        QFETCH(QColor, border);
        QFETCH(QFont, font);
        QFETCH(QStringList, lines);
        QuickEdit editor;
        editor.setColors(Qt::white, QColor(0x10, 0x20, 0x30), border);
        editor.setEditorFont(font);
        // The whole string is compared, so the order of the lines and the final line break count
        // too.
        QCOMPARE(editor.styleSheet(), lines.join('\n') + '\n');
    }

    void documentSizeMakesRoomForTheCursor()
    {
        QuickEdit editor;
        editor.setLineWrapMode(QPlainTextEdit::NoWrap);
        QFont font(QStringLiteral("Sans"));
        font.setPixelSize(13);
        editor.setEditorFont(font);
        const QString text = QStringLiteral("a line of text");
        editor.setPlainText(text);
        editor.resize(400, 40);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));

        // The same text in a plain editor gives the base layout's width.
        QPlainTextEdit plain;
        plain.setLineWrapMode(QPlainTextEdit::NoWrap);
        // Frame and document margin are removed because they would add to the width, and the two
        // editors could then not be compared.
        plain.setFrameShape(QFrame::NoFrame);
        plain.setFont(font);
        plain.document()->setDefaultFont(font);
        plain.document()->setDocumentMargin(0);
        plain.setPlainText(text);
        plain.resize(400, 40);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        const qreal base = plain.document()->documentLayout()->documentSize().width();
        QVERIFY(base > 0);
        // For a base width of 85.3 and a cursor 1 pixel wide this gives 86 + 1 + 1 = 88. Without
        // the extra room a cursor behind the last character would fall outside the document's
        // width.
        const qreal expected = std::ceil(base) + std::max(editor.cursorWidth(), 1) + 1;
        QCOMPARE(editor.document()->documentLayout()->documentSize().width(), expected);
    }

    void scrollLock_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("scrollsSideways");
        // Sideways scrolling needs both an unlocked editor and unwrapped text, since wrapped text
        // already fits the width.
        QTest::newRow("no wrap, locked") << false << true << false;
        QTest::newRow("no wrap, unlocked") << false << false << true;
        QTest::newRow("wrap, locked") << true << true << false;
        QTest::newRow("wrap, unlocked") << true << false << false;
    }

    void scrollLock()
    {
        QFETCH(bool, wrap);
        QFETCH(bool, locked);
        QFETCH(bool, scrollsSideways);
        QuickEdit editor;
        editor.setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        editor.setHorizontalScrollLocked(locked);
        // Smaller than the text in both directions, so a missing lock would show as a scroll bar
        // value above 0.
        editor.resize(60, 24);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.setPlainText(QStringLiteral("a long line that is much wider than the editor\nand "
                                           "a second\nand a third line"));
        // The cursor goes to the end of the last line, which is itself wider than 60 pixels, so
        // making it visible calls for a sideways scroll.
        editor.moveCursor(QTextCursor::End);
        editor.ensureCursorVisible();
        QCoreApplication::processEvents();
        QCOMPARE(editor.horizontalScrollBar()->value() > 0, scrollsSideways);
        // The row grows instead: the editor never scrolls down.
        editor.verticalScrollBar()->setValue(1);
        // The value is set by hand above, so it must be turned down or reset even when the request
        // does not come from the cursor.
        QCOMPARE(editor.verticalScrollBar()->value(), 0);
    }

    void cancelledCompositionReportsTheTextWithoutIt()
    {
        QuickEdit editor;
        editor.setPlainText(QStringLiteral("ab"));
        editor.moveCursor(QTextCursor::End);
        QSignalSpy edited(&editor, &QuickEdit::textEditedSignal);

        // Text being composed is not yet part of the document, so toPlainText would still return
        // "ab". The signal has to put it in at the cursor and report "abxy", so that listeners see
        // what the user sees.
        QInputMethodEvent composing(QStringLiteral("xy"), {});
        QApplication::sendEvent(&editor, &composing);
        QVERIFY(editor.isComposing());
        QCOMPARE(edited.last().at(0).toString(), QStringLiteral("abxy"));

        // An empty composition with nothing to commit means it was cancelled. The document has not
        // changed, yet the signal must come again, or listeners would keep "abxy".
        QInputMethodEvent cancel(QString(), {});
        QApplication::sendEvent(&editor, &cancel);
        QVERIFY(!editor.isComposing());
        QCOMPARE(edited.last().at(0).toString(), QStringLiteral("ab"));
    }

    void delegateRouting_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QStringList>("signals");
        QTest::addColumn<bool>("editorSeesKey");

        // The order in the list matters: "stop" comes before the move, so the edit is ended while
        // its cell is still the current one.
        QTest::newRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers()
                             << QStringList { "stop", "nextColumn" } << false;
        QTest::newRow("Backtab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << QStringList { "stop", "previousColumn" } << false;
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers()
                                << QStringList { "stop", "nextRow" } << false;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
            << QStringList { "stop", "nextRow" } << false;
        QTest::newRow("Escape keeps the text")
            << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << QStringList { "stop" } << false;
        // There is no "stop" here: the page request goes out by itself and the delegate does not
        // end the edit.
        QTest::newRow("Shift+Page Down")
            << int(Qt::Key_PageDown) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << QStringList { "page" } << false;
        // Both page keys with a modifier look alike, but with Ctrl the delegate stays silent and
        // leaves the key to the editor.
        QTest::newRow("Ctrl+Page Down stays with the editor")
            << int(Qt::Key_PageDown) << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringList {}
            << true;
        QTest::newRow("Shift+Return breaks the line")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringList {}
            << true;
        QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << QStringList {}
                                  << true;
    }

    void delegateRouting()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QStringList, signals);
        QFETCH(bool, editorSeesKey);

        TableDelegate delegate;
        QuickEdit editor;
        // The filter is installed by hand because this editor does not come from the delegate's
        // createEditor.
        editor.installEventFilter(&delegate);
        QStringList seen;
        connect(&delegate, &TableDelegate::stopEditingSignal, this, [&] { seen << "stop"; });
        connect(&delegate, &TableDelegate::nextColumnWithColumnResetSignal, this,
                [&] { seen << "nextColumn"; });
        connect(&delegate, &TableDelegate::previousColumnWithColumnResetSignal, this,
                [&] { seen << "previousColumn"; });
        connect(&delegate, &TableDelegate::nextRowWithColumnResetSignal, this,
                [&] { seen << "nextRow"; });
        QSignalSpy page(&delegate, &TableDelegate::pageNavigationRequestedSignal);
        connect(&delegate, &TableDelegate::pageNavigationRequestedSignal, this,
                [&] { seen << "page"; });

        // A text editor inserts an event's text, not its key, so the letter row needs "a" for the
        // document to change.
        const QString text = key == Qt::Key_A ? QStringLiteral("a") : QString();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        // The revision rises with each change to the document, so comparing it shows whether the
        // key got past the filter to the editor.
        const int revision = editor.document()->revision();
        QApplication::sendEvent(&editor, &press);
        QCOMPARE(seen, signals);
        if (!page.isEmpty())
            QCOMPARE(page.first().at(1).value<Qt::KeyboardModifiers>(), modifiers);
        // Page Down moves the cursor without changing the document, so the revision says nothing
        // about who handled it.
        if (key != Qt::Key_PageDown)
            QCOMPARE(editor.document()->revision() != revision, editorSeesKey);
    }

    void delegateFocusOut_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("reported");
        // Losing the focus to a popup, such as a context menu, is temporary and must not be
        // reported as the end of the edit.
        QTest::newRow("to a popup") << int(Qt::PopupFocusReason) << false;
        QTest::newRow("to another widget") << int(Qt::MouseFocusReason) << true;
    }

    void delegateFocusOut()
    {
        QFETCH(int, reason);
        QFETCH(bool, reported);
        TableDelegate delegate;
        QuickEdit editor;
        editor.installEventFilter(&delegate);
        QSignalSpy focusOut(&delegate, &TableDelegate::editorFocusOutSignal);
        QSignalSpy finished(&editor, &QuickEdit::editingFinishedSignal);
        QFocusEvent event(QEvent::FocusOut, Qt::FocusReason(reason));
        QApplication::sendEvent(&editor, &event);
        QCOMPARE(focusOut.count(), reported ? 1 : 0);
        // The editor's own handling runs only when the delegate let the event through, and a
        // popup does not end the edit there either.
        QCOMPARE(finished.count(), 0);
    }

    void editorTextColour_data()
    {
        QTest::addColumn<QVariant>("property");
        QTest::addColumn<QColor>("expected");
        // A valid colour in the application property wins over the delegate's own. With no
        // property, or one that holds no colour, the delegate's text colour has to be used.
        QTest::newRow("application property")
            << QVariant(QColor(0x12, 0x34, 0x56)) << QColor(0x12, 0x34, 0x56);
        QTest::newRow("no property: the delegate's") << QVariant() << QColor(0x65, 0x43, 0x21);
        QTest::newRow("not a colour: the delegate's")
            << QVariant(QStringLiteral("nonsense")) << QColor(0x65, 0x43, 0x21);
    }

    void editorTextColour()
    {
        QFETCH(QVariant, property);
        QFETCH(QColor, expected);
        qApp->setProperty("zbrx_static_text_color", property);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringLiteral("cell"));
        TableDelegate delegate;
        delegate.setTextColor(QColor(0x65, 0x43, 0x21));
        QSignalSpy created(&delegate, &TableDelegate::editorCreatedSignal);
        QWidget parent;
        QStyleOptionViewItem option;
        option.rect = QRect(5, 6, 70, 20);
        // The caller owns the created widget, although it also has a parent. Being declared after
        // the parent, it is deleted first and takes itself off the parent's list, so it is not
        // deleted twice.
        std::unique_ptr<QWidget> widget(delegate.createEditor(&parent, option, model.index(0, 0)));
        auto *editor = qobject_cast<QuickEdit *>(widget.get());
        QVERIFY(editor);
        QCOMPARE(created.count(), 1);
        QCOMPARE(editor->textColor(), expected);
        // The editor has to be placed in the cell's rectangle at creation, without waiting for a
        // later updateEditorGeometry call.
        QCOMPARE(editor->geometry(), option.rect);
    }

    void setEditorData_data()
    {
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<bool>("startEmpty");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        // Position 0 is expected with everything selected, while without a selection the cursor
        // stands behind the four characters of "cell".
        QTest::newRow("select all") << true << false << "cell" << 0;
        QTest::newRow("cursor at the end") << false << false << "cell" << 4;
        QTest::newRow("start empty") << false << true << "" << 0;
    }

    void setEditorData()
    {
        QFETCH(bool, selectAll);
        QFETCH(bool, startEmpty);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringLiteral("cell"));
        TableDelegate delegate;
        delegate.selectAllOnEdit = selectAll;
        // Applies to one edit only: setEditorData has to clear it, as checked below. Left on, it
        // would make the next edit start empty and lose sight of that cell's text.
        delegate.startWithEmptyText = startEmpty;
        QWidget parent;
        std::unique_ptr<QWidget> widget(
            delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
        auto *editor = qobject_cast<QuickEdit *>(widget.get());
        delegate.setEditorData(editor, model.index(0, 0));
        QCOMPARE(editor->toPlainText(), text);
        QCOMPARE(editor->cursorPosition(), cursor);
        QVERIFY(!delegate.startWithEmptyText);

        // The delegate never writes the model.
        editor->setPlainText(QStringLiteral("typed"));
        // Qt's view classes call this to commit. It must leave "cell" in the model, because a
        // write from here would bypass the undo history.
        delegate.setModelData(editor, &model, model.index(0, 0));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("cell"));
    }
};

QTEST_MAIN(TestTableViewEditor)
#include "tst_tableview_editor.moc"
