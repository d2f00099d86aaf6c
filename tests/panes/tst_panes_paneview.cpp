/*
 * Checks how a PaneView manages its stack of tables: which signals it passes on, which context
 * bits it adds or removes at a switch, and what it cleans up when a table leaves. Most tests start
 * from three loaded tables with the first one current, then switch, remove or raise signals by
 * hand and count what the pane emits. Spies are placed after the setup, because adding and
 * switching tables emit signals themselves. Other tests cover finding a table by path, the tab bar
 * height, launcher prompts and the cell editor panel.
 */
#include "core/utilities_whitespace.h"
#include "launcher/launcher.h"
#include "panes/panels/celleditorpanel.h"
#include "panes/paneview.h"
#include "panes/tabs/tabbar.h"
#include "settings/settingtype.h"
#include "support/fixtures.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

const QString fixtures = fixturePath("/panes/");

// The view comes back without a parent, so the caller owns it until a pane takes it in as a child
// widget, and has to delete it in the end.
TableView *newView()
{
    auto *view = new TableView;
    view->setModel(new TableModel(true));
    view->setItemDelegate(new TableDelegate(view));
    return view;
}

// A shown pane holding the three fixture tables, loaded, the first one current. The pane
// does not own its views; the fixture deletes whatever is left.
struct Fixture
{
    PaneView pane;
    // A QPointer turns null when its view is deleted elsewhere, so the destructor cannot delete a
    // view twice.
    QList<QPointer<TableView>> views;

    Fixture()
    {
        for (const char *name : { "a.csv", "b.tsv", "c.csv" }) {
            TableView *view = newView();
            pane.addTableView(view);
            pane.tabBar()->addTableView(view);
            // Has to come before loadFile, so that the file is split at tabs from the start.
            if (QByteArray(name).endsWith(".tsv"))
                view->setDelimiter(QStringLiteral("\t"));
            // As the window does: each new table becomes current, so its tab comes last.
            pane.setCurrentTableView(view);
            view->loadFile(fixtures + QLatin1String(name), false);
            views.append(view);
        }
        // The loop left the last table current; tests count on starting from table 0.
        pane.setCurrentTableView(views.first());
        pane.resize(500, 400);
        pane.show();
    }
    ~Fixture()
    {
        // Runs before the pane member is destroyed. A deleted widget leaves its parent by itself,
        // so the pane does not delete it again.
        for (const QPointer<TableView> &view : std::as_const(views))
            delete view.data();
    }

    // Call this only while all the views are alive: a view that was deleted is a null pointer
    // here.
    bool loaded() const
    {
        for (const QPointer<TableView> &view : views) {
            if (view->isBusy())
                return false;
        }
        return true;
    }
    TableView *view(int i) const { return views.at(i); }
};

// Raises one relayed signal on a table, and names the pane signal it must arrive as.
struct Relay
{
    // The string form from SIGNAL() lets signals with different parameters share one table, and
    // QSignalSpy accepts it as it is.
    const char *paneSignal;
    std::function<void(TableView *)> raise;
};

// Built on first use and shared afterwards. Each key is both the name of a test row and the way
// back to its entry.
const QHash<QString, Relay> &relays()
{
    static const QHash<QString, Relay> table = {
        { "context added",
          { SIGNAL(addContextSignal(Context)),
            [](TableView *v) { Q_EMIT v->addContextSignal(FIND_BAR_CONTEXT); } } },
        { "context removed",
          { SIGNAL(removeContextSignal(Context)),
            [](TableView *v) { Q_EMIT v->removeContextSignal(FIND_BAR_CONTEXT); } } },
        { "selection changed",
          { SIGNAL(selectionChangedSignal(TableView *)),
            [](TableView *v) { Q_EMIT v->selectionChangedSignal(v); } } },
        { "selection expanding",
          { SIGNAL(selectionExpandingSignal(AbstractTableView *)),
            [](TableView *v) { Q_EMIT v->selectionExpandingSignal(v); } } },
        { "main cell",
          { SIGNAL(mainCellChangedSignal(Range)),
            [](TableView *v) { Q_EMIT v->mainCellChangedSignal(Range()); } } },
        { "main cell length",
          { SIGNAL(mainCellLengthChangedSignal(int)),
            [](TableView *v) { Q_EMIT v->mainCellLengthChangedSignal(4); } } },
        { "selection size",
          { SIGNAL(selectionSizeChangedSignal(RangeSize)),
            [](TableView *v) { Q_EMIT v->selectionSizeChangedSignal(RangeSize()); } } },
    };
    return table;
}

} // namespace

class TestPaneView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void relaysFollowTheCurrentTable_data();
    void relaysFollowTheCurrentTable();
    void theCurrentTableAgainChangesNothing();
    void contextBitsOfTheCurrentTable();
    void anEmptyStackClearsTheTableBits();
    void aRemovedTableReachesThePaneNoMore();
    void aFormerlyCurrentTableStillReportsItsSave();
    void findsATableThroughASymbolicLink();
    void tabBarHeight_data();
    void tabBarHeight();
    void aWordWithoutEditingTurnsTheMirroredCaretOff();
    void aPromptEndsWhenItsTableStopsBeingCurrent();
    void aPromptWhoseAnswerSwitchesTablesStillAnswers();
    void whiteSpaceColourFollowsTextAndMainCell();
};

void TestPaneView::relaysFollowTheCurrentTable_data()
{
    QTest::addColumn<QString>("relay");
    // A row carries only the key, so the Relay itself need not be a type QVariant can hold. QHash
    // has no fixed order, and the rows may run in any sequence.
    for (auto it = relays().cbegin(); it != relays().cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void TestPaneView::relaysFollowTheCurrentTable()
{
    QFETCH(QString, relay);
    Fixture f;
    QTRY_VERIFY(f.loaded());
    // The constant hash returns its value as a copy, and binding it to this reference keeps the
    // copy alive to the end of the test.
    const Relay &r = relays()[relay];
    QVERIFY(f.pane.setCurrentTableView(f.view(1)));
    QSignalSpy spy(&f.pane, r.paneSignal);
    // Table 0 was current a moment ago and table 2 is in the background: neither may get through.
    r.raise(f.view(0));
    r.raise(f.view(2));
    QCOMPARE(spy.count(), 0);
    r.raise(f.view(1));
    QCOMPARE(spy.count(), 1);

    // The second switch shows that the old table is let go and the new one is connected just once;
    // a doubled connection would count 2.
    QVERIFY(f.pane.setCurrentTableView(f.view(2)));
    // The switch adds context bits of its own, which would spoil the count in the row that spies
    // on that very signal.
    spy.clear();
    r.raise(f.view(1));
    QCOMPARE(spy.count(), 0);
    r.raise(f.view(2));
    QCOMPARE(spy.count(), 1);
}

void TestPaneView::theCurrentTableAgainChangesNothing()
{
    Fixture f;
    QTRY_VERIFY(f.loaded());
    QSignalSpy sizes(&f.pane, &PaneView::tableSizeChangedSignal);
    QSignalSpy added(&f.pane, &PaneView::addContextSignal);
    // Choosing the current table again succeeds but announces nothing; a false result is kept for
    // null and for a view the pane was never given.
    QVERIFY(f.pane.setCurrentTableView(f.view(0)));
    QCOMPARE(sizes.count(), 0);
    QCOMPARE(added.count(), 0);
    QVERIFY(!f.pane.setCurrentTableView(nullptr));
    std::unique_ptr<TableView> stranger(newView());
    QVERIFY(!f.pane.setCurrentTableView(stranger.get()));
}

void TestPaneView::contextBitsOfTheCurrentTable()
{
    Fixture f;
    QTRY_VERIFY(f.loaded());
    QSignalSpy added(&f.pane, &PaneView::addContextSignal);
    QSignalSpy removed(&f.pane, &PaneView::removeContextSignal);
    QSignalSpy sizes(&f.pane, &PaneView::tableSizeChangedSignal);

    QVERIFY(f.pane.setCurrentTableView(f.view(1)));
    QCOMPARE(added.count(), 1);
    // 0x5 is 0x4 and 0x1, added in a single word when the table that comes forward is loaded.
    QCOMPARE(added.first().first().value<Context>(), Context(0x5));
    QCOMPARE(removed.count(), 0);
    // b.tsv: a header and three rows of two columns.
    QCOMPARE(sizes.count(), 1);
    // Argument 1 is the column count.
    QCOMPARE(sizes.first().at(1).toInt(), 2);
    QCOMPARE(f.pane.tabBar()->currentIndex(), 1);

    // A table that reports the start of a load is busy until it reports its end.
    Q_EMIT f.view(2)->startProgressUpdateSignal();
    // Drops what was recorded for the first switch, so that the next check sees only the busy
    // table.
    added.clear();
    QVERIFY(f.pane.setCurrentTableView(f.view(2)));
    QCOMPARE(added.count(), 0);
    QCOMPARE(removed.count(), 1);
    // A busy table loses only 0x1. The 0x4 added by the earlier switch is not taken away.
    QCOMPARE(removed.first().first().value<Context>(), Context(0x1));
    QVERIFY(f.pane.progressLabelFor(f.view(2))->isVisible());
}

void TestPaneView::anEmptyStackClearsTheTableBits()
{
    Fixture f;
    QTRY_VERIFY(f.loaded());
    QSignalSpy removed(&f.pane, &PaneView::removeContextSignal);
    for (int i = 0; i < 3; ++i)
        QVERIFY(f.pane.removeTableView(f.view(i)));
    QCOMPARE(f.pane.tableViewCount(), 0);
    QCOMPARE(f.pane.currentTableView(), nullptr);
    // The fixture filled the tab bar with a separate call, yet removeTableView takes the tabs out
    // too.
    QCOMPARE(f.pane.tabBar()->count(), 0);
    // Only the table that empties the stack takes the table bits away.
    QCOMPARE(removed.count(), 1);
    // Besides others, this word holds 0x80, 0x4 and 0x1, so the bits added by a switch or by the
    // end of a load do not outlive the last table.
    QCOMPARE(removed.last().first().value<Context>(), Context(0x3C0ED));
}

void TestPaneView::aRemovedTableReachesThePaneNoMore()
{
    Fixture f;
    QTRY_VERIFY(f.loaded());
    QVERIFY(f.pane.setCurrentTableView(f.view(1)));
    TableView *moved = f.view(1);
    QVERIFY(f.pane.removeTableView(moved));
    // Removing the current table leaves none current, even with two others still in the stack;
    // choosing the next one is up to the caller.
    QCOMPARE(f.pane.currentTableView(), nullptr);
    QCOMPARE(f.pane.indexOfTableView(moved), -1);
    // The removed view is still a child of the content widget and would be deleted with it.
    // Whoever removes a view has to give it a new parent or none.
    QCOMPARE(moved->parentWidget(), f.pane.contentWidget());
    moved->setParent(nullptr);

    QSignalSpy loaded(&f.pane, &PaneView::loadFinishedSignal);
    QSignalSpy lengths(&f.pane, &PaneView::mainCellLengthChangedSignal);
    // These cover both kinds of connection: progress signals, which the pane follows for
    // background tables too, and the cell length, which it follows for the current table. A label
    // appearing here would belong to a table the pane no longer holds.
    Q_EMIT moved->startSaveProgressUpdateSignal();
    Q_EMIT moved->startProgressUpdateSignal();
    Q_EMIT moved->loadFinishedSignal();
    Q_EMIT moved->mainCellLengthChangedSignal(3);
    QCOMPARE(f.pane.progressLabelFor(moved), nullptr);
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(lengths.count(), 0);
}

void TestPaneView::aFormerlyCurrentTableStillReportsItsSave()
{
    Fixture f;
    QTRY_VERIFY(f.loaded());
    // Table 1 is current once and then replaced, so its save signals must survive the
    // disconnecting done by a switch.
    QVERIFY(f.pane.setCurrentTableView(f.view(1)));
    QVERIFY(f.pane.setCurrentTableView(f.view(2)));
    Q_EMIT f.view(1)->startSaveProgressUpdateSignal();
    QLabel *label = f.pane.progressLabelFor(f.view(1));
    QVERIFY(label);
    // A save holds the whole window, so its label shows whichever table is current.
    QVERIFY(label->isVisible());
    // Takes the label away although the table is still in the background.
    Q_EMIT f.view(1)->saveFinishedSignal(f.view(1)->tableModel()->filePath());
    QCOMPARE(f.pane.progressLabelFor(f.view(1)), nullptr);
}

void TestPaneView::findsATableThroughASymbolicLink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString real = dir.filePath(QStringLiteral("real.csv"));
    const QString link = dir.filePath(QStringLiteral("link.csv"));
    QVERIFY(QFile::copy(fixtures + QStringLiteral("a.csv"), real));
    QVERIFY(QFile::link(real, link));
    PaneView pane;
    std::unique_ptr<TableView> untitled(newView());
    std::unique_ptr<TableView> opened(newView());
    // Only the path is set and nothing is loaded: the lookup goes by the model's path.
    opened->tableModel()->setFilePath(real);
    // Added first, so that a lookup which wrongly matched a table without a path would meet it
    // before the other.
    pane.addTableView(untitled.get());
    pane.addTableView(opened.get());

    QCOMPARE(pane.tableViewForFilePath(link), opened.get());
    QCOMPARE(pane.tableViewForFilePath(real), opened.get());
    // Names differing only in case count as different files.
    QCOMPARE(pane.tableViewForFilePath(dir.filePath(QStringLiteral("REAL.csv"))), nullptr);
    QCOMPARE(pane.tableViewForFilePath(QString()), nullptr);
    // The pane was declared first and outlives both views, so it has to let go of them before
    // their owners delete them.
    pane.removeTableView(untitled.get());
    pane.removeTableView(opened.get());
    untitled->setParent(nullptr);
    opened->setParent(nullptr);
}

void TestPaneView::tabBarHeight_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("fixed");
    // Heights below zero are raised to 0, which hides the bar without giving Qt a negative size.
    QTest::newRow("negative") << -5 << 0;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("taller") << 40 << 40;
}

void TestPaneView::tabBarHeight()
{
    QFETCH(int, asked);
    QFETCH(int, fixed);
    PaneView pane;
    // The height before anyone asks for another. Afterwards minimum and maximum are equal, so
    // layouts cannot stretch or squeeze the bar.
    QCOMPARE(pane.tabBar()->maximumHeight(), 28);
    pane.setTabBarHeight(asked);
    QCOMPARE(pane.tabBarFixedHeight(), fixed);
    QCOMPARE(pane.tabBar()->minimumHeight(), fixed);
    QCOMPARE(pane.tabBar()->maximumHeight(), fixed);
}

void TestPaneView::aPromptEndsWhenItsTableStopsBeingCurrent()
{
    Fixture f;
    QTRY_VERIFY(f.loaded());
    // Watched through a QPointer because the launcher is deleted during the test; a plain pointer
    // would dangle.
    QPointer<Launcher> launcher(new Launcher(Settings()));
    QSignalSpy answers(launcher.data(), &Launcher::launcherResponseSignal);
    QSignalSpy closed(launcher.data(), &Launcher::launcherClosedSignal);
    f.pane.setLauncher(launcher);
    QCOMPARE(f.pane.hostedLauncher(), launcher.data());
    // Created once the prompt is up, so it sees just what the switch removes.
    QSignalSpy context(&f.pane, &PaneView::removeContextSignal);
    QVERIFY(f.pane.setCurrentTableView(f.view(1)));
    QCOMPARE(f.pane.hostedLauncher(), nullptr);
    QCOMPARE(closed.count(), 1);
    // The switch may remove several words, so any one of them carrying the launcher bit will do.
    QVERIFY(std::any_of(context.begin(), context.end(), [](const QList<QVariant> &args) {
        return args.first().value<Context>() & LAUNCHER_OPEN_CONTEXT;
    }));
    // The launcher is gone only after the event loop has run, and being closed this way must not
    // count as an answer.
    QTRY_VERIFY(!launcher);
    QCOMPARE(answers.count(), 0);
}

void TestPaneView::aPromptWhoseAnswerSwitchesTablesStillAnswers()
{
    Fixture f;
    QTRY_VERIFY(f.loaded());
    auto *first = new Launcher(Settings());
    QPointer<Launcher> second;
    // As a multi-step prompt does: its answer turns to another table, then asks there.
    QObject::connect(first, &Launcher::launcherResponseSignal, &f.pane, [&] {
        // Runs while the first launcher is still sending its answer. The switch ends that prompt,
        // so it must not be destroyed on the spot, and its closing must not take the second prompt
        // down with it. A failing QVERIFY leaves only this lambda.
        QVERIFY(f.pane.setCurrentTableView(f.view(2)));
        second = new Launcher(Settings());
        f.pane.setLauncher(second);
    });
    f.pane.setLauncher(first);
    first->promptEditor()->setText(QStringLiteral("c.csv"));
    // By the time this returns, the handler above has already run and the second prompt is in
    // place.
    first->returnPromptText();
    QVERIFY(second);
    QCOMPARE(f.pane.hostedLauncher(), second.data());
    QCOMPARE(f.pane.currentTableView(), f.view(2));
}

void TestPaneView::aWordWithoutEditingTurnsTheMirroredCaretOff()
{
    PaneView pane;
    CellEditorPanel *panel = pane.cellEditorPanel();
    // Set by hand, so that the context word is the one thing left that can turn it off.
    panel->setSynchronizedCursorState(true, true);
    pane.setContext(TABLE_ACTIVE_CONTEXT | CELL_EDITING_CONTEXT);
    QVERIFY(panel->isSynchronizedCursorEnabled());
    // setContext hands over the whole word, not a change to it: leaving out the editing bit is
    // what ends the mirrored caret.
    pane.setContext(TABLE_ACTIVE_CONTEXT);
    QVERIFY(!panel->isSynchronizedCursorEnabled());
}

void TestPaneView::whiteSpaceColourFollowsTextAndMainCell()
{
    PaneView pane;
    std::unique_ptr<TableView> view(newView());
    // Adding the view is enough for its main cell colour to count; it is never made current
    // explicitly.
    pane.addTableView(view.get());
    view->setMainCellColor(QColor(200, 100, 50));
    QPalette palette = pane.cellEditorPanel()->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 0));
    pane.cellEditorPanel()->setPalette(palette);
    Settings settings;
    settings.setBoolValue(SHOW_WHITE_SPACE_SETTING, true);

    // Comes after both colours are set, since the blend is worked out from the values in force at
    // this call.
    pane.setSettings(settings, Theme());

    QVERIFY(pane.cellEditorPanel()->isWhiteSpaceVisible());
    // Halfway between text and main cell: (0 + 200) / 2 is 100, (0 + 100) / 2 is 50 and (0 + 50) /
    // 2 is 25, with a fixed alpha of 190.
    QCOMPARE(pane.cellEditorPanel()->whiteSpaceColor(), QColor(100, 50, 25, 190));
    pane.removeTableView(view.get());
    view->setParent(nullptr);
}

QTEST_MAIN(TestPaneView)
#include "tst_panes_paneview.moc"
