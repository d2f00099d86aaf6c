/*
 * Checks a file properties panel against the table model it shows. Most tests set the panel's
 * model pointer, change the model or load a file into it, call updateFromModel() and compare
 * labels, combo boxes and switches; the panel is refreshed by that call, not by the change to the
 * model. Which controls are enabled is tested through setContext(), which takes a word of context
 * bits. Several tests also record the panel's signals and expect none, since filling the controls
 * must not look like an edit by the user. The last tests switch the application's language, before
 * or after the panel is built.
 */
#include "filepropsfixture.h"

#include "core/gziputils.h"
#include "support/tabledatafixture.h"
#include "ui/textfit.h"
#include "ui/togglebutton.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

// QtTest calls a slot's _data partner first and then runs the slot once for each row. The column
// names there have to match the QFETCH names in the slot, and the types have to agree too.
class TestFileProperties : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots. The expected texts contain English digit grouping, such as
    // "1,000 rows", and would otherwise depend on the region settings of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void sizeText_data();
    void sizeText();
    void refreshFromFile_data();
    void refreshFromFile();
    void neverSavedTable();
    void context_data();
    void context();
    void previewLeavesModeSelector();
    void unofferedEncoding();
    void dimensionsOfLastLoad();
    void freezeSwitchesFollowModel_data();
    void freezeSwitchesFollowModel();
    void switchesDrawWithoutAStyleSheet_data();
    void switchesDrawWithoutAStyleSheet();
    void missingFileHasNoSize();
    void typedDelimiterGivesWay();
    void longPathWrapsWithoutWidening();
    void languageChange();
    void builtInAnotherLanguage();
};

// The rows sit on both sides of the unit limits: 1023 is still given in bytes alone, while 1024
// becomes "1.0 KB" with the exact count in brackets.
void TestFileProperties::sizeText_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << Q_INT64_C(0) << "0 bytes";
    QTest::newRow("largest in bytes") << Q_INT64_C(1023) << "1,023 bytes";
    QTest::newRow("one KB") << Q_INT64_C(1024) << "1.0 KB (1,024 bytes)";
    QTest::newRow("one and a half KB") << Q_INT64_C(1536) << "1.5 KB (1,536 bytes)";
    // The unit is chosen from the exact size, before rounding. 1048575 / 1024 is 1023.999, which
    // rounds to 1,024.0 but stays in KB because the size is one byte short of a MB.
    QTest::newRow("largest in KB") << Q_INT64_C(1048575) << "1,024.0 KB (1,048,575 bytes)";
    QTest::newRow("one MB") << Q_INT64_C(1048576) << "1.0 MB (1,048,576 bytes)";
    // 5000000 / 1048576 is 4.77, shown with one decimal as 4.8. The units are powers of 1024, not
    // of 1000.
    QTest::newRow("five million") << Q_INT64_C(5000000) << "4.8 MB (5,000,000 bytes)";
    QTest::newRow("one GB") << (Q_INT64_C(1) << 30) << "1.0 GB (1,073,741,824 bytes)";
    // The 64-bit literal is needed here: shifting a plain 32-bit int by 40 is undefined.
    QTest::newRow("one TB") << (Q_INT64_C(1) << 40) << "1.0 TB (1,099,511,627,776 bytes)";
}

void TestFileProperties::sizeText()
{
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QCOMPARE(fileSizeText(size, QLocale(QLocale::English, QLocale::UnitedStates)), text);
}

// Each row names a fixture file, how to read it and the texts the panel should then show. The
// encoding is stored as an int and cast back to EncodingType when the table is loaded.
void TestFileProperties::refreshFromFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("gzip");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("delimiter"); // read and save with it
    QTest::addColumn<QString>("lineEndings");
    QTest::addColumn<QString>("bom");
    QTest::addColumn<QString>("bomTip");
    QTest::addColumn<QString>("loadDelimiter");
    QTest::addColumn<QString>("saveDelimiter");

    QTest::newRow("UTF-8 with BOM") << "bom-utf8.csv" << false << int(AUTO) << ","
                                    << "Mac/Linux (LF)"
                                    << "Has BOM."
                                    << ""
                                    << "Comma (,)"
                                    << "Comma (,)";
    QTest::newRow("UTF-8 without BOM") << "a.csv" << false << int(UTF8) << ","
                                       << "Mac/Linux (LF)"
                                       << "Does not have BOM."
                                       << ""
                                       << "Comma (,)"
                                       << "Comma (,)";
    // A byte order mark has no meaning in this encoding, so the label says so and the tooltip
    // gives the reason. The Unicode rows expect an empty tooltip instead.
    QTest::newRow("Windows-1252") << "windows-1252.csv" << false << int(WINDOWS_1252) << ","
                                  << "Mac/Linux (LF)"
                                  << "(not applicable)"
                                  << "Only applies to Unicode files."
                                  << "Comma (,)"
                                  << "Comma (,)";
    // Both endings are listed, separated by a comma. The expected text puts CR LF first, which is
    // not the order the row's name gives for the file.
    QTest::newRow("LF before CRLF") << "mixed-endings.csv" << false << int(UTF8) << ","
                                    << "Windows (CR LF), Mac/Linux (LF)"
                                    << "Does not have BOM."
                                    << ""
                                    << "Comma (,)"
                                    << "Comma (,)";
    // "(none)" is for a file that exists but contains no line ending; a table without a file shows
    // "(not applicable)" instead, as neverSavedTable() checks.
    QTest::newRow("no line ending") << "no-ending.csv" << false << int(UTF8) << ","
                                    << "(none)"
                                    << "Does not have BOM."
                                    << ""
                                    << "Comma (,)"
                                    << "Comma (,)";
    QTest::newRow("record separators") << "record-separated.txt" << false << int(UTF8) << ";"
                                       << "Record Separator"
                                       << "Does not have BOM."
                                       << ""
                                       << "Semicolon (;)"
                                       << "Semicolon (;)";
    // With "(auto)" the two combo boxes differ: the load side keeps showing the request, while the
    // save side shows the delimiter that was found.
    QTest::newRow("tabs detected") << "tabs.tsv" << false << int(AUTO) << "(auto)"
                                   << "Mac/Linux (LF)"
                                   << "Does not have BOM."
                                   << ""
                                   << "(auto)"
                                   << "Tab";
    // Expects the same as the row above, so the line endings, the BOM and the delimiter have to
    // come from the unpacked content and not from the compressed bytes.
    QTest::newRow("tabs detected in a gzip file") << "tabs.tsv" << true << int(AUTO) << "(auto)"
                                                  << "Mac/Linux (LF)"
                                                  << "Does not have BOM."
                                                  << ""
                                                  << "(auto)"
                                                  << "Tab";
    // A delimiter without a list entry appears in both boxes as the bare text, with no name in
    // front as in "Comma (,)".
    QTest::newRow("delimiter outside the list") << "tabs.tsv" << false << int(UTF8) << "::"
                                                << "Mac/Linux (LF)"
                                                << "Does not have BOM."
                                                << ""
                                                << "::"
                                                << "::";
}

void TestFileProperties::refreshFromFile()
{
    QFETCH(QString, file);
    QFETCH(bool, gzip);
    QFETCH(int, encoding);
    QFETCH(QString, delimiter);
    QFETCH(QString, lineEndings);
    QFETCH(QString, bom);
    QFETCH(QString, bomTip);
    QFETCH(QString, loadDelimiter);
    QFETCH(QString, saveDelimiter);

    TableDataFixture files;
    QString path = panesFixtures + file;
    if (gzip) {
        // The packed copy goes into the temporary fixture's folder, which leaves the shared
        // fixture files alone. The path is then switched to it, so the name and folder expected
        // below are those of the .gz file.
        const QString packed = files.filePath(file + QStringLiteral(".gz"));
        QVERIFY(GzipUtils::compressFile(path, packed));
        path = packed;
    }
    TableModel model(true);
    loadTable(model, path, delimiter, delimiter, EncodingType(encoding));
    FilePropertiesWidget panel;
    // Recording starts before the model is set, so the empty list at the end covers the whole
    // first refresh.
    PanelSignals emitted(&panel);
    panel.model = &model;
    panel.updateFromModel();

    QCOMPARE(panel.fileNameLabel->text(), QFileInfo(path).fileName());
    QCOMPARE(panel.folderPathLabel->text(), QFileInfo(path).absolutePath());
    // Sizes differ between the files, so only the ending is compared. From 1,024 bytes on the text
    // ends with "bytes)", as in "1.0 KB (1,024 bytes)", so this holds only while the fixtures stay
    // below that size.
    QVERIFY(panel.fileSizeLabel->text().endsWith(QLatin1String("bytes")));
    QCOMPARE(panel.lineEndingsLabel->text(), lineEndings);
    QCOMPARE(panel.bomLabel->text(), bom);
    QCOMPARE(panel.bomLabel->toolTip(), bomTip);
    QCOMPARE(panel.loadDelimiterCombo->currentText(), loadDelimiter);
    QCOMPARE(panel.saveDelimiterCombo->currentText(), saveDelimiter);
    QVERIFY(panel.reloadButton->isEnabled());
    QCOMPARE(emitted.order, QStringList());
}

// Nothing is loaded, so the model has no file behind it. Facts about the file become a dash or
// "(not applicable)", and whatever needs an existing file is disabled, but saving stays possible
// because that is how the table gets its first file.
void TestFileProperties::neverSavedTable()
{
    TableModel model(true);
    FilePropertiesWidget panel;
    panel.model = &model;
    // The panel counts as enabled only in a suitable context. Without this call the checks on the
    // save group and its button would fail, since isEnabled() is false below a disabled parent.
    panel.setContext(TABLE_ACTIVE_CONTEXT);
    panel.updateFromModel();

    QCOMPARE(panel.fileNameLabel->text(), QStringLiteral("(unsaved)"));
    for (const QLabel *label :
         { panel.folderPathLabel, panel.fileSizeLabel, panel.fileDimensionsLabel })
        QCOMPARE(label->text(), QStringLiteral("-"));
    QCOMPARE(panel.lineEndingsLabel->text(), QStringLiteral("(not applicable)"));
    QCOMPARE(panel.bomLabel->text(), QStringLiteral("(not applicable)"));
    QCOMPARE(panel.bomLabel->toolTip(), QStringLiteral("Only applies to existing files."));
    // The list type is written out because the elements are buttons and combo boxes; from mixed
    // pointer types the compiler could not deduce one.
    for (const QWidget *widget : std::initializer_list<const QWidget *> {
             panel.renameButton, panel.moveButton, panel.loadDelimiterCombo,
             panel.loadEncodingCombo, panel.loadParsingStandardCombo, panel.reloadButton })
        QVERIFY2(!widget->isEnabled(), qPrintable(widget->metaObject()->className()));
    QVERIFY(panel.isEnabled());
    QVERIFY(panel.saveParametersGroup->isEnabled());
    QVERIFY(panel.saveButton->isEnabled());
}

// The word combines context bits. Table or text editor focus enables the panel if there is a
// model, the read-only bit switches off just the save group, and a missing file switches off the
// fields that need one.
void TestFileProperties::context_data()
{
    QTest::addColumn<bool>("withModel");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<uint>("word");
    QTest::addColumn<bool>("panelEnabled");
    QTest::addColumn<bool>("fileFieldsEnabled");
    QTest::addColumn<bool>("saveGroupEnabled");

    QTest::newRow("active table with a file")
        << true << true << uint(TABLE_ACTIVE_CONTEXT) << true << true << true;
    QTest::newRow("active table without a file")
        << true << false << uint(TABLE_ACTIVE_CONTEXT) << true << false << true;
    QTest::newRow("text editor focus alone")
        << true << true << uint(TEXT_EDITOR_FOCUS_CONTEXT) << true << true << true;
    QTest::newRow("read-only table")
        << true << true << uint(TABLE_ACTIVE_CONTEXT | READ_ONLY_CONTEXT) << true << true << false;
    // With no bits set the panel is disabled as a whole, yet the save group keeps its own enabled
    // state, because only the read-only bit acts on it.
    QTest::newRow("nothing") << true << true << 0u << false << false << true;
    // The active bit does not suffice: without a model the panel has nothing to show and stays
    // disabled.
    QTest::newRow("active bit without a model")
        << false << false << uint(TABLE_ACTIVE_CONTEXT) << false << false << true;
}

// isEnabledTo(&panel) leaves the panel's own state out, so a control can be reported as enabled
// inside a disabled panel. The enabled state is expected right after setContext(), without a call
// to updateFromModel().
void TestFileProperties::context()
{
    QFETCH(bool, withModel);
    QFETCH(bool, withFile);
    QFETCH(uint, word);
    QFETCH(bool, panelEnabled);
    QFETCH(bool, fileFieldsEnabled);
    QFETCH(bool, saveGroupEnabled);

    TableModel model(true);
    if (withFile)
        loadTable(model, panesFixtures + QStringLiteral("a.csv"), QStringLiteral(","),
                  QStringLiteral(","));
    FilePropertiesWidget panel;
    if (withModel)
        panel.model = &model;
    panel.setContext(word);
    QCOMPARE(panel.isEnabled(), panelEnabled);
    // Each control's own state, whatever the panel's.
    QCOMPARE(panel.reloadButton->isEnabledTo(&panel), fileFieldsEnabled);
    QCOMPARE(panel.renameButton->isEnabledTo(&panel), fileFieldsEnabled);
    QCOMPARE(panel.saveParametersGroup->isEnabledTo(&panel), saveGroupEnabled);
    // In each row the button is enabled relative to its group, so a read-only table blocks saving
    // through the group and not through the button.
    QVERIFY(panel.saveButton->isEnabledTo(panel.saveParametersGroup));
    // A read-only table keeps its file facts and load parameters.
    QVERIFY(panel.loadParametersGroup->isEnabledTo(&panel));
}

void TestFileProperties::previewLeavesModeSelector()
{
    TableModel model(true);
    FilePropertiesWidget panel;
    panel.model = &model;
    // Selecting a known entry first gives the later check something to find unchanged. The
    // selector has three entries and none for PREVIEW, so a refresh in that mode has to leave the
    // selection as it was.
    model.fileHandlingMode = READ_ONLY;
    panel.updateFromModel();
    QCOMPARE(panel.fileHandlingModeCombo->currentText(), QStringLiteral("Read-Only Mode"));
    model.fileHandlingMode = PREVIEW;
    panel.updateFromModel();
    QCOMPARE(panel.fileHandlingModeCombo->currentText(), QStringLiteral("Read-Only Mode"));
    QCOMPARE(panel.fileHandlingModeCombo->count(), 3);
}

// An encoding missing from the lists makes the load side fall back to "(auto)" and the save side
// to "UTF-8". Starting from WINDOWS_1250 shows that these are real fallbacks, since the save box
// held another entry just before.
void TestFileProperties::unofferedEncoding()
{
    TableModel model(true);
    FilePropertiesWidget panel;
    panel.model = &model;
    model.encoding = WINDOWS_1250;
    panel.updateFromModel();
    QCOMPARE(currentData(panel.saveEncodingCombo),
             QStringLiteral("Windows-1250 (Central European)"));
    model.encoding = UTF16;
    panel.updateFromModel();
    QCOMPARE(panel.loadEncodingCombo->currentText(), QStringLiteral("(auto)"));
    QCOMPARE(panel.saveEncodingCombo->currentText(), QStringLiteral("UTF-8"));
    // Unicode all the same: writing a BOM stays possible.
    QVERIFY(panel.writeBomToggle->isEnabled());
    // Going back to an encoding that is not Unicode has to disable the BOM switch again and
    // explain this in its tooltip.
    model.encoding = WINDOWS_1250;
    panel.updateFromModel();
    QVERIFY(!panel.writeBomToggle->isEnabled());
    QCOMPARE(panel.writeBomToggle->toolTip(), QStringLiteral("Only applies to Unicode."));
}

// The label describes the file as it was last loaded, not the table as edited. After three rows
// are inserted the model holds more than 1,000 rows, but a further refresh still shows "1,000 rows
// x 5 columns".
void TestFileProperties::dimensionsOfLastLoad()
{
    TableDataFixture files;
    const QString path
        = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(1000, 5));
    QVERIFY(!path.isEmpty());
    TableModel model(true);
    loadTable(model, path, QStringLiteral(","), QStringLiteral(","));
    FilePropertiesWidget panel;
    panel.model = &model;
    panel.updateFromModel();
    const QString dimensions = QStringLiteral("1,000 rows x 5 columns");
    QCOMPARE(panel.fileDimensionsLabel->text(), dimensions);
    QVERIFY(model.insertRows(0, 3));
    // Makes sure the insertion took effect; otherwise the unchanged label below would prove
    // nothing.
    QVERIFY(model.getDataRowCount() > 1000);
    panel.updateFromModel();
    QCOMPARE(panel.fileDimensionsLabel->text(), dimensions);
}

void TestFileProperties::freezeSwitchesFollowModel_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<bool>("columns");
    QTest::newRow("rows only") << true << false;
    QTest::newRow("columns only") << false << true;
    QTest::newRow("both") << true << true;
}

// The switches go from the model's initial state to the row's state and then both to off, so a
// refresh has to work in both directions. In the rows with one flag set, a mix-up of rows and
// columns would show.
void TestFileProperties::freezeSwitchesFollowModel()
{
    QFETCH(bool, rows);
    QFETCH(bool, columns);
    TableModel model(true);
    FilePropertiesWidget panel;
    PanelSignals emitted(&panel);
    panel.model = &model;
    panel.updateFromModel();
    model.freezeHeaderRows = rows;
    model.freezeHeaderColumns = columns;
    panel.updateFromModel();
    QCOMPARE(panel.headerRowsFrozenToggle->isChecked(), rows);
    QCOMPARE(panel.headerColsFrozenToggle->isChecked(), columns);
    // The thumb jumps to its end at once.
    QCOMPARE(panel.headerRowsFrozenToggle->switchButton->offset(), rows ? 20 : 8);
    model.freezeHeaderRows = false;
    model.freezeHeaderColumns = false;
    panel.updateFromModel();
    QVERIFY(!panel.headerRowsFrozenToggle->isChecked());
    QVERIFY(!panel.headerColsFrozenToggle->isChecked());
    QCOMPARE(emitted.order, QStringList());
}

void TestFileProperties::switchesDrawWithoutAStyleSheet_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("themed");
    QTest::newRow("off, palette") << false << false;
    QTest::newRow("on, palette") << true << false;
    QTest::newRow("on, a theme's colours") << true << true;
    QTest::newRow("off, a theme's colours") << false << true;
}

// A switch with no colours from a style sheet shows its state in the palette's colours; a
// theme's colour, once given, wins, and taking it back brings the palette's again.
void TestFileProperties::switchesDrawWithoutAStyleSheet()
{
    QFETCH(bool, checked);
    QFETCH(bool, themed);
    TableModel model(true);
    model.freezeHeaderRows = checked;
    FilePropertiesWidget panel;
    panel.model = &model;
    panel.updateFromModel();
    ToggleButton *toggle = panel.headerRowsFrozenToggle;
    const QColor themeThumb(0x12, 0xa0, 0x45);
    // Both states get the same colour, so one expected value serves the checked and the unchecked
    // rows.
    if (themed) {
        toggle->setThumbTrueColor(themeThumb);
        toggle->setThumbFalseColor(themeThumb);
    }
    ToggleButtonBase *button = toggle->switchButton;
    // The panel is never shown, so no layout has given the button a size. Taking the size hint
    // gives the image and the thumb's position real dimensions.
    button->resize(button->sizeHint());
    QImage image(button->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out the window background. What lands on the transparent
    // image is then painted by the button itself.
    button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The thumb's centre, where it rests for the state.
    const QColor thumb = image.pixelColor(button->offset(), button->height() / 2);
    const QColor expected = themed ? themeThumb
        : checked                  ? button->palette().color(QPalette::Highlight)
                                   : button->palette().color(QPalette::Dark);
    // QColor::rgb() reports full opacity whatever the colour's alpha is, so the next comparison
    // could not notice a pixel that is partly see-through. Opacity is therefore checked
    // separately.
    QCOMPARE(thumb.alpha(), 255);
    QCOMPARE(thumb.rgb(), expected.rgb());
    if (themed) {
        // A default-constructed QColor is invalid and stands for "no colour given", which returns
        // the choice to the palette.
        toggle->setThumbTrueColor(QColor());
        toggle->setThumbFalseColor(QColor());
        // Without clearing, the theme's pixels from the first drawing would still be in the image
        // wherever the second one paints nothing.
        image.fill(Qt::transparent);
        button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(button->offset(), button->height() / 2).rgb(),
                 button->palette().color(checked ? QPalette::Highlight : QPalette::Dark).rgb());
    }
}

void TestFileProperties::missingFileHasNoSize()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("gone.csv"), "a,b\n");
    TableModel model(true);
    loadTable(model, path, QStringLiteral(","), QStringLiteral(","));
    // The file goes only after the load, so the model still holds the table while a look at the
    // disk finds nothing. The size then becomes a dash, not "0 bytes".
    QVERIFY(QFile::remove(path));
    FilePropertiesWidget panel;
    panel.model = &model;
    panel.updateFromModel();
    QCOMPARE(panel.fileNameLabel->text(), QString());
    QCOMPARE(panel.fileSizeLabel->text(), QStringLiteral("-"));
}

// The order of the three values matters. The comma selects a list item, "::" then appears as free
// text over it, and the comma returns to the item that may still be the current index. A refresh
// that skipped a box whose index already matches would leave "::" on view.
void TestFileProperties::typedDelimiterGivesWay()
{
    TableModel model(true);
    FilePropertiesWidget panel;
    panel.model = &model;
    model.saveDelimiter = QStringLiteral(",");
    panel.updateFromModel();
    model.saveDelimiter = QStringLiteral("::");
    panel.updateFromModel();
    QCOMPARE(panel.saveDelimiterCombo->currentText(), QStringLiteral("::"));
    // The item under the typed text is the one the table now holds.
    model.saveDelimiter = QStringLiteral(",");
    panel.updateFromModel();
    QCOMPARE(panel.saveDelimiterCombo->currentText(), QStringLiteral("Comma (,)"));
}

void TestFileProperties::longPathWrapsWithoutWidening()
{
    TableDataFixture files;
    const QString folder = files.filePath(QStringLiteral("a-rather-long-folder-name-for-a-table/"
                                                         "and-another-folder-name-below-it"));
    // mkpath() creates both folder levels, which have to exist before the file can be written.
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/a-file-name-that-does-not-fit.csv");
    QVERIFY(writeFile(path, "a,b\n"));
    TableModel model(true);
    loadTable(model, path, QStringLiteral(","), QStringLiteral(","));
    FilePropertiesWidget panel;
    panel.model = &model;
    panel.updateFromModel();
    // The panel's minimum width stays at 80 and the label asks for none, so a long path cannot
    // force the panel or its window to grow.
    QCOMPARE(panel.minimumSizeHint().width(), 80);
    QCOMPARE(panel.folderPathLabel->minimumSizeHint().width(), 0);
    // Wrapping depends on the real width of the label, so the panel is given a fixed size and
    // shown before any height is read.
    panel.resize(520, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // The folder wraps onto several lines, and the label keeps room for all of them.
    const int oneLine = panel.folderPathLabel->fontMetrics().height();
    // The label's minimum height follows from layout events that may arrive after the window is
    // exposed, so the check retries. More than one line's height means the path has wrapped.
    QTRY_VERIFY(panel.folderPathLabel->minimumHeight() > oneLine);
    QCOMPARE(panel.folderPathLabel->minimumHeight(),
             panel.folderPathLabel->heightForWidth(panel.folderPathLabel->width()));
    // Wider than the panel as one line, the path still fits the panel's width.
    QVERIFY(panel.folderPathLabel->fontMetrics().horizontalAdvance(panel.folderPathLabel->text())
            > panel.width());
    // The scrolled content is no wider than the visible area, so nothing has to be scrolled
    // sideways.
    QVERIFY(panel.widget()->width() <= panel.viewport()->width());
}

void TestFileProperties::languageChange()
{
    TableModel model(true);
    loadTable(model, panesFixtures + QStringLiteral("bom-utf8.csv"), QStringLiteral(","),
              QStringLiteral(","), AUTO);
    // These values are set after the load and before the refresh, so the combo boxes hold chosen
    // entries whose survival can be checked once their texts have changed.
    model.numHeaderRows = 2;
    model.fileHandlingMode = STREAM_EDIT;
    model.dateOrdering = YMD;
    FilePropertiesWidget panel;
    panel.model = &model;
    panel.updateFromModel();
    // Created after the first refresh, so it records only what the two language changes cause.
    PanelSignals emitted(&panel);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/fileprops_test.qm")));
    // The test catalogue puts its translations between « and ». A text that was missed has no such
    // marks and fails, and so does an empty one.
    auto translated = [](const QString &text) {
        return text.startsWith(QChar(0xAB)) && text.endsWith(QChar(0xBB));
    };
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The application posts the language change to its windows.
    QTRY_VERIFY(translated(panel.filePropertiesGroup->title()));

    for (const QGroupBox *group :
         { panel.filePropertiesGroup, panel.loadParametersGroup, panel.saveParametersGroup }) {
        QVERIFY2(translated(group->title()), qPrintable(group->title()));
        for (const QLabel *label : group->findChildren<QLabel *>()) {
            // These two labels show parts of the file's path, which no catalogue translates.
            if (label == panel.fileNameLabel || label == panel.folderPathLabel)
                continue;
            QVERIFY2(translated(label->text()), qPrintable(label->text()));
        }
        for (const QPushButton *button : group->findChildren<QPushButton *>())
            QVERIFY2(translated(button->text()), qPrintable(button->text()));
        for (const QComboBox *combo : group->findChildren<QComboBox *>()) {
            if (combo == panel.loadEncodingCombo || combo == panel.saveEncodingCombo)
                continue; // the test catalogue holds only some encoding names
            // Goes through all entries and not just the current one, since entries out of view
            // would otherwise keep the old language unnoticed.
            for (int i = 0; i < combo->count(); ++i)
                QVERIFY2(translated(combo->itemText(i)), qPrintable(combo->itemText(i)));
        }
    }
    // Stands in for the encoding boxes skipped above: the current entry is one the catalogue does
    // translate.
    QCOMPARE(panel.saveEncodingCombo->currentText(), QStringLiteral("\u00abUTF-8\u00bb"));
    QCOMPARE(panel.fileSizeLabel->text().front(), QChar(0xAB));

    // The values stay, and the renaming of selected items reached nobody.
    QCOMPARE(currentData(panel.fileHandlingModeCombo), QStringLiteral("Stream Edit Mode"));
    QCOMPARE(currentData(panel.dateOrderingCombo), QStringLiteral("Year Month Day"));
    QCOMPARE(currentData(panel.saveDelimiterCombo), QStringLiteral(","));
    QCOMPARE(panel.numHeaderRowsSpin->value(), 2);
    QCOMPARE(emitted.order, QStringList());

    QVERIFY(QCoreApplication::removeTranslator(&translator));
    // Removing the translator leads to a second language change, and the source texts have to come
    // back in the labels and in the selected items, again without a signal.
    QTRY_COMPARE(panel.filePropertiesGroup->title(), QStringLiteral("File Properties"));
    QCOMPARE(panel.saveDelimiterCombo->currentText(), QStringLiteral("Comma (,)"));
    QCOMPARE(panel.bomLabel->text(), QStringLiteral("Has BOM."));
    QCOMPARE(emitted.order, QStringList());
}

// The panel is built while the translator is already installed, so its constructor has to fit the
// buttons to the translated texts; no later language change does it.
void TestFileProperties::builtInAnotherLanguage()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/fileprops_test.qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    setTextFitLanguage(GERMAN);
    FilePropertiesWidget panel;
    // The text fit language outlives the panel's construction, so it is set back at once, before a
    // failing check could leave German in force for whatever runs next.
    setTextFitLanguage(ENGLISH);
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    // The buttons were fitted to their translated texts, not to empty ones.
    for (const QPushButton *button :
         { panel.renameButton, panel.moveButton, panel.reloadButton, panel.saveButton }) {
        // No event loop has run since the translator was removed, so the panel has not handled
        // that change and still shows the texts it was built with.
        QVERIFY2(button->text().startsWith(QChar(0xAB)), qPrintable(button->text()));
        QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()),
                 qPrintable(button->text()));
    }
    // The two buttons have different texts but share one width, which therefore has to suit the
    // longer of them.
    QCOMPARE(panel.renameButton->width(), panel.moveButton->width());
}

// Creates the application object that widgets need and runs the slots in the order of their
// declaration. The include after it supplies the meta-object code, because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_MAIN(TestFileProperties)
#include "tst_panes_fileproperties.moc"
