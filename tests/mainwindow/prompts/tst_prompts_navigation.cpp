#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "support/rangetext.h"
#include "support/windowharness.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

namespace {

// Many rows under one header row, so that the view can scroll.
QByteArray tallGrid()
{
    QByteArray csv = "Name,Code,Note,Last\n";
    for (int row = 1; row < 300; ++row)
        csv += QByteArray::number(row) + ",c,d,e\n";
    return csv;
}

TableView *openGrid(MainWindow &window, const QTemporaryDir &dir, bool letters)
{
    const QString path = QDir(dir.path()).filePath(QStringLiteral("tall.csv"));
    QFile file(path);
    const QByteArray bytes = tallGrid();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return nullptr;
    file.close();
    if (!window.openFiles({ path }))
        return nullptr;
    TableView *view = window.findTableViewByFilePath(path);
    if (!view || !QTest::qWaitFor([view] { return !view->isBusy(); }))
        return nullptr;
    window.setSetting(REPRESENT_COLUMNS_AS_LETTERS_SETTING, letters);
    view->tableModel()->rowNumberOffset = 1;
    view->tableModel()->colNumberOffset = letters ? 0 : 1;
    return view;
}

QString mainCellText(const TableView *view)
{
    const Range &main = view->tableModel()->mainCell;
    return QStringLiteral("%1,%2").arg(main.startRow).arg(main.startCol);
}

} // namespace

class TestPromptsNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellPromptsFollowTheTypedCell_data();
    void cellPromptsFollowTheTypedCell();
    void cancelRestoresBothScrollBars();
};

void TestPromptsNavigation::cellPromptsFollowTheTypedCell_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("highlights");
    QTest::addColumn<QString>("mainCell");
    QTest::addColumn<QString>("selection");

    // The main cell starts at B5 (visible 4, 1).
    QTest::newRow("go to C12 with letters")
        << "commandGoToCell" << true << "C12" << "Go to Cell:" << "Cell C12" << "C(11,2)*"
        << "11,2" << "C(11,2)*";
    QTest::newRow("go to r4c3 with numbers")
        << "commandGoToCell" << false << "r4c3" << "Go to Cell:" << "Row 4, Column 3"
        << "C(3,2)*" << "3,2" << "C(3,2)*";
    QTest::newRow("select from B5 to D2")
        << "commandSelectFromMainCellTo" << true << "D2" << "Select to Cell:" << "Cell D2"
        << "B(1,1-4,3)" << "4,1" << "B(1,1-4,3)*";
}

void TestPromptsNavigation::cellPromptsFollowTheTypedCell()
{
    QFETCH(QString, slot);
    QFETCH(bool, letters);
    QFETCH(QString, answer);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openGrid(window, dir, letters);
    QVERIFY(view);
    view->moveSelection(4, 1);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    Launcher *launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    QTEST(launcher->promptText(), "question");
    QVERIFY(window.getCellInputInstructions().startsWith(QLatin1String("Examples:")));
    Q_EMIT launcher->promptEditedSignal(answer);
    QTEST(launcher->feedbackLabel()->text(), "feedback");
    QTEST(describeRanges(view->tableModel()->findReplaceMatches), "highlights");
    launcher->selectOption(answer);
    QTEST(mainCellText(view), "mainCell");
    QTEST(describeRanges(view->tableModel()->selection), "selection");
    QCOMPARE(describeRanges(view->tableModel()->findReplaceMatches), QString());
}

void TestPromptsNavigation::cancelRestoresBothScrollBars()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openGrid(window, dir, true);
    QVERIFY(view);
    QScrollBar *vertical = view->verticalScrollBar();
    QTRY_VERIFY(vertical->maximum() > 100);
    vertical->setValue(40);
    QVERIFY(harness.invoke("commandGoToCell"));
    Launcher *launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    // The live highlight scrolls the typed cell into view.
    Q_EMIT launcher->promptEditedSignal(QStringLiteral("A250"));
    QTRY_VERIFY(vertical->value() != 40);
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Escape);
    QTRY_COMPARE(vertical->value(), 40);
    QCOMPARE(mainCellText(view), QStringLiteral("0,0"));
}

QTEST_MAIN(TestPromptsNavigation)
#include "tst_prompts_navigation.moc"
