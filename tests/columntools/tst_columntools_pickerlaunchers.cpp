/*
 * Puts a ColumnPickerWidget into a bare host window and drives its file and column launchers
 * without a user. A test opens a launcher by button or by direct call, fetches it with
 * openLauncher(), emits launcherResponseSignal in place of a choice, and then reads the picker's
 * state. PickerWindow holds the host, the picker and a second focusable widget; the host's list of
 * open tables feeds the file options, and setSourceModel feeds the column options. Tables are
 * created before the window that uses them, so that they are destroyed after it.
 */
#include "columntools/columnpickerwidget.h"
#include "columntools/loadedtable.h"
#include "columntools/recordinghost.h"
#include "launcher/launcher.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// The picker's two launchers: where they sit, what they offer, what a choice takes over and
// how they close.
class TestColumnToolsPickerLaunchers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geometry_data();
    void geometry();
    void aFileIsOfferedOnceUnderItsFirstSource();
    void unsavedTablesAreOfferedApart();
    void cellTextIsNoMarkup();
    void columnOptionsSelectTheChosenColumn_data();
    void columnOptionsSelectTheChosenColumn();
    void openingOneLauncherClosesTheOther();
    void escapeClosesWhereverTheFocusIs();
};

namespace {

// A focusable widget that counts the key presses that reach it.
class KeyCounter : public QLineEdit
{
public:
    // Stays 0 as long as something consumes the key before delivery; the Escape tests tell by this
    // whether the picker took the key.
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        ++presses;
        QLineEdit::keyPressEvent(event);
    }
};

// The line edit belongs to host through its Qt parent, so the raw pointer is not deleted here and
// is valid as long as host is.
struct PickerWindow
{
    RecordingHost host;
    ColumnPickerWidget *picker = nullptr;
    KeyCounter *other = nullptr;

    explicit PickerWindow(const QString &side, int width = 1200, QStringList recent = {},
                          QStringList folder = {})
    {
        // No layout: the window may be narrower than the picker would like.
        other = new KeyCounter;
        other->setParent(&host);
        picker = new ColumnPickerWidget(side, Settings(), QString(), {}, {}, std::move(recent),
                                        std::move(folder), QString(), &host);
        picker->move(0, 30);
        host.resize(width, 800);
        host.show();
    }

    // Keeps the order of the options, so one comparison checks number, order and content together.
    QStringList responses(const std::vector<OptionData> &options) const
    {
        QStringList list;
        for (const OptionData &option : options)
            list.append(option.response);
        return list;
    }
};

// Two columns share the name Price, at indexes 2 and 3, so a name alone cannot tell which column
// was chosen.
QByteArray priceTable()
{
    return "id,name,Price,Price\n1,a,2,3\n";
}

} // namespace

void TestColumnToolsPickerLaunchers::geometry_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<QString>("side");
    QTest::addColumn<bool>("columnLauncher");
    // Only x, y and width are compared; the height of 0 is a filler.
    QTest::addColumn<QRect>("expected");
    // Side A keeps 20 px from the left edge, side B 20 px from the right: 1200 - 20 - 600 = 580.
    QTest::newRow("1200, side A") << 1200 << "A" << false << QRect(20, 40, 600, 0);
    QTest::newRow("1200, side B") << 1200 << "B" << false << QRect(580, 40, 600, 0);
    // The column launcher is centred whatever the side: (1200 - 600) / 2 = 300, and in the
    // narrower window (600 - 420) / 2 = 90.
    QTest::newRow("1200, column launcher") << 1200 << "A" << true << QRect(300, 40, 600, 0);
    // The lower-case side must still count as B: 600 - 20 - 420 = 160.
    QTest::newRow("600, side B") << 600 << "b" << false << QRect(160, 40, 420, 0);
    QTest::newRow("600, column launcher") << 600 << "B" << true << QRect(90, 40, 420, 0);
    // Here the margins limit the width: 400 - 2 * 20 = 360. Both sides then start at 20, since 400
    // - 20 - 360 is 20 as well.
    QTest::newRow("400, side A") << 400 << "A" << false << QRect(20, 40, 360, 0);
    QTest::newRow("400, side B falls back") << 400 << "B" << false << QRect(20, 40, 360, 0);
}

void TestColumnToolsPickerLaunchers::geometry()
{
    QFETCH(int, windowWidth);
    QFETCH(QString, side);
    QFETCH(bool, columnLauncher);
    QFETCH(QRect, expected);
    LoadedTable table(priceTable());
    PickerWindow window(side, windowWidth);
    // The column launcher does not open without a table, so the model has to be set before the
    // click.
    window.picker->setSourceModel(table.model);
    (columnLauncher ? window.picker->columnLauncherOpenButton()
                    : window.picker->fileLauncherButton())
        ->click();
    Launcher *launcher = window.picker->openLauncher();
    QVERIFY(launcher);
    // As a child of the host and not of the picker, the launcher has its position in host
    // coordinates, which the expected values use.
    QCOMPARE(launcher->parentWidget(), &window.host);
    QCOMPARE(launcher->x(), expected.x());
    QCOMPARE(launcher->y(), expected.y());
    QCOMPARE(launcher->width(), expected.width());
}

void TestColumnToolsPickerLaunchers::aFileIsOfferedOnceUnderItsFirstSource()
{
    LoadedTable open(priceTable(), UTF8, 1, QStringLiteral("open.csv"));
    const QString missing = QStringLiteral("gone/../gone.csv");
    // The same path comes from the recent list, the folder list and the open tables, yet may give
    // one option only.
    PickerWindow window(QStringLiteral("A"), 1200, { open.path, missing }, { open.path });
    // The null entry must add no option and do no harm; the expected list has just the two files.
    window.host.open = { open.model, nullptr };
    const std::vector<OptionData> options = window.picker->buildFileOptions();
    // QFileInfo gives an empty canonical path for a file that does not exist, so the absolute path
    // has to identify it.
    const QString absent = QFileInfo(missing).absoluteFilePath();
    QCOMPARE(window.responses(options),
             QStringList({ QFileInfo(open.path).canonicalFilePath(), absent }));
    QCOMPARE(options.at(0).text, QStringLiteral("open.csv"));
    QCOMPARE(options.at(0).detail, options.at(0).response);
    QCOMPARE(options.at(1).text, QStringLiteral("gone.csv"));

    // A choice is picked by path like any other.
    QSignalSpy requested(window.picker, &ColumnPickerWidget::requestFileOpenSignal);
    window.picker->openFileLauncher();
    // Emitting the signal runs the picker's handler at once, so the results can be checked on the
    // next lines without an event loop.
    Q_EMIT window.picker->openLauncher()->launcherResponseSignal(options.at(0).response);
    QCOMPARE(requested.size(), 1);
    QVERIFY(!window.picker->openLauncher());
}

void TestColumnToolsPickerLaunchers::unsavedTablesAreOfferedApart()
{
    // Held by pointer so that it can be destroyed halfway through the test, while a launcher still
    // offers it.
    auto first = std::make_unique<TableModel>(true);
    first->insertRows(0, 2);
    first->insertColumns(0, 2);
    first->setData(first->index(0, 0), QStringLiteral("a"));
    first->setData(first->index(0, 1), QStringLiteral("b"));
    TableModel empty(true);
    PickerWindow window(QStringLiteral("A"));
    window.host.open = { first.get(), &empty };
    window.picker->openFileLauncher();
    const std::vector<OptionData> options = window.picker->openLauncher()->optionData();
    // Tables without a file are told apart by a number at the end of the response, here in the
    // order of host.open.
    QCOMPARE(window.responses(options),
             QStringList({ "__compare_unsaved_model:0", "__compare_unsaved_model:1" }));
    QCOMPARE(options.at(0).text, QStringLiteral("untitled"));
    // The description joins the cells of the first row; the second row was left blank and adds
    // nothing.
    QCOMPARE(options.at(0).detail, QStringLiteral("a | b"));
    QCOMPARE(options.at(1).detail, QStringLiteral("(empty table)"));

    Q_EMIT window.picker->openLauncher()->launcherResponseSignal(options.at(1).response);
    QCOMPARE(window.picker->attachedModel(), &empty);
    QCOMPARE(window.picker->fileField()->text(), QStringLiteral("untitled"));

    // A table closed meanwhile is not taken over; the launcher closes all the same.
    window.picker->openFileLauncher();
    // Destroyed after the launcher was filled, so response 0 is still on offer although its table
    // is gone.
    first.reset();
    Q_EMIT window.picker->openLauncher()->launcherResponseSignal(
        QStringLiteral("__compare_unsaved_model:0"));
    QCOMPARE(window.picker->attachedModel(), &empty);
    QVERIFY(!window.picker->openLauncher());
}

void TestColumnToolsPickerLaunchers::cellTextIsNoMarkup()
{
    TableModel unsaved(true);
    unsaved.insertRows(0, 1);
    unsaved.insertColumns(0, 2);
    unsaved.setData(unsaved.index(0, 0), QStringLiteral("<b>x</b>"));
    unsaved.setData(unsaved.index(0, 1), QStringLiteral("<img src=y>"));
    // Escaping would be wrong here: in a list that paints plain text, entities would show up as
    // such instead of the angle brackets.
    QCOMPARE(ColumnPickerWidget::describeUnsavedModel(&unsaved),
             QStringLiteral("<b>x</b> | <img src=y>"));
    // The option list paints its texts as they are.
    PickerWindow window(QStringLiteral("A"));
    window.host.open = { &unsaved };
    window.picker->openFileLauncher();
    QCOMPARE(window.picker->openLauncher()->optionData().at(0).detail,
             QStringLiteral("<b>x</b> | <img src=y>"));
}

void TestColumnToolsPickerLaunchers::columnOptionsSelectTheChosenColumn_data()
{
    QTest::addColumn<QString>("response");
    QTest::addColumn<int>("selected");
    // A response is the zero-based column index as text, which keeps the two Price columns apart.
    QTest::newRow("the first Price") << "2" << 2;
    QTest::newRow("the second Price") << "3" << 3;
    QTest::newRow("a name is no row") << "Price" << -1;
    // Four columns have the indexes 0 to 3, so 4 is the first one out of range; -1 means that no
    // column is selected.
    QTest::newRow("a row past the last") << "4" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestColumnToolsPickerLaunchers::columnOptionsSelectTheChosenColumn()
{
    QFETCH(QString, response);
    QFETCH(int, selected);
    LoadedTable table(priceTable());
    PickerWindow window(QStringLiteral("A"));
    window.picker->setSourceModel(table.model);
    const std::vector<OptionData> options = window.picker->buildColumnOptions();
    QCOMPARE(options.size(), std::size_t(4));
    // Labels count from 1 and responses from 0: the option at index 2 reads "3: Price" and answers
    // "2".
    QCOMPARE(options.at(2).text, QStringLiteral("3: Price"));
    QCOMPARE(options.at(2).detail, QStringLiteral("Price"));
    QCOMPARE(options.at(3).text, QStringLiteral("4: Price"));
    window.picker->columnLauncherOpenButton()->click();
    QVERIFY(window.picker->openLauncher());
    Q_EMIT window.picker->openLauncher()->launcherResponseSignal(response);
    // An unusable response closes the launcher too; it just selects nothing.
    QVERIFY(!window.picker->openLauncher());
    QCOMPARE(window.picker->selectedColumn(), selected);
}

void TestColumnToolsPickerLaunchers::openingOneLauncherClosesTheOther()
{
    LoadedTable table(priceTable());
    PickerWindow window(QStringLiteral("A"));
    // Without a table the column launcher stays shut.
    window.picker->columnLauncherOpenButton()->click();
    QVERIFY(!window.picker->openLauncher());
    window.picker->setSourceModel(table.model);
    window.picker->openFileLauncher();
    // QPointer turns null when the launcher is deleted, which makes its end observable without
    // touching freed memory.
    QPointer<Launcher> files = window.picker->openLauncher();
    QVERIFY(files);
    window.picker->openColumnLauncher();
    QVERIFY(window.picker->openLauncher() != files);
    QPointer<Launcher> columns = window.picker->openLauncher();
    // Deletion may wait for the event loop, hence the polling check.
    QTRY_VERIFY(!files);
    // The first one's end does not count as the second one's.
    QCOMPARE(window.picker->openLauncher(), columns.data());
    QVERIFY(columns->isVisible());
    // The key goes to a widget outside the launcher; the launcher must close and the widget must
    // not see the key.
    QTest::keyClick(window.other, Qt::Key_Escape);
    QVERIFY(!window.picker->openLauncher());
    QCOMPARE(window.other->presses, 0);
}

void TestColumnToolsPickerLaunchers::escapeClosesWhereverTheFocusIs()
{
    PickerWindow window(QStringLiteral("A"));
    window.picker->openFileLauncher();
    QPointer<Launcher> launcher = window.picker->openLauncher();
    QVERIFY(launcher);
    window.other->setFocus();
    QTest::keyClick(window.other, Qt::Key_Escape);
    QVERIFY(!window.picker->openLauncher());
    // Either outcome will do, hidden or already deleted, as long as it is reached within the
    // timeout.
    QTRY_VERIFY(!launcher || !launcher->isVisible());
    QCOMPARE(window.other->presses, 0);
    // Closed, the picker lets Escape through again.
    QTest::keyClick(window.other, Qt::Key_Escape);
    QCOMPARE(window.other->presses, 1);
}

QTEST_MAIN(TestColumnToolsPickerLaunchers)
#include "tst_columntools_pickerlaunchers.moc"
