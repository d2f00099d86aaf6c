/*
 * Checks how shortcut text becomes key sequences, which alternatives are refused and with what
 * message, and how a command's keys and text reach a QAction. Each slot ending in _data fills a
 * table of rows, and Qt Test runs the slot of the same name without that ending once per row. Key
 * sequences pass through texts() before they are compared, so the expected lists fix their order
 * and number as well as the keys. The tests share no state: each builds its own Command and
 * QAction on the stack.
 */
#include "commands/command.h"
#include "commands/shortcutparsing.h"

#include <QAction>
#include <QtTest>

namespace {

// Portable text does not change with the platform or the language, so the tests can compare
// against literals such as "Ctrl+K, Ctrl+B".
QStringList texts(const QList<QKeySequence> &sequences)
{
    QStringList list;
    for (const QKeySequence &sequence : sequences)
        list << sequence.toString(QKeySequence::PortableText);
    return list;
}

} // namespace

class TestCommandsShortcutStrings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A bar separates alternatives, a comma the strokes of one chord. An unusable alternative is
    // dropped by itself; several rows end in f3 to show that the ones after it still count.
    void parseShortcutString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        const QStringList nothing;
        QTest::newRow("empty") << "" << nothing;
        QTest::newRow("a bar alone") << "|" << nothing;
        QTest::newRow("two alternatives in order") << "ctrl+e|f2" << QStringList { "Ctrl+E", "F2" };
        QTest::newRow("capitals") << "CTRL+SHIFT+N" << QStringList { "Ctrl+Shift+N" };
        QTest::newRow("blanks around") << " ctrl+shift+n " << QStringList { "Ctrl+Shift+N" };
        QTest::newRow("blanks around each alternative")
            << " alt+pgup | home " << QStringList { "Alt+PgUp", "Home" };
        QTest::newRow("no key name, the rest stays") << "bogus|ctrl+s" << QStringList { "Ctrl+S" };
        QTest::newRow("an empty alternative after a bar") << "ctrl+s|" << QStringList { "Ctrl+S" };
        QTest::newRow("a modifier without a key") << "ctrl+|f3" << QStringList { "F3" };
        // One bad stroke drops the whole chord: F3 remains, and no shortened Ctrl+K.
        QTest::newRow("a chord with an unknown stroke")
            << "ctrl+k,bogus|f3" << QStringList { "F3" };
        QTest::newRow("del and backspace") << "del|backspace" << QStringList { "Del", "Backspace" };
        QTest::newRow("delete names the del key") << "delete" << QStringList { "Del" };
        QTest::newRow("a chord") << "ctrl+k,ctrl+b" << QStringList { "Ctrl+K, Ctrl+B" };
        // Blanks are trimmed around each stroke too. A modifier belongs to its own stroke, so the
        // second chord ends in a plain B, not Ctrl+B.
        QTest::newRow("blanks around a chord's comma")
            << "ctrl+k ,ctrl+b| ctrl+k , b " << QStringList { "Ctrl+K, Ctrl+B", "Ctrl+K, B" };
        QTest::newRow("modifiers alone are no key")
            << "ctrl+shift|alt|ctrl+k,shift|f3" << QStringList { "F3" };
        QTest::newRow("four strokes") << "a,b,c,d" << QStringList { "A, B, C, D" };
        // A QKeySequence holds four strokes. Cutting the fifth would bind "A, B, C, D", a shortcut
        // that nobody wrote.
        QTest::newRow("five strokes are refused, not cut") << "a,b,c,d,e|f3" << QStringList { "F3" };
        // Splits at the bars into "ctrl+k,", "a,,b" and "f3": the first has its empty stroke at
        // the end, the second in the middle.
        QTest::newRow("an empty stroke") << "ctrl+k,|a,,b|f3" << QStringList { "F3" };
        // The comma is a key as well as a separator, so a plain split at commas would lose both of
        // these. "ctrl+," is the comma key with Ctrl, while "ctrl+k," above is a chord with an
        // empty stroke.
        QTest::newRow("the comma key") << ",|ctrl+," << QStringList { ",", "Ctrl+," };
        QTest::newRow("page down written short")
            << "ctrl+shift+pgdn|pgdown" << QStringList { "Ctrl+Shift+PgDown", "PgDown" };

        // Qt has separate key codes for Return and Enter, so a shortcut with one would not answer
        // to the other. The written key comes first, its twin right after it.
        QTest::newRow("enter gets its return twin")
            << "ctrl+enter" << QStringList { "Ctrl+Enter", "Ctrl+Return" };
        QTest::newRow("return gets its enter twin")
            << "alt+return" << QStringList { "Alt+Return", "Alt+Enter" };
        // Adding twins without looking for duplicates would give four sequences here instead of
        // two.
        QTest::newRow("both written give each once")
            << "ctrl+enter|ctrl+return" << QStringList { "Ctrl+Enter", "Ctrl+Return" };
        QTest::newRow("the twin written later in capitals")
            << "return| ENTER " << QStringList { "Return", "Enter" };
        QTest::newRow("the twin follows its own alternative")
            << "enter|f2" << QStringList { "Enter", "Return", "F2" };
        QTest::newRow("a chord ending in enter")
            << "ctrl+k,ctrl+enter" << QStringList { "Ctrl+K, Ctrl+Enter", "Ctrl+K, Ctrl+Return" };
        // The twin swaps the key in both strokes at once: two sequences come out, not the four
        // that mixing Enter and Return would give.
        QTest::newRow("enter in every stroke of a chord")
            << "ctrl+enter,enter" << QStringList { "Ctrl+Enter, Enter", "Ctrl+Return, Return" };
    }

    // The leading :: is needed in the call because this slot has the same name and would hide the
    // free function.
    void parseShortcutString()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(texts(::parseShortcutString(text)), expected);
    }

    // Each message quotes the refused alternative, then gives the reason. Usable and blank
    // alternatives add no message, so an empty list means that nothing was refused.
    void shortcutStringRefusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("all usable") << "ctrl+e|f2" << QStringList();
        QTest::newRow("blank alternatives are no refusal") << " |ctrl+s|" << QStringList();
        QTest::newRow("blanks around a chord's comma") << "ctrl+k ,ctrl+b" << QStringList();
        QTest::newRow("modifiers alone")
            << "ctrl+shift|f3"
            << QStringList { "\"ctrl+shift\": a stroke of modifiers alone cannot be pressed" };
        QTest::newRow("a chord ending in modifiers")
            << "ctrl+k,shift"
            << QStringList { "\"ctrl+k,shift\": a stroke of modifiers alone cannot be pressed" };
        QTest::newRow("five strokes")
            << "a,b,c,d,e"
            << QStringList { "\"a,b,c,d,e\": a key sequence holds at most 4 strokes" };
        QTest::newRow("an empty stroke")
            << "ctrl+k," << QStringList { "\"ctrl+k,\": one of its strokes is empty" };
        // The quoted text is trimmed and in lower case: " Bogus " is reported as "bogus".
        QTest::newRow("no key, folded and trimmed, in order")
            << " Bogus |ctrl+"
            << QStringList { "\"bogus\": it names no key", "\"ctrl+\": it names no key" };
    }

    void shortcutStringRefusals()
    {
        QFETCH(QString, text);
        // QTEST fetches the "expected" column itself, so that column needs no QFETCH.
        QTEST(::shortcutStringRefusals(text), "expected");
    }

    // The order of choice is the command's shortcut, then its default, then the keys the action
    // already has. Text that yields no usable key counts as empty at both of the first two steps.
    void commandShortcuts_data()
    {
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("defaultShortcut");
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("its own shortcut") << "ctrl+s"
                                          << "ctrl+n" << true << QStringList { "Ctrl+S" };
        QTest::newRow("empty takes the default") << ""
                                                 << "ctrl+n" << true << QStringList { "Ctrl+N" };
        QTest::newRow("unusable takes the default")
            << "bogus"
            << "ctrl+n" << false << QStringList { "Ctrl+N" };
        QTest::newRow("both empty keep the action's own") << ""
                                                          << "" << true << QStringList { "Ctrl+J" };
        QTest::newRow("a blank default keeps the action's own")
            << ""
            << "   " << true << QStringList { "Ctrl+J" };
        QTest::newRow("an unusable default keeps the action's own")
            << ""
            << "bogus" << true << QStringList { "Ctrl+J" };
        QTest::newRow("both empty without an action") << ""
                                                      << "" << false << QStringList();
    }

    void commandShortcuts()
    {
        QFETCH(QString, shortcut);
        QFETCH(QString, defaultShortcut);
        QFETCH(bool, withAction);
        QFETCH(QStringList, expected);

        Command c;
        c.shortcut = shortcut;
        c.defaultShortcut = defaultShortcut;
        QAction action;
        // No row's text contains Ctrl+J, so finding it in the result proves that it came from the
        // action.
        action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
        QCOMPARE(texts(::commandShortcuts(c, withAction ? &action : nullptr)), expected);
    }

    // Nothing is compared: the test passes when the call returns, which fixes that a null action
    // is accepted.
    void applyCommandToNoAction()
    {
        Command c;
        c.menuText = QStringLiteral("&Run");
        ::applyCommandToAction(nullptr, c);
    }

    void applyCommandToAction_data()
    {
        QTest::addColumn<QString>("actionText");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<QStringList>("expectedKeys");

        QTest::newRow("an empty text takes the menu text") << ""
                                                           << "f9"
                                                           << "&Run Script" << QStringList { "F9" };
        QTest::newRow("a text of blanks takes the menu text")
            << "   "
            << "ctrl+enter"
            << "&Run Script" << QStringList { "Ctrl+Enter", "Ctrl+Return" };
        // The menu text only fills a gap: an action that already has visible text keeps it, though
        // its keys are still replaced.
        QTest::newRow("its own text stays") << "Run"
                                            << "f9"
                                            << "Run" << QStringList { "F9" };
        QTest::newRow("no shortcut keeps the action's own") << "Run"
                                                            << ""
                                                            << "Run" << QStringList { "Ctrl+J" };
    }

    void applyCommandToAction()
    {
        QFETCH(QString, actionText);
        QFETCH(QString, shortcut);
        QFETCH(QString, expectedText);
        QFETCH(QStringList, expectedKeys);

        Command c;
        c.menuText = QStringLiteral("&Run Script");
        c.shortcut = shortcut;
        QAction action(actionText);
        action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
        ::applyCommandToAction(&action, c);
        QCOMPARE(action.text(), expectedText);
        // Reads the full list, since action.shortcut() would return just the first key and miss
        // the Return twin of "ctrl+enter".
        QCOMPARE(texts(action.shortcuts()), expectedKeys);
        // A new QAction starts with Qt::WindowShortcut, so this value shows that the call has set
        // the context.
        QCOMPARE(action.shortcutContext(), Qt::WidgetShortcut);
        QCOMPARE(c.menuText, QStringLiteral("&Run Script"));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below the
// declaration.
QTEST_MAIN(TestCommandsShortcutStrings)
#include "tst_commands_shortcutstrings.moc"
