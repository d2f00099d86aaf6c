/*
 * Loads a tab-separated fixture into one map per row and compares the built CommandTable with it
 * cell by cell, after turning the built values into the fixture's text form. Qt Test runs
 * initTestCase first and skips the other slots if it fails, so they can rely on the rows they
 * share. The totals, category and id-rule tests look only at the fixture, while constantFields
 * looks only at the built table. Adding a command therefore means adjusting several counts and
 * position ranges here as well as the fixture.
 */
#include "commands/commandtable.h"
#include "support/fixtures.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QtTest>

#include <algorithm>

// The built table against the rows as their tables state them (the fixture, written out in
// full), the fixture's own totals, and the rule that makes a stable id from a name.
class TestCommandsDefinitions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rowsHoldTheFixturesValues();
    void constantFields();
    void fixtureTotals();
    void categoriesInOrderOfFirstAppearance();
    void stableIdRule();

private:
    // One row per fixture line, cells by column name.
    QList<QMap<QString, QString>> rows;
};

namespace {

// The cells that are decided differently from the fixture, each as (stable id, column) →
// (fixture, built). Any other difference is a slip.
struct Deviation
{
    const char *stableId;
    const char *column;
    const char *fixture;
    const char *built;
};
// Each entry adds one bit to a mask: 0x20000 | 0x200 = 0x20200, and 0x20 | 0x4 = 0x24. All four
// texts must match before a difference is excused, so a cell that changes to some third value is
// still a slip.
constexpr Deviation deviations[] = {
    // With the find bar open on a writable table alt+Enter would reach two enabled commands,
    // and Qt fires neither: the key is the only road to "Find All Matches".
    { "InsertCellsMoveRestOfRowRightCommand", "excluded", "0x20000", "0x20200" },
    // Rewrites cells, so it needs a table ready for table commands, as its neighbour does.
    { "TransposeSelectedCellsCommand", "required", "0x20", "0x24" },
};

// Cuts the name at everything but ASCII letters and digits, raises the first letter of each piece
// and joins them between a scope prefix and "Command". "New SQL Query" in main_window gives
// "NewSqlQueryCommand"; "Undo" in abstract_text_editor_widget gives
// "AbstractTextEditorWidgetUndoCommand".
QString stableIdByRule(const QString &name, const QString &scope)
{
    QString text = name;
    // Has to happen before the split, where the parentheses would cut off a lone s and raise it:
    // "Row(s)" would end as "RowS" instead of "Rows". The apostrophe goes for the same reason.
    text.replace(QStringLiteral("(s)"), QStringLiteral("s"));
    text.remove(QLatin1Char('\''));
    QString id;
    const QStringList words
        = text.split(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        // Only a word made wholly of capitals is lowered after its first letter, so "HTML" becomes
        // "Html" while a mixed word keeps its inner capitals. Digits are not upper case, so "10"
        // takes the other branch and stays as it is.
        const bool capitals = word.size() >= 2
            && std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.isUpper(); });
        id += capitals ? word.left(1) + word.mid(1).toLower()
                       : word.left(1).toUpper() + word.mid(1);
    }
    static const QMap<QString, QString> prefixes = {
        { QStringLiteral("abstract_text_editor_widget"),
          QStringLiteral("AbstractTextEditorWidget") },
        { QStringLiteral("sql_filter_editor_widget"), QStringLiteral("SqlFilterEditorWidget") },
        { QStringLiteral("sql_query_editor_widget"), QStringLiteral("SqlQueryEditorWidget") },
    };
    // A scope missing from the map yields an empty prefix, which is how main_window ids get none.
    return prefixes.value(scope) + id + QStringLiteral("Command");
}

} // namespace

void TestCommandsDefinitions::initTestCase()
{
    QFile file(fixturePath("/commands/builtin-commands.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Drops the empty piece after the final line break. The split into cells below keeps empty
    // parts, since an empty shortcut or setting must still hold its column.
    const QStringList lines
        = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList header = lines.front().split(QLatin1Char('\t'));
    // The built map in rowsHoldTheFixturesValues has the same thirteen keys; a new column needs an
    // entry there, or its non-empty cells are reported as slips.
    QCOMPARE(header.size(), 13);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        QCOMPARE(cells.size(), header.size());
        QMap<QString, QString> row;
        for (qsizetype c = 0; c < cells.size(); ++c)
            row.insert(header[c], cells[c]);
        rows.append(row);
    }
    QCOMPARE(rows.size(), 442);
}

// Goes through the rows in declaration order and finds each command through declarationIndex
// instead of assuming that table.commands is stored that way. Differences are gathered in slips,
// so one run lists them all.
void TestCommandsDefinitions::rowsHoldTheFixturesValues()
{
    const CommandTable table;
    QCOMPARE(table.declarationIndex.size(), std::size_t(rows.size()));
    QStringList sortedIds;
    for (const auto &row : std::as_const(rows))
        sortedIds << row.value(QStringLiteral("stable id"));
    std::sort(sortedIds.begin(), sortedIds.end());

    QSet<QString> seenDeviations;
    QStringList slips;
    for (qsizetype p = 0; p < rows.size(); ++p) {
        const auto &want = rows[p];
        QCOMPARE(want.value(QStringLiteral("position")).toInt(), int(p));
        const Command &c = table.commands[std::size_t(table.declarationIndex[std::size_t(p)])];
        // Both sides are compared as text. contextMaskText is told which of the two masks it gets,
        // as the fixture writes "always" among the required cells and "0" among the excluded ones.
        const QMap<QString, QString> built = {
            { QStringLiteral("position"), QString::number(p) },
            { QStringLiteral("name"), c.name },
            { QStringLiteral("menu text"), c.menuText },
            { QStringLiteral("category"), c.category },
            { QStringLiteral("kind"), QString::number(c.kind) },
            { QStringLiteral("in launcher"), c.inLauncher ? QStringLiteral("yes") : "no" },
            { QStringLiteral("required"), contextMaskText(c.requiredContext, true) },
            { QStringLiteral("excluded"), contextMaskText(c.excludedContext, false) },
            { QStringLiteral("shortcut"), c.shortcut },
            { QStringLiteral("setting"), settingStableId(c.settingId) },
            { QStringLiteral("scope"), c.scope },
            { QStringLiteral("shortcut context"), c.shortcutContext },
            { QStringLiteral("stable id"), c.stableId },
        };
        for (auto it = want.cbegin(); it != want.cend(); ++it) {
            const QString got = built.value(it.key());
            if (got == it.value())
                continue;
            const auto deviation = std::find_if(
                std::begin(deviations), std::end(deviations), [&](const Deviation &d) {
                    return c.stableId == QLatin1String(d.stableId)
                        && it.key() == QLatin1String(d.column)
                        && it.value() == QLatin1String(d.fixture) && got == QLatin1String(d.built);
                });
            if (deviation == std::end(deviations))
                slips << QStringLiteral("%1 %2: \"%3\" built as \"%4\"")
                             .arg(c.stableId, it.key(), it.value(), got);
            else
                seenDeviations.insert(c.stableId);
        }
        // Ids are places in the sorted list counted from 1, so the 442 rows get 1 to 442. A
        // command added in the middle of the alphabet moves the ids of those after it.
        QCOMPARE(c.id, int(sortedIds.indexOf(c.stableId)) + 1);
    }
    QVERIFY2(slips.isEmpty(), qPrintable(slips.join(QLatin1Char('\n'))));
    // Fails when a listed deviation no longer occurs, so outdated entries cannot linger. The set
    // holds stable ids, not cells: two deviations in one command would count once against two
    // array entries.
    QCOMPARE(seenDeviations.size(), qsizetype(std::size(deviations)));
}

// Source, action, translations and the user-shortcut flag have no fixture column, so the row test
// cannot notice a change in them.
void TestCommandsDefinitions::constantFields()
{
    const CommandTable table;
    for (const Command &c : table.commands) {
        QCOMPARE(c.source, QStringLiteral("core"));
        QVERIFY(!c.external);
        QVERIFY(!c.action);
        QVERIFY(c.translatedName.isEmpty());
        QVERIFY(c.translatedCategory.isEmpty());
        QVERIFY(!c.userShortcutSet);
        QCOMPARE(c.defaultShortcut, c.shortcut);
        // Works in both directions: kind 0 must come without a setting, and another kind must have
        // one.
        QCOMPARE(c.kind == 0, c.settingId == NO_SETTING);
    }
}

void TestCommandsDefinitions::fixtureTotals()
{
    // The totals the tables themselves state; an extraction slip changes one of them.
    const auto count = [this](const QString &column) {
        // Ends with one entry per distinct cell text. Comparing whole maps then fails on an
        // unlisted value too, not just on a wrong count.
        QMap<QString, int> counts;
        for (const auto &row : std::as_const(rows))
            ++counts[row.value(column)];
        return counts;
    };
    // 404 + 34 + 2 + 2 = 442, the whole fixture; the kind, required and excluded counts below add
    // up to the same.
    QCOMPARE(count(QStringLiteral("scope")),
             (QMap<QString, int> { { "main_window", 404 },
                                   { "abstract_text_editor_widget", 34 },
                                   { "sql_filter_editor_widget", 2 },
                                   { "sql_query_editor_widget", 2 } }));
    QCOMPARE(count(QStringLiteral("kind")),
             (QMap<QString, int> { { "0", 358 }, { "1", 59 }, { "2", 25 } }));
    QCOMPARE(count(QStringLiteral("required")),
             (QMap<QString, int> { { "always", 56 },
                                   { "0x4", 169 },
                                   { "0x1", 149 },
                                   { "0x80000", 40 },
                                   { "0x80", 13 },
                                   { "0x24", 5 },
                                   { "0x4004", 4 },
                                   { "0x10000", 1 },
                                   { "0x2", 1 },
                                   { "0x8", 1 },
                                   { "0x20", 1 },
                                   { "0x204", 1 },
                                   { "0xa04", 1 } }));
    QCOMPARE(count(QStringLiteral("excluded")),
             (QMap<QString, int> {
                 { "0", 284 }, { "0x20000", 105 }, { "0x80000", 28 }, { "0x8", 25 } }));
    QCOMPARE(count(QStringLiteral("in launcher")).value(QStringLiteral("no")), 14);

    int shortcuts = 0, mainShortcuts = 0, editorShortcuts = 0, sqlShortcuts = 0, pairs = 0,
        chords = 0, mnemonics = 0;
    QSet<QString> settings;
    for (const auto &row : std::as_const(rows)) {
        const QString shortcut = row.value(QStringLiteral("shortcut"));
        const QString scope = row.value(QStringLiteral("scope"));
        const QString menu = row.value(QStringLiteral("menu text"));
        if (!shortcut.isEmpty()) {
            ++shortcuts;
            mainShortcuts += scope == QLatin1String("main_window");
            editorShortcuts += scope == QLatin1String("abstract_text_editor_widget");
            sqlShortcuts += scope.startsWith(QLatin1String("sql_"));
        }
        pairs += shortcut.count(QLatin1Char('|')) == 1;
        // A comma separates the strokes of a chord, and each chord must begin with ctrl+k. A
        // shortcut written with a literal comma key would be taken for a chord here and fail.
        if (shortcut.contains(QLatin1Char(','))) {
            ++chords;
            QVERIFY2(shortcut.startsWith(QLatin1String("ctrl+k,")), qPrintable(shortcut));
        }
        // With at most one mark per text, count() can feed the mnemonics total and remove() must
        // give back the plain name. A literal ampersand written as "&&" would fail here.
        QVERIFY(menu.count(QLatin1Char('&')) <= 1);
        mnemonics += menu.count(QLatin1Char('&'));
        QCOMPARE(QString(menu).remove(QLatin1Char('&')), row.value(QStringLiteral("name")));
        if (!row.value(QStringLiteral("setting")).isEmpty())
            settings.insert(row.value(QStringLiteral("setting")));
    }
    QCOMPARE(shortcuts, 180);
    QCOMPARE(mainShortcuts, 144);
    QCOMPARE(editorShortcuts, 32);
    QCOMPARE(sqlShortcuts, 4);
    QCOMPARE(pairs, 9);
    QCOMPARE(chords, 29);
    QCOMPARE(mnemonics, 76);
    QCOMPARE(settings.size(), 84);

    // The blocks: plain main-window rows, rows in no menu, setting rows, editor rows.
    for (qsizetype p = 0; p < rows.size(); ++p) {
        const auto &row = rows[p];
        const bool editor = row.value(QStringLiteral("scope")) != QLatin1String("main_window");
        const bool setting = !row.value(QStringLiteral("setting")).isEmpty();
        const bool noMenu = row.value(QStringLiteral("category")) == QLatin1String("-");
        QCOMPARE(editor, p >= 404);
        // Positions 320 to 403 are 84 rows, and the settings set above also holds 84, so no two
        // rows share a setting.
        QCOMPARE(setting, p >= 320 && p < 404);
        // These twelve rows must have category "-". The category test counts 15 such rows, so
        // three more stand at 320 or later, where this loop does not look at the category.
        if (p >= 308 && p < 320)
            QVERIFY(noMenu);
        else if (p < 308)
            QVERIFY(!noMenu);
    }
}

void TestCommandsDefinitions::categoriesInOrderOfFirstAppearance()
{
    QStringList order;
    QMap<QString, int> counts;
    for (const auto &row : std::as_const(rows)) {
        const QString category = row.value(QStringLiteral("category"));
        if (!order.contains(category))
            order << category;
        ++counts[category];
    }
    // The counts add up to 442, so a command moved between two categories changes both. A category
    // takes its place from its first row; rows that return to it later only raise its count.
    const QList<std::pair<const char *, int>> expected = {
        { "File", 32 },
        { "File/Reload", 5 },
        { "File/Save Options", 11 },
        { "File/File Location Information", 3 },
        { "Edit", 16 },
        { "Data/Move", 11 },
        { "Data/Insert", 8 },
        { "Data/Delete", 16 },
        { "Data/Duplicate", 9 },
        { "Data/Sort", 9 },
        { "Data/Filter", 16 },
        { "Data/Hide/Show", 12 },
        { "Data/Transpose", 2 },
        { "Data/Case", 8 },
        { "Data/Numbers", 7 },
        { "Data/Date and Time", 3 },
        { "Data/Multi-cell", 4 },
        { "Data/String Manipulation", 9 },
        { "Data", 9 },
        { "Selection", 35 },
        { "Find", 9 },
        { "View", 19 },
        { "View/Grid Size", 10 },
        { "View/Headers", 13 },
        { "View/Panes", 30 },
        { "Tools", 18 },
        { "Go To", 27 },
        { "Preferences", 7 },
        { "Contact Us", 4 },
        { "Help", 6 },
        { "-", 15 },
        { "View/Table Size", 4 },
        { "View/Grid Appearance", 5 },
        { "View/Row and Column Labels", 5 },
        { "View/Theme", 3 },
        { "View/Font", 4 },
        { "Text Editor", 34 },
        { "SQL Filter Editor", 2 },
        { "SQL Query Editor", 2 },
    };
    QCOMPARE(order.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(order[i], QString::fromLatin1(expected[i].first));
        QCOMPARE(counts.value(order[i]), expected[i].second);
    }
}

// Compares the ids that break the rule with a fixed set, so it fails both when a new command
// strays from the rule and when a listed exception starts to follow it.
void TestCommandsDefinitions::stableIdRule()
{
    const QSet<QString> exceptions
        = { "ImportCommand",        "ClearCellContentsNavigateCommand",
            "FindPromptCommand",    "FindPrevMatchCommand",
            "ReplacePromptCommand", "AbstractTextEditorWidgetOpenFileInExternalTextEditorCommand" };
    QSet<QString> off;
    for (const auto &row : std::as_const(rows)) {
        const QString stableId = row.value(QStringLiteral("stable id"));
        if (stableIdByRule(row.value(QStringLiteral("name")), row.value(QStringLiteral("scope")))
            != stableId)
            off.insert(stableId);
    }
    QCOMPARE(off, exceptions);
}

QTEST_MAIN(TestCommandsDefinitions)
#include "tst_commands_definitions.moc"
