/*
 * Opens the column tools popup on tables in a real MainWindow and checks that it goes away when it
 * is replaced or when its table is closed or reloaded. Each test writes a CSV to a temporary
 * directory, opens it, waits until the view is no longer busy and then asks for the popup through
 * openPopup. Popups are held in QPointer, so their deletion shows up as null. The two histogram
 * tests use a long file so that background work can still be going on when the table changes.
 */
#include "columntools/columntoolswidget.h"
#include "mainwindow/mainwindow.h"
#include "support/preferenceroot.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Long enough that the popup reads it in the background.
QByteArray longNumericColumn()
{
    QByteArray csv = "id,value\n";
    // Row 30 becomes "30,110", since 30 * 37 = 1110 and 1110 % 1000 = 110.
    for (int i = 0; i < 250000; ++i)
        csv += QByteArray::number(i) + ',' + QByteArray::number((i * 37) % 1000) + '\n';
    return csv;
}

// Returns the visible popup that belongs to the view, or null when the wait runs out.
ColumnToolsWidget *openPopup(MainWindow &window, TableView *view, int column)
{
    Q_EMIT view->columnToolsRequestedSignal(view, column);
    ColumnToolsWidget *shown = nullptr;
    const auto opened = [&] {
        auto *popup = window.findChild<ColumnToolsWidget *>();
        if (popup && popup->isVisible() && popup->table() == view)
            shown = popup;
        return shown != nullptr;
    };
    return QTest::qWaitFor(opened) ? shown : nullptr;
}

} // namespace

class TestMainWindowColumnTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { MsgBox::enableTestSeam({}); }
    void cleanup() { MsgBox::disableTestSeam(); }

    void onePopupAtATime()
    {
        PreferenceRoot root;
        QTemporaryDir dir;
        const QString path = writeFileIn(dir, QStringLiteral("short.csv"), "a,b,c\n1,x,3\n");
        MainWindow window;
        // The window lives on the stack, so closing it must not delete it.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(1000, 600);
        window.show();
        QVERIFY(window.openFiles({ path }));
        TableView *view = window.findTableViewByFilePath(path);
        QTRY_VERIFY(view && !view->isBusy());
        const QPointer<ColumnToolsWidget> first = openPopup(window, view, 1);
        QVERIFY(first);
        QCOMPARE(first->parentWidget(), &window);
        const QPointer<ColumnToolsWidget> second = openPopup(window, view, 2);
        QVERIFY(second);
        QTRY_VERIFY(!first);
        // A column past the table's end opens nothing.
        Q_EMIT view->columnToolsRequestedSignal(view, 99);
        // Gives a popup opened by mistake time to appear before the count.
        QTest::qWait(20);
        QCOMPARE(window.findChildren<ColumnToolsWidget *>().size(), 1);
    }

    // The background histogram reads the storage from its own thread; the table must not go
    // away under it.
    void tableClosedWhileHistogramRuns()
    {
        PreferenceRoot root;
        QTemporaryDir dir;
        const QString path = writeFileIn(dir, QStringLiteral("long.csv"), longNumericColumn());
        MainWindow window;
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        QVERIFY(window.openFiles({ path }));
        TableView *view = window.findTableViewByFilePath(path);
        QTRY_VERIFY(view && !view->isBusy());
        const QPointer<ColumnToolsWidget> popup = openPopup(window, view, 1);
        QVERIFY(popup);
        // A quick machine may finish the histogram before this check, so a finished one passes
        // too.
        QTRY_VERIFY(popup->histogramRunning() || !popup->isHistogramPending());
        QVERIFY(window.closeFile(view, true));
        // The popup may outlive the call for a moment, but its background reading must have ended
        // by then.
        QVERIFY(!popup || !popup->histogramRunning());
        QTRY_VERIFY(!popup);
    }

    void tableReloadedWhileHistogramRuns()
    {
        PreferenceRoot root;
        QTemporaryDir dir;
        const QString path = writeFileIn(dir, QStringLiteral("long.csv"), longNumericColumn());
        MainWindow window;
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.setSetting(REFRESH_BEHAVIOR_SETTING, int(AUTO_REFRESH));
        window.show();
        QVERIFY(window.openFiles({ path }));
        TableView *view = window.findTableViewByFilePath(path);
        QTRY_VERIFY(view && !view->isBusy());
        window.watchFile(path);
        window.recordFileState(path);
        const int rows = view->tableModel()->getDataRowCount();
        const QPointer<ColumnToolsWidget> popup = openPopup(window, view, 1);
        QVERIFY(popup);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            QCOMPARE(file.write("x,1\n"), qint64(4));
        }
        window.onFileChanged(path);
        // The long file is read again in full, hence the wait of ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!popup, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(view->tableModel()->getDataRowCount(), rows + 1, 10000);
        QTRY_VERIFY(!view->isBusy());
    }
};

QTEST_MAIN(TestMainWindowColumnTools)
#include "tst_mainwindow_columntools.moc"
