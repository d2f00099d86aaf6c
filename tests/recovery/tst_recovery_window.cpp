#include "recoveryhoststandin.h"
#include "recoveryviewfixture.h"

#include "recovery/recoverystartup.h"
#include "recovery/recoverywindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

class TestRecoveryWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void noRecords();
    void blockedRowIsGreyedAndSkipped();
    void refreshKeepsCheckStates();
    void cancelledConfirmationChangesNothing();
    void replaceSavedClosesAndOpens();
    void taggedSiblingPath_data();
    void taggedSiblingPath();
    void startup_data();
    void startup();
};

namespace {

QPushButton *button(const QWidget &window, const QString &text)
{
    for (QPushButton *b : window.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

QString intro(const QWidget &window)
{
    return window.findChild<QLabel *>(QStringLiteral("recovery_intro"))->text();
}

// A table of the fixture with one edit, left behind by a program that ended improperly.
void leaveSnapshot(RecoveryViewFixture &f, const QString &name = QString())
{
    if (!name.isEmpty()) {
        f.close();
        f.path = f.folder + QLatin1Char('/') + name;
        QFile file(f.path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(RecoveryViewFixture::gridCsv());
        file.close();
        f.open(EDIT);
        f.edits = 0;
    }
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    f.crash();
}

} // namespace

void TestRecoveryWindow::init()
{
    MsgBox::enableTestSeam({});
}

void TestRecoveryWindow::cleanup()
{
    MsgBox::disableTestSeam();
    MsgBox::takeTestRequests();
    RecoveryWindow::setClockForTesting(QDateTime());
}

void TestRecoveryWindow::noRecords()
{
    RecoveryViewFixture f;
    f.close();
    RecoveryWindow window(nullptr);
    window.refresh();
    QCOMPARE(intro(window), QStringLiteral("No recovery snapshots were found."));
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("saved_recovery_options"))->isHidden());
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("unsaved_recovery_options"))->isHidden());
    int hiddenSeparators = 0;
    for (QWidget *line : window.findChildren<QWidget *>(QStringLiteral("recovery_separator")))
        hiddenSeparators += line->isHidden();
    QCOMPARE(hiddenSeparators, 2);
    QVERIFY(!window.findChild<QCheckBox *>(QStringLiteral("select_all_recovery_files"))
                 ->isEnabled());
    QVERIFY(!button(window, QStringLiteral("Apply"))->isEnabled());
    QVERIFY(window.findChild<QCheckBox *>(QStringLiteral("show_recovery_at_startup"))->isHidden());
}

void TestRecoveryWindow::blockedRowIsGreyedAndSkipped()
{
    RecoveryViewFixture f;
    leaveSnapshot(f);
    // The file is open again, with changes the window must not overwrite.
    f.open(EDIT);
    QVERIFY(f.edit());
    RecoveryWindow window(nullptr);
    window.refresh();
    QCOMPARE(window.listedRecords().size(), 1);
    QCheckBox *row = window.rowCheckBox(0);
    QVERIFY(!row->isEnabled());
    QVERIFY(!row->isChecked());
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("recovery_files"));
    QCOMPARE(table->item(0, 1)->flags(), Qt::NoItemFlags);
    QVERIFY(table->item(0, 1)->toolTip().endsWith(QStringLiteral(
        "This file is open with unsaved changes. Close it before applying a recovery decision.")));
    auto *selectAll = window.findChild<QCheckBox *>(QStringLiteral("select_all_recovery_files"));
    QVERIFY(!selectAll->isEnabled());
    QVERIFY(!button(window, QStringLiteral("Apply"))->isEnabled());
}

void TestRecoveryWindow::refreshKeepsCheckStates()
{
    RecoveryViewFixture f;
    leaveSnapshot(f);
    RecoveryWindow window(nullptr);
    window.refresh();
    QCOMPARE(window.listedRecords().size(), 1);
    QVERIFY(window.rowCheckBox(0)->isChecked());
    window.rowCheckBox(0)->setChecked(false);
    QVERIFY(!button(window, QStringLiteral("Apply"))->isEnabled());

    leaveSnapshot(f, QStringLiteral("second.csv"));
    window.refresh();
    QCOMPARE(window.listedRecords().size(), 2);
    for (int row = 0; row < 2; ++row) {
        const bool first = window.listedRecords().at(row).source.endsWith(
            QLatin1String("/table.csv"));
        QCOMPARE(window.rowCheckBox(row)->isChecked(), !first);
    }
    auto *selectAll = window.findChild<QCheckBox *>(QStringLiteral("select_all_recovery_files"));
    QCOMPARE(selectAll->checkState(), Qt::PartiallyChecked);
}

void TestRecoveryWindow::cancelledConfirmationChangesNothing()
{
    RecoveryViewFixture f;
    // A slash cannot stand in a file name here, so the closing tag is left out.
    leaveSnapshot(f, QStringLiteral("<b>old.csv"));
    const QByteArray source = RecoveryViewFixture::bytesOf(f.path);
    RecoveryWindow window(nullptr);
    window.refresh();
    const RecoveryRecord record = window.listedRecords().value(0);
    MsgBox::enableTestSeam({ QMessageBox::Cancel });
    window.apply();
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().title, QStringLiteral("Recovery Window"));
    // The name stays text: it can neither turn bold nor hide what is replaced.
    QVERIFY2(asked.front().text.contains(QStringLiteral("&lt;b&gt;old.csv")),
             qPrintable(asked.front().text));
    QVERIFY(!asked.front().text.contains(QStringLiteral("<b>old")));
    QVERIFY(asked.front().text.contains(
        QStringLiteral("replace them with their recovered versions. Are you sure?")));
    QCOMPARE(RecoveryViewFixture::bytesOf(f.path), source);
    QVERIFY(QFileInfo::exists(record.snapshot));
    QCOMPARE(RecoveryManager::records().size(), 1);
    QVERIFY(button(window, QStringLiteral("Apply"))->isEnabled());
}

void TestRecoveryWindow::replaceSavedClosesAndOpens()
{
    RecoveryViewFixture f;
    leaveSnapshot(f);
    RecoveryHostStandIn host;
    QPointer<RecoveryWindow> window = new RecoveryWindow(&host, &host);
    window->refresh();
    const RecoveryRecord record = window->listedRecords().value(0);
    // Answered by the confirming button's own text.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton,
                                      QStringLiteral("Replace Saved Versions"), false } });
    window->apply();
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    QTRY_VERIFY(!window);
    QVERIFY(RecoveryManager::records().isEmpty());
    QVERIFY(!QFileInfo::exists(record.snapshot));
    QByteArray expected = RecoveryViewFixture::gridCsv();
    expected.replace("r1c0", "e1");
    QByteArray written = RecoveryViewFixture::bytesOf(f.path);
    written.replace("\r\n", "\n");
    QCOMPARE(written, expected);
    QCOMPARE(host.opened, 1);
    QCOMPARE(host.views.size(), size_t(1));
    QCOMPARE(host.views.front()->tableModel()->filePath(), f.path);
}

void TestRecoveryWindow::taggedSiblingPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("expected");
    QTest::newRow("csv.gz keeps both suffixes")
        << "data.csv.gz" << "before_recovery" << "data_before_recovery_20250314_091502.csv.gz";
    QTest::newRow("plain gz") << "data.gz" << "recovered" << "data_recovered_20250314_091502.gz";
    QTest::newRow("no suffix") << "data" << "recovered" << "data_recovered_20250314_091502";
}

void TestRecoveryWindow::taggedSiblingPath()
{
    QFETCH(QString, name);
    QFETCH(QString, tag);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    RecoveryWindow::setClockForTesting(QDateTime(QDate(2025, 3, 14), QTime(9, 15, 2)));
    QCOMPARE(RecoveryWindow::taggedSiblingPath(dir.filePath(name), tag), dir.filePath(expected));
    // A taken name moves on to the next free one.
    QFile taken(dir.filePath(expected));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    QVERIFY(RecoveryWindow::taggedSiblingPath(dir.filePath(name), tag) != dir.filePath(expected));
}

void TestRecoveryWindow::startup_data()
{
    QTest::addColumn<bool>("withRecord");
    QTest::addColumn<bool>("showAtStartup");
    QTest::addColumn<bool>("atStartup");
    QTest::addColumn<bool>("opens");
    QTest::newRow("start-up, empty registry") << false << true << true << false;
    QTest::newRow("start-up, preference off") << true << false << true << false;
    QTest::newRow("start-up, a record") << true << true << true << true;
    QTest::newRow("command, empty registry") << false << true << false << true;
}

void TestRecoveryWindow::startup()
{
    QFETCH(bool, withRecord);
    QFETCH(bool, showAtStartup);
    QFETCH(bool, atStartup);
    QFETCH(bool, opens);
    RecoveryViewFixture f;
    if (withRecord)
        leaveSnapshot(f);
    else
        f.close();
    QVERIFY(RecoveryManager::setShowAtStartup(showAtStartup));
    RecoveryHostStandIn host;
    QCOMPARE(showRecoveryWindowIfNeeded(&host, atStartup), opens);
    QPointer<RecoveryWindow> window = currentRecoveryWindow();
    QCOMPARE(bool(window), opens);
    if (!window)
        return;
    QVERIFY(!window->isModal());
    QVERIFY(window->isVisible());
    QVERIFY(showRecoveryWindowIfNeeded(&host, false));
    QCOMPARE(currentRecoveryWindow(), window.data());
    window->close();
    QTRY_VERIFY(!window);
}

QTEST_MAIN(TestRecoveryWindow)
#include "tst_recovery_window.moc"
