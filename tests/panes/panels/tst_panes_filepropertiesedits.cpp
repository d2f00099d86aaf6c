/*
 * Works the file properties panel through its selectors, spin boxes, switches and buttons, and
 * checks which signals come out, in what order and with what values. For a start, a small CRLF
 * file is loaded into a table, the panel is filled from that table, and only then does a recorder
 * begin to listen. A test changes a control, or the table behind the panel, and compares the
 * recorder's log and the selectors with what is expected. The table is also what the panel falls
 * back on when a choice is not taken up, so several tests depend on its loaded values.
 */
#include "filepropsfixture.h"

#include "core/utilities_detection.h"
#include "support/tabledatafixture.h"
#include "ui/togglebutton.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// The save delimiter signal carries this single control character, while the matching selector
// entry is found by the name "Unit Separator". The tests need both forms.
const QString unitSeparator = QString(QChar(0x1F));

} // namespace

class TestFilePropertiesEdits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void everySignalIsWatched();
    void asciiSeparatedCoupling_data();
    void asciiSeparatedCoupling();
    void leavingAsciiSeparated_data();
    void leavingAsciiSeparated();
    void typedDelimiters_data();
    void typedDelimiters();
    void reloadWithDetection();
    void reloadWithoutModel();
    void renamePath();
    void refusedModeChange();
    void numberFormatReselectsQuietly();
    void spinBoxStepEmitsOnce_data();
    void spinBoxStepEmitsOnce();
    void switchesPassThrough();
    void refreshShowsTableValues_data();
    void refreshShowsTableValues();

private:
    // The four members are declared in the order they depend on each other: the model is loaded
    // from a file written through the first, the panel reads the model, and the recorder listens
    // to the panel.
    std::unique_ptr<TableDataFixture> files;
    std::unique_ptr<TableModel> model;
    std::unique_ptr<FilePropertiesWidget> panel;
    std::unique_ptr<PanelSignals> emitted;
};

// Qt Test runs this before each data row as well as before each plain test, so a row starts with a
// new table, panel and log and inherits nothing from the row before.
void TestFilePropertiesEdits::init()
{
    files = std::make_unique<TableDataFixture>();
    const QString path = files->write(QStringLiteral("crlf.csv"), "a,b\r\nc,d\r\n");
    QVERIFY(!path.isEmpty());
    model = std::make_unique<TableModel>(true);
    loadTable(*model, path, QStringLiteral(","), QStringLiteral(","), UTF8);
    // Fixes the starting point for the line ending tests: choosing "Record Separator" is a change
    // only because the selector begins on another value.
    QCOMPARE(model->lineEnding, WINDOWS);
    panel = std::make_unique<FilePropertiesWidget>();
    panel->model = model.get();
    panel->updateFromModel();
    // The recorder comes after the first refresh, so whatever the panel emits while it is being
    // filled stays out of the log.
    emitted = std::make_unique<PanelSignals>(panel.get());
}

// Takes things down in the reverse of the order they were built, so that the recorder goes before
// the panel it watches and the panel before the model it points to.
void TestFilePropertiesEdits::cleanup()
{
    emitted.reset();
    panel.reset();
    model.reset();
    files.reset();
}

void TestFilePropertiesEdits::everySignalIsWatched()
{
    // Pins the size of the recorder's list. The checks on the complete order, or on silence, mean
    // something only for signals that are recorded, so a change in the number of watched signals
    // has to be made here too.
    QCOMPARE(emitted->signalCount(), 26);
}

// Each row turns one of three linked selectors and lists the signals in the order they must
// arrive: the selector that was turned reports first, then the two it pulls along.
void TestFilePropertiesEdits::asciiSeparatedCoupling_data()
{
    QTest::addColumn<QString>("chosen"); // which selector the user turns
    QTest::addColumn<QStringList>("order");
    QTest::newRow("parsing standard")
        << "standard"
        << QStringList { "parsingStandardSaveChangedSignal", "delimiterSaveChangedSignal",
                         "lineEndingSaveChangedSignal" };
    QTest::newRow("delimiter") << "delimiter"
                               << QStringList { "delimiterSaveChangedSignal",
                                                "lineEndingSaveChangedSignal",
                                                "parsingStandardSaveChangedSignal" };
    QTest::newRow("line ending") << "line ending"
                                 << QStringList { "lineEndingSaveChangedSignal",
                                                  "delimiterSaveChangedSignal",
                                                  "parsingStandardSaveChangedSignal" };
}

// Whichever selector is turned, the end state is the same: unit separator, record separator and
// the ASCII separated standard. Only the order of the signals differs between the rows.
void TestFilePropertiesEdits::asciiSeparatedCoupling()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, order);
    if (chosen == QLatin1String("standard"))
        QVERIFY(selectComboItemByData(panel->saveParsingStandardCombo,
                                      QStringLiteral("ASCII Separated Values")));
    else if (chosen == QLatin1String("delimiter"))
        QVERIFY(selectComboItemByData(panel->saveDelimiterCombo, QStringLiteral("Unit Separator")));
    else
        QVERIFY(
            selectComboItemByData(panel->saveLineEndingCombo, QStringLiteral("Record Separator")));

    QCOMPARE(emitted->order, order);
    // A list with one entry also proves that the signal came once. The three selectors set each
    // other, so a loop between them would show up here as repeated values.
    QCOMPARE(emitted->ints("parsingStandardSaveChangedSignal"), QList<int> { ASCII_SEPARATED });
    QCOMPARE(emitted->texts("delimiterSaveChangedSignal"), QStringList { unitSeparator });
    QCOMPARE(emitted->ints("lineEndingSaveChangedSignal"), QList<int> { RECORD_SEPARATOR });
    QCOMPARE(currentData(panel->saveDelimiterCombo), QStringLiteral("Unit Separator"));
    QCOMPARE(currentData(panel->saveLineEndingCombo), QStringLiteral("Record Separator"));
    QCOMPARE(currentData(panel->saveParsingStandardCombo),
             QStringLiteral("ASCII Separated Values"));
}

// The last column is what the line ending signal must carry on the way out. It is empty for a
// table that already writes record separators, since the selector then has nothing to change back.
void TestFilePropertiesEdits::leavingAsciiSeparated_data()
{
    QTest::addColumn<int>("tableLineEnding");
    QTest::addColumn<QString>("lineEndingShown");
    QTest::addColumn<QList<int>>("lineEndingsEmitted");
    QTest::newRow("table writes CRLF")
        << int(WINDOWS) << "Windows (CR LF)" << QList<int> { WINDOWS };
    QTest::newRow("table writes LF") << int(UNIX) << "Mac/Linux (LF)" << QList<int> { UNIX };
    QTest::newRow("table writes record separators")
        << int(RECORD_SEPARATOR) << "Record Separator" << QList<int>();
}

void TestFilePropertiesEdits::leavingAsciiSeparated()
{
    QFETCH(int, tableLineEnding);
    QFETCH(QString, lineEndingShown);
    QFETCH(QList<int>, lineEndingsEmitted);
    // Set on the table alone, without a refresh, so the selector still shows CRLF at this point.
    // The new value can reach the selector only when the panel reads the table on leaving the
    // standard.
    model->lineEnding = LineEndingType(tableLineEnding);
    QVERIFY(selectComboItemByData(panel->saveParsingStandardCombo,
                                  QStringLiteral("ASCII Separated Values")));
    // Drops the signals caused by entering the standard, so that the lists below hold only those
    // caused by leaving it.
    emitted->clear();

    QVERIFY(selectComboItemByData(panel->saveParsingStandardCombo, QStringLiteral("RFC 4180")));
    QCOMPARE(emitted->ints("parsingStandardSaveChangedSignal"), QList<int> { RFC_4180 });
    // The delimiter returns to the comma the table was loaded with. For the LF row the selectors
    // thus go from CRLF to record separator and then to LF, not back to CRLF.
    QCOMPARE(emitted->texts("delimiterSaveChangedSignal"), QStringList { "," });
    QCOMPARE(emitted->ints("lineEndingSaveChangedSignal"), lineEndingsEmitted);
    QCOMPARE(panel->saveDelimiterCombo->currentText(), QStringLiteral("Comma (,)"));
    QCOMPARE(currentData(panel->saveLineEndingCombo), lineEndingShown);
    QCOMPARE(currentData(panel->saveParsingStandardCombo), QStringLiteral("RFC 4180"));
}

// Covers names, a shortened name, a name in capitals, an escape and literal text. In the escape
// row the typed text is two characters, a backslash and a t, and the result is one tab.
void TestFilePropertiesEdits::typedDelimiters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("delimiter");
    QTest::newRow("semicolon") << "semicolon"
                               << ";";
    QTest::newRow("semi") << "semi"
                          << ";";
    QTest::newRow("TAB") << "TAB"
                         << "\t";
    QTest::newRow("backslash t") << "\\t"
                                 << "\t";
    QTest::newRow("none") << "none"
                          << "";
    QTest::newRow("two colons") << "::"
                                << "::";
    QTest::newRow("long text trimmed") << " :: "
                                       << "::";
}

void TestFilePropertiesEdits::typedDelimiters()
{
    QFETCH(QString, typed);
    QFETCH(QString, delimiter);
    panel->saveDelimiterCombo->setEditText(typed);
    // The row for "none" also expects one entry, an empty string: the signal must be sent with
    // empty text, which is different from not being sent.
    QCOMPARE(emitted->texts("delimiterSaveChangedSignal"), QStringList { delimiter });
    // A typed delimiter is never the unit separator here, so the coupling stays still.
    QCOMPARE(emitted->order, QStringList { "delimiterSaveChangedSignal" });
}

// Reloading with the delimiter left on "(auto)" sends the delimiter that was found in the loaded
// file, here "|", while the encoding is still sent as AUTO.
void TestFilePropertiesEdits::reloadWithDetection()
{
    const QString path = files->write(QStringLiteral("pipes.csv"), "a|b|c\n1|2|3\n");
    loadTable(*model, path, QStringLiteral("(auto)"), QStringLiteral("(auto)"), AUTO);
    panel->updateFromModel();
    QCOMPARE(panel->loadDelimiterCombo->currentText(), QStringLiteral("(auto)"));
    panel->loadEncodingCombo->setCurrentIndex(0);
    QVERIFY(
        selectComboItemByData(panel->loadParsingStandardCombo, QStringLiteral("Sparse Quotes")));
    // Loading, refreshing and choosing a standard may have been logged by now; only the clicks
    // below should count.
    emitted->clear();

    panel->reloadButton->click();
    // A reference to the recorder's own spy, so the second click is seen through it without
    // fetching it again. Its arguments are delimiter, encoding and parsing standard, in that
    // order.
    QSignalSpy &reload = emitted->spy(QStringLiteral("reloadFileSignal"));
    QCOMPARE(reload.count(), 1);
    QCOMPARE(reload.at(0).at(0).toString(), QStringLiteral("|"));
    QCOMPARE(reload.at(0).at(1).toInt(), int(AUTO));
    QCOMPARE(reload.at(0).at(2).toInt(), int(SPARSE_QUOTES));

    // A chosen delimiter goes as its characters.
    QVERIFY(selectComboItemByData(panel->loadDelimiterCombo, QStringLiteral("tab")));
    panel->reloadButton->click();
    QCOMPARE(reload.count(), 2);
    QCOMPARE(reload.at(1).at(0).toString(), QStringLiteral("\t"));
}

void TestFilePropertiesEdits::reloadWithoutModel()
{
    panel->model = nullptr;
    // A disabled button ignores click(), so the buttons are enabled by force to reach the code
    // behind them.
    panel->reloadButton->setEnabled(true);
    panel->reloadButton->click();
    panel->renameButton->setEnabled(true);
    panel->renameButton->click();
    // Without a table, reload stays silent, whereas rename is still sent, with an empty path.
    QCOMPARE(emitted->order, QStringList { "renameFileCommandSignal" });
    QCOMPARE(emitted->texts("renameFileCommandSignal"), QStringList { QString() });
}

void TestFilePropertiesEdits::renamePath()
{
    panel->renameButton->click();
    QCOMPARE(emitted->texts("renameFileCommandSignal"), QStringList { model->filePath() });
    panel->moveButton->click();
    panel->saveButton->click();
    // The parentheses are needed because the preprocessor splits macro arguments at commas inside
    // braces. Lists with a single entry do without them.
    QCOMPARE(emitted->order,
             (QStringList { "renameFileCommandSignal", "moveFileSignal", "saveFileSignal" }));
}

void TestFilePropertiesEdits::refusedModeChange()
{
    // The window applies the request to a table that keeps its mode, then nothing more.
    QVERIFY(
        selectComboItemByData(panel->fileHandlingModeCombo, QStringLiteral("Stream Edit Mode")));
    // Two signals for one choice: the mode asked for, then the table's own mode when the panel
    // puts the selector back.
    QCOMPARE(emitted->ints("fileHandlingModeChangedSignal"), (QList<int> { STREAM_EDIT, EDIT }));
    QCOMPARE(currentData(panel->fileHandlingModeCombo), QStringLiteral("Edit Mode"));

    // A table that takes the mode keeps the selector where the user put it.
    emitted->clear();
    // The slot runs directly inside the emission, so the table already has the new mode when the
    // panel compares it with the selector. Nothing is put back, and only one signal follows.
    connect(panel.get(), &FilePropertiesWidget::fileHandlingModeChangedSignal, model.get(),
            [this](FileHandlingModeType mode) { model->fileHandlingMode = mode; });
    QVERIFY(selectComboItemByData(panel->fileHandlingModeCombo, QStringLiteral("Read-Only Mode")));
    QCOMPARE(emitted->ints("fileHandlingModeChangedSignal"), QList<int> { READ_ONLY });
    QCOMPARE(currentData(panel->fileHandlingModeCombo), QStringLiteral("Read-Only Mode"));
}

// Contrasts two ways of putting a selector back to the table's value: the number format does it
// without a second signal, the date ordering with one.
void TestFilePropertiesEdits::numberFormatReselectsQuietly()
{
    QVERIFY(selectComboItemByData(panel->numberFormatCombo, QStringLiteral("Comma Decimal")));
    QCOMPARE(emitted->ints("numberFormatChangedSignal"), QList<int> { COMMA_DECIMAL });
    QCOMPARE(currentData(panel->numberFormatCombo), QStringLiteral("Dot Decimal"));
    // A block left in place after the quiet reselection would silence later choices by the user as
    // well.
    QVERIFY(!panel->numberFormatCombo->signalsBlocked());

    // The date ordering is reselected like the mode: the table's value comes once more.
    QVERIFY(selectComboItemByData(panel->dateOrderingCombo, QStringLiteral("Day Month Year")));
    QCOMPARE(emitted->ints("dateOrderingChangedSignal"), (QList<int> { DMY, MDY }));
}

// The rows hold names instead of pointers because Qt Test calls this function before init() has
// built a panel. With a step of 1, the two size boxes start at 1 and the others at 0.
void TestFilePropertiesEdits::spinBoxStepEmitsOnce_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("expected");
    QTest::newRow("header rows") << "numHeaderRowsSpin"
                                 << "numHeaderRowsChangedSignal" << 1;
    QTest::newRow("header columns") << "numHeaderColsSpin"
                                    << "numHeaderColsChangedSignal" << 1;
    QTest::newRow("minimum row height") << "minRowSizeSpin"
                                        << "minRowSizeSignal" << 2;
    QTest::newRow("maximum column width") << "maxColSizeSpin"
                                          << "maxColSizeSignal" << 2;
    QTest::newRow("first row index") << "firstRowIndexSpin"
                                     << "firstRowIndexSignal" << 1;
    QTest::newRow("first column index") << "firstColIndexSpin"
                                        << "firstColIndexSignal" << 1;
}

void TestFilePropertiesEdits::spinBoxStepEmitsOnce()
{
    QFETCH(QString, spin);
    QFETCH(QString, signal);
    QFETCH(int, expected);
    const std::map<QString, QSpinBox *> spins {
        { "numHeaderRowsSpin", panel->numHeaderRowsSpin },
        { "numHeaderColsSpin", panel->numHeaderColsSpin },
        { "minRowSizeSpin", panel->minRowSizeSpin },
        { "maxColSizeSpin", panel->maxColSizeSpin },
        { "firstRowIndexSpin", panel->firstRowIndexSpin },
        { "firstColIndexSpin", panel->firstColIndexSpin },
    };
    // at() throws for a name that is not in the table above, so a misspelt row fails at once.
    QSpinBox *box = spins.at(spin);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    // One key press must give exactly one signal, and none from the other controls.
    QCOMPARE(emitted->order, QStringList { signal });
    QCOMPARE(emitted->ints(signal), QList<int> { expected });
}

void TestFilePropertiesEdits::switchesPassThrough()
{
    const std::vector<std::pair<ToggleButton *, QString>> switches {
        { panel->headerRowsFrozenToggle, "headerRowsFrozenChangedSignal" },
        { panel->headerColsFrozenToggle, "headerColsFrozenChangedSignal" },
        { panel->headerRowsHighlightedToggle, "headerRowsHighlightedChangedSignal" },
        { panel->headerColsHighlightedToggle, "headerColsHighlightedChangedSignal" },
        { panel->autoFitRowsToggle, "autoFitRowsSignal" },
        { panel->autoFitColsToggle, "autoFitColsSignal" },
        { panel->writeBomToggle, "writeBomSaveChangedSignal" },
    };
    for (const auto &[toggle, signal] : switches) {
        // The log is compared as a whole for each switch, so the signal of the previous one has to
        // go first.
        emitted->clear();
        // Read before the click, because the signal must carry the state after it. The test thus
        // needs no knowledge of how each switch starts.
        const bool was = toggle->isChecked();
        QTest::mouseClick(toggle->switchButton, Qt::LeftButton);
        QCOMPARE(emitted->order, QStringList { signal });
        QCOMPARE(emitted->spy(signal).at(0).at(0).toBool(), !was);
    }
}

// Each row gives the table one part of the ASCII separated combination next to values that do not
// belong to it.
void TestFilePropertiesEdits::refreshShowsTableValues_data()
{
    QTest::addColumn<int>("lineEnding");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("standard");
    QTest::addColumn<QString>("delimiterShown");
    QTest::addColumn<QString>("lineEndingShown");
    QTest::addColumn<QString>("standardShown");
    QTest::newRow("record separators with semicolons")
        << int(RECORD_SEPARATOR) << ";" << int(RFC_4180) << "Semicolon (;)"
        << "Record Separator"
        << "RFC 4180";
    QTest::newRow("unit separators with CRLF")
        << int(WINDOWS) << unitSeparator << int(DELIMITER) << "Unit Separator"
        << "Windows (CR LF)"
        << "Delimiter Only";
    QTest::newRow("ASCII separated standard with commas")
        << int(UNIX) << "," << int(ASCII_SEPARATED) << "Comma (,)"
        << "Mac/Linux (LF)"
        << "ASCII Separated Values";
}

void TestFilePropertiesEdits::refreshShowsTableValues()
{
    QFETCH(int, lineEnding);
    QFETCH(QString, delimiter);
    QFETCH(int, standard);
    QFETCH(QString, delimiterShown);
    QFETCH(QString, lineEndingShown);
    QFETCH(QString, standardShown);
    model->lineEnding = LineEndingType(lineEnding);
    model->saveDelimiter = delimiter;
    model->parsingStandard = ParsingStandard(standard);
    // A refresh must show the table as it is and not apply the coupling. Record separators with
    // ";" stay "Semicolon (;)" and do not turn into "Unit Separator", and no signal is sent that
    // would look like an edit.
    panel->updateFromModel();
    QCOMPARE(panel->saveDelimiterCombo->currentText(), delimiterShown);
    QCOMPARE(panel->saveLineEndingCombo->currentText(), lineEndingShown);
    QCOMPARE(panel->saveParsingStandardCombo->currentText(), standardShown);
    QCOMPARE(emitted->order, QStringList());
}

// Supplies main() with an application object, which widgets need. The include after it brings in
// the meta-object code for a Q_OBJECT class defined in a source file.
QTEST_MAIN(TestFilePropertiesEdits)
#include "tst_panes_filepropertiesedits.moc"
