/*
 * Shows a bare MainWindow and checks that a table made active takes the keyboard focus, then
 * drives the macro hooks through a subclass whose trigger the test sets. Recording state sits in
 * the MacroRecorder singleton, so it outlasts a test function and is stopped after each one. The
 * hooks are asked in order: nothing recorded yet, first recording, then a repeat.
 */
#include "mainwindow/mainwindow.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

// What the least main window does for its tables: the focus hand-over and the macro hooks.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { MacroRecorder::instance().stopRecording(); }
    void activeTableGetsTheFocus();
    void hooksWithoutTrigger();
    void triggeringActionIsRecordedOnce();
};

namespace {

class TriggeredWindow : public MainWindow
{
public:
    QObject *trigger = nullptr;

protected:
    QObject *commandTrigger() const override { return trigger; }
};

} // namespace

void TestMainWindow::activeTableGetsTheFocus()
{
    MainWindow window;
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    auto *other = new QLineEdit;
    auto *table = new TableView;
    layout->addWidget(other);
    layout->addWidget(table);
    window.setCentralWidget(central);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The line edit takes the focus first, so the later check proves that setActiveTable() moved
    // it.
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    window.setActiveTable(table);
    QTRY_VERIFY(table->hasFocus());
    QVERIFY(!table->hasFocusPermit());
}

void TestMainWindow::hooksWithoutTrigger()
{
    MainWindow window;
    QVERIFY(!window.senderCommandRecorded());
    QVERIFY(!window.recordTriggeredCommand());
}

void TestMainWindow::triggeringActionIsRecordedOnce()
{
    TriggeredWindow window;
    QAction action(QStringLiteral("Clear Cell Contents"));
    window.trigger = &action;
    MacroRecorder::instance().startRecording();
    QVERIFY(!window.senderCommandRecorded());
    QVERIFY(window.recordTriggeredCommand());
    QVERIFY(window.senderCommandRecorded());
    // The repeat still answers true, but the list below keeps one record: the hook reports the
    // command as recorded without adding it again.
    QVERIFY(window.recordTriggeredCommand());
    const QList<QJsonObject> records = MacroRecorder::instance().operations();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().value(QStringLiteral("command")).toString(), action.text());
    // A trigger that is no action is no command.
    QObject plain;
    window.trigger = &plain;
    QVERIFY(!window.recordTriggeredCommand());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
