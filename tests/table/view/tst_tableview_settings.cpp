/*
 * Checks how settings, file properties and mode switches reach a TableView and its model. Values
 * go in through propagateSettings() or a single setter and are read back from the view's fields,
 * the model's copies, settingStateText() and signal spies. The helpers connect the view's signals
 * back to the view, playing the pane and the main window, and must be called before the action
 * whose signals they carry. The message box script and the auto-fit warning switch are shared by
 * the whole process, so cleanup() resets them after each test. Tests that read the file again wait
 * until isBusy() turns false.
 */
#include "core/utilities_folders.h"
#include "support/modeljobs.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/undopusher.h"
#include "table/view/frozentableview.h"
#include "ui/msgbox.h"
#include "viewfixture.h"

#include <QDir>
#include <QScrollBar>
#include <QSignalSpy>
#include <QUndoStack>

namespace {

// Holds only the settings listed. Several tests depend on this, as they check what happens when a
// later propagation leaves a setting out.
Settings settingsWith(std::initializer_list<std::pair<SettingType, QVariant>> values)
{
    Settings s;
    for (const auto &[id, value] : values)
        s.setValue(id, value);
    return s;
}

void modify(TableView &view)
{
    Range cell(0, 0, 1);
    cell.value = QStringLiteral("changed");
    // The value is written to the model first and then reported to the view, which is what makes
    // the undo stack count as changed.
    view.tableModel()->populateModelRange(cell, false, true);
    view.onDataChanged(RangeVector { cell });
    // The tests that switch modes need this state. A failure here leaves only the helper, not the
    // calling test.
    QVERIFY(!view.isUndoStackClean());
}

// The pane's part in a test without a pane: the load end reaches the view.
void finishLoadsLikeAPane(TableView &view)
{
    // The view is sender and receiver, so the connection ends with it. Tests that wait for a
    // reload call this first, because the end of a load would otherwise not get to
    // onLoadFinished().
    QObject::connect(&view, &TableView::loadFinishedSignal, &view, &TableView::onLoadFinished);
}

// The main window's part: the view's context word follows the view's own requests.
void followContextRequests(TableView &view)
{
    // The view only asks for a bit; the word changes here. The view is also the context object, so
    // the lambda cannot run after the view it refers to is gone.
    QObject::connect(&view, &TableView::addContextSignal, &view,
                     [&view](Context bit) { view.setContext(view.contextWord() | bit); });
    // Clears the requested bit and leaves the others as they are.
    QObject::connect(&view, &TableView::removeContextSignal, &view,
                     [&view](Context bit) { view.setContext(view.contextWord() & ~bit); });
}

// Reads the edit text, so comparisons are against the cell's content and not a form made for
// display.
QString cell(const TableModel *model, int row, int col)
{
    return model->data(model->index(row, col), Qt::EditRole).toString();
}

} // namespace

class TestTableViewSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test and every data row, failed ones included, so a script or
    // switch left on cannot reach the next one.
    void cleanup()
    {
        MsgBox::disableTestSeam();
        TableView::setSuppressAutoFitWarnings(false);
    }

    void aSecondPropagationKeepsTheHeaderRows()
    {
        ViewFixture f;
        // The first propagation to a view sets the header rows; the second, with 3, must leave the
        // 1 in place in both view and model.
        f.view.propagateSettings(settingsWith({ { NUMBER_OF_HEADER_ROWS_SETTING, 1 } }));
        QVERIFY(!f.view.settingsArePending());
        QCOMPARE(f.view.numHeaderRows(), 1);
        const Settings changed = settingsWith({ { NUMBER_OF_HEADER_ROWS_SETTING, 3 } });
        f.view.propagateSettings(changed);
        QCOMPARE(f.view.numHeaderRows(), 1);
        QCOMPARE(f.model->numHeaderRows, 1);

        // A fresh view does accept 3, which shows that it was the earlier propagation, not the
        // value, that made the first view keep its count.
        ViewFixture fresh;
        fresh.view.propagateSettings(changed);
        QCOMPARE(fresh.view.numHeaderRows(), 3);
    }

    void lettersHideTheFirstColumnIndex()
    {
        ViewFixture f;
        f.view.propagateSettings(settingsWith({ { FIRST_COLUMN_INDEX_SETTING, 1 } }));
        QCOMPARE(f.view.firstColumnIndex, 1);
        QCOMPARE(f.model->colNumberOffset, 1);
        f.view.propagateSettings(settingsWith(
            { { FIRST_COLUMN_INDEX_SETTING, 1 }, { REPRESENT_COLUMNS_AS_LETTERS_SETTING, true } }));
        // Lettered columns have no number to start from, so the index in use drops to 0 even
        // though the same settings still ask for 1.
        QCOMPARE(f.view.firstColumnIndex, 0);
        QCOMPARE(f.model->colNumberOffset, 0);
        QVERIFY(f.model->columnLetters);
        // Letters are not mentioned in this propagation, which turns them off and brings the index
        // 1 back.
        f.view.propagateSettings(settingsWith({ { FIRST_COLUMN_INDEX_SETTING, 1 } }));
        QCOMPARE(f.view.firstColumnIndex, 1);
        QCOMPARE(f.model->colNumberOffset, 1);
        QVERIFY(!f.model->columnLetters);
    }

    void firstColumnIndexWhileLetters()
    {
        ViewFixture f;
        f.view.propagateSettings(settingsWith({ { REPRESENT_COLUMNS_AS_LETTERS_SETTING, true } }));
        f.view.setFirstColIndex(5, true);
        // The user's choice and the index in use are stored apart: 5 is remembered while 0
        // applies, and the state text reports the one in use.
        QCOMPARE(f.view.userFirstColumnIndex, 5);
        QCOMPARE(f.view.firstColumnIndex, 0);
        QCOMPARE(f.view.settingStateText(FIRST_COLUMN_INDEX_SETTING), QStringLiteral("0"));
        // No first index is given here, so the 5 checked below can only come from the remembered
        // choice.
        f.view.propagateSettings(settingsWith({ { REPRESENT_COLUMNS_AS_LETTERS_SETTING, false } }));
        QCOMPARE(f.view.firstColumnIndex, 5);
        QCOMPARE(f.model->colNumberOffset, 5);
    }

    // The rows cover three cases. A legacy encoding writes no mark whatever the policy says. A
    // file that was Unicode when loaded follows the policy, where preserving means repeating what
    // was found at load. Anything else counts as new: UTF-16 gets a mark and UTF-8 does not.
    void bomPolicy_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<bool>("unicodeAtLoad");
        QTest::addColumn<bool>("bomAtLoad");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("existingPolicy");
        QTest::addColumn<bool>("writeBom");

        QTest::newRow("UTF-8 file that had one keeps it")
            << true << true << true << int(UTF8) << int(BOM_PRESERVE) << true;
        QTest::newRow("UTF-8 file that had none")
            << true << true << false << int(UTF8) << int(BOM_PRESERVE) << false;
        QTest::newRow("existing file, always write")
            << true << true << false << int(UTF8) << int(BOM_WRITE) << true;
        QTest::newRow("existing file, never write")
            << true << true << true << int(UTF8) << int(BOM_NO_WRITE) << false;
        QTest::newRow("new UTF-8 table writes none")
            << false << false << false << int(UTF8) << int(BOM_PRESERVE) << false;
        QTest::newRow("new UTF-16 table writes one")
            << false << false << false << int(UTF16LE) << int(BOM_PRESERVE) << true;
        // Loaded from a file, but not as Unicode, so the policy for existing files does not apply
        // and BOM_NO_WRITE is passed over.
        QTest::newRow("legacy file saved as UTF-16 counts as new")
            << true << false << false << int(UTF16) << int(BOM_NO_WRITE) << true;
        QTest::newRow("a legacy encoding never writes one")
            << true << true << true << int(WINDOWS_1252) << int(BOM_WRITE) << false;
    }

    void bomPolicy()
    {
        QFETCH(bool, fromFile);
        QFETCH(bool, unicodeAtLoad);
        QFETCH(bool, bomAtLoad);
        QFETCH(int, encoding);
        QFETCH(int, existingPolicy);
        QFETCH(bool, writeBom);
        ViewFixture f;
        f.model->loadedFromFile = fromFile;
        f.model->unicodeEncodingAtLoad = unicodeAtLoad;
        f.model->bomAtLoad = bomAtLoad;
        f.view.encoding = EncodingType(encoding);
        f.view.bomPolicyExisting = BomPolicyType(existingPolicy);
        // Starts from the opposite of the expected value, so the check cannot pass unless the
        // update really changes it.
        f.view.writeBom = !writeBom;
        QVERIFY(f.view.updateWriteBom(false, false));
        QCOMPARE(f.view.writeBom, writeBom);
        QCOMPARE(f.model->writeBom, writeBom);
    }

    void anExplicitWriteBomSurvivesEncodingChanges()
    {
        ViewFixture f;
        // Uses up the view's first propagation, which would otherwise recompute the value and
        // override an explicit choice.
        f.view.propagateSettings(Settings());
        // The policy alone would write one for this file.
        f.view.bomPolicyExisting = BOM_WRITE;
        f.view.setWriteBomForFileSave(false);
        QVERIFY(f.model->writeBomSetExplicitly);
        // Created after the explicit choice, so it counts only what the encoding change sends.
        QSignalSpy properties(&f.view, &TableView::filePropertiesChangedSignal);
        f.view.setEncoding(UTF16LE, false);
        QCOMPARE(properties.count(), 0);
        // The policy asks for a mark here, so false shows that the explicit choice was kept.
        QVERIFY(!f.view.writeBom);
        // Only a forced recomputation (a new view's first propagation) overrides the choice.
        QVERIFY(f.view.updateWriteBom(false, true));
        QVERIFY(f.view.writeBom);
    }

    void stateTexts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        // The apostrophe is the typographic one; a straight one would not compare equal.
        QTest::newRow("Write BOM off") << int(WRITE_BOM_POLICY) << QStringLiteral("Don’t Write");
        QTest::newRow("auto-fit off") << int(AUTO_FIT_ROW_HEIGHT_SETTING) << "Not Auto-Fit";
        QTest::newRow("frozen rows") << int(FREEZE_HEADER_ROWS_SETTING) << "Frozen";
        QTest::newRow("letters") << int(REPRESENT_COLUMNS_AS_LETTERS_SETTING) << "false";
        // This 31, like the delimiter and the 2 header rows below, repeats a value set in
        // stateTexts(), so both places must change together.
        QTest::newRow("row height") << int(DEFAULT_ROW_HEIGHT_SETTING) << "31";
        QTest::newRow("delimiter") << int(DELIMITER_RELOAD_SETTING) << ";";
        QTest::newRow("header rows") << int(NUMBER_OF_HEADER_ROWS_SETTING) << "2";
        QTest::newRow("file handling mode") << int(FILE_HANDLING_MODE_SETTING) << "Edit Mode";
        QTest::newRow("not per file") << int(THEME_SETTING) << QString();
    }

    void stateTexts()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        ViewFixture f;
        // One setup serves all the data rows; each row then asks for the text of a single setting.
        f.view.propagateSettings(settingsWith({ { DEFAULT_ROW_HEIGHT_SETTING, 31 },
                                                { NUMBER_OF_HEADER_ROWS_SETTING, 2 },
                                                { FREEZE_HEADER_ROWS_SETTING, true } }));
        f.view.setDelimiter(QStringLiteral(";"), QString(), false);
        f.view.setWriteBom(false, false);
        QCOMPARE(f.view.settingStateText(SettingType(id)), text);
    }

    void suppressingAutoFitWarningsReachesEveryTable()
    {
        ViewFixture one;
        ViewFixture other;
        one.view.propagateSettings(settingsWith({ { SUPPRESS_AUTO_FIT_WARNINGS_SETTING, true } }));
        // The setting goes to one view and is read from the other, so it must be shared by all
        // tables and not stored per view.
        QCOMPARE(other.view.settingStateText(SUPPRESS_AUTO_FIT_WARNINGS_SETTING),
                 QStringLiteral("true"));
    }

    void getSettingsReportsTheViewsValues()
    {
        ViewFixture f;
        f.view.propagateSettings(settingsWith({ { NUMBER_OF_HEADER_COLUMNS_SETTING, 2 } }));
        // The open and save delimiters differ on purpose, so that swapping the two in
        // getSettings() would show.
        f.view.setDelimiter(QStringLiteral("\t"), QStringLiteral(";"), false);
        const Settings s = f.view.getSettings();
        QCOMPARE(s.stringValue(DELIMITER_RELOAD_SETTING), QStringLiteral("\t"));
        QCOMPARE(s.stringValue(DELIMITER_FILE_SAVE_SETTING), QStringLiteral(";"));
        QCOMPARE(s.intValue(NUMBER_OF_HEADER_COLUMNS_SETTING), 2);
    }

    void undoMemoryLimit_data()
    {
        QTest::addColumn<int>("limitMiB");
        QTest::addColumn<qint64>("budget");
        // A limit of 0 selects the default budget, and 10 MiB lies under the floor and is raised
        // to the minimum.
        QTest::newRow("automatic") << 0 << UndoPusher::defaultMemoryBudget();
        QTest::newRow("below the floor") << 10 << UndoPusher::minimumMemoryBudget;
        // Shifting by 20 turns MiB into bytes: 3000 becomes 3145728000, more than a 32-bit int can
        // hold, so the value is widened before the shift.
        QTest::newRow("given") << 3000 << (qint64(3000) << 20);
    }

    void undoMemoryLimit()
    {
        QFETCH(int, limitMiB);
        QFETCH(qint64, budget);
        ViewFixture f;
        f.view.propagateSettings(settingsWith({ { UNDO_MEMORY_LIMIT_SETTING, limitMiB } }));
        QVERIFY(f.view.undoPusher());
        QCOMPARE(f.view.undoPusher()->memoryBudget(), budget);
    }

    // The history's note on steps it gave up reaches the window once.
    void givenUpStepsAreReported()
    {
        ViewFixture f;
        QSignalSpy messages(&f.view, &TableView::statusMessageSignal);
        // Set on the pusher itself, because the setting raises small limits to the minimum. With a
        // budget of 1 the three pushes cannot all be kept.
        f.view.undoPusher()->setMemoryBudget(1);
        for (const char *text : { "x", "y", "z" }) {
            // Hides the helper cell() inside the loop only; the last check after the loop calls
            // the helper again.
            Range cell(0, 0, 1);
            cell.value = QString::fromLatin1(text);
            f.view.pushUndoCommand(
                new SetModelDataCommand(f.model, RangeVector { cell }, false, true));
        }
        // Three pushes, but a single message: the user is not told again for each further step
        // that is dropped.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), UndoPusher::olderStepsDroppedMessage());
        // Dropping history does not touch the table, which shows the last value pushed.
        QCOMPARE(cell(f.model, 0, 0), QStringLiteral("z"));
    }

    void setDelimiterForFileSaveAndItsUndo()
    {
        ViewFixture f;
        QSignalSpy properties(&f.view, &TableView::filePropertiesChangedSignal);
        // Saving with a new delimiter also changes the one used for opening, so both must move
        // together and come back together on undo.
        f.view.setDelimiterForFileSave(QStringLiteral("|"));
        QCOMPARE(f.view.delimiter, QStringLiteral("|"));
        QCOMPARE(f.view.saveDelimiter, QStringLiteral("|"));
        QCOMPARE(f.model->saveDelimiter, QStringLiteral("|"));
        QCOMPARE(properties.count(), 1);
        f.view.undo();
        QCOMPARE(f.view.delimiter, QStringLiteral(","));
        QCOMPARE(f.view.saveDelimiter, QStringLiteral(","));
        QCOMPARE(f.model->openDelimiter, QStringLiteral(","));
        QCOMPARE(f.model->saveDelimiter, QStringLiteral(","));
        // The count runs on from before: one signal for the change and one for its undo.
        QCOMPARE(properties.count(), 2);
    }

    void anEmptySaveDelimiterTakesTheOpenOne()
    {
        ViewFixture f;
        f.view.setDelimiter(QStringLiteral(";"), QString(), true);
        QCOMPARE(f.view.delimiter, QStringLiteral(";"));
        QCOMPARE(f.view.saveDelimiter, QStringLiteral(";"));
        QCOMPARE(f.model->saveDelimiter, QStringLiteral(";"));
    }

    void thePreferenceFileAlwaysOpensEditable()
    {
        ViewFixture f;
        // The folder has to exist before the file can be written into it.
        QDir(f.dir.path()).mkpath(QStringLiteral("config"));
        const QString path = writeFileIn(f.dir, QStringLiteral("config/Settings.csv"), "a,b\n");
        // Makes sure that the file lies exactly where the application keeps its preferences;
        // elsewhere it would be an ordinary file and the test would prove nothing.
        QCOMPARE(path, QDir(Utilities::appConfigLocation()).absoluteFilePath("Settings.csv"));
        f.view.loadFile(path, false);
        f.view.setFileHandlingMode(READ_ONLY, true);
        // Read-only was asked for, yet neither the mode nor the context bit may change for this
        // file.
        QCOMPARE(f.view.fileHandlingMode, EDIT);
        QVERIFY(!(f.view.contextWord() & READ_ONLY_CONTEXT));
    }

    void readOnlyWithUnsavedChanges_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("historyKept");
        QTest::addColumn<bool>("cleanAfterwards");
        // Cancel leaves mode, history and unsaved change alone. Don't Save reads the file again,
        // so the history is gone and the table counts as clean.
        QTest::newRow("Cancel") << "Cancel" << int(EDIT) << true << false;
        QTest::newRow("Don't Save") << "Don't Save" << int(READ_ONLY) << false << true;
    }

    void readOnlyWithUnsavedChanges()
    {
        QFETCH(QString, answer);
        QFETCH(int, mode);
        QFETCH(bool, historyKept);
        QFETCH(bool, cleanAfterwards);
        ViewFixture f;
        finishLoadsLikeAPane(f.view);
        modify(f.view);
        QString informative;
        // The script must be in place before the switch, because the question is asked during that
        // call. The callback copies the explanatory text while the box still exists.
        MsgBox::enableScriptedAnswers(
            QList<MsgBox::Answer> { { QMessageBox::NoButton, answer, false } },
            [&informative](MsgBox &box) { informative = box.informativeText(); });
        f.view.setFileHandlingMode(READ_ONLY, true);
        const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
        // Exactly one question may be asked, whichever answer is given.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().text, QStringLiteral("Do you want to save changes to grid.csv?"));
        QVERIFY(informative.contains(QStringLiteral("discards")));
        QCOMPARE(int(f.view.fileHandlingMode), mode);
        QCOMPARE(f.view.undoHistory()->count() > 0, historyKept);
        // After Cancel nothing is loading and this passes at once; after Don't Save it waits for
        // the file to be read.
        QTRY_VERIFY_WITH_TIMEOUT(!f.view.isBusy(), 30000);
        QVERIFY(f.view.isVisible());
        QCOMPARE(f.view.isUndoStackClean(), cleanAfterwards);
        // What the table shows is what the file holds whenever it counts as clean.
        QCOMPARE(cell(f.model, 0, 0) == ViewFixture::text(0, 0), cleanAfterwards);
    }

    void editAndStreamEditSwitchInPlace()
    {
        ViewFixture f;
        for (FileHandlingModeType mode : { STREAM_EDIT, EDIT }) {
            f.view.setFileHandlingMode(mode, true);
            QCOMPARE(f.view.fileHandlingMode, mode);
            QCOMPARE(f.model->fileHandlingMode, mode);
            // Checked right after the call and without waiting, so a switch that started a load
            // would fail here.
            QVERIFY(!f.view.isBusy());
            QVERIFY(f.view.isVisible());
            // A cell away from the corner shows that the content came through the change of
            // storage.
            QCOMPARE(cell(f.model, 2, 3), ViewFixture::text(2, 3));
        }
    }

    void aRefusedInPlaceSwitchLeavesTheTableAsItWas()
    {
        ViewFixture f;
        followContextRequests(f.view);
        f.view.loadFile(f.path, false);
        const int precision = f.view.headerResizePrecision();
        // The precision goes with the mode, 50 here and 500 in Stream Edit, so it shows whether a
        // refused switch was applied in part.
        QCOMPARE(precision, 50);
        // Planted by hand as a marker: a refused switch must leave the bit alone, while a
        // successful one clears it. The clearing arrives as a signal, which is why
        // followContextRequests() is needed.
        f.view.setContext(f.view.contextWord() | READ_ONLY_CONTEXT);
        modify(f.view);
        const int history = f.view.undoHistory()->count();

        // The document refuses to change its storage while a large save writes the file.
        f.model->tableData.largeSaveRunning = true;
        f.view.setFileHandlingMode(STREAM_EDIT, true);
        // Lowered straight after the refused call, so the second switch below meets no obstacle.
        f.model->tableData.largeSaveRunning = false;
        QCOMPARE(f.view.fileHandlingMode, EDIT);
        QCOMPARE(f.model->fileHandlingMode, EDIT);
        QVERIFY(f.view.contextWord() & READ_ONLY_CONTEXT);
        QCOMPARE(f.view.headerResizePrecision(), precision);
        // The edit made before the switch must still be there to undo.
        QCOMPARE(f.view.undoHistory()->count(), history);
        QVERIFY(!f.view.isUndoStackClean());
        QVERIFY(!f.view.isBusy());
        QVERIFY(f.view.isVisible());
        QCOMPARE(cell(f.model, 0, 0), QStringLiteral("changed"));

        // Once the save has ended the switch goes through and the history goes with the mode.
        f.view.setFileHandlingMode(STREAM_EDIT, true);
        QCOMPARE(f.view.fileHandlingMode, STREAM_EDIT);
        QCOMPARE(f.model->fileHandlingMode, STREAM_EDIT);
        QVERIFY(!(f.view.contextWord() & READ_ONLY_CONTEXT));
        QCOMPARE(f.view.headerResizePrecision(), 500);
        QCOMPARE(f.view.undoHistory()->count(), 0);
        // The history is empty but the table still holds the unsaved "changed", so an empty
        // history must not be taken for a saved file.
        QVERIFY(!f.view.isUndoStackClean());
        QCOMPARE(cell(f.model, 0, 0), QStringLiteral("changed"));
    }

    void freezingWhileDetachedHidesThePanes()
    {
        ViewFixture f;
        f.model->setNumHeaderRows(1);
        f.model->setNumHeaderCols(1);
        f.view.setModel(f.model);
        // Starts with the rows not frozen, so the later call with true is a real change.
        f.view.setFreezeHeaderRows(false, false);
        // Detaches the panes first; the two freeze calls that follow must then not bring them up.
        f.view.setFrozenViewsEnabled(false);
        f.view.setFreezeHeaderRows(true, true);
        f.view.setFreezeHeaderColumns(true, true);
        QVERIFY(!f.view.frozenViewsEnabled());
        // isHidden() tells whether the widget itself was hidden, whereas isVisible() would also be
        // false merely because a parent is not shown.
        QVERIFY(f.view.topFrozenPane()->isHidden());
        QVERIFY(f.view.leftFrozenPane()->isHidden());
        QVERIFY(f.view.cornerFrozenPane()->isHidden());
        // The model records the freeze although the panes stay hidden.
        QVERIFY(f.model->freezeHeaderRows);
        QVERIFY(f.model->freezeHeaderColumns);
    }

    void extensionDataChangesSixParametersQuietly()
    {
        ViewFixture f;
        QSignalSpy properties(&f.view, &TableView::filePropertiesChangedSignal);
        QSignalSpy status(&f.view, &TableView::updateStatusBarSignal);
        ExtensionData data;
        data.extension = QStringLiteral("tsv");
        data.delimiter = QStringLiteral("\t");
        data.saveDelimiter = QStringLiteral(";");
        data.lineEnding = UNIX;
        data.encoding = UTF16LE;
        data.parsingStandard = DELIMITER;
        // The encoding moves to UTF-16, which could change the byte order mark; the flag is saved
        // here to show that this call leaves it alone.
        const bool bomBefore = f.view.writeBom;
        f.view.setExtensionData(data);
        QCOMPARE(f.model->extension, QStringLiteral("tsv"));
        QCOMPARE(f.model->openDelimiter, QStringLiteral("\t"));
        QCOMPARE(f.model->saveDelimiter, QStringLiteral(";"));
        QCOMPARE(f.model->lineEnding, UNIX);
        QCOMPARE(f.model->encoding, UTF16LE);
        QCOMPARE(f.model->parsingStandard, DELIMITER);
        QCOMPARE(f.view.writeBom, bomBefore);
        // Six values change without a file properties signal and with a single status bar update,
        // not one per value.
        QCOMPARE(properties.count(), 0);
        QCOMPARE(status.count(), 1);
    }

    void aModeSwitchKeepsFiltersAndScroll_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hiddenColumn");
        QTest::addColumn<QString>("said");
        QTest::newRow("Read-Only, read again") << int(READ_ONLY) << false << QString();
        QTest::newRow("Preview, read again") << int(PREVIEW) << false << QString();
        QTest::newRow("Stream Edit, in place") << int(STREAM_EDIT) << false << QString();
        // Reading the file again loses hidden columns, and the user has to be told. The other rows
        // expect no message.
        QTest::newRow("Read-Only drops a hidden column and says so")
            << int(READ_ONLY) << true
            << QStringLiteral("The table was read again in Read-Only Mode without its hidden "
                              "rows and columns, which show again.");
    }

    void aModeSwitchKeepsFiltersAndScroll()
    {
        QFETCH(int, mode);
        QFETCH(bool, hiddenColumn);
        QFETCH(QString, said);
        ViewFixture f(200, 30);
        finishLoadsLikeAPane(f.view);
        followContextRequests(f.view);
        f.view.includeFilter(ModelJobs::columnFilter(0, QStringLiteral("#r1")));
        const int shownRows = f.model->getVisibleRowCount();
        // The bounds make sure that the filter hides some rows and still leaves enough of them to
        // scroll.
        QVERIFY(shownRows > 100 && shownRows < 200);
        if (hiddenColumn) {
            f.model->setSelection(RangeVector { Range(2, RangeType::Column, 0) }, true, false);
            f.view.hideSelectedColumns();
            QVERIFY(!f.model->hiddenCols.empty());
        }
        // Saved, so the switch asks nothing.
        f.view.onSyncedWithFile();
        // Scroll ranges depend on layout, which may come later through the event loop, so the test
        // waits before using them.
        QTRY_VERIFY(f.view.verticalScrollBar()->maximum() > 0
                    && f.view.horizontalScrollBar()->maximum() > 0);
        // Halfway is neither the start nor the end, so a position that was reset or clamped would
        // be noticed.
        f.view.verticalScrollBar()->setValue(f.view.verticalScrollBar()->maximum() / 2);
        f.view.horizontalScrollBar()->setValue(f.view.horizontalScrollBar()->maximum() / 2);
        const int vertical = f.view.verticalScrollBar()->value();
        const int horizontal = f.view.horizontalScrollBar()->value();
        QVERIFY(vertical > 0 && horizontal > 0);
        // Created after the filtering and hiding, so only messages from the switch are recorded.
        QSignalSpy status(&f.view, &TableView::statusMessageSignal);

        f.view.setFileHandlingMode(FileHandlingModeType(mode), true);
        QTRY_VERIFY_WITH_TIMEOUT(!f.view.isBusy(), 30000);
        QCOMPARE(int(f.model->fileHandlingMode), mode);
        const std::vector<FilterData> filters = f.model->getFilters();
        QCOMPARE(filters.size(), std::size_t(1));
        QCOMPARE(filters.front().pattern, QStringLiteral("#r1"));
        // The same row count as before shows that the filter was applied again and not just
        // listed.
        QCOMPARE(f.model->getVisibleRowCount(), shownRows);
        // The position may be restored after the load has ended, so this waits as well.
        QTRY_COMPARE(f.view.verticalScrollBar()->value(), vertical);
        if (!hiddenColumn)
            QCOMPARE(f.view.horizontalScrollBar()->value(), horizontal);
        QVERIFY(f.view.isUndoStackClean());
        // last() must not be called on an empty list, so no message at all is compared as an empty
        // text.
        QCOMPARE(status.isEmpty() ? QString() : status.last().at(0).toString(), said);
    }

    void typingIntoAReadOnlyTableSaysWhy()
    {
        ViewFixture f;
        finishLoadsLikeAPane(f.view);
        followContextRequests(f.view);
        f.view.setFileHandlingMode(READ_ONLY, true);
        QTRY_VERIFY_WITH_TIMEOUT(!f.view.isBusy(), 30000);
        // The bit gets here through followContextRequests(); checking it first separates a failed
        // switch from a missing message.
        QVERIFY(f.view.contextWord() & READ_ONLY_CONTEXT);
        QSignalSpy status(&f.view, &TableView::statusMessageSignal);
        // A plain letter would normally start editing the current cell, which is the case the
        // message is for.
        QTest::keyClick(&f.view, Qt::Key_Q);
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.first().at(0).toString(),
                 QStringLiteral("The table is read-only: change its mode with \"Set File "
                                "Handling Mode\" to edit it."));
        // Besides the message, no editor may open and the cell must keep the text from the file.
        QVERIFY(!f.view.isEditing());
        QCOMPARE(cell(f.model, 0, 0), ViewFixture::text(0, 0));
    }
};

QTEST_MAIN(TestTableViewSettings)
#include "tst_tableview_settings.moc"
