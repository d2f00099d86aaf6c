/*
 * Tests the widget that edits a list of alternative shortcuts as pills, the dialog that captures
 * one shortcut, and the widget that draws its keys. No user is needed for the dialog:
 * enableTestSeam queues answers, each click that would open the dialog uses up one, and
 * takeTestRequests tells what the dialog was asked for. An answer can carry a callback that runs
 * while the dialog is open, which is how the tests look at or destroy things in the middle of a
 * capture. Results are read as the joined text, as the pills and separators present, and as the
 * order of the recorder's two signals.
 */
#include "support/widgetimage.h"
#include "ui/addbutton.h"
#include "ui/closebutton.h"
#include "ui/shortcutalternateseparator.h"
#include "ui/shortcutcapturedialog.h"
#include "ui/shortcutkeys.h"
#include "ui/shortcutrecorderwidget.h"
#include "ui/shortcutwidget.h"

#include <QKeySequenceEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

// The preferences' shortcuts page, whose window colour the keys take when they have none.
class ShortcutsManagerWidget : public QWidget
{
    Q_OBJECT
};

namespace {

using Answer = ShortcutCaptureDialog::TestAnswer;

// Only the keys are filled in; a test that needs to act during the capture sets whileOpen on the
// result. An empty sequence stands for a dialog in which nothing was pressed.
Answer record(const QKeySequence &sequence)
{
    Answer answer;
    answer.sequence = sequence;
    return answer;
}

// What the user sees, in display order; removed pills are gone once their deletion ran.
QList<QPushButton *> pills(ShortcutRecorderWidget &recorder)
{
    // No event loop runs between a click and the count, so pending deletions are carried out here,
    // for all objects. Pointers from an earlier call may be dead afterwards, so fetch the list
    // again after a change.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPushButton *> found;
    for (QPushButton *button : recorder.findChildren<QPushButton *>()) {
        if (button->property("isShortcutPillButton").toBool())
            found.append(button);
    }
    return found;
}

// Gives one flag for each pill, in order. The first pill has a separator too, but a hidden one, so
// two alternatives give { false, true }.
QList<bool> separatorsShown(ShortcutRecorderWidget &recorder)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<bool> shown;
    // The separator has no meta-object of its own, so findChildren cannot tell it apart.
    for (const QWidget *child : recorder.findChildren<QWidget *>()) {
        // Asks for isHidden and not isVisible because most tests never show the recorder, and a
        // child of an unshown window is not visible whatever its own setting.
        if (dynamic_cast<const ShortcutAlternateSeparator *>(child))
            shown.append(!child->isHidden());
    }
    return shown;
}

// Finds the edit or remove button that belongs to a pill by searching the pill's parent, which
// holds the parts of that one entry, so the buttons of other pills are not met. Returns null if no
// child has the property set to true.
QWidget *entryChild(QPushButton *pill, const char *property)
{
    for (QWidget *child : pill->parentWidget()->findChildren<QWidget *>()) {
        if (child->property(property).toBool())
            return child;
    }
    return nullptr;
}

AddButton *addButtonOf(ShortcutRecorderWidget &recorder)
{
    return recorder.findChild<AddButton *>();
}

// Both signals in the order they came.
struct SignalLog
{
    QStringList events;
    // The lambdas keep the log's address, so a log must not be copied or moved and has to be alive
    // whenever the recorder emits. Create it after the initial setShortcuts, or that call is
    // logged too.
    explicit SignalLog(ShortcutRecorderWidget &recorder)
    {
        QObject::connect(&recorder, &ShortcutRecorderWidget::editorGeometryChangedSignal, &recorder,
                         [this] { events.append(QStringLiteral("geometry")); });
        QObject::connect(
            &recorder, &ShortcutRecorderWidget::shortcutTextChangedSignal, &recorder,
            [this](const QString &text) { events.append(QStringLiteral("text: ") + text); });
    }
};

} // namespace

class TestShortcutRecorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void setShortcuts_data();
    void setShortcuts();
    void addThroughTheButton();
    void reRecord_data();
    void reRecord();
    void remove_data();
    void remove();
    void editButtonsHidden();
    void pillSize_data();
    void pillSize();
    void capturingWhileTheDialogRuns();
    void saveNeedsARecording_data();
    void saveNeedsARecording();
    void dialogOpensOnThePillsKeys_data();
    void dialogOpensOnThePillsKeys();
    void destroyedDuringCapture_data();
    void destroyedDuringCapture();
    void keysSizeHintFollowsTheFont();
    void keysBackground_data();
    void keysBackground();
};

// The seam is static and would outlive a test. Cleanup also runs after a failed row, so unused
// answers cannot reach the next one.
void TestShortcutRecorder::cleanup()
{
    ShortcutCaptureDialog::disableTestSeam();
}

void TestShortcutRecorder::setShortcuts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcutsText");
    QTest::addColumn<QList<bool>>("separators");
    // The text (none) is read as an empty list, not as a shortcut of that name.
    QTest::newRow("(none)") << "(none)"
                            << "" << QList<bool>();
    QTest::newRow("empty") << ""
                           << "" << QList<bool>();
    QTest::newRow("blanks") << "   "
                            << "" << QList<bool>();
    QTest::newRow("two alternatives") << "ctrl+k|f5"
                                      << "ctrl+k | f5" << QList<bool> { false, true };
    // Blank parts give neither a pill nor a separator, and the text read back is in the normal
    // form with one blank on each side of the bar.
    QTest::newRow("blank alternatives skipped") << " ctrl+k | | f5 |"
                                                << "ctrl+k | f5" << QList<bool> { false, true };
}

void TestShortcutRecorder::setShortcuts()
{
    QFETCH(QString, text);
    QFETCH(QString, shortcutsText);
    QFETCH(QList<bool>, separators);
    ShortcutRecorderWidget recorder;
    // Starts from three pills so that every row has something to replace, and the empty rows have
    // to remove them all.
    recorder.setShortcuts(QStringLiteral("alt+x | alt+y | alt+z"));
    SignalLog log(recorder);
    recorder.setShortcuts(text);
    // Setting the list from code reports the new geometry once and never the text; the text signal
    // is kept for changes made through the buttons.
    QCOMPARE(log.events, QStringList { QStringLiteral("geometry") });
    QCOMPARE(recorder.shortcutsText(), shortcutsText);
    // With one separator for each pill, the length of the expected list is also the expected
    // number of pills.
    QCOMPARE(pills(recorder).size(), separators.size());
    QCOMPARE(separatorsShown(recorder), separators);
}

void TestShortcutRecorder::addThroughTheButton()
{
    ShortcutRecorderWidget recorder;
    recorder.setShortcuts(QStringLiteral("f5"));
    SignalLog log(recorder);
    const QKeySequence ctrlK(Qt::CTRL | Qt::Key_K);
    // One answer for each of the two clicks below.
    ShortcutCaptureDialog::enableTestSeam({ record(ctrlK), record(ctrlK) });
    addButtonOf(recorder)->click();
    // Geometry comes before text, and the text signal carries the complete list, not only the
    // added shortcut.
    QCOMPARE(log.events,
             (QStringList { QStringLiteral("geometry"), QStringLiteral("text: f5 | ctrl+k") }));
    // An equal alternative is a second pill all the same.
    addButtonOf(recorder)->click();
    QCOMPARE(recorder.shortcutsText(), QStringLiteral("f5 | ctrl+k | ctrl+k"));
    QCOMPARE(pills(recorder).size(), 3);
    QCOMPARE(separatorsShown(recorder), (QList<bool> { false, true, true }));
    const QList<ShortcutCaptureDialog::TestRequest> requests
        = ShortcutCaptureDialog::takeTestRequests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.first().title, QStringLiteral("Add Shortcut"));
    // Adding starts from no pill, so the dialog opens with no keys. Compare the re-recording test,
    // where it gets the pill's text.
    QCOMPARE(requests.first().currentText, QString());
}

void TestShortcutRecorder::reRecord_data()
{
    QTest::addColumn<bool>("throughEditButton");
    QTest::addColumn<QKeySequence>("recorded");
    QTest::addColumn<QString>("shortcutsText");
    QTest::addColumn<QStringList>("events");
    // Recording the same keys again changes nothing, so neither signal may come.
    QTest::newRow("its own shortcut again")
        << false << QKeySequence(Qt::CTRL | Qt::Key_K) << "f5 | ctrl+k" << QStringList();
    QTest::newRow("another shortcut")
        << false << QKeySequence(Qt::Key_F6) << "f5 | f6"
        << QStringList { QStringLiteral("geometry"), QStringLiteral("text: f5 | f6") };
    QTest::newRow("through the edit button")
        << true << QKeySequence(Qt::ALT | Qt::Key_Left) << "f5 | alt+left"
        << QStringList { QStringLiteral("geometry"), QStringLiteral("text: f5 | alt+left") };
}

void TestShortcutRecorder::reRecord()
{
    QFETCH(bool, throughEditButton);
    QFETCH(QKeySequence, recorded);
    QFETCH(QString, shortcutsText);
    QFETCH(QStringList, events);
    ShortcutRecorderWidget recorder;
    recorder.setShortcuts(QStringLiteral("f5 | ctrl+k"));
    SignalLog log(recorder);
    ShortcutCaptureDialog::enableTestSeam({ record(recorded) });
    // The second pill, so that a result written to the wrong place would change f5 instead.
    QPushButton *pill = pills(recorder).at(1);
    // The pill and its edit button have to open the same dialog for the same shortcut.
    if (throughEditButton)
        static_cast<QToolButton *>(entryChild(pill, "isShortcutEditButton"))->click();
    else
        pill->click();
    QCOMPARE(recorder.shortcutsText(), shortcutsText);
    QCOMPARE(log.events, events);
    const QList<ShortcutCaptureDialog::TestRequest> requests
        = ShortcutCaptureDialog::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().title, QStringLiteral("Edit Shortcut"));
    QCOMPARE(requests.first().currentText, QStringLiteral("ctrl+k"));
    QVERIFY(!recorder.isCapturing());
}

void TestShortcutRecorder::remove_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("shortcutsText");
    QTest::addColumn<int>("focusedPill"); // -1: the add button
    // Focus goes to the pill before the removed one, or to the new first pill if there is none
    // before. Removing index 2 gives 1, and removing index 1 or 0 gives 0. With no pill left, the
    // add button takes it.
    QTest::newRow("first of three") << "f1 | f2 | f3" << 0 << "f2 | f3" << 0;
    QTest::newRow("middle of three") << "f1 | f2 | f3" << 1 << "f1 | f3" << 0;
    QTest::newRow("last of three") << "f1 | f2 | f3" << 2 << "f1 | f2" << 1;
    QTest::newRow("the only one") << "f1" << 0 << "" << -1;
}

void TestShortcutRecorder::remove()
{
    QFETCH(QString, text);
    QFETCH(int, removed);
    QFETCH(QString, shortcutsText);
    QFETCH(int, focusedPill);
    ShortcutRecorderWidget recorder;
    recorder.setShortcuts(text);
    recorder.show();
    // A focus widget is reported only for an active window, so the recorder has to be active
    // before the click.
    QVERIFY(QTest::qWaitForWindowActive(&recorder));
    SignalLog log(recorder);
    static_cast<CloseButton *>(entryChild(pills(recorder).at(removed), "isShortcutRemoveButton"))
        ->click();
    QCOMPARE(
        log.events,
        (QStringList { QStringLiteral("geometry"), QStringLiteral("text: ") + shortcutsText }));
    const QList<QPushButton *> left = pills(recorder);
    // A list has one bar fewer than it has shortcuts, so the bars in the starting text count the
    // pills left after one removal: "f1 | f2 | f3" leaves two and "f1" none.
    QCOMPARE(left.size(), int(text.count(QLatin1Char('|'))));
    QWidget *expected
        = focusedPill < 0 ? static_cast<QWidget *>(addButtonOf(recorder)) : left.at(focusedPill);
    QTRY_COMPARE(QApplication::focusWidget(), expected);
    QList<bool> separators;
    // Each pill but the first shows its separator. When the first pill is removed, the one that
    // takes its place has to hide its own.
    for (int i = 0; i < left.size(); ++i)
        separators.append(i > 0);
    QCOMPARE(separatorsShown(recorder), separators);
}

void TestShortcutRecorder::editButtonsHidden()
{
    ShortcutRecorderWidget recorder;
    recorder.setShortcuts(QStringLiteral("f1"));
    QSignalSpy geometry(&recorder, &ShortcutRecorderWidget::editorGeometryChangedSignal);
    recorder.setEditButtonsVisible(false);
    QCOMPARE(geometry.count(), 1);
    recorder.setEditButtonsVisible(false);
    // A repeated call with the same value must not report a change of geometry.
    QCOMPARE(geometry.count(), 1);
    ShortcutCaptureDialog::enableTestSeam({ record(QKeySequence(Qt::Key_F2)) });
    // A pill made while the edit buttons are hidden has to start with its button hidden, and must
    // get it back with the others below.
    addButtonOf(recorder)->click();
    QCOMPARE(pills(recorder).size(), 2);
    for (QPushButton *pill : pills(recorder))
        QVERIFY(entryChild(pill, "isShortcutEditButton")->isHidden());
    recorder.setEditButtonsVisible(true);
    for (QPushButton *pill : pills(recorder))
        QVERIFY(!entryChild(pill, "isShortcutEditButton")->isHidden());
}

void TestShortcutRecorder::pillSize_data()
{
    QTest::addColumn<QSize>("keys");
    QTest::addColumn<QSize>("pill");
    // The pill adds 6 to the width and to the height of the keys: 60 by 20 becomes 66 by 26. In
    // the next row 12 + 6 is only 18, which is raised to 22.
    QTest::newRow("taller than the least") << QSize(60, 20) << QSize(66, 26);
    QTest::newRow("never under 22 high") << QSize(60, 12) << QSize(66, 22);
}

void TestShortcutRecorder::pillSize()
{
    QFETCH(QSize, keys);
    QFETCH(QSize, pill);
    QCOMPARE(ShortcutRecorderWidget::pillSizeForKeys(keys), pill);

    // A real pill follows its keys widget's size hint the same way.
    ShortcutRecorderWidget recorder;
    recorder.setShortcuts(QStringLiteral("ctrl+shift+p"));
    QPushButton *button = pills(recorder).first();
    // The cast checks the type: it gives null if the pill's first child widget is not the one that
    // draws the keys.
    const auto *keysWidget = dynamic_cast<ShortcutWidget *>(button->findChild<QWidget *>());
    QVERIFY(keysWidget);
    QCOMPARE(keysWidget->size(), keysWidget->sizeHint());
    QCOMPARE(button->size(), ShortcutRecorderWidget::pillSizeForKeys(keysWidget->size()));
    // The entry around the pill keeps the least height as well.
    QVERIFY(button->parentWidget()->height() >= 22);
}

void TestShortcutRecorder::capturingWhileTheDialogRuns()
{
    ShortcutRecorderWidget recorder;
    recorder.setShortcuts(QStringLiteral("f1"));
    QList<bool> seen;
    Answer answer = record(QKeySequence(Qt::Key_F2));
    // Runs inside click(), while the dialog is open, so it sees the recorder's state in the middle
    // of a capture.
    answer.whileOpen = [&](ShortcutCaptureDialog &) { seen.append(recorder.isCapturing()); };
    // One answer serves the add button and the other the pill, so both ways of starting a capture
    // are covered.
    ShortcutCaptureDialog::enableTestSeam({ answer, answer });
    QVERIFY(!recorder.isCapturing());
    addButtonOf(recorder)->click();
    pills(recorder).first()->click();
    QCOMPARE(seen, (QList<bool> { true, true }));
    // The state must be reset by the time click() returns.
    QVERIFY(!recorder.isCapturing());
}

void TestShortcutRecorder::saveNeedsARecording_data()
{
    QTest::addColumn<QKeySequence>("recorded");
    QTest::addColumn<bool>("saveEnabled");
    QTest::newRow("nothing pressed") << QKeySequence() << false;
    QTest::newRow("a key pressed") << QKeySequence(Qt::Key_F3) << true;
}

void TestShortcutRecorder::saveNeedsARecording()
{
    QFETCH(QKeySequence, recorded);
    QFETCH(bool, saveEnabled);
    ShortcutRecorderWidget recorder;
    SignalLog log(recorder);
    QList<bool> enabled;
    Answer answer = record(recorded);
    // Looks at the dialog after the answer's keys have been entered and before it closes. A failed
    // QVERIFY in here leaves only the lambda.
    answer.whileOpen = [&](ShortcutCaptureDialog &dialog) {
        enabled.append(dialog.saveButtonWidget()->isEnabled());
        QVERIFY(dialog.saveButtonWidget()->isDefault());
    };
    ShortcutCaptureDialog::enableTestSeam({ answer });
    addButtonOf(recorder)->click();
    QCOMPARE(enabled, QList<bool> { saveEnabled });
    // With nothing recorded the capture ends like a cancelled one: no pill is added and no signal
    // is sent.
    QCOMPARE(pills(recorder).size(), saveEnabled ? 1 : 0);
    QCOMPARE(log.events.isEmpty(), !saveEnabled);

    // The dialog opened from a pill holds that pill's shortcut and can save it at once.
    ShortcutCaptureDialog dialog(QStringLiteral("Ctrl+Shift+P"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Shortcut"));
    // The text handed in with capitals comes back in the lower-case form that the recorder uses.
    QCOMPARE(dialog.recordedShortcut(), QStringLiteral("ctrl+shift+p"));
    QVERIFY(dialog.saveButtonWidget()->isEnabled());
    QCOMPARE(dialog.minimumWidth(), 360);
    QCOMPARE(dialog.saveButtonWidget()->font().pointSize(), 14);
    QCOMPARE(dialog.keySequenceEdit()->font().pointSize(), 17);
}

void TestShortcutRecorder::dialogOpensOnThePillsKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("capitals") << "Ctrl+Shift+P" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    // One sequence of two key combinations, not two alternatives; those are parted by a bar.
    QTest::newRow("a blank before a chord's comma")
        << "ctrl+k ,ctrl+b" << QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_B);
    QTest::newRow("page down written short")
        << "ctrl+pgdn" << QKeySequence(Qt::CTRL | Qt::Key_PageDown);
    // Without a main key the sequence stays empty, which also keeps the save button disabled.
    QTest::newRow("modifiers alone are no keys") << "ctrl+shift" << QKeySequence();
}

void TestShortcutRecorder::dialogOpensOnThePillsKeys()
{
    QFETCH(QString, text);
    QFETCH(QKeySequence, keys);
    ShortcutCaptureDialog dialog(text);
    QCOMPARE(dialog.keySequenceEdit()->keySequence(), keys);
    QCOMPARE(dialog.saveButtonWidget()->isEnabled(), !keys.isEmpty());
}

void TestShortcutRecorder::destroyedDuringCapture_data()
{
    QTest::addColumn<bool>("fromPill");
    QTest::addColumn<bool>("destroyRecorder"); // else only the pill goes
    QTest::newRow("recorder, adding") << false << true;
    QTest::newRow("recorder, re-recording") << true << true;
    QTest::newRow("pill, re-recording") << true << false;
}

// While the dialog is open, the code that opened it still waits on the stack. Once the dialog
// closes, that code has to notice that the recorder or the pill is gone and leave both alone.
void TestShortcutRecorder::destroyedDuringCapture()
{
    QFETCH(bool, fromPill);
    QFETCH(bool, destroyRecorder);
    // On the heap because the callback may delete it, and behind a QPointer, which then turns
    // null.
    QPointer<ShortcutRecorderWidget> recorder = new ShortcutRecorderWidget;
    recorder->setShortcuts(QStringLiteral("f1"));
    SignalLog log(*recorder);
    Answer answer = record(QKeySequence(Qt::Key_F9));
    answer.whileOpen = [&](ShortcutCaptureDialog &) {
        if (destroyRecorder)
            delete recorder.data();
        else
            recorder->setShortcuts(QStringLiteral("f2"));
    };
    ShortcutCaptureDialog::enableTestSeam({ answer });
    if (fromPill)
        pills(*recorder).first()->click();
    else
        addButtonOf(*recorder)->click();
    // Proves that the dialog was really opened; otherwise the callback would not have run and the
    // checks below would say nothing about a capture.
    QCOMPARE(ShortcutCaptureDialog::takeTestRequests().size(), 1);
    if (destroyRecorder) {
        QVERIFY(recorder.isNull());
        return;
    }
    // The recorded F9 belonged to a pill that setShortcuts had replaced, so it is dropped and must
    // not land on the new pill.
    QCOMPARE(recorder->shortcutsText(), QStringLiteral("f2"));
    // This one event comes from the setShortcuts call in the callback; the abandoned capture adds
    // none.
    QCOMPARE(log.events, QStringList { QStringLiteral("geometry") });
    QVERIFY(!recorder->isCapturing());
    delete recorder.data();
}

void TestShortcutRecorder::keysSizeHintFollowsTheFont()
{
    ShortcutWidget keys;
    keys.setShortcut(QStringLiteral(" ctrl+k "));
    QCOMPARE(keys.shortcut(), QStringLiteral("ctrl+k"));
    // The hint is the size of the keys in the widget's font plus 2 in height. The text is trimmed
    // first, so the blanks around it add no width.
    QCOMPARE(keys.sizeHint(),
             shortcutKeysSize(QStringLiteral("ctrl+k"), QFontMetrics(keys.font())) + QSize(0, 2));
    QFont larger = keys.font();
    larger.setPointSize(larger.pointSize() * 2);
    // The hint has to follow a new font, and below a new text, so a size kept from an earlier call
    // would fail here.
    keys.setFont(larger);
    QCOMPARE(keys.sizeHint(),
             shortcutKeysSize(QStringLiteral("ctrl+k"), QFontMetrics(larger)) + QSize(0, 2));
    keys.setShortcut(QStringLiteral("ctrl+shift+k"));
    QCOMPARE(keys.sizeHint(),
             shortcutKeysSize(QStringLiteral("ctrl+shift+k"), QFontMetrics(larger)) + QSize(0, 2));
}

void TestShortcutRecorder::keysBackground_data()
{
    QTest::addColumn<QColor>("own");
    QTest::addColumn<bool>("underManager");
    QTest::addColumn<bool>("renderParent");
    QTest::addColumn<QColor>("expected"); // transparent: cleared
    const QColor own(10, 200, 30);
    const QColor manager(200, 20, 20);
    const QColor parent(20, 20, 200);
    // The rows take away one source of colour at a time: first the widget's own, then the manager
    // above it, then the rendered parent, until the background is just cleared. An invalid QColor
    // means that the widget has no colour of its own.
    QTest::newRow("its own colour first") << own << true << true << own;
    QTest::newRow("the manager's window colour") << QColor() << true << true << manager;
    QTest::newRow("the parent rendered") << QColor() << false << true << parent;
    QTest::newRow("cleared") << QColor() << false << false << QColor(Qt::transparent);
}

void TestShortcutRecorder::keysBackground()
{
    QFETCH(QColor, own);
    QFETCH(bool, underManager);
    QFETCH(bool, renderParent);
    QFETCH(QColor, expected);
    ShortcutsManagerWidget manager;
    QPalette managerPalette = manager.palette();
    managerPalette.setColor(QPalette::Window, QColor(200, 20, 20));
    manager.setPalette(managerPalette);
    QWidget plain;
    // The keys always sit in a parent of their own; only the widget above that parent decides
    // whether a manager is found.
    QWidget *top = underManager ? static_cast<QWidget *>(&manager) : &plain;
    auto *parent = new QWidget(top);
    QPalette parentPalette = parent->palette();
    // Different from the manager's colour, so the image tells which of the two was used.
    parentPalette.setColor(QPalette::Window, QColor(20, 20, 200));
    parent->setPalette(parentPalette);
    parent->resize(200, 60);
    auto *keys = new ShortcutWidget(parent);
    keys->move(10, 10);
    keys->setRenderParentBackground(renderParent);
    keys->setBackgroundColor(own);
    keys->setShortcut(QStringLiteral("f5"));
    // Widens the widget by 20 beyond what the keys need, which leaves a strip of bare background
    // at the right to sample.
    keys->resize(keys->sizeHint() + QSize(20, 0));
    const QImage image = paintAlone(keys);
    // The right end lies beyond the key cap.
    const QColor corner = image.pixelColor(image.width() - 2, image.height() / 2);
    // Alpha is compared first, since the colour of a fully transparent pixel says nothing and is
    // left out below.
    QCOMPARE(corner.alpha(), expected.alpha());
    if (expected.alpha() > 0)
        QCOMPARE(corner.rgb(), expected.rgb());
}

QTEST_MAIN(TestShortcutRecorder)
#include "tst_shortcutrecorder.moc"
