/*
 * Drives the overlays a PaneView lays over its table area: progress labels for loads and saves, a
 * transient message, and the dimming of an inactive pane. Most tests build a shown pane from real
 * files, wait for the loads to end, then raise table signals by hand so that progress can be
 * checked at a known point. Results are read from the overlay widgets and from the context words
 * the pane emits. The arithmetic behind the overlays, percentages and dimming strength, is also
 * checked directly with tables of edge values.
 */
#include "core/context.h"
#include "panes/paneoverlaystyle.h"
#include "panes/paneview.h"
#include "support/fixtures.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "ui/theme.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace {

// Ends in a slash so that a bare file name can be appended.
const QString fixtures = fixturePath("/panes/");

// A shown pane with the fixture tables, loaded, the first one current. The pane does not own
// its views; the fixture takes them back.
struct Fixture
{
    PaneView pane;
    // Declared after the pane and so destroyed before it; the destructor has detached the views by
    // then.
    std::vector<std::unique_ptr<TableView>> views;

    // Loading may still be going on when this returns, so a test that needs settled tables waits
    // on loaded() first.
    explicit Fixture(const QStringList &names = { QStringLiteral("a.csv"),
                                                  QStringLiteral("c.csv") })
    {
        for (const QString &name : names) {
            auto view = std::make_unique<TableView>();
            view->setModel(new TableModel(true));
            view->setItemDelegate(new TableDelegate(view.get()));
            pane.addTableView(view.get());
            view->loadFile(fixtures + name, false);
            views.push_back(std::move(view));
        }
        pane.setCurrentTableView(views.front().get());
        pane.resize(500, 400);
        pane.show();
    }
    ~Fixture()
    {
        // Removing a view from the pane does not clear its parent widget. Without
        // setParent(nullptr) the view would still be a child inside the pane while the unique_ptr
        // owns it too.
        for (const auto &view : views) {
            pane.removeTableView(view.get());
            view->setParent(nullptr);
        }
    }
    TableView *view(int i) const { return views.at(i).get(); }
    // Meant to be polled with QTRY_VERIFY, which runs the event loop between tries and so lets the
    // loads finish.
    bool loaded() const
    {
        for (const auto &view : views) {
            if (view->isBusy())
                return false;
        }
        return true;
    }
};

// Starts from a named theme and overrides one colour, so that a test varies nothing but the cell
// colour. An invalid colour is passed on as it is.
Theme themeWithCellColor(const QColor &color)
{
    Theme theme;
    theme.setTheme(QStringLiteral("Dark"));
    theme.setColor(QStringLiteral("CellColor"), color);
    return theme;
}

} // namespace

class TestPaneOverlays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void percent_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        // 3 * 100 / 7 is 42.86, and the fraction is dropped rather than rounded up to 43.
        QTest::newRow("3 of 7 truncates") << 3 << 7 << 42;
        QTest::newRow("all of them") << 7 << 7 << 100;
        // Dividing by this total is impossible, so the answer is fixed at 0 instead.
        QTest::newRow("a total of 0") << 3 << 0 << 0;
        QTest::newRow("a negative total") << 3 << -7 << 0;
        // Multiplying this count by 100 does not fit in an int, so the sum needs a wider type. The
        // true share is just under 100 and truncates to 99: 100 is kept for a finished job.
        QTest::newRow("near INT_MAX") << INT_MAX - 1 << INT_MAX << 99;
        QTest::newRow("INT_MAX of INT_MAX") << INT_MAX << INT_MAX << 100;
        // The result is capped at 100, however far the count runs past the total.
        QTest::newRow("more reports than the total") << INT_MAX << 2 << 100;
        // -4 of 7 would be about -57, so the lower end is clamped as well.
        QTest::newRow("a negative count") << -4 << 7 << 0;
    }

    void percent()
    {
        QFETCH(int, current);
        QFETCH(int, total);
        QFETCH(int, percent);
        QCOMPARE(progressPercent(current, total), percent);
    }

    void aBackgroundLoadShowsOnceItsTableIsCurrent()
    {
        Fixture f;
        QTRY_VERIFY(f.loaded());
        // Table 1 is in the background here, because the fixture made table 0 current. The 42%
        // expected below comes from 3 of 7; the third argument, 12, does not show in the text.
        Q_EMIT f.view(1)->startProgressUpdateSignal();
        Q_EMIT f.view(1)->loadProgressUpdateSignal(3, 7, 12);
        QLabel *label = f.pane.progressLabelFor(f.view(1));
        QVERIFY(label);
        // The label already exists and keeps its text up to date while hidden, which is what lets
        // it appear complete at the switch.
        QVERIFY(label->isHidden());
        QCOMPARE(label->text(), QStringLiteral("Loading...\n42%"));
        QCOMPARE(f.pane.visibleProgressLabelWidget(), nullptr);

        // Created after the start signal, so it counts only what the switch itself removes.
        QSignalSpy removed(&f.pane, &PaneView::removeContextSignal);
        // No further progress is reported after this: the switch alone has to reveal the label.
        // The table is still loading, so the active bit goes away instead of being added.
        QVERIFY(f.pane.setCurrentTableView(f.view(1)));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Loading...\n42%"));
        QCOMPARE(label->geometry(), f.pane.splitter()->geometry());
        QCOMPARE(f.pane.visibleProgressLabelWidget(), label);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().value<Context>(), TABLE_ACTIVE_CONTEXT);
    }

    void theEndOfALoad_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<int>("bitsAdded");
        // 0x85 is 0x80, 0x4 and 0x1 together, the three bits expected in one word.
        QTest::newRow("of the current table") << true << 0x85;
        QTest::newRow("of a background table") << false << 0;
    }

    void theEndOfALoad()
    {
        QFETCH(bool, current);
        QFETCH(int, bitsAdded);
        Fixture f;
        QTRY_VERIFY(f.loaded());
        TableView *loading = f.view(current ? 0 : 1);
        // Puts up the label that the end must remove. The spies come afterwards so that context
        // changes made by the start are not counted.
        Q_EMIT loading->startProgressUpdateSignal();
        QSignalSpy added(&f.pane, &PaneView::addContextSignal);
        QSignalSpy finished(&f.pane, &PaneView::loadFinishedSignal);
        Q_EMIT loading->loadFinishedSignal();
        // The end is reported for a background table too, exactly once and naming the table that
        // finished.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().value<TableView *>(), loading);
        QCOMPARE(f.pane.progressLabelFor(loading), nullptr);
        // The table's own end relays bits of its own; the pane adds its three in one word.
        const auto word = [](const QList<QVariant> &args) { return args.first().value<Context>(); };
        // bitsAdded serves only as a flag here: the word looked for is 0x85 in both rows, found
        // once for the current table and not at all for a background one.
        QCOMPARE(std::count_if(added.cbegin(), added.cend(),
                               [&](const QList<QVariant> &args) { return word(args) == 0x85; }),
                 bitsAdded ? 1 : 0);
        // For a background table even the relayed words must stay away, or the context would
        // describe a table that is not in front.
        if (!bitsAdded)
            QCOMPARE(added.count(), 0);
    }

    // A save writes on this thread and reports while it runs: the label must be up and painted
    // over the saving table then, and over no other pane.
    void aSaveShowsItsProgressOverItsTable()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("big.csv"));
        {
            // The enclosing block closes the file, and so flushes it, before the view loads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (int i = 0; i < 2000; ++i)
                file.write(QByteArray::number(i) + ",some text,more text\n");
        }
        Fixture f({ QStringLiteral("a.csv") });
        // A second pane as the control: its label must stay down while the first one saves.
        Fixture other({ QStringLiteral("c.csv") });
        TableView *view = f.view(0);
        QTRY_VERIFY(f.loaded() && other.loaded());
        view->loadFile(path, false);
        QTRY_VERIFY(f.loaded());
        // Lowered so that this modest file is treated as a large one and its save reports
        // progress.
        view->tableModel()->tableData.largeFileThreshold = 1;

        QStringList seen;
        bool visible = false;
        bool otherLabel = false;
        // Runs in the middle of the save and records what the pane shows at that moment; after
        // save() returns it would be too late to look.
        auto look = [&] {
            if (QLabel *label = f.pane.progressLabelFor(view)) {
                seen.append(label->text());
                visible = visible || label->isVisible();
            }
            otherLabel = otherLabel || other.pane.visibleProgressLabelWidget();
        };
        // Direct slots run in the order they were connected. The pane was connected while the
        // fixture was built, so its label is already updated when look reads it.
        connect(view, &TableView::startSaveProgressUpdateSignal, this, look);
        connect(view, &TableView::saveProgressUpdateSignal, this, look);
        QVERIFY(view->tableModel()->save(path, false, false));
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.first(), QStringLiteral("Preparing to save file..."));
        // At least two reports are needed: the preparing text, then a saving text with its
        // progress on the second line. On failure the whole sequence is printed.
        QVERIFY2(seen.size() > 1 && seen.last().startsWith(QStringLiteral("Saving...\n")),
                 qPrintable(seen.join(QLatin1Char('|'))));
        QVERIFY(visible);
        QVERIFY(!otherLabel);
        // Polled, since the label may go only after control returns to the event loop.
        QTRY_COMPARE(f.pane.progressLabelFor(view), nullptr);
    }

    void aSecondMessageRestartsTheTime()
    {
        Fixture f;
        QTRY_VERIFY(f.loaded());
        f.pane.showTransientMessage(QStringLiteral("first"));
        // The same timer object serves both messages, so the pointer stays good for the rest of
        // the test.
        QTimer *timer = f.pane.transientMessageTimerObject();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3000);
        // As if most of the time had gone: the second message must start it afresh.
        timer->start(10);
        f.pane.showTransientMessage(QStringLiteral("second"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3000);
        // More than 10 ms left shows that the shortened run was really replaced.
        QVERIFY(timer->remainingTime() > 10);
        QLabel *label = f.pane.transientMessageWidget();
        QCOMPARE(label->text(), QStringLiteral("second"));
        QVERIFY(label->isVisible());
        // The label covers the whole table area, so clicks have to pass through it to the table.
        QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(label->geometry(), f.pane.splitter()->geometry());
        // Its end, brought forward, takes the message away.
        timer->start(0);
        // A zero timer fires on the next pass of the event loop, hence the polling.
        QTRY_VERIFY(label->isHidden());
    }

    void aMessageTakesTheThemesColours()
    {
        Fixture f;
        Theme theme;
        theme.setColor(QStringLiteral("Background1Color"), QColor(10, 20, 30));
        theme.setColor(QStringLiteral("StaticTextColor"), QColor(200, 210, 220));
        f.pane.setTheme(theme);
        f.pane.showTransientMessage(QStringLiteral("hello"));
        const QPalette palette = f.pane.transientMessageWidget()->palette();
        // The background takes the theme colour with an alpha of 212, so the table shines through
        // a little, while the text stays opaque. Reading one colour from the Inactive group and
        // the other from Active shows that neither depends on the window having focus.
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Window), QColor(10, 20, 30, 212));
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), QColor(200, 210, 220));
    }

    void dimmingAlpha_data()
    {
        QTest::addColumn<QColor>("cellColor");
        QTest::addColumn<int>("alpha");
        QTest::newRow("white") << QColor(QStringLiteral("#FFFFFF")) << 7;
        QTest::newRow("dark grey") << QColor(QStringLiteral("#1E1E1E")) << 16;
        QTest::newRow("invalid counts as black") << QColor() << 16;
        // This row and the next pin the boundary: a grey of 128 counts as light and gets 7, while
        // 127 counts as dark and gets the stronger 16.
        QTest::newRow("just light") << QColor(128, 128, 128) << 7;
        QTest::newRow("just dark") << QColor(127, 127, 127) << 16;
    }

    void dimmingAlpha()
    {
        QFETCH(QColor, cellColor);
        QFETCH(int, alpha);
        // Checks the function alone first, then that setTheme carries its result into the
        // overlay's style. For white the style ends in rgba(0, 0, 0, 7).
        QCOMPARE(dimmingOverlayAlpha(cellColor), alpha);
        PaneView pane;
        pane.setTheme(themeWithCellColor(cellColor));
        QCOMPARE(pane.dimmingOverlayWidget()->styleSheet(),
                 QStringLiteral("background-color: rgba(0, 0, 0, %1);").arg(alpha));
    }

    void onlyAnInactivePaneDims()
    {
        Fixture f;
        QTRY_VERIFY(f.loaded());
        QWidget *overlay = f.pane.dimmingOverlayWidget();
        QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
        f.pane.setActive(true);
        QVERIFY(overlay->isHidden());
        f.pane.setActive(false);
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->geometry(), f.pane.splitter()->geometry());
        // Above the table area's other overlays too.
        f.pane.showTransientMessage(QStringLiteral("note"));
        // The pane is inactive already, but the message was shown since. After this repeated call
        // the overlay must still be on top.
        f.pane.setActive(false);
        // Qt stacks sibling widgets in child order, and raising one moves it to the end, so the
        // last child is the topmost.
        QCOMPARE(f.pane.children().last(), overlay);
        f.pane.setActive(true);
        QVERIFY(overlay->isHidden());
    }
};

// Supplies a main() with a QApplication, which the widgets need.
QTEST_MAIN(TestPaneOverlays)
#include "tst_panes_overlays.moc"
