/*
 * Checks layer by layer how a second start hands its command line to the running instance. The
 * shared block, the key, the hello frame and the message text are first compared with fixed bytes
 * and values, without a socket. Then a SingleInstanceReceiver is fed over local sockets: a client
 * sends header, hello, header and body, gets one newline for each part accepted, and the message
 * comes out as receivedMessageSignal. Further header and body pairs may follow on the same
 * connection. The last test passes messages straight to the application and watches its windows,
 * active file and working directory.
 */
#include "app/application.h"
#include "app/commandlinehandoff.h"
#include "app/singleinstanceprotocol.h"
#include "app/singleinstancereceiver.h"
#include "mainwindow/mainwindow.h"
#include "platform/platformlocalsocket.h"
#include "support/applicationtestmain.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <vector>

using namespace SingleInstance;

// The bytes of the hand-off between instances, the primary's receiver on a real socket pair,
// and what the application makes of a received command line.
class TestAppHandoff : public QObject
{
    Q_OBJECT

public:
    // The tests build their socket names from this directory as well as their file names.
    explicit TestAppHandoff(QTemporaryDir &dir)
        : dir(dir)
    { }

private Q_SLOTS:
    void checksumIsIso3309();
    void blockLayout();
    void key_data();
    void key();
    void helloFrameBytes();
    void messageBytes();
    void parse_data();
    void parse();
    void receiver_data();
    void receiver();
    void peerOfAnotherUserIsClosedBeforeReading();
    void messageBeforeCloseIsDelivered();
    void connectionsPastTheLimitWait();
    void stalledConnectionsGiveUpTheirPlaces();
    void receivedMessageOpens_data();
    void receivedMessageOpens();

private:
    QTemporaryDir &dir;
};

namespace {

// Must equal the key derived from referenceInputs() with options 0, which key() checks. Its 44
// characters also fix the offsets used in helloFrameBytes().
const QString testKey = QStringLiteral("Kjteuw+4j19kYCgB7UdjuR1pTs6BUnHu_pPrcz4bGPw=");

// key() replaces the options, path and user and may add key data; the application name and version
// stay the same for all its rows.
KeyInputs referenceInputs()
{
    KeyInputs inputs;
    inputs.applicationName = QStringLiteral("Zelbrix");
    inputs.applicationVersion = QStringLiteral("3.0.2");
    inputs.executablePath = QStringLiteral("/opt/zelbrix/bin/zelbrix");
    inputs.userName = QStringLiteral("alice");
    return inputs;
}

// Header and hello in one piece, 8 + 55 = 63 bytes, which earn two newlines from the receiver. The
// instance id is 1, the number receiver() expects with each message.
QByteArray validHandshake()
{
    const QByteArray hello = helloFrame(testKey, SendMessages, 1);
    return frameHeader(hello.size()) + hello;
}

// A connected pair: the test writes on client, the receiver reads the accepted end.
struct Link
{
    // Members are destroyed from last to first, so the receiver goes while the server still
    // exists, which nextPendingConnection() makes the parent of the accepted socket.
    QLocalServer server;
    QLocalSocket client;
    SingleInstanceReceiver receiver { testKey, UserScope };
    QLocalSocket *accepted = nullptr;

    // A leftover socket file of the same name would make listen() fail, so it is removed first.
    // Both waits block for up to five seconds without an event loop. On true, accepted is set but
    // the receiver does not know it yet: bytes the client writes stay unread until the test calls
    // addConnection().
    bool open(const QString &name)
    {
        QLocalServer::removeServer(name);
        if (!server.listen(name))
            return false;
        client.connectToServer(name);
        if (!client.waitForConnected(5000) || !server.waitForNewConnection(5000))
            return false;
        accepted = server.nextPendingConnection();
        return accepted != nullptr;
    }
};

} // namespace

void TestAppHandoff::checksumIsIso3309()
{
    // Block and hello both carry this CRC, so the choice of algorithm is pinned with its
    // well-known check value before either is tested.
    QCOMPARE(qChecksum(QByteArrayView("123456789"), Qt::ChecksumIso3309), quint16(0x906E));
}

void TestAppHandoff::blockLayout()
{
    // The 0xAA filling makes untouched bytes recognisable: writeBlock() must leave the gaps at 1
    // to 3 and 146 to 151 as they were.
    QByteArray memory(blockSize, char(0xAA));
    InstanceBlock value;
    value.primaryRunning = true;
    // Each byte of the number differs, so a wrong byte order shows: offset 4 must hold 04 03 02
    // 01.
    value.secondaryCount = 0x01020304;
    value.primaryProcessId = 0x1122334455667788;
    value.primaryUserName = "alice";
    writeBlock(memory.data(), value);

    const uchar *bytes = reinterpret_cast<const uchar *>(memory.constData());
    QCOMPARE(bytes[0], uchar(1));
    QCOMPARE(memory.mid(1, 3), QByteArray(3, char(0xAA)));
    QCOMPARE(qFromLittleEndian<quint32>(bytes + 4), quint32(0x01020304));
    QCOMPARE(qFromLittleEndian<qint64>(bytes + 8), qint64(0x1122334455667788));
    QCOMPARE(memory.mid(16, 6), QByteArray("alice\0", 6));
    // The CRC covers everything before it, including the gap at 1 to 3. Two blocks with equal
    // values but different gap bytes therefore have different checksums.
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 144),
             qChecksum(QByteArrayView(memory).first(144), Qt::ChecksumIso3309));
    QCOMPARE(memory.mid(146), QByteArray(6, char(0xAA)));

    const InstanceBlock back = readBlock(memory.constData());
    QVERIFY(back.primaryRunning);
    QCOMPARE(back.secondaryCount, value.secondaryCount);
    QCOMPARE(back.primaryProcessId, value.primaryProcessId);
    QCOMPARE(back.primaryUserName, QByteArray("alice"));
    // The stored checksum comes back as a plain value; comparing it with one computed afresh from
    // the memory is a separate step.
    QCOMPARE(back.checksum, computeBlockChecksum(memory.constData()));

    // A name longer than the field is cut and still ends inside it.
    value.primaryUserName = QByteArray(300, 'n');
    writeBlock(memory.data(), value);
    // The name field takes the 128 bytes from 16 to 143. Of 300 letters 127 are kept, and the byte
    // at 143 stays zero to end the name.
    QCOMPARE(readBlock(memory.constData()).primaryUserName, QByteArray(127, 'n'));
    QCOMPARE(memory.at(16 + 127), '\0');
}

void TestAppHandoff::key_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("keyData");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");

    const QString path = QStringLiteral("/opt/zelbrix/bin/zelbrix");
    // Reference digests computed outside the program.
    QTest::newRow("user scope with run root")
        << 1 << QStringLiteral("/run/root") << path << QStringLiteral("alice")
        << QStringLiteral("CdosgZw15krPkEvrLBqlyIz0IZv2IVNNMTbgzDPtPBM=");
    QTest::newRow("no options leave the user out")
        << 0 << QString() << path << QStringLiteral("alice") << testKey;
    // Both the user and the letter case of the path differ from the row above, yet the key must be
    // the same: with options 0 neither may influence it.
    QTest::newRow("path in other letter case")
        << 0 << QString() << QStringLiteral("/OPT/Zelbrix/bin/ZELBRIX") << QStringLiteral("bob")
        << testKey;
}

void TestAppHandoff::key()
{
    QFETCH(int, options);
    QFETCH(QString, keyData);
    QFETCH(QString, path);
    QFETCH(QString, user);
    QFETCH(QString, expected);
    KeyInputs inputs = referenceInputs();
    inputs.options = options;
    inputs.executablePath = path;
    inputs.userName = user;
    if (!keyData.isEmpty())
        inputs.keyDataList << keyData;
    QCOMPARE(deriveInstanceKey(inputs), expected);
}

void TestAppHandoff::helloFrameBytes()
{
    const QByteArray hello = helloFrame(testKey, SendMessages, 7);
    // 4 bytes of key length, 44 of key, 1 of type, 4 of instance id and 2 of CRC make 55.
    QCOMPARE(hello.size(), 55);
    QCOMPARE(helloLength(testKey), qint64(55));
    // Numbers on the wire are big endian, unlike those in the shared block; 0x2c is 44, the length
    // of the key.
    QCOMPARE(hello.first(4), QByteArray("\0\0\0\x2c", 4));
    QCOMPARE(hello.mid(4, 44), testKey.toLatin1());
    QCOMPARE(hello.at(48), char(3));
    QCOMPARE(hello.mid(49, 4), QByteArray("\0\0\0\x07", 4));
    const quint16 crc = qChecksum(QByteArrayView(hello).first(53), Qt::ChecksumIso3309);
    QCOMPARE(qFromBigEndian<quint16>(hello.constData() + 53), crc);
    // The header is a separate eight-byte count that precedes a frame and is not included in the
    // 55; 0x37 is 55.
    QCOMPARE(frameHeader(55), QByteArray("\0\0\0\0\0\0\0\x37", 8));

    const Hello decoded = decodeHello(hello);
    QVERIFY(decoded.valid);
    QCOMPARE(decoded.key, testKey.toLatin1());
    QCOMPARE(decoded.instanceId, quint32(7));
}

void TestAppHandoff::messageBytes()
{
    const QString before = QDir::currentPath();
    // The message takes its folder from the process, so the current one is switched just for the
    // call. It is put back before the comparison, because a failing check leaves the test at once.
    QVERIFY(QDir::setCurrent(dir.path()));
    const QByteArray message = makeCliHandoffMessage(
        { QStringLiteral("/usr/bin/zelbrix"), QStringLiteral("a \"b\".csv") });
    QDir::setCurrent(before);
    // The expected text is compact JSON with its members in alphabetical order. The folder is
    // inserted without escaping, so the test counts on a path that holds no quote or backslash.
    QCOMPARE(message,
             QByteArray(R"({"arguments":["/usr/bin/zelbrix","a \"b\".csv"],"cwd":")")
                 + dir.path().toUtf8() + R"(","format":"zelbrix-cli-v1"})");
}

void TestAppHandoff::parse_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("newWindow");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("arguments");

    // Marks a request that sets no folder at all, to keep it apart from one that sets an empty
    // folder, as the message {} does.
    const QString none = QStringLiteral("(unchanged)");
    // With the program path as the only argument there is nothing to open, so a new window is
    // asked for; the path itself stays in the arguments.
    QTest::newRow("program path alone")
        << QByteArray(R"({"arguments":["/z"],"cwd":"/w","format":"zelbrix-cli-v1"})") << true
        << QStringLiteral("/w") << QStringList { QStringLiteral("/z") };
    QTest::newRow("a file, format missing")
        << QByteArray(R"({"arguments":["/z","a.csv"],"cwd":"/w"})") << false << QStringLiteral("/w")
        << QStringList { QStringLiteral("/z"), QStringLiteral("a.csv") };
    QTest::newRow("no members") << QByteArray("{}") << true << QString() << QStringList();
    // The older form joins its parts with <: first the folder, then the program, then the files.
    // The two escaped bytes are one UTF-8 letter, so decoding them singly would give a wrong
    // program path.
    QTest::newRow("legacy with a file")
        << QByteArray("/w<\xc3\xa4/z<b.csv") << false << QStringLiteral("/w")
        << QStringList { QStringLiteral("\u00e4/z"), QStringLiteral("b.csv") };
    // With only two parts, neither the folder nor the program is passed on.
    QTest::newRow("legacy folder and program only")
        << QByteArray("/w</z") << true << none << QStringList();
    // A message that fits no form still results in a request for a new window, with no arguments
    // and no folder.
    QTest::newRow("neither form") << QByteArray("hello") << true << none << QStringList();
    QTest::newRow("a JSON array") << QByteArray(R"(["/w","/z","a.csv"])") << true << none
                                  << QStringList();
}

void TestAppHandoff::parse()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, newWindow);
    QFETCH(QString, folder);
    QFETCH(QStringList, arguments);
    const HandoffRequest request = parseHandoffMessage(message);
    QCOMPARE(request.newWindow, newWindow);
    QCOMPARE(request.setsWorkingDirectory ? request.workingDirectory
                                          : QStringLiteral("(unchanged)"),
             folder);
    QCOMPARE(request.arguments, arguments);
}

void TestAppHandoff::receiver_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("acknowledgements");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArrayList>("delivered");

    const QByteArray hello = helloFrame(testKey, SendMessages, 1);
    QByteArray badCrc = hello;
    // Byte 53 is the first of the two CRC bytes. Flipping one bit there leaves length and key
    // intact, so only the checksum can cause the refusal.
    badCrc[53] = char(badCrc.at(53) ^ 0x01);
    // This hello has the right length and a matching CRC of its own; the key is the only
    // difference.
    const QByteArray otherKey = helloFrame(QString(44, u'A'), SendMessages, 1);

    // The header announces 55, a valid length, and earns the one newline; the refusal comes with
    // the hello itself.
    QTest::newRow("wrong CRC") << frameHeader(55) + badCrc << 1 << true << QByteArrayList();
    QTest::newRow("another key") << frameHeader(55) + otherKey << 1 << true << QByteArrayList();
    QTest::newRow("hello length -1") << frameHeader(-1) << 0 << true << QByteArrayList();
    QTest::newRow("hello length 2^40")
        << frameHeader(qint64(1) << 40) << 0 << true << QByteArrayList();
    // All 56 announced bytes are sent, yet the header alone is refused: the hello must have
    // exactly the length that belongs to the key, and no newline is written.
    QTest::newRow("hello length 56")
        << frameHeader(56) + hello + 'x' << 0 << true << QByteArrayList();
    // The two newlines belong to the handshake. One byte over the limit is refused at the header,
    // while the next row shows that exactly 1 MiB passes.
    QTest::newRow("message length 1 MiB + 1")
        << validHandshake() + frameHeader(1024 * 1024 + 1) << 2 << true << QByteArrayList();
    QTest::newRow("message of 1 MiB")
        << validHandshake() + frameHeader(1024 * 1024) + QByteArray(1024 * 1024, 'm') << 4 << false
        << QByteArrayList { QByteArray(1024 * 1024, 'm') };
    QTest::newRow("message length -1")
        << validHandshake() + frameHeader(-1) << 2 << true << QByteArrayList();
    QTest::newRow("headers and bodies written at once")
        << validHandshake() + frameHeader(3) + "abc" << 4 << false << QByteArrayList { "abc" };
    // No byte follows the header, but the empty body still counts as a frame: it gets the fourth
    // newline and is delivered.
    QTest::newRow("an empty message")
        << validHandshake() + frameHeader(0) << 4 << false << QByteArrayList { "" };
    // Two newlines for the handshake and two for each message make six. All bytes arrive in one
    // write, so frames must be cut by their lengths and not by how the data arrives.
    QTest::newRow("a body does not swallow the next frame") << validHandshake() + frameHeader(2)
            + "ab" + frameHeader(1) + "c" << 6 << false << QByteArrayList { "ab", "c" };
}

void TestAppHandoff::receiver()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, acknowledgements);
    QFETCH(bool, closed);
    QFETCH(QByteArrayList, delivered);

    Link link;
    QVERIFY(link.open(dir.filePath(QStringLiteral("receiver"))));
    QSignalSpy messages(&link.receiver, &SingleInstanceReceiver::receivedMessageSignal);
    link.receiver.addConnection(link.accepted);
    link.client.write(bytes);
    link.client.flush();

    QByteArray acks;
    // A refused connection is finished when the client sees the close. One that stays open has no
    // such end, so both the messages and the newlines are waited for.
    if (closed) {
        QTRY_COMPARE(link.client.state(), QLocalSocket::UnconnectedState);
    } else {
        QTRY_COMPARE(int(messages.size()), int(delivered.size()));
        QTRY_COMPARE(int(link.client.bytesAvailable()), acknowledgements);
    }
    // Newlines that arrived before the close can still be read from the socket after it.
    acks = link.client.readAll();
    QCOMPARE(acks, QByteArray(acknowledgements, '\n'));
    QByteArrayList got;
    for (const QList<QVariant> &call : std::as_const(messages)) {
        // The first signal argument is the instance id from the hello, the second the message
        // body.
        QCOMPARE(call.at(0).toUInt(), 1u);
        got.append(call.at(1).toByteArray());
    }
    QCOMPARE(got, delivered);
}

void TestAppHandoff::peerOfAnotherUserIsClosedBeforeReading()
{
    Link link;
    QVERIFY(link.open(dir.filePath(QStringLiteral("peer"))));
    QSignalSpy messages(&link.receiver, &SingleInstanceReceiver::receivedMessageSignal);
    // Everything a sender would write is already waiting when the connection is taken.
    link.client.write(validHandshake() + frameHeader(1) + "x");
    link.client.flush();
    // Waiting works both through the event loop and by a short blocking call, until the first
    // bytes are buffered at the accepted end.
    QTRY_VERIFY(link.accepted->bytesAvailable() > 0 || link.accepted->waitForReadyRead(10));
    const qint64 waiting = link.accepted->bytesAvailable();
    int asked = 0;
    qint64 unreadWhenAsked = -1;
    QLocalSocket *accepted = link.accepted;
    // The hook takes the place of the peer check, and its false makes the client count as another
    // user. It records how much was unread when asked; a match with waiting shows that nothing was
    // read first.
    PlatformLocalSocket::setTestHook([&](qintptr) {
        ++asked;
        unreadWhenAsked = accepted->bytesAvailable();
        return false;
    });
    link.receiver.addConnection(link.accepted);
    // The hook refers to local variables and does not belong to the receiver, so it is removed
    // before a failing check can leave the test.
    PlatformLocalSocket::setTestHook({});
    QCOMPARE(asked, 1);
    QCOMPARE(unreadWhenAsked, waiting);
    QTRY_COMPARE(link.client.state(), QLocalSocket::UnconnectedState);
    // Not even the header is answered with a newline.
    QCOMPARE(link.client.readAll(), QByteArray());
    QCOMPARE(messages.size(), 0);
}

void TestAppHandoff::messageBeforeCloseIsDelivered()
{
    Link link;
    QVERIFY(link.open(dir.filePath(QStringLiteral("close"))));
    QSignalSpy messages(&link.receiver, &SingleInstanceReceiver::receivedMessageSignal);
    link.receiver.addConnection(link.accepted);
    // A sender that waits for every acknowledgement but the last.
    const QByteArray hello = helloFrame(testKey, SendMessages, 1);
    // Each newline is read out before the next frame goes, so exactly one byte is available in
    // each round.
    for (const QByteArray &frame : { frameHeader(hello.size()), hello, frameHeader(4) }) {
        link.client.write(frame);
        link.client.flush();
        QTRY_COMPARE(link.client.bytesAvailable(), qint64(1));
        link.client.read(1);
    }
    // Body and close follow each other without a pause. The receiver may learn of the close while
    // the four bytes are still unread, and has to deliver them all the same.
    link.client.write("last");
    link.client.flush();
    link.client.disconnectFromServer();
    QTRY_COMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).at(1).toByteArray(), QByteArray("last"));
}

void TestAppHandoff::connectionsPastTheLimitWait()
{
    const QString name = dir.filePath(QStringLiteral("many"));
    QLocalServer server;
    QLocalServer::removeServer(name);
    QVERIFY(server.listen(name));
    SingleInstanceReceiver receiver { testKey, UserScope };
    QSignalSpy messages(&receiver, &SingleInstanceReceiver::receivedMessageSignal);
    // Sockets can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QLocalSocket>> clients;
    // The <= opens one connection more than the limit.
    for (int i = 0; i <= maxConnections; ++i) {
        clients.push_back(std::make_unique<QLocalSocket>());
        clients.back()->connectToServer(name);
        QVERIFY(clients.back()->waitForConnected(5000));
        QVERIFY(server.waitForNewConnection(5000));
        receiver.addConnection(server.nextPendingConnection());
    }
    QCOMPARE(receiver.activeConnectionCount(), maxConnections);
    QCOMPARE(receiver.waitingConnectionCount(), 1);
    for (const auto &client : clients) {
        client->write(validHandshake() + frameHeader(1) + "x");
        client->flush();
    }
    // Every client has written a complete message, but only those holding a place are read.
    QTRY_COMPARE(int(messages.size()), maxConnections);
    QLocalSocket &last = *clients.back();
    QCOMPARE(last.bytesAvailable(), qint64(0));
    // One that ends makes room: the waiting one is read with what it sent meanwhile.
    clients.front()->disconnectFromServer();
    QTRY_COMPARE(int(messages.size()), maxConnections + 1);
    // Four newlines: header and hello, then header and body, all sent while the connection was
    // still waiting.
    QTRY_COMPARE(last.bytesAvailable(), qint64(4));
    QCOMPARE(receiver.waitingConnectionCount(), 0);
}

// Every place held by a peer that sent its hello and part of a frame, then nothing: a later
// start still hands its command line over, before its own timeout would give up.
void TestAppHandoff::stalledConnectionsGiveUpTheirPlaces()
{
    const QString name = dir.filePath(QStringLiteral("stalled"));
    QLocalServer server;
    QLocalServer::removeServer(name);
    QVERIFY(server.listen(name));
    SingleInstanceReceiver receiver { testKey, UserScope };
    QSignalSpy messages(&receiver, &SingleInstanceReceiver::receivedMessageSignal);
    std::vector<std::unique_ptr<QLocalSocket>> clients;
    // The header promises a body of the largest length and only 64 KiB follow, so the receiver
    // accepts the handshake and the header and is then left waiting for the rest.
    const QByteArray halfFrame
        = validHandshake() + frameHeader(maxMessageLength) + QByteArray(64 * 1024, 'h');
    for (int i = 0; i <= maxConnections; ++i) {
        clients.push_back(std::make_unique<QLocalSocket>());
        clients.back()->connectToServer(name);
        QVERIFY(clients.back()->waitForConnected(5000));
        QVERIFY(server.waitForNewConnection(5000));
        receiver.addConnection(server.nextPendingConnection());
        // The last client stays silent until the check below has shown that it is the one waiting.
        if (i < maxConnections) {
            clients.back()->write(halfFrame);
            clients.back()->flush();
        }
    }
    QTRY_COMPARE(receiver.waitingConnectionCount(), 1);
    QLocalSocket &late = *clients.back();
    late.write(validHandshake() + frameHeader(4) + "sent");
    late.flush();
    // The limit is tied to the stall timeout: a place becomes free only after that time, and the
    // late message must then still be read.
    QTRY_COMPARE_WITH_TIMEOUT(int(messages.size()), 1, 3 * stallTimeoutMs);
    QCOMPARE(messages.at(0).at(1).toByteArray(), QByteArray("sent"));
    // All the stalled connections are dropped, not just the one whose place was needed; the late
    // client is the one that remains.
    QTRY_COMPARE(receiver.activeConnectionCount(), 1);
    QCOMPARE(receiver.waitingConnectionCount(), 0);
}

void TestAppHandoff::receivedMessageOpens_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("newWindows");
    QTest::addColumn<QString>("openedFile");

    const QString program = QCoreApplication::applicationFilePath();
    QTest::newRow("program path alone") << makeCliHandoffMessage({ program }) << 1 << QString();
    QTest::newRow("legacy folder and program")
        << (dir.path() + u'<' + program).toUtf8() << 1 << QString();
    // Written by hand because makeCliHandoffMessage() would put in this process's own folder. The
    // name sent.csv can be found only through the cwd member, and no new window is expected.
    QTest::newRow("a file relative to the sender's folder")
        << QByteArray(R"({"arguments":[")" + program.toUtf8() + R"(","sent.csv"],"cwd":")"
                      + dir.path().toUtf8() + R"("})")
        << 0 << dir.filePath(QStringLiteral("sent.csv"));
}

void TestAppHandoff::receivedMessageOpens()
{
    QFETCH(QByteArray, message);
    QFETCH(int, newWindows);
    QFETCH(QString, openedFile);

    QVERIFY(writeFile(dir.filePath(QStringLiteral("sent.csv")), "a,b\n1,2\n"));

    auto *app = qobject_cast<Application *>(qApp);
    QVERIFY(app);
    QVERIFY(app->isPrimary());
    // Windows opened by earlier rows stay open, so the test compares with the count before the
    // message.
    const qsizetype before = app->windows().size();
    app->onMessageReceived(1, message);
    // A hand-off is applied on a later turn of the event loop.
    QTRY_COMPARE(app->windows().size(), before + newWindows);
    if (!openedFile.isEmpty()) {
        // Window and table are looked up again at each poll, because the file may become active
        // only later. Without a table the path is empty and the polling goes on.
        const auto openedPath = [app] {
            const TableView *view = app->currentWindow()->activeTable();
            return view ? view->tableModel()->filePath() : QString();
        };
        QTRY_COMPARE(openedPath(), openedFile);
        // The application takes over the sender's folder as its working directory.
        QCOMPARE(app->workingDirectory(), dir.path());
    }
}

ZBRX_APPLICATION_TEST_MAIN(TestAppHandoff)

#include "tst_app_handoff.moc"
