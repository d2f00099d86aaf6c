#include "core/utilities_datetime.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <QTranslator>
#include <QtTest>

#include "support/zoneswitch.h"

#include <ctime>

namespace {

QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
}

QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

class PrefixTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, "Utilities") != 0)
            return QString();
        return QStringLiteral("xx ") + QString::fromLatin1(sourceText);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestDateTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitAtQuotes_data();
    void splitAtQuotes();
    void formatWithLiterals_data();
    void formatWithLiterals();
    void parseWithFormat_data();
    void parseWithFormat();

    void parseKinds_data();
    void parseKinds();
    void formatKinds_data();
    void formatKinds();
    void invalidFormatsEmptyForEveryKind();

    void serialRoundTrips_data();
    void serialRoundTrips();
    void serialReadsIgnoreDaylightSaving();
    void convertText_data();
    void convertText();

    void kindNames();
    void kindFromText_data();
    void kindFromText();
    void descriptions();
};

void TestDateTime::splitAtQuotes_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("no quotes") << "MM/dd/yyyy" << QStringList { "MM/dd/yyyy" };
    QTest::newRow("one literal") << "yyyy-MM-dd\"T\"HH:mm"
                                 << QStringList { "yyyy-MM-dd", "T", "HH:mm" };
    QTest::newRow("literal at the start keeps an empty format part")
        << "\"at \"HH" << QStringList { "", "at ", "HH" };
    QTest::newRow("escaped quote is text") << "HH\\\"mm" << QStringList { "HH\"mm" };
    QTest::newRow("two backslashes are one") << "HH\\\\mm" << QStringList { "HH\\mm" };
    QTest::newRow("escaped backslash then quote toggles")
        << "HH\\\\\"x\"" << QStringList { "HH\\", "x", "" };
    QTest::newRow("slashes survive the marks")
        << "d/M \"a/b\" \\\\/" << QStringList { "d/M ", "a/b", " \\/" };
    QTest::newRow("escaped quote inside literal")
        << "\"say \\\"hi\\\"\"" << QStringList { "", "say \"hi\"", "" };
}

void TestDateTime::splitAtQuotes()
{
    QFETCH(QString, format);
    QFETCH(QStringList, parts);
    QCOMPARE(Utilities::splitAtUnescapedQuotes(format), parts);
}

void TestDateTime::formatWithLiterals_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "dd.MM.yyyy"
                           << "04.03.2021";
    QTest::newRow("quoted T") << "yyyy-MM-dd\"T\"HH:mm"
                              << "2021-03-04T05:06";
    // Letters inside a literal are never read as fields.
    QTest::newRow("letters in literal") << "\"day \"d\" of month \"M"
                                        << "day 4 of month 3";
    QTest::newRow("escaped quote") << "HH\\\"mm"
                                   << "05\"06";
}

void TestDateTime::formatWithLiterals()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::formatDateTime(local(2021, 3, 4, 5, 6, 7), format), expected);
}

void TestDateTime::parseWithFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("two-digit year 49 is 2049") << "05/06/49"
                                               << "MM/dd/yy" << local(2049, 5, 6);
    QTest::newRow("two-digit year 50 is 1950") << "05/06/50"
                                               << "MM/dd/yy" << local(1950, 5, 6);
    QTest::newRow("two-digit year 00 is 2000") << "01/02/00"
                                               << "MM/dd/yy" << local(2000, 1, 2);
    QTest::newRow("four-digit 1949 stays") << "05/06/1949"
                                           << "MM/dd/yyyy" << local(1949, 5, 6);
    QTest::newRow("leap day moved to 2004") << "02/29/04"
                                            << "MM/dd/yy" << local(2004, 2, 29);
    QTest::newRow("quoted T") << "2021-03-04T05:06"
                              << "yyyy-MM-dd\"T\"HH:mm" << local(2021, 3, 4, 5, 6);
    QTest::newRow("missing literal fails") << "2021-03-04 05:06"
                                           << "yyyy-MM-dd\"T\"HH:mm" << QDateTime();
    QTest::newRow("literal consumed at first occurrence each time")
        << "05/06/2020"
        << "dd\"/\"MM\"/\"yyyy" << local(2020, 6, 5);
    QTest::newRow("literal is case-sensitive") << "2021-03-04t05:06"
                                               << "yyyy-MM-dd\"T\"HH:mm" << QDateTime();
    QTest::newRow("not a date") << "hello"
                                << "MM/dd/yy" << QDateTime();
    QTest::newRow("milliseconds") << "12:30:45.123"
                                  << "hh:mm:ss.zzz" << local(1900, 1, 1, 12, 30, 45, 123);
}

void TestDateTime::parseWithFormat()
{
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(QDateTime, expected);
    const QDateTime result = Utilities::parseDateTimeWithFormat(text, format);
    QCOMPARE(result.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(result, expected);
}

void TestDateTime::parseKinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDateTime>("expected");

    QTest::newRow("serial 43831") << "43831" << 6 << "" << local(2020, 1, 1);
    QTest::newRow("serial 1") << "1" << 6 << "" << local(1900, 1, 1);
    QTest::newRow("serial 60") << "60" << 6 << "" << local(1900, 3, 1);
    QTest::newRow("serial 61") << "61" << 6 << "" << local(1900, 3, 1);
    QTest::newRow("serial 59") << "59" << 6 << "" << local(1900, 2, 28);
    QTest::newRow("serial 0.5 is noon exactly") << "0.5" << 6 << "" << local(1899, 12, 31, 12);
    QTest::newRow("serial 43831.75") << "43831.75" << 6 << "" << local(2020, 1, 1, 18);
    QTest::newRow("negative serial keeps its day") << "-0.25" << 6 << "" << local(1899, 12, 30, 18);
    QTest::newRow("negative whole serial") << "-1" << 6 << "" << local(1899, 12, 30);
    QTest::newRow("fraction rounding up carries a day")
        << "43831.9999999999" << 6 << "" << local(2020, 1, 2);
    QTest::newRow("fraction rounds to the millisecond")
        << "43831.0000000058" << 6 << "" << local(2020, 1, 1, 0, 0, 0, 1);
    QTest::newRow("serial text no number") << "abc" << 6 << "" << QDateTime();
    QTest::newRow("serial huge") << "1e300" << 6 << "" << QDateTime();
    QTest::newRow("serial nan") << "nan" << 6 << "" << QDateTime();
    QTest::newRow("serial inf") << "inf" << 6 << "" << QDateTime();

    QTest::newRow("unix seconds") << "1577836800" << 4 << "" << utc(2020, 1, 1);
    QTest::newRow("unix seconds decimal truncated") << "1577836800.9" << 4 << "" << utc(2020, 1, 1);
    QTest::newRow("unix seconds negative truncated toward zero")
        << "-1.9" << 4 << "" << utc(1969, 12, 31, 23, 59, 59);
    QTest::newRow("unix seconds no number") << "2020-01-01" << 4 << "" << QDateTime();
    QTest::newRow("unix seconds overflowing milliseconds")
        << "9223372036854775807" << 4 << "" << QDateTime();
    QTest::newRow("unix seconds huge decimal") << "1e300" << 4 << "" << QDateTime();
    QTest::newRow("unix milliseconds")
        << "1577836800123" << 5 << "" << utc(2020, 1, 1, 0, 0, 0, 123);

    QTest::newRow("iso with zone")
        << "2020-01-01T10:20:30Z" << 2 << "" << utc(2020, 1, 1, 10, 20, 30);
    QTest::newRow("iso local") << "2020-01-01T10:20:30" << 2 << "" << local(2020, 1, 1, 10, 20, 30);
    QTest::newRow("iso with milliseconds format")
        << "2020-01-01T10:20:30.250" << 2 << "yyyy-MM-ddTHH:mm:ss.zzz"
        << local(2020, 1, 1, 10, 20, 30, 250);
    QTest::newRow("iso date only") << "2020-01-01" << 3 << "" << local(2020, 1, 1);
    QTest::newRow("custom") << "04.03.2021" << 1 << "dd.MM.yyyy" << local(2021, 3, 4);
    QTest::newRow("kind 0 reads nothing") << "43831" << 0 << "" << QDateTime();
    QTest::newRow("kind 7 reads nothing") << "43831" << 7 << "" << QDateTime();
    QTest::newRow("kind -1 reads nothing") << "43831" << -1 << "" << QDateTime();
}

void TestDateTime::parseKinds()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, format);
    QFETCH(QDateTime, expected);
    const QDateTime result = Utilities::parseDateTime(text, DateTimeFormatType(kind), format);
    QCOMPARE(result.isValid(), expected.isValid());
    if (!expected.isValid())
        return;
    QCOMPARE(result, expected);
    // Serial days are wall-clock values: no zone offset may creep in.
    QCOMPARE(result.timeSpec(), expected.timeSpec());
    QCOMPARE(result.date(), expected.date());
    QCOMPARE(result.time(), expected.time());
}

void TestDateTime::formatKinds_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("serial midnight utc") << utc(2020, 1, 1) << 6 << ""
                                         << "43831";
    QTest::newRow("serial noon utc") << utc(2020, 1, 1, 12) << 6 << ""
                                     << "43831.5";
    QTest::newRow("serial 1900-01-01") << utc(1900, 1, 1) << 6 << ""
                                       << "1";
    QTest::newRow("serial 1900-03-01") << utc(1900, 3, 1) << 6 << ""
                                       << "61";
    QTest::newRow("serial before the epoch") << local(1899, 12, 30, 18) << 6 << ""
                                             << "-0.25";
    // Written from the wall clock of the value's own zone, whatever the local zone is.
    QTest::newRow("serial local noon") << local(2021, 3, 28, 12) << 6 << ""
                                       << "44283.5";
    QTest::newRow("serial with offset")
        << QDateTime(QDate(2020, 1, 1), QTime(6, 0), QTimeZone(-5 * 3600)) << 6 << ""
        << "43831.25";
    QTest::newRow("iso utc") << utc(2020, 1, 1, 10, 20, 30) << 2 << ""
                             << "2020-01-01T10:20:30Z";
    QTest::newRow("iso local") << local(2020, 1, 1, 10, 20, 30) << 2 << ""
                               << "2020-01-01T10:20:30";
    QTest::newRow("iso date only") << utc(2020, 1, 1, 10, 20, 30) << 3 << ""
                                   << "2020-01-01";
    QTest::newRow("unix seconds") << utc(2020, 1, 1) << 4 << ""
                                  << "1577836800";
    QTest::newRow("unix milliseconds") << utc(2020, 1, 1, 0, 0, 0, 5) << 5 << ""
                                       << "1577836800005";
    QTest::newRow("custom with literal") << local(2021, 3, 4, 5, 6) << 1 << "dd\" of \"MMMM"
                                         << "04 of March";
    QTest::newRow("kind 0 writes nothing") << utc(2020, 1, 1) << 0 << ""
                                           << "";
    QTest::newRow("kind 7 writes nothing") << utc(2020, 1, 1) << 7 << ""
                                           << "";
}

void TestDateTime::formatKinds()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(int, kind);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::formatDateTimeAs(dateTime, DateTimeFormatType(kind), format), expected);
}

void TestDateTime::invalidFormatsEmptyForEveryKind()
{
    for (int kind = -1; kind <= 8; ++kind) {
        const QString text = Utilities::formatDateTimeAs(QDateTime(), DateTimeFormatType(kind),
                                                         QStringLiteral("yyyy"));
        QVERIFY2(text.isEmpty(), qPrintable(QString::number(kind)));
    }
}

void TestDateTime::serialRoundTrips_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("serial");
    const QList<QByteArray> zones = { "UTC", "Europe/Berlin" };
    const QStringList serials = {
        "43831",           "43831.5", "0.5", "-0.25", "1", "59.75", "61",
        "44283.5",         // 2021-03-28 12:00, the spring-forward day in Berlin
        "44283.125",       // 03:00 that day, just after the gap
        "44500.104166667", // 2021-10-31 02:30, an hour that happens twice in Berlin
        "44377.000011574", // 2021-07-01 00:00:01 in summer time
    };
    for (const QByteArray &zone : zones) {
        for (const QString &serial : serials)
            QTest::addRow("%s %s", zone.constData(), qPrintable(serial)) << zone << serial;
    }
}

void TestDateTime::serialRoundTrips()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, serial);
    const ZoneSwitch zoneSwitch(zone);
    if (zone == "Europe/Berlin")
        QVERIFY2(local(2021, 3, 28, 12).offsetFromUtc() == 7200,
                 "the local zone did not switch to Europe/Berlin (time zone data missing?)");

    QCOMPARE(Utilities::convertDateTimeText(serial, DATETIME_SERIAL_DAYS, DATETIME_SERIAL_DAYS),
             serial);
    const QString iso
        = Utilities::convertDateTimeText(serial, DATETIME_SERIAL_DAYS, DATETIME_ISO8601);
    QVERIFY(!iso.isEmpty());
    QCOMPARE(Utilities::convertDateTimeText(iso, DATETIME_ISO8601, DATETIME_SERIAL_DAYS), serial);
}

void TestDateTime::serialReadsIgnoreDaylightSaving()
{
    const ZoneSwitch zoneSwitch("Europe/Berlin");
    QVERIFY2(local(2021, 3, 28, 12).offsetFromUtc() == 7200,
             "the local zone did not switch to Europe/Berlin (time zone data missing?)");
    QCOMPARE(Utilities::convertDateTimeText(QStringLiteral("44283.5"), DATETIME_SERIAL_DAYS,
                                            DATETIME_ISO8601),
             QStringLiteral("2021-03-28T12:00:00"));
    QCOMPARE(Utilities::convertDateTimeText(QStringLiteral("43831"), DATETIME_SERIAL_DAYS,
                                            DATETIME_ISO8601),
             QStringLiteral("2020-01-01T00:00:00"));
    // An instant given in UTC keeps its own wall clock when written as a serial.
    QCOMPARE(Utilities::convertDateTimeText(QStringLiteral("2020-01-01T12:00:00Z"),
                                            DATETIME_ISO8601, DATETIME_SERIAL_DAYS),
             QStringLiteral("43831.5"));
    // Unix times are instants: they do move with the zone when shown in local time.
    QCOMPARE(Utilities::parseDateTime(QStringLiteral("1577836800"), DATETIME_UNIX_SECONDS)
                 .toLocalTime()
                 .time(),
             QTime(1, 0));
}

void TestDateTime::convertText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("fromFormat");
    QTest::addColumn<QString>("toFormat");
    QTest::addColumn<QString>("expected");
    QTest::newRow("custom to custom") << "04/03/21" << 1 << 1 << "dd/MM/yy"
                                      << "yyyy-MM-dd"
                                      << "2021-03-04";
    QTest::newRow("custom to literal custom") << "2021-03-04 05:06" << 1 << 1 << "yyyy-MM-dd HH:mm"
                                              << "yyyy-MM-dd\"T\"HH:mm"
                                              << "2021-03-04T05:06";
    QTest::newRow("unix seconds to iso") << "1577836800" << 4 << 2 << ""
                                         << ""
                                         << "2020-01-01T00:00:00Z";
    QTest::newRow("unix ms to seconds") << "1577836800999" << 5 << 4 << ""
                                        << ""
                                        << "1577836800";
    QTest::newRow("iso to date only") << "2020-01-01T10:00:00Z" << 2 << 3 << ""
                                      << ""
                                      << "2020-01-01";
    QTest::newRow("iso utc to unix") << "2020-01-01T00:00:00Z" << 2 << 4 << ""
                                     << ""
                                     << "1577836800";
    QTest::newRow("not convertible stays empty") << "soon" << 2 << 4 << ""
                                                 << ""
                                                 << "";
    QTest::newRow("target kind 0") << "43831" << 6 << 0 << ""
                                   << ""
                                   << "";
}

void TestDateTime::convertText()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, fromFormat);
    QFETCH(QString, toFormat);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::convertDateTimeText(text, DateTimeFormatType(from), DateTimeFormatType(to),
                                            fromFormat, toFormat),
             expected);
}

void TestDateTime::kindNames()
{
    const QStringList names = { "Auto-Detected Format",
                                "Custom Format",
                                "ISO 8601 Format",
                                "ISO 8601 Format (date only)",
                                "Unix Epoch Time (seconds)",
                                "Unix Epoch Time (milliseconds)",
                                "Excel Format",
                                "Custom Format" };
    for (int kind = 0; kind < names.size(); ++kind) {
        QCOMPARE(Utilities::dateTimeFormatTypeToString(DateTimeFormatType(kind)), names.at(kind));
        if (kind >= 1)
            QCOMPARE(int(Utilities::stringToDateTimeFormatType(names.at(kind))),
                     kind == 7 ? 1 : kind);
    }
    QCOMPARE(int(Utilities::stringToDateTimeFormatType(names.at(0))), 0);

    PrefixTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto cleanup = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    QCOMPARE(Utilities::dateTimeFormatTypeToString(DATETIME_SERIAL_DAYS, true),
             QStringLiteral("xx Excel Format"));
    QCOMPARE(Utilities::dateTimeFormatTypeToString(DATETIME_SERIAL_DAYS, false),
             QStringLiteral("Excel Format"));
    for (int kind = 0; kind <= 6; ++kind) {
        const QString translated
            = Utilities::dateTimeFormatTypeToString(DateTimeFormatType(kind), true);
        QCOMPARE(int(Utilities::stringToDateTimeFormatType(translated)), kind);
    }
}

void TestDateTime::kindFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("auto item with description")
        << "Auto-Detected Format: ISO 8601 Format - Example: 2020-01-01" << 0;
    QTest::newRow("custom description") << "Custom Format: yyyy - Example: 2020" << 1;
    QTest::newRow("unix milliseconds") << "Unix Epoch Time (milliseconds)" << 5;
    QTest::newRow("date-only iso") << "ISO 8601 Format (date only)" << 3;
    QTest::newRow("names compare case-sensitively") << "excel format" << 1;
    QTest::newRow("description is not a name") << "Excel Format - Example: 43831" << 1;
    QTest::newRow("anything else") << "" << 1;
}

void TestDateTime::kindFromText()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(Utilities::stringToDateTimeFormatType(text)), expected);
}

void TestDateTime::descriptions()
{
    QCOMPARE(Utilities::dateTimeFormatTypeDescription(DATETIME_CUSTOM, QStringLiteral("04/03/21"),
                                                      QStringLiteral("dd/MM/yy")),
             QStringLiteral("Custom Format: dd/MM/yy - Example: 04/03/21"));
    QCOMPARE(Utilities::dateTimeFormatTypeDescription(DATETIME_ISO8601_DATE,
                                                      QStringLiteral("2020-01-01"), QString()),
             QStringLiteral("ISO 8601 Format (date only) - Example: 2020-01-01"));
    QCOMPARE(Utilities::dateTimeFormatTypeDescription(DATETIME_SERIAL_DAYS, QStringLiteral("43831"),
                                                      QString()),
             QStringLiteral("Excel Format - Example: 43831"));
    QCOMPARE(Utilities::dateTimeFormatTypeDescription(DATETIME_UNIX_MILLISECONDS,
                                                      QStringLiteral("1"), QString()),
             QStringLiteral("Unix Epoch Time (milliseconds) - Example: 1"));
    // A format holding "%2" must not be taken for the example's place.
    QCOMPARE(Utilities::dateTimeFormatTypeDescription(DATETIME_CUSTOM, QStringLiteral("x"),
                                                      QStringLiteral("\"%2\"yyyy")),
             QStringLiteral("Custom Format: \"%2\"yyyy - Example: x"));
    QVERIFY(Utilities::dateTimeFormatTypeDescription(DATETIME_AUTO_DETECTED, QStringLiteral("x"),
                                                     QStringLiteral("y"))
                .isEmpty());
    QVERIFY(Utilities::dateTimeFormatTypeDescription(DATETIME_NOT_DETECTED, QStringLiteral("x"),
                                                     QStringLiteral("y"))
                .isEmpty());
}

QTEST_GUILESS_MAIN(TestDateTime)
#include "tst_datetime.moc"
