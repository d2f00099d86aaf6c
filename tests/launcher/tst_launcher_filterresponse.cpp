#include "launcher/launcherfilterresponse.h"

#include <QtTest>

class TestLauncherFilterResponse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sqlFilterResponse_data();
    void sqlFilterResponse();
    void nullOutStillRecognises();
};

void TestLauncherFilterResponse::sqlFilterResponse_data()
{
    QTest::addColumn<QString>("response");
    QTest::addColumn<bool>("isSql");
    QTest::addColumn<int>("number");

    QTest::newRow("negative start column") << "__SQL_FILTER__|-1" << true << -1;
    QTest::newRow("large negative") << "__SQL_FILTER__|-2147483648" << true << INT_MIN;
    QTest::newRow("positive") << "__SQL_FILTER__|12" << true << 12;
    QTest::newRow("lower case prefix") << "__sql_filter__|-1" << false << 7;
    QTest::newRow("prefix without the bar") << "__SQL_FILTER__-1" << false << 7;
    QTest::newRow("no number") << "__SQL_FILTER__|x" << false << 7;
    QTest::newRow("empty number") << "__SQL_FILTER__|" << false << 7;
    QTest::newRow("number beyond int") << "__SQL_FILTER__|-99999999999" << false << 7;
    QTest::newRow("trailing text") << "__SQL_FILTER__|-1|x" << false << 7;
    QTest::newRow("location text") << "Column 3|abc" << false << 7;
    QTest::newRow("empty") << "" << false << 7;
}

void TestLauncherFilterResponse::sqlFilterResponse()
{
    QFETCH(QString, response);
    int number = 7;
    QTEST(parseSqlFilterResponse(response, &number), "isSql");
    QTEST(number, "number");
}

void TestLauncherFilterResponse::nullOutStillRecognises()
{
    QVERIFY(parseSqlFilterResponse(QStringLiteral("__SQL_FILTER__|-3"), nullptr));
    QVERIFY(!parseSqlFilterResponse(QStringLiteral("Row 3|x"), nullptr));
}

QTEST_GUILESS_MAIN(TestLauncherFilterResponse)
#include "tst_launcher_filterresponse.moc"
