#include "commands/commandtable.h"
#include "commands/shortcutparsing.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <vector>

// Commands that share a key must never be enabled together in a context word the window can
// hold, or Qt fires neither of them.
class TestCommandsMasks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sharedKeysNeverClash_data();
    void sharedKeysNeverClash();
    void keysSharedWithEditorsYieldToTheEditor();

private:
    // Every word over the named bits that the context rules allow.
    std::vector<Context> words;
};

namespace {

constexpr Context namedBits[]
    = { 0x1,   0x2,   0x4,    0x8,    0x10,    0x20,    0x80,    0x100,   0x200,
        0x400, 0x800, 0x4000, 0x8000, 0x10000, 0x20000, 0x80000, 0x200000 };

bool consistent(Context w)
{
    const auto has = [w](Context bit) { return (w & bit) != 0; };
    if (has(0x80000) && (has(0x1) || has(0x4)))
        return false;
    if (has(0x4) && (!has(0x1) || has(0x8)))
        return false;
    if ((has(0x400) || has(0x800)) && !has(0x200))
        return false;
    if ((has(0x4000) || has(0x8000)) && !has(0x10000))
        return false;
    return true;
}

qint32 maskOf(const QString &text)
{
    return text == QLatin1String("always") ? -1 : qint32(text.toUInt(nullptr, 16));
}

// The rows as the fixture states them, with their masks as written there.
std::vector<Command> fixtureCommands()
{
    QFile file(QStringLiteral(ZBRX_FIXTURES_DIR "/commands/builtin-commands.tsv"));
    std::vector<Command> out;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QStringList lines
        = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeFirst();
    for (const QString &line : std::as_const(lines)) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        Command c;
        c.name = cells[1];
        c.requiredContext = maskOf(cells[6]);
        c.excludedContext = maskOf(cells[7]);
        c.shortcut = cells[8];
        c.scope = cells[10];
        c.stableId = cells[12];
        out.push_back(c);
    }
    return out;
}

// Rows by each key sequence their shortcuts bind.
QMap<QString, std::vector<const Command *>> byKey(const std::vector<Command> &commands,
                                                  bool mainWindowOnly)
{
    QMap<QString, std::vector<const Command *>> groups;
    for (const Command &c : commands) {
        if (mainWindowOnly && c.scope != QLatin1String("main_window"))
            continue;
        for (const QKeySequence &key : parseShortcutString(c.shortcut))
            groups[key.toString()].push_back(&c);
    }
    return groups;
}

} // namespace

void TestCommandsMasks::initTestCase()
{
    const int count = int(std::size(namedBits));
    for (int bits = 0; bits < (1 << count); ++bits) {
        Context w = 0;
        for (int i = 0; i < count; ++i) {
            if (bits & (1 << i))
                w |= namedBits[i];
        }
        if (consistent(w))
            words.push_back(w);
    }
    QVERIFY(!words.empty());
}

void TestCommandsMasks::sharedKeysNeverClash_data()
{
    QTest::addColumn<std::vector<Command>>("commands");
    QTest::addColumn<QStringList>("clashes");
    const CommandTable table;
    QTest::newRow("built table") << table.commands << QStringList();
    // The masks as written: alt+Enter is also the return twin of "Find All Matches".
    QTest::newRow("masks as written")
        << fixtureCommands()
        << QStringList { "InsertCellsMoveRestOfRowRightCommand+FindAllMatchesCommand" };
}

void TestCommandsMasks::sharedKeysNeverClash()
{
    QFETCH(std::vector<Command>, commands);
    QFETCH(QStringList, clashes);
    QCOMPARE(commands.size(), std::size_t(442));
    QSet<QString> found;
    const auto groups = byKey(commands, true);
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        const auto &group = it.value();
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (std::size_t j = i + 1; j < group.size(); ++j) {
                for (Context w : words) {
                    if (group[i]->isEnabledIn(w) && group[j]->isEnabledIn(w)) {
                        QStringList pair { group[i]->stableId, group[j]->stableId };
                        pair.sort();
                        std::reverse(pair.begin(), pair.end());
                        found.insert(pair.join(QLatin1Char('+')));
                        break;
                    }
                }
            }
        }
    }
    QCOMPARE(found, QSet<QString>(clashes.cbegin(), clashes.cend()));
}

void TestCommandsMasks::keysSharedWithEditorsYieldToTheEditor()
{
    const CommandTable table;
    const auto groups = byKey(table.commands, false);
    QSet<const Command *> editorRows;
    QStringList enabled;
    for (const auto &group : groups) {
        bool editor = false;
        for (const Command *c : group)
            editor = editor || c->scope != QLatin1String("main_window");
        if (!editor)
            continue;
        for (const Command *c : group) {
            if (c->scope != QLatin1String("main_window")) {
                editorRows.insert(c);
                continue;
            }
            for (Context w : words) {
                if ((w & TEXT_EDITOR_FOCUS_CONTEXT) && c->isEnabledIn(w)) {
                    enabled << c->stableId;
                    break;
                }
            }
        }
    }
    // Only the editors' own rows are left out of the sharing: the rest belong to no main row.
    int sharing = 0;
    for (const Command *c : std::as_const(editorRows)) {
        for (const QKeySequence &key : parseShortcutString(c->shortcut)) {
            const auto &group = groups.value(key.toString());
            if (std::any_of(group.cbegin(), group.cend(), [](const Command *other) {
                    return other->scope == QLatin1String("main_window");
                })) {
                ++sharing;
                break;
            }
        }
    }
    QCOMPARE(sharing, 31);
    QVERIFY2(enabled.isEmpty(), qPrintable(enabled.join(u", ")));
}

QTEST_MAIN(TestCommandsMasks)
#include "tst_commands_masks.moc"
