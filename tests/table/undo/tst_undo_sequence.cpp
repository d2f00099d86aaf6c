#include "support/sanitizedsizes.h"
#include "undo_sequence.h"

#include <QTemporaryDir>
#include <QtTest>

#include <random>

Q_DECLARE_METATYPE(QList<quint32>)

namespace {

// Choices read from a script in turn, each taken below its bound; past the script, zeros.
UndoSequence::Choose scripted(const QList<quint32> &script)
{
    auto next = std::make_shared<int>(0);
    return [script, next](quint32 bound) -> quint32 {
        const quint32 value = *next < script.size() ? script[(*next)++] : 0;
        return value % bound;
    };
}

UndoSequence::Choose seeded(quint32 seed)
{
    auto random = std::make_shared<std::mt19937>(seed);
    return [random](quint32 bound) { return quint32((*random)() % bound); };
}

QString report(quint32 seed, const UndoSequence::Outcome &outcome)
{
    QString text = QStringLiteral("seed %1: %2\n").arg(seed).arg(outcome.failure);
    for (int i = 0; i < outcome.steps.size(); ++i)
        text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(outcome.steps[i]);
    return text;
}

} // namespace

class TestUndoSequence : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knownSequencesUndoToTheLoadedTable_data();
    void knownSequencesUndoToTheLoadedTable();
    void randomSequencesUndoToTheLoadedTable_data();
    void randomSequencesUndoToTheLoadedTable();
};

void TestUndoSequence::knownSequencesUndoToTheLoadedTable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("saveAt");
    QTest::addColumn<QList<quint32>>("script");
    QTest::addColumn<int>("steps");
    // The kinds the script chooses among; none for every kind.
    QTest::addColumn<QList<int>>("kinds");
    // Row 3 leaves in link mode; after the transposition data column 0 leaves as a copy; the
    // row's own cell of that column has to come back with it.
    const QList<quint32> rowTransposeRow { 3, 3, 3, 12, 3, 0, 0 };
    QTest::newRow("row removed, transposed, column removed, edit")
        << int(EDIT) << -1 << rowTransposeRow << 3 << QList<int>();
    QTest::newRow("row removed, transposed, column removed, stream edit")
        << int(STREAM_EDIT) << -1 << rowTransposeRow << 3 << QList<int>();
    // A hidden row removed comes back shown by the document; its undo must hide it again, or
    // the rows inserted after it are undone one line too far down.
    const QList<quint32> hiddenRowRemoved { 17, 3, 1, 28, 0, 0, 3, 3, 3 };
    QTest::newRow("hidden row removed after an insertion, edit")
        << int(EDIT) << -1 << hiddenRowRemoved << 3 << QList<int>();
    QTest::newRow("hidden row removed after an insertion, stream edit")
        << int(STREAM_EDIT) << -1 << hiddenRowRemoved << 3 << QList<int>();
    // Column 5 leaves, then, transposed, data row 0: on the second undo of all, row 0 must come
    // back as the line that column 5's record writes its cell into.
    const QList<quint32> columnTransposeColumn { 4, 5, 5, 12, 4, 0, 0 };
    QTest::newRow("column removed, transposed, column removed, edit")
        << int(EDIT) << -1 << columnTransposeColumn << 3 << QList<int>();
    QTest::newRow("column removed, transposed, column removed, stream edit")
        << int(STREAM_EDIT) << -1 << columnTransposeColumn << 3 << QList<int>();
    // The last data row hidden, the shown row after the data moved: there is no line to move,
    // and the undo must not move a data row past the hidden one instead.
    QTest::newRow("empty row past the shown rows moved, edit")
        << int(EDIT) << -1 << QList<quint32> { 17, 29, 7, 29, 10 } << 2 << QList<int>();
    QTest::newRow("empty row past the shown rows moved, stream edit")
        << int(STREAM_EDIT) << -1 << QList<quint32> { 17, 29, 7, 29, 10 } << 2 << QList<int>();
    // Rows inserted in front of a hidden row: the model's own list of hidden rows must move with
    // the document's, or hiding another row and undoing it hides an inserted row instead and
    // the insertion's undo removes a data row.
    QTest::newRow("rows inserted before a hidden row, then another hidden, edit")
        << int(EDIT) << -1 << QList<quint32> { 17, 15, 1, 13, 1, 0, 9, 31, 0, 17, 18 } << 4
        << QList<int>();
    // Every row filtered out, an edit shows three new rows, a sort: the sort keeps those rows
    // shown, so that the edit's undo finds them.
    QTest::newRow("rows added under a filter, then sorted, edit")
        << int(EDIT) << -1 << QList<quint32> { 18, 1, 5, 0, 2, 2, 4, 11, 3, 1 } << 3
        << QList<int>();
    // Two data columns leave as copies while transposed; the line that held "g0" still holds
    // cells then and is no trailing empty one.
    const QList<quint32> columnsThenTrailing { 12, 3, 0, 0, 3, 0, 0, 16 };
    QTest::newRow("columns removed transposed, then trailing empties, stream edit")
        << int(STREAM_EDIT) << -1 << columnsThenTrailing << 4 << QList<int>();
    QTest::newRow("columns removed transposed, then trailing empties, edit")
        << int(EDIT) << -1 << columnsThenTrailing << 4 << QList<int>();
    // An empty text two rows below the data, then the line it made goes: the empty text must
    // grow the table the same on its redo as on its first run (it grows it on neither).
    QTest::newRow("empty text below the data, row removed, edit")
        << int(EDIT) << -1 << QList<quint32> { 0, 31, 0, 0, 3, 30, 30 } << 2 << QList<int>();
    QTest::newRow("empty text beside the data, col removed, stream edit")
        << int(STREAM_EDIT) << -1 << QList<quint32> { 0, 0, 7, 0, 4, 6, 6 } << 2 << QList<int>();
    // With the filter fewer rows show than the data holds: row 22 and its copy lie past the
    // data, and the copy must not grow the storage by lines the table never counts.
    QTest::newRow("row past the filtered rows duplicated, stream edit")
        << int(STREAM_EDIT) << -1 << QList<quint32> { 18, 1, 2, 9, 22, 0 } << 2 << QList<int>();
    QTest::newRow("row past the filtered rows duplicated, edit")
        << int(EDIT) << -1 << QList<quint32> { 18, 1, 2, 9, 22, 0 } << 2 << QList<int>();
    // Row 0 is filtered out; the copy of the first shown row goes before it, into a row that
    // stays empty until the copy fills it and must not be hidden before.
    QTest::newRow("first filtered row duplicated before itself, stream edit")
        << int(STREAM_EDIT) << -1 << QList<quint32> { 18, 1, 2, 9, 0, 1 } << 2 << QList<int>();
    QTest::newRow("first filtered row duplicated before itself, edit")
        << int(EDIT) << -1 << QList<quint32> { 18, 1, 2, 9, 0, 1 } << 2 << QList<int>();
    // The filter hides every row; the edit of shown row 5 adds six shown rows. Undoing the
    // clearing of the filters must show those rows again, not filter them anew, or the edit's
    // undo cannot take them back.
    QTest::newRow("rows added under a filter, filters cleared, edit")
        << int(EDIT) << -1 << QList<quint32> { 18, 1, 2, 0, 5, 0, 6, 18, 0 } << 3 << QList<int>();
    QTest::newRow("rows added under a filter, filters cleared, stream edit")
        << int(STREAM_EDIT) << -1 << QList<quint32> { 18, 1, 2, 0, 5, 0, 6, 18, 0 } << 3
        << QList<int>();
    // The filter shows fewer rows than twelve, so shown row 12 lies past them: its copy must
    // land nowhere in the data, as its undo removes nothing there (the empty row was moved to
    // the end of the shown rows, in front of the filtered-out ones, and stayed after the undo).
    QTest::newRow("row past the shown rows duplicated under a filter, edit")
        << int(EDIT) << -1 << QList<quint32> { 9, 13, 0, 18, 1, 4, 0, 3, 7, 3, 9, 12, 1 } << 4
        << QList<int>();
    // Two columns after column 6 of six: they land at the end, where the undo must look.
    QTest::newRow("columns inserted past the data, edit")
        << int(EDIT) << -1 << QList<quint32> { 2, 6, 1, 0 } << 1 << QList<int>();
    // Transposed, split into new lines, then the last row hidden: the removal of trailing
    // empty lines stops at the hidden one, and its undo must put back no more lines than went.
    const QList<quint32> hiddenLastRow { 12, 0,  1, 5,  2, 8, 14, 10, 1,  4, 1, 0,
                                         11, 14, 0, 14, 0, 2, 8,  0,  17, 7, 16 };
    QTest::newRow("trailing empties up to a hidden row, edit")
        << int(EDIT) << -1 << hiddenLastRow << 8 << QList<int>();
    QTest::newRow("trailing empties up to a hidden row, stream edit")
        << int(STREAM_EDIT) << -1 << hiddenLastRow << 8 << QList<int>();
    // A filter, then the table transposed and saved in Stream Edit: the save writes it
    // transposed, so the rows the filter concealed are the new file's columns.
    QTest::newRow("filtered table saved transposed, stream edit")
        << int(STREAM_EDIT) << 2 << QList<quint32> { 18, 1, 0, 12, 6, 26, 0, 2, 11, 15, 1 } << 5
        << QList<int>();
    QTest::newRow("hidden row saved transposed, transposed back, stream edit")
        << int(STREAM_EDIT) << 4 << QList<quint32> { 17, 3, 13, 7,  5, 2,  0, 12, 9,  5,  1, 1,
                                                     1,  1, 1,  13, 1, 28, 3, 2,  12, 18, 0 }
        << 9 << QList<int>();
    // One cell past both edges adds a row and a column; the column goes, the row is empty then
    // and goes as a trailing one. Its undo must put back the row the column's record writes
    // the cell into, not a new one.
    const QList<quint32> cornerColumnThenTrailing { 0, 30, 6, 1, 4, 6, 6, 16 };
    QTest::newRow("cell past both edges, its column removed, then trailing empties, edit")
        << int(EDIT) << -1 << cornerColumnThenTrailing << 3 << QList<int>();
    QTest::newRow("cell past both edges, its column removed, then trailing empties, stream edit")
        << int(STREAM_EDIT) << -1 << cornerColumnThenTrailing << 3 << QList<int>();
    // The empty column inserted after a copied one goes as a trailing one; the copy's removal
    // then frees its own storage and renumbers the storage above it, so the trailing column
    // must come back as a new one, not by its old number.
    QTest::newRow("trailing column after a copied one, the copy removed, edit")
        << int(EDIT) << -1 << QList<quint32> { 10, 5, 0, 2, 6, 0, 0, 16, 4, 6, 6 } << 4
        << QList<int>();
    // Rows inserted under a column filter stay shown; removing the filter's column filters
    // the rows anew, and its undo must give back the rows shown before, not filter again.
    QTest::newRow("rows added under a filter, filter column removed, edit")
        << int(EDIT) << -1
        << QList<quint32> { 1, 30, 1, 1,  3, 15, 16, 0,  1, 20, 0,  1, 18, 2, 0, 1, 32,
                            0, 0,  0, 10, 3, 1,  1,  28, 1, 1,  11, 0, 0,  4, 2, 0, 1 }
        << 9 << QList<int>();
    // Column 16 lies past the columns the filter leaves on the transposed table: its copy
    // changes nothing and must leave no step, not one that stays to redo and does nothing.
    QTest::newRow("column past the filtered columns of a transposed table duplicated, edit")
        << int(EDIT) << -1 << QList<quint32> { 18, 1, 0, 12, 10, 16, 0 } << 3 << QList<int>();
    using K = UndoSequence::StepKind;
    const QList<int> removalKinds { int(K::EditCell),   int(K::EditRun),
                                    int(K::RemoveCols), int(K::RemoveRows),
                                    int(K::HideRow),    int(K::RemoveFilteredHidden),
                                    int(K::Transpose) };
    // Every row filtered out, an edit adds a shown row, then the filtered-out rows go: the
    // undo must hide the rows the filter hid, not filter anew and hide the added row too.
    const QList<int> filterKinds { int(K::EditCell), int(K::EditRun), int(K::RemoveFilteredHidden),
                                   int(K::Filter) };
    const QList<quint32> rowAddedUnderFilter { 3, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2 };
    QTest::newRow("row added under a filter, filtered rows removed, edit")
        << int(EDIT) << -1 << rowAddedUnderFilter << 4 << filterKinds;
    QTest::newRow("row added under a filter, filtered rows removed, stream edit")
        << int(STREAM_EDIT) << -1 << rowAddedUnderFilter << 4 << filterKinds;
    // Row 0 hidden while the table holds no row, then an edit makes it: the undo of a later
    // removal applies the hidden list again and must not hide the row the edit made.
    QList<int> everyRemovalKind = removalKinds;
    everyRemovalKind.append(int(K::Filter));
    const QList<quint32> hiddenPastTheData { 7, 1, 0, 5, 4, 0, 0, 0, 0, 1, 5 };
    QTest::newRow("row hidden past the data, then made by an edit, edit")
        << int(EDIT) << -1 << hiddenPastTheData << 5 << everyRemovalKind;
    QTest::newRow("row hidden past the data, then made by an edit, stream edit")
        << int(STREAM_EDIT) << -1 << hiddenPastTheData << 5 << everyRemovalKind;
    // The Stream Edit save writes a table without rows or without columns and reads it back:
    // a line its hidden or filtered-out list names past what it read must not be hidden when
    // an edit makes it and a later undo applies the lists again.
    QTest::newRow("hidden column past the data saved, then made by an edit, stream edit")
        << int(STREAM_EDIT) << 10 << QList<quint32> { 0, 0, 0, 0, 4, 0, 4, 0, 7, 1, 0, 6, 5,
                                                      2, 4, 0, 4, 0, 6, 1, 0, 0, 0, 1, 0, 2 }
        << 12 << everyRemovalKind;
    QTest::newRow("filtered-out column past the data saved, then made by an edit, stream edit")
        << int(STREAM_EDIT) << 10 << QList<quint32> { 4, 0, 7, 1, 0, 6, 4, 0, 5, 4, 0, 4, 0,
                                                      7, 1, 0, 6, 2, 0, 0, 0, 0, 0, 1, 5 }
        << 12 << everyRemovalKind;
    // Transposed, a hidden row of the data is a column that leaves as its storage row, kept,
    // while the rows come back as new storage lines; the cell the earlier column removal
    // writes back lies in that storage row.
    const QList<quint32> hiddenRowTransposedOut { 0, 0, 0, 0, 0,  0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 4, 29, 2, 0, 0, 6, 0, 0, 0, 0, 5 };
    QTest::newRow("column removed, row hidden, transposed, filtered and hidden data removed, edit")
        << int(EDIT) << -1 << hiddenRowTransposedOut << 9 << removalKinds;
    QTest::newRow(
        "column removed, row hidden, transposed, filtered and hidden data removed, stream edit")
        << int(STREAM_EDIT) << -1 << hiddenRowTransposedOut << 9 << removalKinds;
}

void TestUndoSequence::knownSequencesUndoToTheLoadedTable()
{
    QFETCH(int, mode);
    QFETCH(int, saveAt);
    QFETCH(QList<quint32>, script);
    QFETCH(int, steps);
    QFETCH(QList<int>, kinds);
    QTemporaryDir dir;
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    UndoSequence::Options options;
    options.mode = FileHandlingModeType(mode);
    options.saveAt = saveAt;
    options.steps = steps;
    if (!kinds.isEmpty()) {
        options.kinds.clear();
        for (const int kind : kinds)
            options.kinds.push_back(UndoSequence::StepKind(kind));
    }
    const UndoSequence::Outcome outcome = UndoSequence::run(dir.path(), options, scripted(script));
    QVERIFY2(outcome.failure.isEmpty(), qPrintable(report(0, outcome)));
}

void TestUndoSequence::randomSequencesUndoToTheLoadedTable_data()
{
    QTest::addColumn<int>("mix");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("saveAt");
    QTest::addColumn<quint32>("firstSeed");
    const struct
    {
        const char *name;
        FileHandlingModeType mode;
        int saveAt;
    } runs[] = { { "edit", EDIT, -1 },
                 { "edit, saved at step 10", EDIT, 10 },
                 { "stream edit", STREAM_EDIT, -1 },
                 { "stream edit, saved at step 10", STREAM_EDIT, 10 } };
    const std::vector<UndoSequence::Mix> mixes = UndoSequence::mixes();
    for (int m = 0; m < int(mixes.size()); ++m) {
        for (int r = 0; r < int(std::size(runs)); ++r)
            QTest::addRow("%s, %s", mixes[std::size_t(m)].name, runs[r].name)
                << m << int(runs[r].mode) << runs[r].saveAt << quint32(1000 * (m * 4 + r) + 1);
    }
}

void TestUndoSequence::randomSequencesUndoToTheLoadedTable()
{
    QFETCH(int, mix);
    QFETCH(int, mode);
    QFETCH(int, saveAt);
    QFETCH(quint32, firstSeed);
    QTemporaryDir dir;
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    UndoSequence::Options options;
    options.mode = FileHandlingModeType(mode);
    options.saveAt = saveAt;
    options.kinds = UndoSequence::mixes().at(std::size_t(mix)).kinds;
    const quint32 seeds = SanitizedSizes::pick(8u, 3u);
    for (quint32 seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        UndoSequence::Outcome outcome = UndoSequence::run(dir.path(), options, seeded(seed));
        if (outcome.failure.isEmpty())
            continue;
        // The shortest prefix of the same choices that fails shows the fault best.
        for (int steps = 1; steps < options.steps; ++steps) {
            UndoSequence::Options shorter = options;
            shorter.steps = steps;
            const UndoSequence::Outcome prefix
                = UndoSequence::run(dir.path(), shorter, seeded(seed));
            if (!prefix.failure.isEmpty()) {
                outcome = prefix;
                break;
            }
        }
        QFAIL(qPrintable(report(seed, outcome)));
    }
}

QTEST_MAIN(TestUndoSequence)
#include "tst_undo_sequence.moc"
