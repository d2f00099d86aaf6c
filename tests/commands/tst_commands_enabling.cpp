/*
 * Checks when a command counts as enabled in a context word, using commands that hold nothing but
 * a required and an excluded mask. The words are built from short step texts through
 * addContextFlags and removeContextFlags rather than by setting bits directly, so the bits those
 * functions add or drop along the way are part of what is tested. The first test pairs masks with
 * words, the second shows that -1 and 0 both mean no requirement, and the third adds text-editor
 * focus to words in which a table command was enabled.
 */
#include "commands/command.h"
#include "core/context.h"

#include <QtTest>

namespace {

// A word built the way a window builds its own: "+0x1 +0x20000 -0x200" adds and removes bits
// in that order through the functions that keep dependent bits consistent.
Context wordFrom(const QString &steps, bool *ok)
{
    Context word = 0;
    *ok = true;
    // The order of the steps counts: "+0x1 +0x80000" leaves the text editor focused, while
    // "+0x80000 +0x1" gives the focus back to the table.
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool parsed = false;
        // Base 0 lets the 0x prefix choose hexadecimal; the first character is left out because it
        // is the sign.
        const Context bits = step.mid(1).toUInt(&parsed, 0);
        if (!parsed || (step[0] != QLatin1Char('+') && step[0] != QLatin1Char('-'))) {
            *ok = false;
            // The word is only partly built at this point, so callers have to check ok before
            // using it.
            return word;
        }
        if (step[0] == QLatin1Char('+'))
            addContextFlags(word, bits);
        else
            removeContextFlags(word, bits);
    }
    return word;
}

Command commandWith(qint32 required, qint32 excluded)
{
    Command c;
    c.requiredContext = required;
    c.excludedContext = excluded;
    return c;
}

} // namespace

class TestCommandsEnabling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isEnabledIn_data()
    {
        QTest::addColumn<qint32>("required");
        QTest::addColumn<qint32>("excluded");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("enabled");

        const qint32 none = -1;
        const qint32 navigation = TABLE_NAVIGATION_CONTEXT;
        const qint32 readOnly = READ_ONLY_CONTEXT;
        const qint32 textFocus = TEXT_EDITOR_FOCUS_CONTEXT;
        // Every bit of a required mask must be present. The rows below take away one condition at
        // a time: the replace field, the closed bar, then a writable table.
        const qint32 replaceAll = REPLACE_MODE_CONTEXT | FIND_BAR_CONTEXT | navigation;

        QTest::newRow("no requirement in the empty word") << none << 0 << "" << true;
        QTest::newRow("new file in the empty word") << none << textFocus << "" << true;
        QTest::newRow("new file while a text editor has the focus")
            << none << textFocus << "+0x1 +0x80000" << false;
        QTest::newRow("new file once the focus is back in the table")
            << none << textFocus << "+0x80000 +0x1" << true;
        QTest::newRow("required 0 still loses to an excluded bit")
            << 0 << readOnly << "+0x1 +0x20000" << false;

        // The step adds only 0x1 although the command requires the navigation bit, so that bit has
        // to come along with it. Starting an edit with 0x8 takes it away, and -0x8 brings it back.
        QTest::newRow("cut cells in a ready table") << navigation << readOnly << "+0x1" << true;
        QTest::newRow("cut cells in a read-only table")
            << navigation << readOnly << "+0x1 +0x20000" << false;
        QTest::newRow("cut cells while a cell is edited")
            << navigation << readOnly << "+0x1 +0x8" << false;
        QTest::newRow("cut cells once the edit ends")
            << navigation << readOnly << "+0x1 +0x8 -0x8" << true;

        QTest::newRow("replace all with the find field only")
            << replaceAll << readOnly << "+0x1 +0x400" << false;
        QTest::newRow("replace all with the replace field")
            << replaceAll << readOnly << "+0x1 +0x400 +0x800" << true;
        QTest::newRow("replace all after the bar closes")
            << replaceAll << readOnly << "+0x1 +0x400 +0x800 -0x200" << false;
        QTest::newRow("replace all in a read-only table")
            << replaceAll << readOnly << "+0x1 +0x800 +0x20000" << false;

        QTest::newRow("editor command with the table focused") << textFocus << 0 << "+0x1" << false;
        QTest::newRow("editor command with a text editor focused")
            << textFocus << 0 << "+0x1 +0x80000" << true;

        // The masks are signed, but every bit counts, the highest one included; only -1 is
        // the absence of a requirement.
        QTest::newRow("the highest bit required and present")
            << qint32(0x80000000) << 0 << "+0x80000000 +0x1" << true;
        QTest::newRow("the highest bit required and absent")
            << qint32(0x80000000) << 0 << "+0x1" << false;
        // As a signed number -2 is negative like -1, yet it is a real mask with all bits but the
        // lowest. A test for "below zero" in place of "equal to -1" would wrongly enable this row.
        QTest::newRow("all bits but the lowest required")
            << qint32(-2) << 0 << "+0x1 +0x80000" << false;
        QTest::newRow("the highest bit excluded")
            << none << qint32(0x80000000) << "+0x80000000" << false;
    }

    void isEnabledIn()
    {
        QFETCH(qint32, required);
        QFETCH(qint32, excluded);
        QFETCH(QString, steps);
        QFETCH(bool, enabled);

        bool ok = false;
        const Context word = wordFrom(steps, &ok);
        QVERIFY2(ok, qPrintable(steps));
        QCOMPARE(commandWith(required, excluded).isEnabledIn(word), enabled);
    }

    void noRequirementAcceptsEveryWord_data()
    {
        QTest::addColumn<qint32>("required");
        QTest::newRow("-1") << qint32(-1);
        QTest::newRow("0") << qint32(0);
    }

    void noRequirementAcceptsEveryWord()
    {
        QFETCH(qint32, required);
        const Command c = commandWith(required, 0);
        // Nothing is excluded here, so even the word with all bits set must be accepted.
        for (const Context word :
             { Context(0), TABLE_ACTIVE_CONTEXT, Context(0x5), TEXT_EDITOR_FOCUS_CONTEXT,
               Context(0x3c0ed), Context(0x80000000), ~Context(0) })
            QVERIFY2(c.isEnabledIn(word), qPrintable(QString::number(word, 16)));
    }

    void textEditorFocusDisablesTableCommands_data()
    {
        // Each row has to yield a word with an active table, though not all of them add that bit
        // by name; the check before the focus change makes sure of it.
        QTest::addColumn<QString>("steps");
        QTest::newRow("a ready table") << "+0x1";
        QTest::newRow("a cell being edited") << "+0x1 +0x8";
        QTest::newRow("the find bar open") << "+0x1 +0x400";
        QTest::newRow("a selection in a file on disk") << "+0x80 +0x20";
        QTest::newRow("filters in a read-only table") << "+0x4000 +0x20000";
        QTest::newRow("a folder open") << "+0x2";
    }

    void textEditorFocusDisablesTableCommands()
    {
        QFETCH(QString, steps);
        bool ok = false;
        Context word = wordFrom(steps, &ok);
        QVERIFY2(ok, qPrintable(steps));
        const Command needsTable = commandWith(TABLE_ACTIVE_CONTEXT, 0);
        QVERIFY(needsTable.isEnabledIn(word));

        // Changes word in place, so the same command is asked before and after. Focus in a text
        // editor must clear both the active and the navigation bit.
        addContextFlags(word, TEXT_EDITOR_FOCUS_CONTEXT);
        QVERIFY(!needsTable.isEnabledIn(word));
        QVERIFY(!commandWith(TABLE_NAVIGATION_CONTEXT, 0).isEnabledIn(word));
    }
};

QTEST_MAIN(TestCommandsEnabling)
#include "tst_commands_enabling.moc"
