/*
 * Checks where a window lands when it is shown over the application's main window. The centring is
 * installed once for the application before the first test and stays on for the whole run. One
 * data-driven test really shows a dialog and varies its owner and geometry, another sends bare
 * Show events and varies the kind of window, and a third resizes a dialog after its show. The
 * expected places are absolute and rest on the 800 by 800 screen that initTestCase asserts first.
 */
#include "ui/mainwindowwrapper.h"
#include "ui/popupwindowcenteringfilter.h"

#include <QDialog>
#include <QMainWindow>
#include <QScreen>
#include <QShowEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

// Stand-ins of the classes the centring knows by name; the frame is the real one of this library,
// since a second class of its name would break the one-definition rule.
class MainWindow : public QWidget
{
    Q_OBJECT
};
// Q_OBJECT is what gives each of these classes its own name at run time; without it the
// meta-object would report the name of the base class, QWidget.
class Launcher : public QWidget
{
    Q_OBJECT
};
class TutorialWindow : public QWidget
{
    Q_OBJECT
};
class AboutWidget : public QWidget
{
    Q_OBJECT
};
class ChangelogWindow : public QWidget
{
    Q_OBJECT
};

namespace {

// How a dialog leads to its main window: as its direct parent, as a parent nested in a covering
// widget or in the frame, or with no parent at all, through an application property.
enum class Owner { MainWindowParent, EmbeddedMainWindow, WrappedMainWindow, CurrentMainWindow };
// Dialog, SpontaneousShow, Maximized and FullScreen build the same QDialog and differ only in the
// window state or in how the event is delivered.
enum class Kind {
    Dialog,
    ToolWindow,
    SpontaneousShow,
    Maximized,
    FullScreen,
    LauncherPopup,
    Tutorial,
    SecondaryMainWindow,
    OwnedBySecondaryMainWindow,
    Popup,
    AboutPopup,
    ChangelogToolTip
};

// Where a 200 by 100 window goes over the 400 by 300 main window at (100, 100).
const QPoint centred(200, 200);
// Differs from the centred place in both coordinates, so a window left alone cannot pass for a
// centred one.
const QPoint ownPlace(13, 17);

} // namespace

// The macro specialises a template, so it has to stand outside the unnamed namespace. QFETCH needs
// it to carry the enum in a QVariant.
Q_DECLARE_METATYPE(Owner)
Q_DECLARE_METATYPE(Kind)

class TestPopupCentering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        installPopupWindowCentering(qApp);
        // The offscreen platform's one screen, which the expected places below assume.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    }
    // Runs after each data row, also when a check returned early. An invalid QVariant removes the
    // property, which would otherwise keep pointing at a widget from the finished row's stack.
    void cleanup() { qApp->setProperty("currentMainWindow", QVariant()); }

    // Before any limit applies, the corner is the main window's corner plus half the difference in
    // size. For the main window at (600, 400) that is (700, 500), but the right edge would be at
    // 900 on a screen 800 wide, so x becomes 600.
    void centredOverItsMainWindow_data()
    {
        QTest::addColumn<Owner>("owner");
        QTest::addColumn<QRect>("mainGeometry");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("framed");
        QTest::addColumn<QPoint>("expected");
        const QRect main(100, 100, 400, 300);
        QTest::newRow("dialog of a main window")
            << Owner::MainWindowParent << main << QSize(200, 100) << false << centred;
        // A frame's margins depend on the platform, so this row compares centres. QRect halves
        // whole numbers: (100 + 499) / 2 is 299 and (100 + 399) / 2 is 249.
        QTest::newRow("framed dialog: its frame is centred")
            << Owner::MainWindowParent << main << QSize(200, 100) << true << main.center();
        QTest::newRow("dialog of the main window inside its frame")
            << Owner::WrappedMainWindow << main << QSize(200, 100) << false << centred;
        QTest::newRow("no owner: the application's current main window")
            << Owner::CurrentMainWindow << main << QSize(200, 100) << false << centred;
        // The platform keeps windows on its screen, so these main windows are children of a
        // window that covers it.
        QTest::newRow("main window partly off the screen: pushed inside")
            << Owner::EmbeddedMainWindow << QRect(600, 400, 400, 300) << QSize(200, 100) << false
            << QPoint(600, 500);
        // Nothing of the main window is on the screen, so the screen itself is the reference: (800
        // - 200) / 2 is 300 and (800 - 100) / 2 is 350.
        QTest::newRow("main window outside the area: the area's centre")
            << Owner::EmbeddedMainWindow << QRect(1000, 900, 400, 300) << QSize(200, 100) << false
            << QPoint(300, 350);
        // Centring alone would give (-200, -200). A window that cannot fit keeps its top left
        // corner on the screen.
        QTest::newRow("larger than the area: its left and top edges")
            << Owner::MainWindowParent << main << QSize(1000, 900) << false << QPoint(0, 0);
    }

    void centredOverItsMainWindow()
    {
        QFETCH(Owner, owner);
        QFETCH(QRect, mainGeometry);
        QFETCH(QSize, size);
        QFETCH(bool, framed);
        QFETCH(QPoint, expected);
        QWidget screenCover(nullptr, Qt::FramelessWindowHint);
        MainWindowWrapper frame { MainWindowWrapper::WindowFactory() };
        MainWindow plain;
        MainWindow *main = &plain;
        QWidget *shown = &plain;
        if (owner == Owner::WrappedMainWindow) {
            // The frame's own geometry does not count, only its main window's.
            main = new MainWindow;
            // From here on the frame owns the main window, and the geometry set below is relative
            // to it: the frame at (50, 50) plus the offset (50, 50) is (100, 100) on the screen.
            main->setParent(&frame);
            frame.setGeometry(mainGeometry.adjusted(-50, -50, 50, 50));
            main->setGeometry(QRect(QPoint(50, 50), mainGeometry.size()));
            shown = &frame;
        } else if (owner == Owner::EmbeddedMainWindow) {
            main = new MainWindow;
            main->setParent(&screenCover);
            screenCover.setGeometry(0, 0, 800, 800);
            main->setGeometry(mainGeometry);
            shown = &screenCover;
        } else {
            plain.setGeometry(mainGeometry);
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // Guards the set-up: had the platform moved the main window, the expected places would
        // mean nothing.
        QCOMPARE(QRect(main->mapToGlobal(QPoint(0, 0)), main->size()), mainGeometry);

        // Declared after its possible owners so that it is destroyed first; an owner going earlier
        // would try to delete a dialog that lives on the stack.
        QDialog dialog(owner == Owner::CurrentMainWindow ? nullptr : main,
                       framed ? Qt::WindowFlags() : Qt::FramelessWindowHint);
        if (owner == Owner::CurrentMainWindow) {
            // Showing the main window may have made it active. With that cleared, the property is
            // what leads to it.
            QApplication::setActiveWindow(nullptr);
            qApp->setProperty("currentMainWindow", QVariant::fromValue<QWidget *>(main));
        }
        dialog.setFixedSize(size);
        const auto placed = [&] {
            return framed ? dialog.frameGeometry().center() : dialog.frameGeometry().topLeft();
        };
        dialog.show();
        // Checked before the event loop runs, so the place must be set during show itself, and
        // again below, so that later events do not shift it.
        QCOMPARE(placed(), expected);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(placed(), expected);
    }

    // A dialog that grows after its show is centred again once the event loop has run.
    void grownAfterShow()
    {
        MainWindow main;
        main.setGeometry(100, 100, 400, 300);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QDialog dialog(&main, Qt::FramelessWindowHint);
        dialog.setFixedSize(200, 100);
        dialog.show();
        QCOMPARE(dialog.pos(), centred);
        dialog.setFixedSize(300, 200);
        // The corner moves by half of the growth: 100 + (400 - 300) / 2 is 150, and 100 + (300 -
        // 200) / 2 is 150. It is polled because the move comes from the event loop.
        QTRY_COMPARE(dialog.pos(), QPoint(150, 150));
    }

    void leftAloneOrCentred_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("isCentred");
        QTest::newRow("dialog") << Kind::Dialog << true;
        QTest::newRow("tool window") << Kind::ToolWindow << true;
        QTest::newRow("spontaneous show") << Kind::SpontaneousShow << false;
        QTest::newRow("maximised") << Kind::Maximized << false;
        QTest::newRow("full screen") << Kind::FullScreen << false;
        QTest::newRow("launcher") << Kind::LauncherPopup << false;
        QTest::newRow("tutorial window") << Kind::Tutorial << false;
        QTest::newRow("secondary QMainWindow") << Kind::SecondaryMainWindow << false;
        QTest::newRow("dialog of a secondary QMainWindow")
            << Kind::OwnedBySecondaryMainWindow << false;
        QTest::newRow("popup") << Kind::Popup << false;
        QTest::newRow("About window of popup type") << Kind::AboutPopup << true;
        QTest::newRow("changelog of tool-tip type") << Kind::ChangelogToolTip << true;
    }

    // Each window is sent the Show event a show would send, at a place of its own.
    void leftAloneOrCentred()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, isCentred);
        MainWindow main;
        main.setGeometry(100, 100, 400, 300);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        std::unique_ptr<QWidget> window;
        QMainWindow *secondary = nullptr;
        switch (kind) {
        case Kind::Dialog:
        case Kind::SpontaneousShow:
        case Kind::Maximized:
        case Kind::FullScreen:
            window = std::make_unique<QDialog>(&main);
            break;
        case Kind::ToolWindow:
            window = std::make_unique<QWidget>(&main, Qt::Tool);
            break;
        case Kind::LauncherPopup:
            window = std::make_unique<Launcher>();
            break;
        case Kind::Tutorial:
            window = std::make_unique<TutorialWindow>();
            break;
        case Kind::SecondaryMainWindow:
            window = std::make_unique<QMainWindow>(&main, Qt::Window);
            break;
        case Kind::OwnedBySecondaryMainWindow:
            // QMainWindow adds Qt::Window by itself, so this is a separate window in spite of the
            // flag passed.
            secondary = new QMainWindow(&main, Qt::Widget);
            window = std::make_unique<QDialog>(secondary);
            break;
        case Kind::Popup:
            window = std::make_unique<QWidget>(&main, Qt::Popup);
            break;
        case Kind::AboutPopup:
            window = std::make_unique<AboutWidget>();
            break;
        case Kind::ChangelogToolTip:
            window = std::make_unique<ChangelogWindow>();
            break;
        }
        if (kind == Kind::LauncherPopup || kind == Kind::Tutorial)
            window->setParent(&main, Qt::Dialog);
        if (kind == Kind::AboutPopup)
            window->setParent(&main, Qt::Popup);
        if (kind == Kind::ChangelogToolTip)
            window->setParent(&main, Qt::ToolTip);
        QVERIFY(window->isWindow());
        window->setWindowFlag(Qt::FramelessWindowHint);
        window->setFixedSize(200, 100);
        window->move(ownPlace);
        // Last: sizing and moving leave these states.
        if (kind == Kind::Maximized)
            window->setWindowState(Qt::WindowMaximized);
        if (kind == Kind::FullScreen)
            window->setWindowState(Qt::WindowFullScreen);

        QShowEvent show;
        if (kind == Kind::SpontaneousShow) {
            // sendEvent would mark it as sent by the program again.
            QSpontaneKeyEvent::setSpontaneous(&show);
            qApp->notify(window.get(), &show);
        } else {
            QCoreApplication::sendEvent(window.get(), &show);
        }
        QCOMPARE(window->pos(), isCentred ? centred : ownPlace);
        // The dialog goes before its owner, whose destructor would otherwise delete it a second
        // time. In the other cases the owner is null and the delete does nothing.
        window.reset();
        delete secondary;
    }
};

QTEST_MAIN(TestPopupCentering)
#include "tst_popupcentering.moc"
