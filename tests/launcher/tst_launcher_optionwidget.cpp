/*
 * Drives one launcher option widget at a time through its properties, setters and mouse events,
 * and counts the signals that come back. The selection and mouse tests take their input and
 * expected counts from a matching _data function. Signals are recorded by QSignalSpy, and the
 * order of the two selection signals by lambdas that append to a list.
 */
#include "launcher/optionwidget.h"

#include <QLabel>
#include <QMetaType>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestLauncherOptionWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void selectionSignals_data();
    void selectionSignals();
    void sameBackgroundEmitsNothing();
    void onlyTheLeftButtonClicks_data();
    void onlyTheLeftButtonClicks();
    void labelWaitsUntilReady();
    void metaTypeCreatesOne();

private:
    // The directory lives as long as the test object, as ZBRX_RUN_ROOT points to it for every
    // test.
    std::unique_ptr<QTemporaryDir> runRoot;
};

void TestLauncherOptionWidget::initTestCase()
{
    runRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(runRoot->isValid());
    qputenv("ZBRX_RUN_ROOT", runRoot->path().toUtf8());
}

void TestLauncherOptionWidget::selectionSignals_data()
{
    QTest::addColumn<QList<bool>>("values");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("changed");
    // Setting the same value again emits nothing, and deselecting announces a change but no
    // selection: true, false gives one selected and two changed.
    QTest::newRow("true twice") << QList<bool> { true, true } << 1 << 1;
    QTest::newRow("true then false") << QList<bool> { true, false } << 1 << 2;
    QTest::newRow("false while false") << QList<bool> { false } << 0 << 0;
}

void TestLauncherOptionWidget::selectionSignals()
{
    QFETCH(QList<bool>, values);
    QFETCH(int, selected);
    QFETCH(int, changed);
    OptionWidget widget;
    widget.setOption(QStringLiteral("Save"), QStringLiteral("save-key"));
    // Declared after the widget so that it is destroyed first and leaves its parent; the other way
    // round the parent would delete a stack object.
    QLabel linked(&widget);
    widget.setLinkedWidget(&linked);
    QSignalSpy selectedSpy(&widget, &OptionWidget::selectedSignal);
    QSignalSpy changedSpy(&widget, &OptionWidget::selectedChangedSignal);
    QList<int> order;
    connect(&widget, &OptionWidget::selectedSignal, this, [&order] { order.append(1); });
    connect(&widget, &OptionWidget::selectedChangedSignal, this, [&order, &widget] {
        // The value is stored before the change is announced.
        QVERIFY(widget.isSelected() == widget.property("isSelected").toBool());
        order.append(2);
    });
    for (const bool value : values)
        QVERIFY(widget.setProperty("isSelected", value));
    QCOMPARE(selectedSpy.count(), selected);
    QCOMPARE(changedSpy.count(), changed);
    // Without a selection both lists are empty and have no first entry to read.
    if (selected > 0) {
        QCOMPARE(selectedSpy.at(0).at(0).toString(), QStringLiteral("save-key"));
        QCOMPARE(order.first(), 1);
    }
    QCOMPARE(widget.isSelected(), values.last());
}

void TestLauncherOptionWidget::sameBackgroundEmitsNothing()
{
    OptionWidget widget;
    QSignalSpy spy(&widget, &OptionWidget::backgroundColorChangedSignal);
    // An invalid colour is also the initial value, so this is no change.
    widget.setBackgroundColor(QColor());
    QCOMPARE(spy.count(), 0);
    widget.setBackgroundColor(Qt::red);
    widget.setBackgroundColor(Qt::red);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(widget.backgroundColor(), QColor(Qt::red));
}

void TestLauncherOptionWidget::onlyTheLeftButtonClicks_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left") << Qt::LeftButton << 1;
    QTest::newRow("right") << Qt::RightButton << 0;
    QTest::newRow("middle") << Qt::MiddleButton << 0;
}

void TestLauncherOptionWidget::onlyTheLeftButtonClicks()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, clicks);
    OptionWidget widget;
    widget.setOption(QStringLiteral("Save"), QStringLiteral("save-key"));
    widget.resize(100, 30);
    QSignalSpy spy(&widget, &OptionWidget::clickedSignal);
    // A press without a release is enough for the click, and it carries the key, not the label
    // text.
    QTest::mousePress(&widget, button, {}, QPoint(10, 10));
    QCOMPARE(spy.count(), clicks);
    if (clicks > 0)
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("save-key"));
}

void TestLauncherOptionWidget::labelWaitsUntilReady()
{
    OptionWidget widget;
    widget.setOption(QStringLiteral("Save"), QStringLiteral("save-key"));
    widget.updateOptionLabel();
    // The state is 0 while there is no label to fill, and 2 once the text has been put in.
    QCOMPARE(widget.labelState(), 0);
    // Owned by the widget through its parent.
    auto *label = new QLabel(&widget);
    widget.setOptionLabel(label);
    // The retry scheduled while the label was missing fills it.
    QTRY_COMPARE(label->text(), QStringLiteral("Save"));
    QCOMPARE(widget.labelState(), 2);
}

void TestLauncherOptionWidget::metaTypeCreatesOne()
{
    QVERIFY(OptionWidget::registerMetaType() > 0);
    // newInstance() gives null unless the class has an invokable constructor without arguments.
    // The result has no parent, so the unique_ptr owns it; as WA_DeleteOnClose is set, calling
    // close() here would lead to a second deletion.
    std::unique_ptr<QObject> created(OptionWidget::staticMetaObject.newInstance());
    auto *widget = qobject_cast<OptionWidget *>(created.get());
    QVERIFY(widget);
    QVERIFY(!widget->isSelected());
    QVERIFY(!widget->backgroundColor().isValid());
    QVERIFY(widget->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(widget->parent(), nullptr);
}

QTEST_MAIN(TestLauncherOptionWidget)
#include "tst_launcher_optionwidget.moc"
