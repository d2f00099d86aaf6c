/*
 * Tests the option set that can accompany the opening of one file, and how a path yields the
 * extension used for its profile. The options are checked in their default state, then after a
 * trip through QVariant and through a queued signal. The extension rows cover gzip names, hidden
 * files and paths without a suffix. The tests share no state, but the options type has to be
 * registered before it is looked up by name.
 */
#include "core/fileextension.h"
#include "core/fileopenoptions.h"

#include <QtTest>

// The per-open overrides and the extension that picks a file's profile.
class TestFileOpenOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsGiveNothing();
    void travelsThroughVariantsAndQueuedSignals();
    void effectiveExtension_data();
    void effectiveExtension();
};

namespace {

// A queued delivery needs a real signal to emit, so this sender carries nothing else; moc supplies
// the signal's body.
class Carrier : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void carry(FileOpenOptions options);
};

} // namespace

void TestFileOpenOptions::defaultsGiveNothing()
{
    const FileOpenOptions options;
    QVERIFY(!options.delimiterGiven);
    QVERIFY(options.delimiter.isEmpty());
    QVERIFY(!options.encodingGiven);
    QCOMPARE(options.encoding, AUTO);
    QVERIFY(!options.parsingGiven);
    // Compared as plain numbers, so renumbering either enum shows up here. Mode 4 is none of the
    // handling modes: fileHandlingModeTypeToString() calls it "Invalid".
    QCOMPARE(int(options.parsingStandard), 5);
    QCOMPARE(int(options.mode), 4);
    QVERIFY(!options.overridesParameters());
    QVERIFY(!options.overridesAnything());
}

void TestFileOpenOptions::travelsThroughVariantsAndQueuedSignals()
{
    // Comes first because fromName() finds a type only once its name is registered.
    FileOpenOptions::registerMetaType();
    QVERIFY(QMetaType::fromName("FileOpenOptions").isValid());
    FileOpenOptions options;
    options.delimiterGiven = true;
    options.delimiter = QStringLiteral(";|");
    options.encodingGiven = true;
    options.encoding = UTF16LE;
    options.parsingGiven = true;
    options.parsingStandard = SPARSE_QUOTES;
    options.mode = READ_ONLY;

    const FileOpenOptions back = QVariant::fromValue(options).value<FileOpenOptions>();
    QCOMPARE(back.delimiter, options.delimiter);
    QCOMPARE(back.encoding, options.encoding);
    QCOMPARE(back.parsingStandard, options.parsingStandard);
    QCOMPARE(back.mode, options.mode);
    QVERIFY(back.delimiterGiven && back.encodingGiven && back.parsingGiven);

    // A queued connection copies the value through the meta-type system.
    Carrier carrier;
    FileOpenOptions received;
    // The receiver context is this object, and the queued call runs later from the event loop, so
    // received is still at its defaults when the emit returns.
    connect(
        &carrier, &Carrier::carry, this, [&received](FileOpenOptions value) { received = value; },
        Qt::QueuedConnection);
    Q_EMIT carrier.carry(options);
    // Runs the event loop until the value arrives. The default delimiter is empty, so the wait
    // cannot succeed early, and the fields after it arrived in the same assignment.
    QTRY_COMPARE(received.delimiter, options.delimiter);
    QCOMPARE(received.mode, READ_ONLY);
    QCOMPARE(received.encoding, UTF16LE);
}

void TestFileOpenOptions::effectiveExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("extension");
    QTest::newRow("capital suffix") << "/data/a.CSV"
                                    << ""
                                    << "csv";
    // The .gz is dropped and a.csv is examined; its own suffix beats the fallback tsv.
    QTest::newRow("gzip takes the inner name's") << "/data/a.csv.gz"
                                                 << "tsv"
                                                 << "csv";
    QTest::newRow("gzip without inner suffix, no fallback") << "/data/a.gz"
                                                            << ""
                                                            << "(none)";
    // The fallback is lower-cased like a real suffix, and it is used here because a.gz leaves just
    // "a".
    QTest::newRow("gzip without inner suffix, fallback") << "/data/a.gz"
                                                         << "CSV"
                                                         << "csv";
    // The leading dot starts the name, not a suffix. The fallback csv is ignored, here and in the
    // next row, as these are not gzip names.
    QTest::newRow("hidden file has no suffix") << "/data/.hidden"
                                               << "csv"
                                               << "(none)";
    QTest::newRow("no suffix") << "/data/noext"
                               << "csv"
                               << "(none)";
    QTest::newRow("dot in the folder only") << "/data.d/noext"
                                            << ""
                                            << "(none)";
}

void TestFileOpenOptions::effectiveExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, fallback);
    QFETCH(QString, extension);
    QCOMPARE(effectiveFileExtension(path, fallback), extension);
}

// This main creates a QCoreApplication, which the queued signal needs for its event loop.
QTEST_GUILESS_MAIN(TestFileOpenOptions)
#include "tst_fileopenoptions.moc"
