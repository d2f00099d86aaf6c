/*
 * Checks the commands that change how a file is written or parsed, with one set of tests run over
 * five properties. A Property value picks the command to build, the model flag that says the user
 * chose the value, and the signal to watch. The tests see the value through that signal, sent by
 * both push and undo, and read the flag from the model. The pusher adds the saved state and the
 * JSON record, which are compared as well.
 */
#include "table/undo/setdelimitercommand.h"
#include "table/undo/setencodingcommand.h"
#include "table/undo/setlineendingcommand.h"
#include "table/undo/setparsingstandardcommand.h"
#include "table/undo/setwritebomcommand.h"
#include "table/undo/undopusher.h"
#include "undofixture.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A new value needs a case in each of the three switches below. Without one, makeCommand returns a
// null pointer, while the other two helpers fall through to the flag and signal of WriteBom.
enum class Property { Delimiter, LineEnding, Encoding, ParsingStandard, WriteBom };

// The command for a property; sameValue builds one whose value is the model's current one.
TableUndoCommand *makeCommand(TableModel &model, Property property, bool sameValue)
{
    // Cell (1,1) comes back as "ranges" in the expected records. It also differs from the (0,0)
    // that the last test selects, so an installed selection would be noticed.
    const RangeVector selection { Range(1, 1, 1) };
    // The fixed values differ from what a new model starts with, for instance ";" against ",", so
    // a push and its undo send different arguments.
    switch (property) {
    case Property::Delimiter:
        return new SetDelimiterCommand(&model, selection,
                                       sameValue ? model.saveDelimiter : QStringLiteral(";"), true);
    case Property::LineEnding:
        return new SetLineEndingCommand(&model, selection,
                                        sameValue ? model.lineEnding : RECORD_SEPARATOR, true);
    case Property::Encoding:
        return new SetEncodingCommand(&model, selection, sameValue ? model.encoding : UTF16LE,
                                      true);
    case Property::ParsingStandard:
        return new SetParsingStandardCommand(&model, selection,
                                             sameValue ? model.parsingStandard : ALL_QUOTES, true);
    case Property::WriteBom:
        return new SetWriteBomCommand(&model, selection, sameValue ? model.writeBom : true, true);
    }
    return nullptr;
}

// Returns a reference into the model, so a test can set the flag as well as read it.
bool &chosenFlag(TableModel &model, Property property)
{
    switch (property) {
    case Property::Delimiter:
        return model.delimiterSetExplicitly;
    case Property::LineEnding:
        return model.lineEndingSetExplicitly;
    case Property::Encoding:
        return model.encodingSetExplicitly;
    case Property::ParsingStandard:
        return model.parsingStandardSetExplicitly;
    case Property::WriteBom:
        break;
    }
    return model.writeBomSetExplicitly;
}

// The property's request signal, with its argument as a variant.
std::unique_ptr<QSignalSpy> requestSpy(TableModel &model, Property property)
{
    // QSignalSpy cannot be copied, so the chosen one is handed out by pointer. It records only
    // from its creation on and therefore has to exist before the push.
    switch (property) {
    case Property::Delimiter:
        return std::make_unique<QSignalSpy>(&model, &TableModel::setDelimiterSignal);
    case Property::LineEnding:
        return std::make_unique<QSignalSpy>(&model, &TableModel::setLineEndingSignal);
    case Property::Encoding:
        return std::make_unique<QSignalSpy>(&model, &TableModel::setEncodingSignal);
    case Property::ParsingStandard:
        return std::make_unique<QSignalSpy>(&model, &TableModel::setParsingStandardSignal);
    case Property::WriteBom:
        break;
    }
    return std::make_unique<QSignalSpy>(&model, &TableModel::setWriteBomSignal);
}

} // namespace

// Lets a QVariant hold the enum, which addColumn and QFETCH need. The macro specialises a Qt
// template and so has to stand outside any namespace.
Q_DECLARE_METATYPE(Property)

class TestUndoFileProps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void redoAndUndo_data();
    void redoAndUndo();
    void sameValueStillMarksChosen_data();
    void sameValueStillMarksChosen();
    void selectionsAreNeverInstalled();
};

void TestUndoFileProps::redoAndUndo_data()
{
    QTest::addColumn<Property>("property");
    // Held as QVariant because the type changes from row to row: text, an enum or a bool.
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<QVariant>("oldValue");
    QTest::addColumn<bool>("refreshesFind");
    QTest::addColumn<QByteArray>("record");

    // The part all five records share. The records are parsed before they are compared, so the
    // order of keys and the spacing do not matter.
    const QByteArray envelope
        = R"("ranges":[{"type":"cell","row":1,"col":1}],"change_selection":true)";
    QTest::newRow("delimiter") << Property::Delimiter << QVariant(QStringLiteral(";"))
                               << QVariant(QStringLiteral(",")) << true
                               << QByteArray(R"({"op":"set_delimiter","delimiter":";",)" + envelope
                                             + "}");
    QTest::newRow("line ending to the record separator")
        << Property::LineEnding << QVariant::fromValue(RECORD_SEPARATOR)
        << QVariant::fromValue(WINDOWS) << false
        << QByteArray(R"({"op":"set_line_ending","line_ending":"RECORD_SEPARATOR",)" + envelope
                      + "}");
    QTest::newRow("encoding") << Property::Encoding << QVariant::fromValue(UTF16LE)
                              << QVariant::fromValue(UTF8) << true
                              << QByteArray(R"({"op":"set_encoding","encoding":"UTF16LE",)"
                                            + envelope + "}");
    QTest::newRow("parsing standard")
        << Property::ParsingStandard << QVariant::fromValue(ALL_QUOTES)
        << QVariant::fromValue(RFC_4180) << true
        << QByteArray(R"({"op":"set_parsing_standard","parsing_standard":"ALL_QUOTES",)" + envelope
                      + "}");
    // JSON values are compared with their type, so a 1 in place of true would fail.
    QTest::newRow("write bom is a JSON bool")
        << Property::WriteBom << QVariant(true) << QVariant(false) << false
        << QByteArray(R"({"op":"set_write_bom","write_bom":true,)" + envelope + "}");
}

void TestUndoFileProps::redoAndUndo()
{
    QFETCH(Property, property);
    QFETCH(QVariant, newValue);
    QFETCH(QVariant, oldValue);
    QFETCH(bool, refreshesFind);
    QFETCH(QByteArray, record);

    TableModel model(true);
    UndoPusher pusher(&model);
    QList<QJsonObject> records;
    pusher.setRecordSink([&records](const QJsonObject &r) { records.append(r); });
    const std::unique_ptr<QSignalSpy> requests = requestSpy(model, property);
    QSignalSpy find(&model, &TableModel::updateFindReplaceMatchesSignal);
    // Marks the empty history as saved, so the push must make it dirty and the undo clean again.
    pusher.markSaved();

    // Makes sure the flag starts unset; otherwise finding it set after the push would prove
    // nothing.
    QVERIFY(!chosenFlag(model, property));
    QVERIFY(pusher.push(makeCommand(model, property, false)));
    QCOMPARE(requests->count(), 1);
    // Compared both ways to suit each type: ";" and "," both convert to the number 0, so for the
    // delimiter only the text tells them apart, while the enums are compared by their number.
    QCOMPARE(requests->at(0).at(0).toInt(), newValue.toInt());
    QCOMPARE(requests->at(0).at(0).toString(), newValue.toString());
    QVERIFY(chosenFlag(model, property));
    // Undo has to refresh the matches as well, so the count goes from 1 to 2 for these properties
    // and stays 0 for the others.
    QCOMPARE(find.count(), refreshesFind ? 1 : 0);
    QVERIFY(!pusher.isClean());
    QCOMPARE(records, QList<QJsonObject> { QJsonDocument::fromJson(record).object() });

    pusher.undo();
    QCOMPARE(requests->count(), 2);
    // Undo sends the old value through the same signal, as a second request.
    QCOMPARE(requests->at(1).at(0).toInt(), oldValue.toInt());
    QCOMPARE(requests->at(1).at(0).toString(), oldValue.toString());
    QVERIFY(!chosenFlag(model, property));
    QCOMPARE(find.count(), refreshesFind ? 2 : 0);
    QVERIFY(pusher.isClean());

    // Idempotent: a second redo leaves what one redo leaves.
    pusher.redo();
    QVERIFY(chosenFlag(model, property));
}

void TestUndoFileProps::sameValueStillMarksChosen_data()
{
    QTest::addColumn<Property>("property");
    QTest::newRow("delimiter") << Property::Delimiter;
    QTest::newRow("line ending") << Property::LineEnding;
    QTest::newRow("encoding") << Property::Encoding;
    QTest::newRow("parsing standard") << Property::ParsingStandard;
    QTest::newRow("write bom") << Property::WriteBom;
}

// Choosing the value already in use is still a step, since it turns the flag on. The push must
// therefore succeed, and the undo must turn the flag off again.
void TestUndoFileProps::sameValueStillMarksChosen()
{
    QFETCH(Property, property);
    TableModel model(true);
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(makeCommand(model, property, true)));
    QVERIFY(chosenFlag(model, property));
    pusher.undo();
    QVERIFY(!chosenFlag(model, property));

    // A flag that was set before stays set after the undo.
    chosenFlag(model, property) = true;
    // The undo has to put the flag back as the push found it, which is true this time. A command
    // that simply cleared it would pass the first half and fail here.
    QVERIFY(pusher.push(makeCommand(model, property, true)));
    pusher.undo();
    QVERIFY(chosenFlag(model, property));
}

// The command carries cell (1,1) and is built with the value that its record shows as
// "change_selection": true. Even so, the model is still at (0,0) after push and undo: for this
// command the ranges end up in the record, not in the model.
void TestUndoFileProps::selectionsAreNeverInstalled()
{
    TableModel model(true);
    model.setSelection(RangeVector { Range(0, 0, 1) }, true, true);
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(makeCommand(model, Property::Delimiter, false)));
    pusher.undo();
    QCOMPARE(model.selection.front().startRow, 0);
    QCOMPARE(model.selection.front().startCol, 0);
}

QTEST_MAIN(TestUndoFileProps)
#include "tst_undo_fileprops.moc"
