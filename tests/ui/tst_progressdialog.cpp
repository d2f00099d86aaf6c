/*
 * Exercises a frameless, application-modal dialog built on QProgressDialog: its settings after
 * construction, the ways a user can cancel it, its place over the parent's window and the painting
 * of a value. Tests that send input or check placement go through showNow first, so that the
 * dialog is exposed. Cancelling is judged by two things together, the count of canceled signals
 * and whether the dialog is still visible, because a click and a close from the window system
 * differ in the second. The last test lets value reports show the dialog, since the order of work
 * in the event loop is its subject.
 */
#include "ui/progressdialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest>

class TestProgressDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settings_data();
    void settings();
    void windowFlags_data();
    void windowFlags();
    void cancelButton_data();
    void cancelButton();
    void escapeKey_data();
    void escapeKey();
    void windowSystemClose_data();
    void windowSystemClose();
    void centredOverParentWindow_data();
    void centredOverParentWindow();
    void activeItselfIsNotMoved();
    void valueSetRunsNoOtherWork();
};

namespace {

// DisabledAtStart goes through the constructor's argument, DisabledLater through setEnabled on the
// button of a dialog already shown.
enum class CancelState { Enabled, DisabledAtStart, DisabledLater };

// Shown at once and active, so that clicks and shortcuts reach it.
void showNow(ProgressDialog &dialog)
{
    // The constructor leaves a minimum duration of 1500 ms, which would otherwise hold the dialog
    // back.
    dialog.setMinimumDuration(0);
    dialog.setValue(dialog.minimum());
    dialog.show();
    dialog.activateWindow();
    // On failure the macro returns from this helper only; the calling test is marked as failed but
    // runs on.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

} // namespace

Q_DECLARE_METATYPE(CancelState)

void TestProgressDialog::settings_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("cancelDisabled");

    QTest::newRow("percent range, cancel allowed") << 0 << 100 << false;
    QTest::newRow("offset range, cancel disabled") << 5 << 50 << true;
}

void TestProgressDialog::settings()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, cancelDisabled);

    ProgressDialog dialog(QStringLiteral("Sorting rows..."), QStringLiteral("Stop"), minimum,
                          maximum, cancelDisabled);

    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog.minimumDuration(), 1500);
    QCOMPARE(dialog.labelText(), QStringLiteral("Sorting rows..."));
    QCOMPARE(dialog.minimum(), minimum);
    QCOMPARE(dialog.maximum(), maximum);

    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    // A label or bar that the dialog puts in place of the default one must replace it, as a second
    // one would show in these counts.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->font().pointSize(), 11);

    const QList<QProgressBar *> bars = dialog.findChildren<QProgressBar *>();
    QCOMPARE(bars.size(), 1);
    QVERIFY(!bars.first()->isTextVisible());
    QCOMPARE(bars.first()->minimum(), minimum);
    QCOMPARE(bars.first()->maximum(), maximum);

    // The first push button is the one that callers disable and relabel.
    QPushButton *button = dialog.findChild<QPushButton *>();
    QVERIFY(button);
    QCOMPARE(button, dialog.cancelButton());
    QCOMPARE(button->text(), QStringLiteral("Stop"));
    QVERIFY(button->isFlat());
    QCOMPARE(button->isEnabled(), !cancelDisabled);
}

void TestProgressDialog::windowFlags_data()
{
    QTest::addColumn<Qt::WindowFlags>("passed");
    QTest::addColumn<Qt::WindowFlags>("extraHints");

    QTest::newRow("no flags passed") << Qt::WindowFlags() << Qt::WindowFlags();
    QTest::newRow("a hint is kept")
        << Qt::WindowFlags(Qt::WindowStaysOnTopHint) << Qt::WindowFlags(Qt::WindowStaysOnTopHint);
    // The type bits of Qt::Tool include those of Qt::Dialog, so merely adding Qt::Dialog would
    // still leave a tool window. The type has to be replaced while the hints stay.
    QTest::newRow("another window type becomes a dialog")
        << Qt::WindowFlags(Qt::Tool) << Qt::WindowFlags();
    QTest::newRow("a plain window becomes a frameless dialog")
        << (Qt::Window | Qt::WindowTitleHint) << Qt::WindowFlags(Qt::WindowTitleHint);
}

void TestProgressDialog::windowFlags()
{
    QFETCH(Qt::WindowFlags, passed);
    QFETCH(Qt::WindowFlags, extraHints);

    ProgressDialog dialog(QStringLiteral("Working"), QStringLiteral("Cancel"), 0, 100, false,
                          nullptr, passed);
    QCOMPARE(dialog.windowType(), Qt::Dialog);
    // Compares the whole set, so a leftover type bit or an unexpected hint fails the row as well.
    QCOMPARE(dialog.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint | extraHints);
}

void TestProgressDialog::cancelButton_data()
{
    QTest::addColumn<bool>("cancelDisabled");
    QTest::addColumn<int>("canceled");

    QTest::newRow("enabled button cancels") << false << 1;
    QTest::newRow("disabled button does nothing") << true << 0;
}

void TestProgressDialog::cancelButton()
{
    QFETCH(bool, cancelDisabled);
    QFETCH(int, canceled);

    ProgressDialog dialog(QStringLiteral("Working"), QStringLiteral("Cancel"), 0, 100,
                          cancelDisabled);
    showNow(dialog);
    QSignalSpy spy(&dialog, &QProgressDialog::canceled);

    // A button that cannot cancel still shows that the operation cannot be stopped.
    QVERIFY(dialog.cancelButton()->isVisible());
    // Qt drops mouse events for a disabled widget, hence no signal in the second row.
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), canceled);
    // The operation closes the dialog once it has stopped, not the button.
    QVERIFY(dialog.isVisible());
    // By default QProgressDialog connects canceled to its cancel slot, which sets this flag and
    // hides the dialog. Here the signal comes without either effect, so whoever runs the operation
    // has to listen to the signal and not poll wasCanceled.
    QVERIFY(!dialog.wasCanceled());
}

void TestProgressDialog::escapeKey_data()
{
    QTest::addColumn<CancelState>("state");
    QTest::addColumn<int>("canceled");

    QTest::newRow("escape cancels") << CancelState::Enabled << 1;
    QTest::newRow("escape ignored when cancel is disabled") << CancelState::DisabledAtStart << 0;
    QTest::newRow("escape ignored after the button is disabled") << CancelState::DisabledLater << 0;
}

void TestProgressDialog::escapeKey()
{
    QFETCH(CancelState, state);
    QFETCH(int, canceled);

    ProgressDialog dialog(QStringLiteral("Working"), QStringLiteral("Cancel"), 0, 100,
                          state == CancelState::DisabledAtStart);
    showNow(dialog);
    // An exposed window need not be active yet, and a window's shortcuts fire only while it is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The button's state has to be read when the key arrives; a value remembered from construction
    // would still let Escape cancel here.
    if (state == CancelState::DisabledLater)
        dialog.findChild<QPushButton *>()->setEnabled(false);
    QSignalSpy spy(&dialog, &QProgressDialog::canceled);

    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(spy.count(), canceled);
    // Holds in all three rows: QDialog's own handling of Escape, which rejects and hides the
    // dialog, must not take effect even when the key is ignored as a cancel.
    QVERIFY(dialog.isVisible());
}

void TestProgressDialog::windowSystemClose_data()
{
    QTest::addColumn<bool>("cancelDisabled");
    QTest::addColumn<int>("canceled");
    QTest::addColumn<bool>("stillVisible");

    QTest::newRow("closing cancels") << false << 1 << false;
    QTest::newRow("closing refused when cancel is disabled") << true << 0 << true;
}

void TestProgressDialog::windowSystemClose()
{
    QFETCH(bool, cancelDisabled);
    QFETCH(int, canceled);
    QFETCH(bool, stillVisible);

    ProgressDialog dialog(QStringLiteral("Working"), QStringLiteral("Cancel"), 0, 100,
                          cancelDisabled);
    showNow(dialog);
    QSignalSpy spy(&dialog, &QProgressDialog::canceled);

    QCloseEvent event;
    // Sent to the native window and not to the widget, the way a close request from the platform
    // arrives. The window handle exists only once the dialog has been shown, so showNow has to
    // come first.
    QCoreApplication::sendEvent(dialog.windowHandle(), &event);
    QCOMPARE(spy.count(), canceled);
    QCOMPARE(dialog.isVisible(), stillVisible);

    // Closing from code always works, whatever the button's state.
    dialog.close();
    QVERIFY(!dialog.isVisible());
}

void TestProgressDialog::centredOverParentWindow_data()
{
    QTest::addColumn<bool>("parentIsChild");
    QTest::newRow("parent is the window") << false;
    QTest::newRow("parent is a widget inside the window") << true;
}

// At every show, also after the window moved.
void TestProgressDialog::centredOverParentWindow()
{
    QFETCH(bool, parentIsChild);
    QWidget window;
    auto *inner = new QWidget(&window);
    // Small and off-centre, so a dialog centred over its direct parent, and not over that parent's
    // window, would land elsewhere.
    inner->setGeometry(10, 10, 50, 50);
    window.setGeometry(100, 80, 700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ProgressDialog dialog(QStringLiteral("Working"), QStringLiteral("Cancel"), 0, 100, false,
                          parentIsChild ? inner : &window);
    // Worked out anew at each call because the window moves in between. At first the centre is
    // (100 + 349, 80 + 249), that is (449, 329), and half the dialog's size is taken off.
    const auto expected = [&] {
        const QPoint centre = window.mapToGlobal(window.rect().center());
        return QPoint(centre.x() - dialog.width() / 2, centre.y() - dialog.height() / 2);
    };
    showNow(dialog);
    QCOMPARE(dialog.pos(), expected());
    dialog.hide();
    window.move(260, 190);
    // The window system may apply the move later; the second show must find the window already in
    // its new place.
    QTRY_COMPARE(window.pos(), QPoint(260, 190));
    showNow(dialog);
    QCOMPARE(dialog.pos(), expected());
}

void TestProgressDialog::activeItselfIsNotMoved()
{
    ProgressDialog dialog(QStringLiteral("Working"), QStringLiteral("Cancel"), 0, 100);
    dialog.move(37, 53);
    showNow(dialog);
    // The dialog must itself have become the active window before it is hidden, or the second show
    // would not meet the case under test.
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    dialog.hide();
    // The first show may have placed the dialog, so the position is set afresh.
    dialog.move(37, 53);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.pos(), QPoint(37, 53));
}

// A job's reports reach the dialog from the event loop; work queued meanwhile, such as the
// job's end closing and deleting the dialog, must wait until the report is painted.
void TestProgressDialog::valueSetRunsNoOtherWork()
{
    // The callback below deletes the dialog; the guarded pointer turns null then, which the checks
    // at the end rely on.
    QPointer<ProgressDialog> dialog
        = new ProgressDialog(QStringLiteral("Working"), QStringLiteral("Cancel"), 0, 100);
    // Shown by its own reports, as a job's dialog is: past its minimum duration.
    dialog->setMinimumDuration(0);
    // The first report starts the dialog's clock, and the second, past a duration of zero, makes
    // it appear.
    dialog->setValue(0);
    dialog->setValue(1);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // This matters for the test: for a modal dialog, QProgressDialog::setValue processes pending
    // events, which setValueAndPaint must not do.
    QVERIFY(dialog->isModal());
    bool ran = false;
    // A zero timer is due at the next pass of the event loop, so processing events inside the call
    // below would run this and delete the dialog in the middle of its own method.
    QTimer::singleShot(0, dialog, [&ran, &dialog] {
        ran = true;
        delete dialog;
    });
    dialog->setValueAndPaint(40);
    QVERIFY(!ran);
    QVERIFY(dialog);
    QCOMPARE(dialog->value(), 40);
    // The queued work is only put off, not lost: it runs as soon as the event loop gets its turn.
    QTRY_VERIFY(ran);
    QVERIFY(!dialog);
}

QTEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
