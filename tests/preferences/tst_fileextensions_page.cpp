/*
 * Drives the page as a user would, with keys, combo box choices and button clicks, and compares
 * what it shows with what it publishes. Records go in through the constructor or updateData().
 * Edits come back as whole lists through extensionDataListUpdatedSignal, which lastPublished()
 * reads from a spy, while rowData() and extensionData() give the current state without a signal.
 * Records are compared as one-line strings made by text(). A spy counts only what follows its
 * creation, so where it stands in a test decides which edits are counted.
 */
#include "core/extensiondata.h"
#include "core/fileparams.h"
#include "preferences/fileextensionsmanagerwidget.h"
#include "settings/settings.h"
#include "support/contexttranslator.h"
#include "ui/textfit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using Page = FileExtensionsManagerWidget;

// The File Extension Options page over small lists of records: the blank last row, typing,
// the Default and Restore buttons, the ASCII-separated form, the records' shown values and a
// language change.
class TestFileExtensionsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each test function and again around each of its
    // data rows, so no row sees the directory of another.
    void init();
    void cleanup();
    void emptyListGivesTheBlankRow();
    void typingIntoTheBlankRow_data();
    void typingIntoTheBlankRow();
    void choosingAnExtensionKeepsTheRowValues();
    void defaultButton_data();
    void defaultButton();
    void restoreDefaultParameters();
    void recordsAreShownAndPublishedAgain_data();
    void recordsAreShownAndPublishedAgain();
    void typedDelimiters_data();
    void typedDelimiters();
    void asciiSeparatedForm_data();
    void asciiSeparatedForm();
    void defaultLeavesTheAsciiSeparatedForm();
    void clearAndEmptiedRows();
    void sameExtensionTwiceIsPublishedInTableOrder();
    void updateDataRebuildsWithoutPublishing();
    void germanRetranslation();
    void aNarrowPageScrollsToTheClearButtons();

private:
    // Owned per test: init() creates the directory and cleanup() deletes it by resetting the
    // pointer.
    std::unique_ptr<QTemporaryDir> runRoot;
};

namespace {

// Delimiter and save delimiter get the same value, so the second and third fields of the expected
// strings agree. With the default arguments the last three fields read 0|0|0.
ExtensionData record(const QString &extension, const QString &delimiter,
                     LineEndingType lineEnding = WINDOWS, EncodingType encoding = UTF8,
                     ParsingStandard standard = RFC_4180)
{
    ExtensionData data;
    data.extension = extension;
    data.delimiter = delimiter;
    data.saveDelimiter = delimiter;
    data.lineEnding = lineEnding;
    data.encoding = encoding;
    data.parsingStandard = standard;
    return data;
}

// The bar separates the fields and may also be the delimiter itself. A psv record with "|" reads
// psv|||||0|0|0, five bars in a row, while an empty delimiter leaves three, as in a|||0|0|3. The
// numbers are the enum values of line ending, encoding and parsing standard, in that order.
QString text(const ExtensionData &data)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(data.extension, data.delimiter, data.saveDelimiter)
        .arg(int(data.lineEnding))
        .arg(int(data.encoding))
        .arg(int(data.parsingStandard));
}

QStringList texts(const ExtensionDataVec &list)
{
    QStringList result;
    for (const ExtensionData &data : list)
        result << text(data);
    return result;
}

// Takes the first argument of the newest emission. With no emission it returns an empty list, so a
// comparison fails cleanly instead of reading from an empty spy.
ExtensionDataVec lastPublished(const QSignalSpy &spy)
{
    return spy.isEmpty() ? ExtensionDataVec()
                         : spy.constLast().constFirst().value<ExtensionDataVec>();
}

// Replaces the text by key events, so the page sees it as user input. The Backspace is a step of
// its own: the field is empty for a moment, and an empty typed text leaves it that way.
void typeInto(QComboBox *comboBox, const QString &typed)
{
    comboBox->lineEdit()->selectAll();
    QTest::keyClick(comboBox->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(comboBox->lineEdit(), typed);
}

// Looks the item up by its exact text. QVERIFY2 returns from this helper only, so after a miss the
// test is marked as failed but its caller runs on. Choosing the item that is already current
// changes no index and so emits no change signal.
void choose(QComboBox *comboBox, const QString &shown)
{
    const int index = comboBox->findText(shown);
    QVERIFY2(index >= 0, qPrintable(shown));
    comboBox->setCurrentIndex(index);
}

// Relies on the four value columns being adjacent and in the order delimiter, line ending,
// encoding, parsing standard; the expected lists are written in that order.
QStringList shownValues(const Page &page, int row)
{
    QStringList values;
    for (int column = Page::DelimiterColumn; column <= Page::ParsingStandardColumn; ++column)
        values << page.comboAt(row, column)->currentText();
    return values;
}

const QString crlf = QStringLiteral("Windows (CR LF)");
const QString lf = QStringLiteral("Mac/Linux (LF)");
const QString recordSeparator = QStringLiteral("Record Separator");
const QString rfc = QStringLiteral("RFC 4180");
const QString asciiSeparated = QStringLiteral("ASCII Separated Values");
const QString unitSeparator = QStringLiteral("Unit Separator");

} // namespace

void TestFileExtensionsPage::init()
{
    runRoot = std::make_unique<QTemporaryDir>();
    // Set before the test body creates a page, so that the path is in place from the page's
    // construction on.
    qputenv("ZBRX_RUN_ROOT", runRoot->path().toUtf8());
    setTextFitLanguage(ENGLISH);
}

void TestFileExtensionsPage::cleanup()
{
    // Belongs here and not at the end of germanRetranslation(), because a failed QCOMPARE leaves
    // the test early and would carry German into the next one.
    setTextFitLanguage(ENGLISH);
    runRoot.reset();
}

void TestFileExtensionsPage::emptyListGivesTheBlankRow()
{
    Page page(Settings(), {});
    QCOMPARE(page.table()->rowCount(), 1);
    // The extension, the four columns read by shownValues(), Default and Clear.
    QCOMPARE(page.table()->columnCount(), 7);
    // The blank row has nothing to reset or remove, so both buttons stay disabled until something
    // is typed.
    QVERIFY(!page.buttonAt(0, Page::DefaultColumn)->isEnabled());
    QVERIFY(!page.buttonAt(0, Page::ClearColumn)->isEnabled());
    QCOMPARE(page.comboAt(0, Page::ExtensionColumn)->currentText(), QString());
    QCOMPARE(shownValues(page, 0), QStringList({ "(auto)", crlf, "(auto)", rfc }));
    QCOMPARE(page.comboAt(0, Page::ExtensionColumn)->count(), 7);
    QCOMPARE(page.comboAt(0, Page::DelimiterColumn)->count(), 8);
    // The three items are the texts held in crlf, lf and recordSeparator.
    QCOMPARE(page.comboAt(0, Page::LineEndingColumn)->count(), 3);
    QComboBox *encoding = page.comboAt(0, Page::EncodingColumn);
    QCOMPARE(encoding->count(), 41);
    QCOMPARE(encoding->itemText(1), QStringLiteral("UTF-8"));
    QCOMPARE(encoding->itemText(encoding->count() - 1), QStringLiteral("KOI8-R (Russian)"));
    QCOMPARE(page.comboAt(0, Page::ParsingStandardColumn)->count(), 5);
    // An empty extension marks a row that is left out of the published list.
    QCOMPARE(page.rowData(0).extension, QString());
}

void TestFileExtensionsPage::typingIntoTheBlankRow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("published");
    QTest::newRow("one letter") << "t"
                                << "t|(auto)|(auto)|0|44|0";
    // The leading dot is dropped and the letters are lowered, so ".TXT" is published as "txt". The
    // other fields are the blank row's own values, 44 being the automatic encoding.
    QTest::newRow("leading dot in capitals") << ".TXT"
                                             << "txt|(auto)|(auto)|0|44|0";
}

void TestFileExtensionsPage::typingIntoTheBlankRow()
{
    QFETCH(QString, typed);
    QFETCH(QString, published);
    Page page(Settings(), {});
    QSignalSpy lists(&page, &Page::extensionDataListUpdatedSignal);
    QSignalSpy updates(&page, &Page::updateSignal);
    // For ".TXT" the first key is the dot alone, which is already enough to put the row in use.
    QTest::keyClicks(page.comboAt(0, Page::ExtensionColumn)->lineEdit(), typed.left(1));
    // The first keystroke already adds the next blank row and enables the edited one.
    QCOMPARE(page.table()->rowCount(), 2);
    QVERIFY(page.buttonAt(0, Page::DefaultColumn)->isEnabled());
    QVERIFY(page.buttonAt(0, Page::ClearColumn)->isEnabled());
    QVERIFY(!page.buttonAt(1, Page::ClearColumn)->isEnabled());
    QCOMPARE(lists.size(), 1);
    QTest::keyClicks(page.comboAt(0, Page::ExtensionColumn)->lineEdit(), typed.mid(1));
    // Only the step from empty to filled adds a row; the later keys must not add more.
    QCOMPARE(page.table()->rowCount(), 2);
    // Each key publishes once: "t" gives one list and ".TXT" gives four, the last one holding the
    // complete extension.
    QCOMPARE(lists.size(), typed.size());
    QCOMPARE(updates.size(), lists.size());
    QCOMPARE(texts(lastPublished(lists)), QStringList { published });
    QCOMPARE(texts(page.extensionData()), QStringList { published });
}

void TestFileExtensionsPage::choosingAnExtensionKeepsTheRowValues()
{
    Page page(Settings(), {});
    QSignalSpy lists(&page, &Page::extensionDataListUpdatedSignal);
    choose(page.comboAt(0, Page::ExtensionColumn), QStringLiteral("csv"));
    QCOMPARE(page.table()->rowCount(), 2);
    // The defaults for csv include UTF-8, as defaultButton_data() shows, yet the encoding stays
    // "(auto)" here. Choosing an extension does not apply its defaults; that is left to the
    // Default button.
    QCOMPARE(shownValues(page, 0), QStringList({ "(auto)", crlf, "(auto)", rfc }));
    QCOMPARE(texts(lastPublished(lists)), QStringList { "csv|(auto)|(auto)|0|44|0" });
}

void TestFileExtensionsPage::defaultButton_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("published");
    QTest::newRow("psv") << "psv" << QStringList { "Pipe (|)", crlf, "UTF-8", rfc }
                         << "psv|||||0|0|0";
    // The defaults are found by the published form of the extension.
    QTest::newRow("csv typed in capitals")
        << "CSV" << QStringList { "(auto)", crlf, "UTF-8", rfc } << "csv|(auto)|(auto)|0|0|0";
    QTest::newRow("none shown translated")
        << "(none)" << QStringList { "(auto)", crlf, "UTF-8", rfc } << "(none)|(auto)|(auto)|0|0|0";
    // An empty expected string means that no list may be published. Without defaults for "txt" the
    // click leaves the values set beforehand as they are.
    QTest::newRow("extension without defaults")
        << "txt" << QStringList { "Space", lf, "(auto)", "All Quotes" } << QString();
}

void TestFileExtensionsPage::defaultButton()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, published);
    Page page(Settings(), {});
    typeInto(page.comboAt(0, Page::ExtensionColumn), typed);
    // Three values are moved away from the blank row's own, so that a reset can be seen. The
    // encoding needs no change, as "(auto)" already differs from the UTF-8 that the defaults
    // bring.
    choose(page.comboAt(0, Page::DelimiterColumn), QStringLiteral("Space"));
    choose(page.comboAt(0, Page::LineEndingColumn), lf);
    choose(page.comboAt(0, Page::ParsingStandardColumn), QStringLiteral("All Quotes"));
    // Created after the setup, so it counts the click alone.
    QSignalSpy lists(&page, &Page::extensionDataListUpdatedSignal);
    page.buttonAt(0, Page::DefaultColumn)->click();
    QCOMPARE(shownValues(page, 0), shown);
    if (published.isEmpty()) {
        QCOMPARE(lists.size(), 0);
    } else {
        // For "CSV" the click changes all four combo boxes, from Space, LF, "(auto)" and All
        // Quotes, and still publishes a single list.
        QCOMPARE(lists.size(), 1);
        QCOMPARE(texts(lastPublished(lists)), QStringList { published });
    }
}

void TestFileExtensionsPage::restoreDefaultParameters()
{
    // One extension with defaults and one without, both starting from values that differ from the
    // defaults of csv.
    Page page(Settings(),
              { record(QStringLiteral("csv"), QStringLiteral(";"), UNIX, AUTO),
                record(QStringLiteral("xyz"), QStringLiteral(";"), UNIX, AUTO) });
    QSignalSpy lists(&page, &Page::extensionDataListUpdatedSignal);
    page.restoreButton()->click();
    QCOMPARE(shownValues(page, 0), QStringList({ "(auto)", crlf, "UTF-8", rfc }));
    // There are no defaults for "xyz", so its record survives unchanged and is still part of the
    // published list.
    QCOMPARE(shownValues(page, 1), QStringList({ "Semicolon (;)", lf, "(auto)", rfc }));
    QCOMPARE(shownValues(page, 2), QStringList({ "(auto)", crlf, "(auto)", rfc }));
    QCOMPARE(page.table()->rowCount(), 3);
    // One list for the whole table, not one per row.
    QCOMPARE(lists.size(), 1);
    QCOMPARE(texts(lastPublished(lists)),
             QStringList({ "csv|(auto)|(auto)|0|0|0", "xyz|;|;|1|44|0" }));
}

void TestFileExtensionsPage::recordsAreShownAndPublishedAgain_data()
{
    QTest::addColumn<ExtensionData>("data");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("published");
    // MAC and LINUX have no item of their own. Both show the LF item and are published as 1, the
    // value of UNIX, so the number that came in is not the one that goes out.
    QTest::newRow("line ending 2")
        << record("a", ",", MAC) << "a" << QStringList { "Comma (,)", lf, "UTF-8", rfc }
        << "a|,|,|1|0|0";
    QTest::newRow("line ending 3")
        << record("a", ",", LINUX) << "a" << QStringList { "Comma (,)", lf, "UTF-8", rfc }
        << "a|,|,|1|0|0";
    // Both UTF-16 values share the item "UTF-16" and are published as 1, whichever of the two came
    // in.
    QTest::newRow("encoding 4") << record("a", "\t", WINDOWS, UTF16FEFF) << "a"
                                << QStringList { "Tab", crlf, "UTF-16", rfc } << "a|\t|\t|0|1|0";
    QTest::newRow("encoding 5") << record("a", ";", WINDOWS, UTF16FFFE) << "a"
                                << QStringList { "Semicolon (;)", crlf, "UTF-16", rfc }
                                << "a|;|;|0|1|0";
    // An empty delimiter shows as an empty field, not as "(auto)", and is published empty again.
    QTest::newRow("no delimiter") << record("a", "", WINDOWS, UTF8, SPARSE_QUOTES) << "a"
                                  << QStringList { "", crlf, "UTF-8", "Sparse Quotes" }
                                  << "a|||0|0|3";
    // A delimiter outside the list is shown as plain text in the editable field and is kept as it
    // is.
    QTest::newRow("delimiter without an item")
        << record("a", "::", WINDOWS, GB18030) << "a"
        << QStringList { "::", crlf, "GB 18030 (Chinese)", rfc } << "a|::|::|0|41|0";
    QTest::newRow("files without extension")
        << record("(none)", "(auto)", WINDOWS, AUTO) << "(none)"
        << QStringList { "(auto)", crlf, "(auto)", rfc } << "(none)|(auto)|(auto)|0|44|0";
    // Dot and capitals are already gone when the record is shown, not only when it is published.
    QTest::newRow("extension with dot and capitals")
        << record(".DAT", "|") << "dat" << QStringList { "Pipe (|)", crlf, "UTF-8", rfc }
        << "dat|||||0|0|0";
}

void TestFileExtensionsPage::recordsAreShownAndPublishedAgain()
{
    QFETCH(ExtensionData, data);
    QFETCH(QString, extension);
    QFETCH(QStringList, shown);
    QFETCH(QString, published);
    Page page(Settings(), { data });
    // Attached after the page is built, so the list checked below comes from the edit in the blank
    // row.
    QSignalSpy spy(&page, &Page::extensionDataListUpdatedSignal);
    QCOMPARE(page.comboAt(0, Page::ExtensionColumn)->currentText(), extension);
    QCOMPARE(shownValues(page, 0), shown);
    // A loaded row counts as filled from the start, unlike the blank one.
    QVERIFY(page.buttonAt(0, Page::ClearColumn)->isEnabled());
    // An edit elsewhere publishes the untouched row as it came.
    QTest::keyClicks(page.comboAt(1, Page::ExtensionColumn)->lineEdit(), QStringLiteral("z"));
    QCOMPARE(texts(lastPublished(spy)),
             QStringList({ published, QStringLiteral("z|(auto)|(auto)|0|44|0") }));
}

void TestFileExtensionsPage::typedDelimiters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("delimiter");
    QTest::newRow("semicolon word") << "semicolon"
                                    << ";";
    // "(None)" stands for the empty delimiter in any mix of capitals, so the expected value is an
    // empty string and not the word.
    QTest::newRow("none in other capitals") << "(None)"
                                            << "";
    QTest::newRow("two colons") << "::"
                                << "::";
    QTest::newRow("tab word") << "tab"
                              << "\t";
    // A label is translated back to its delimiter when it is typed instead of chosen.
    QTest::newRow("a label as shown") << "Pipe (|)"
                                      << "|";
}

void TestFileExtensionsPage::typedDelimiters()
{
    QFETCH(QString, typed);
    QFETCH(QString, delimiter);
    Page page(Settings(), { record(QStringLiteral("csv"), QStringLiteral(",")) });
    QSignalSpy lists(&page, &Page::extensionDataListUpdatedSignal);
    typeInto(page.comboAt(0, Page::DelimiterColumn), typed);
    // The field keeps the typed spelling while the published record holds the delimiter: "tab"
    // stays on screen and "\t" goes out. Rewriting the text during typing would get in the user's
    // way.
    QCOMPARE(page.comboAt(0, Page::DelimiterColumn)->currentText(), typed);
    const ExtensionDataVec list = lastPublished(lists);
    // Checked before first() is used, which needs a list that is not empty.
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().delimiter, delimiter);
    QCOMPARE(list.first().saveDelimiter, delimiter);
}

// Delimiter, line ending and parsing standard enter and leave this form together, and each row
// takes another way in and out. The value chosen on leaving is kept and the other two fall back to
// comma, CR LF or RFC 4180. Leaving through "Tab" thus gives Tab, CR LF and RFC 4180.
void TestFileExtensionsPage::asciiSeparatedForm_data()
{
    QTest::addColumn<int>("into"); // the column that selects its ASCII-separated value
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("outOf"); // the column that then leaves it
    QTest::addColumn<QString>("leftTo");
    QTest::addColumn<QStringList>("shownAfter");
    QTest::newRow("parsing standard in, line ending out")
        << int(Page::ParsingStandardColumn) << asciiSeparated << int(Page::LineEndingColumn) << crlf
        << QStringList { "Comma (,)", crlf, "UTF-8", rfc };
    QTest::newRow("line ending in, delimiter out")
        << int(Page::LineEndingColumn) << recordSeparator << int(Page::DelimiterColumn) << "Tab"
        << QStringList { "Tab", crlf, "UTF-8", rfc };
    QTest::newRow("delimiter in, parsing standard out")
        << int(Page::DelimiterColumn) << unitSeparator << int(Page::ParsingStandardColumn)
        << "All Quotes" << QStringList { "Comma (,)", crlf, "UTF-8", "All Quotes" };
}

void TestFileExtensionsPage::asciiSeparatedForm()
{
    QFETCH(int, into);
    QFETCH(QString, value);
    QFETCH(int, outOf);
    QFETCH(QString, leftTo);
    QFETCH(QStringList, shownAfter);
    // Semicolon and UNIX differ from the fallback values, so shownAfter also proves that the
    // values from before the form do not come back.
    Page page(Settings(), { record(QStringLiteral("csv"), QStringLiteral(";"), UNIX) });
    QSignalSpy lists(&page, &Page::extensionDataListUpdatedSignal);
    choose(page.comboAt(0, into), value);
    QCOMPARE(shownValues(page, 0),
             QStringList({ unitSeparator, recordSeparator, "UTF-8", asciiSeparated }));
    // Three combo boxes moved, but the change is published as one list, so no receiver sees a
    // half-switched row.
    QCOMPARE(lists.size(), 1);
    // The bar after \x1f is no hexadecimal digit and therefore ends the escape. The two 4s are
    // RECORD_SEPARATOR and ASCII_SEPARATED.
    QCOMPARE(texts(lastPublished(lists)), QStringList { QStringLiteral("csv|\x1f|\x1f|4|0|4") });

    // Another edit of the row keeps the form.
    choose(page.comboAt(0, Page::EncodingColumn), QStringLiteral("UTF-16"));
    QCOMPARE(lists.size(), 2);
    QCOMPARE(texts(lastPublished(lists)), QStringList { QStringLiteral("csv|\x1f|\x1f|4|1|4") });
    // Back to the encoding that shownAfter expects. This is the third published list.
    choose(page.comboAt(0, Page::EncodingColumn), QStringLiteral("UTF-8"));

    choose(page.comboAt(0, outOf), leftTo);
    QCOMPARE(shownValues(page, 0), shownAfter);
    // Entering the form, UTF-16, UTF-8 and leaving the form: four edits, four lists.
    QCOMPARE(lists.size(), 4);
    // The signal and rowData() must agree on the row.
    QCOMPARE(lastPublished(lists).first().delimiter, page.rowData(0).delimiter);
    QVERIFY(page.rowData(0).parsingStandard != ASCII_SEPARATED);
    QVERIFY(page.rowData(0).lineEnding != RECORD_SEPARATOR);
}

void TestFileExtensionsPage::defaultLeavesTheAsciiSeparatedForm()
{
    // Only the parsing standard is of the ASCII-separated form here; delimiter and line ending are
    // ordinary values.
    Page page(
        Settings(),
        { record(QStringLiteral("tsv"), QStringLiteral(","), WINDOWS, AUTO, ASCII_SEPARATED) });
    QSignalSpy lists(&page, &Page::extensionDataListUpdatedSignal);
    // A record that holds only one of the three values stays as it came until it is edited.
    QCOMPARE(shownValues(page, 0), QStringList({ "Comma (,)", crlf, "(auto)", asciiSeparated }));
    // This edit completes the form: the line ending moves from CR LF to the record separator along
    // with the delimiter.
    choose(page.comboAt(0, Page::DelimiterColumn), unitSeparator);
    QCOMPARE(shownValues(page, 0),
             QStringList({ unitSeparator, recordSeparator, "(auto)", asciiSeparated }));
    page.buttonAt(0, Page::DefaultColumn)->click();
    QCOMPARE(shownValues(page, 0), QStringList({ "Tab", crlf, "UTF-8", rfc }));
    // One list for the chosen delimiter and one for the Default button.
    QCOMPARE(lists.size(), 2);
    QCOMPARE(texts(lastPublished(lists)), QStringList { QStringLiteral("tsv|\t|\t|0|0|0") });
    // And the row is free again: one more change moves only that combo box.
    choose(page.comboAt(0, Page::LineEndingColumn), lf);
    // Were the row still tied to the form, leaving it through the line ending would have turned
    // the delimiter into a comma. Tab staying in place shows that it is not.
    QCOMPARE(shownValues(page, 0), QStringList({ "Tab", lf, "UTF-8", rfc }));
}

void TestFileExtensionsPage::clearAndEmptiedRows()
{
    Page page(Settings(),
              { record(QStringLiteral("csv"), QStringLiteral(",")),
                record(QStringLiteral("tsv"), QStringLiteral("\t")),
                record(QStringLiteral("psv"), QStringLiteral("|")) });
    QSignalSpy lists(&page, &Page::extensionDataListUpdatedSignal);
    QSignalSpy updates(&page, &Page::updateSignal);
    page.buttonAt(1, Page::ClearColumn)->click();
    // Three records and the blank row make four; Clear takes out row 1, so psv moves up to row 1
    // and the blank row to row 2.
    QCOMPARE(page.table()->rowCount(), 3);
    QCOMPARE(texts(lastPublished(lists)), QStringList({ "csv|,|,|0|0|0", "psv|||||0|0|0" }));
    // A row whose extension is emptied stays, but is left out.
    typeInto(page.comboAt(0, Page::ExtensionColumn), QString());
    // The emptied row 0 is not merged with the blank last row, so the rows below it keep their
    // indexes.
    QCOMPARE(page.table()->rowCount(), 3);
    QCOMPARE(texts(lastPublished(lists)), QStringList({ "psv|||||0|0|0" }));
    // Both signals come in pairs, one of each for every change.
    QCOMPARE(updates.size(), lists.size());
    QVERIFY(!page.buttonAt(2, Page::ClearColumn)->isEnabled());
}

void TestFileExtensionsPage::sameExtensionTwiceIsPublishedInTableOrder()
{
    Page page(Settings(), { record(QStringLiteral("csv"), QStringLiteral(";")) });
    QSignalSpy lists(&page, &Page::extensionDataListUpdatedSignal);
    // Row 1 is the blank row under the single record; typing turns it into a second csv row.
    typeInto(page.comboAt(1, Page::ExtensionColumn), QStringLiteral("CSV"));
    choose(page.comboAt(1, Page::DelimiterColumn), QStringLiteral("Pipe (|)"));
    // The page neither merges nor rejects the duplicate. The records differ in encoding because a
    // new row starts with the automatic value, 44, and the loaded one holds UTF-8, 0.
    QCOMPARE(texts(lastPublished(lists)), QStringList({ "csv|;|;|0|0|0", "csv|||||0|44|0" }));
}

void TestFileExtensionsPage::updateDataRebuildsWithoutPublishing()
{
    Page page(Settings(), { record(QStringLiteral("csv"), QStringLiteral(";")) });
    QSignalSpy lists(&page, &Page::extensionDataListUpdatedSignal);
    QSignalSpy updates(&page, &Page::updateSignal);
    // The second delimiter is given as the word "tab", to tell the stored value from the shown
    // one.
    const ExtensionDataVec replaced { record(QStringLiteral("a"), QStringLiteral("|")),
                                      record(QStringLiteral("b"), QStringLiteral("tab")) };
    page.updateData(Settings(), replaced);
    QCOMPARE(page.table()->rowCount(), 3);
    // Data set from outside is not an edit. Publishing it would send the caller its own list back.
    QCOMPARE(lists.size(), 0);
    QCOMPARE(updates.size(), 0);
    // The word "tab" comes back as it was given, although the combo box shows the item "Tab":
    // showing a record does not rewrite it.
    QCOMPARE(texts(page.extensionData()), texts(replaced));
    QCOMPARE(page.comboAt(1, Page::DelimiterColumn)->currentText(), QStringLiteral("Tab"));
    QVERIFY(!page.buttonAt(2, Page::DefaultColumn)->isEnabled());
    QVERIFY(page.buttonAt(1, Page::DefaultColumn)->isEnabled());
}

void TestFileExtensionsPage::germanRetranslation()
{
    // Together the rows hold texts that have a translation, such as "(none)" and "All Quotes", and
    // one that has none, the typed "::".
    Page page(Settings(),
              { record(QStringLiteral("(none)"), QStringLiteral(","), UNIX),
                record(QStringLiteral("dat"), QStringLiteral("::"), WINDOWS, AUTO, ALL_QUOTES) });
    QSignalSpy lists(&page, &Page::extensionDataListUpdatedSignal);
    // The stored values before the switch; a language change may alter labels only.
    const QStringList before { text(page.rowData(0)), text(page.rowData(1)) };

    // installTranslator() takes no ownership, so this vector keeps the translators alive. It holds
    // pointers, so growing it does not move the installed objects.
    std::vector<std::unique_ptr<ContextTranslator>> translators;
    auto add = [&translators](const char *context, QHash<QString, QString> table) {
        translators.push_back(std::make_unique<ContextTranslator>(context));
        translators.back()->texts = std::move(table);
        QCoreApplication::installTranslator(translators.back().get());
    };
    add("FileExtension", { { "(none)", "(keine)" } });
    add("DelimiterOptions", { { "Comma (,)", "Komma (,)" }, { "(auto)", "(automatisch)" } });
    // A translation belongs to one context, so "(auto)" has to be given here as well as under
    // DelimiterOptions.
    add("Utilities",
        { { "Mac/Linux (LF)", "Mac/Linux (LF) de" },
          { "All Quotes", "Alle Anführungszeichen" },
          { "(auto)", "(automatisch)" } });
    add("FileExtensionsManagerWidget",
        { { "Default", "Standard" },
          { "Clear", "Leeren" },
          { "Extension", "Erweiterung" },
          { "Restore Default Parameters", "Standardparameter wiederherstellen" } });
    // Switched before the event is sent, so that the page is relabelled and measured with German
    // already in force.
    setTextFitLanguage(GERMAN);
    QEvent change(QEvent::LanguageChange);
    // Sent directly, so the page has handled it when the call returns; processEvents() then
    // delivers what was posted in the meantime.
    QCoreApplication::sendEvent(&page, &change);
    QCoreApplication::processEvents();

    QCOMPARE(page.comboAt(0, Page::ExtensionColumn)->currentText(), QStringLiteral("(keine)"));
    QCOMPARE(shownValues(page, 0), QStringList({ "Komma (,)", "Mac/Linux (LF) de", "UTF-8", rfc }));
    QCOMPARE(shownValues(page, 1),
             QStringList({ "::", crlf, "(automatisch)", "Alle Anführungszeichen" }));
    QCOMPARE(page.comboAt(2, Page::DelimiterColumn)->currentText(),
             QStringLiteral("(automatisch)"));
    QCOMPARE(page.buttonAt(0, Page::DefaultColumn)->text(), QStringLiteral("Standard"));
    QCOMPARE(page.restoreButton()->text(), QStringLiteral("Standardparameter wiederherstellen"));
    QCOMPARE(page.table()->horizontalHeaderItem(0)->text(), QStringLiteral("Erweiterung"));
    // The German label is longer than the English one, so a width kept from before could cut it
    // off.
    QVERIFY(page.restoreButton()->width()
            >= page.restoreButton()->fontMetrics().horizontalAdvance(page.restoreButton()->text()));
    // Changing the item texts must not pass for an edit by the user.
    QCOMPARE(lists.size(), 0);
    QCOMPARE(QStringList({ text(page.rowData(0)), text(page.rowData(1)) }), before);

    // The translated "(none)" typed anew still stands for files without extension.
    QTest::keyClicks(page.comboAt(2, Page::ExtensionColumn)->lineEdit(), QStringLiteral("(keine)"));
    // Row 2 is the last one in use, so its record ends the list. It holds the untranslated
    // "(none)", which keeps stored data independent of the language.
    QCOMPARE(lastPublished(lists).last().extension, QStringLiteral("(none)"));

    // Uninstalled while the vector still owns them, as the application keeps plain pointers.
    for (const auto &translator : translators)
        QCoreApplication::removeTranslator(translator.get());
}

void TestFileExtensionsPage::aNarrowPageScrollsToTheClearButtons()
{
    Page page(Settings(), {});
    // Half of the preferred width cannot show all the columns, which forces the horizontal bar to
    // appear.
    page.resize(page.widget()->sizeHint().width() / 2, 300);
    page.show();
    // visibleRegion() is meaningful only for a widget that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The user reaches the last column through the bar.
    QScrollBar *bar = page.horizontalScrollBar();
    // Layout and scrolling may need further turns of the event loop, so this check and the last
    // one are retried instead of made once.
    QTRY_VERIFY(bar->isVisible());
    bar->setValue(bar->maximum());
    QPushButton *clear = page.buttonAt(0, Page::ClearColumn);
    // The full width has to be visible; a button cut off at the edge would give a smaller region.
    QTRY_COMPARE(clear->visibleRegion().boundingRect().width(), clear->width());
}

QTEST_MAIN(TestFileExtensionsPage)
#include "tst_fileextensions_page.moc"
