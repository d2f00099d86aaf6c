/*
 * Runs a ColumnPickerWidget without the compare window and plays the window's part. The picker
 * loads no file itself: setSourceFile() makes it ask by signal, and the test answers with
 * setSourceModel(), in that order. Signal spies then tell whether a change of the settings took
 * effect on the attached table or asked for a reload. A table without a file takes another way, in
 * which the picker attaches the host's model directly.
 */
#include "columntools/columnpickerwidget.h"
#include "columntools/loadedtable.h"
#include "columntools/recordinghost.h"
#include "core/filedialoghelper.h"
#include "core/utilities_fileparams.h"
#include "support/contexttranslator.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// One side of the compare window: how a picked file starts, the requests to open and reload,
// the header rows, the column list, the preview and its clicks.
class TestColumnToolsPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileStartsWithItsExtensionRow_data();
    void fileStartsWithItsExtensionRow();
    void usablePaths_data();
    void usablePaths();
    void pickingAFileAsksToOpenItEveryTime();
    void browsePicksTheChosenFile();
    void previewTitle_data();
    void previewTitle();
    void headerRowsZeroShowsNoHeaderRow();
    void headerRowsTakeEffectAtOnceEncodingAsksForAReload();
    void currentUnsavedTableNeverReloads();
    void previewClicksSelectTheColumn();
    void tableWithoutRowsListsColumnLabels();
    void translatedEncodingIsSelected();
    void aDestroyedTableCountsAsNone();
};

namespace {

// Reading and saving get the same delimiter, so a test can name a table row by two strings.
ExtensionData row(const QString &extension, const QString &delimiter)
{
    ExtensionData data;
    data.extension = extension;
    data.delimiter = data.saveDelimiter = delimiter;
    return data;
}

// A picker with default settings and empty lists, apart from the extension table. When a parent is
// passed too, the picker must be destroyed before it, or both would delete it; declaring the host
// first ensures that.
std::unique_ptr<ColumnPickerWidget> newPicker(const ExtensionDataVec &extensions = {},
                                              QWidget *parent = nullptr)
{
    return std::make_unique<ColumnPickerWidget>(QStringLiteral("A"), Settings(), QString(),
                                                extensions, QStringList(), QStringList(),
                                                QStringList(), QString(), parent);
}

// A header and count data rows, so count + 1 rows in all, with four columns.
QByteArray rows(int count)
{
    QByteArray bytes = "id,name,price,qty\n";
    for (int i = 0; i < count; ++i)
        bytes += QByteArray::number(i) + ",n" + QByteArray::number(i) + ",1,2\n";
    return bytes;
}

} // namespace

void TestColumnToolsPicker::fileStartsWithItsExtensionRow_data()
{
    QTest::addColumn<ExtensionDataVec>("extensions");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("delimiter");
    const ExtensionDataVec table { row("tsv", "\t"), row("csv", ","), row("(none)", ";") };
    // A name without an extension uses the row "(none)" if the table has one.
    QTest::newRow("notes with a (none) row") << table << "notes"
                                             << "(none)"
                                             << ";";
    // Without such a row the label is still "(none)", but the delimiter is that of the first row,
    // here the tab of tsv.
    QTest::newRow("notes without a (none) row")
        << ExtensionDataVec { row("tsv", "\t"), row("csv", ",") } << "notes"
        << "(none)"
        << "\t";
    // The ending .gz is taken off first, so the extension before it decides. When nothing is left,
    // as in archive.gz, csv is used.
    QTest::newRow("sales.csv.gz reads as csv") << table << "sales.csv.gz"
                                               << "csv"
                                               << ",";
    QTest::newRow("archive.gz falls back to csv") << table << "archive.gz"
                                                  << "csv"
                                                  << ",";
    // Extensions are compared without regard to case and the first match wins, so the semicolon of
    // CSV is taken and not the bar of csv.
    QTest::newRow("the first of CSV and csv")
        << ExtensionDataVec { row("CSV", ";"), row("csv", "|") } << "x.csv"
        << "csv"
        << ";";
    QTest::newRow("no table: the defaults") << ExtensionDataVec() << "x.dat"
                                            << "dat"
                                            << ",";
}

void TestColumnToolsPicker::fileStartsWithItsExtensionRow()
{
    QFETCH(ExtensionDataVec, extensions);
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QFETCH(QString, delimiter);
    QTemporaryDir dir;
    // From here on path is the full path of the written file and no longer the bare name from the
    // data row.
    path = writeFileIn(dir, path, "a\n");
    auto picker = newPicker(extensions);
    // Asked before a file is set: the lookup works from the path alone.
    QCOMPARE(picker->extensionDataFor(path).delimiter, delimiter);
    QSignalSpy open(picker.get(), &ColumnPickerWidget::requestFileOpenSignal);
    picker->setSourceFile(path);
    QCOMPARE(open.size(), 1);
    QCOMPARE(picker->extensionLabel()->text(), shown);
    QCOMPARE(picker->currentFileParams().delimiter, delimiter);
    // The settings can be changed as soon as a file is picked, before its table has been handed
    // over.
    QVERIFY(picker->headerRowsBox()->isEnabled());
}

void TestColumnToolsPicker::usablePaths_data()
{
    QTest::addColumn<ExtensionDataVec>("extensions");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("usable");
    const ExtensionDataVec table { row("csv", ","), row("tsv", "\t") };
    QTest::newRow("an existing folder") << table << "folder" << false;
    QTest::newRow("an existing file") << table << "present.xyz" << true;
    // A missing file is accepted when its extension is known, and x.tsv passes even with an empty
    // table. An existing file is accepted whatever its extension, an existing folder is not.
    QTest::newRow("missing x.tsv, tsv in the table") << table << "x.tsv" << true;
    QTest::newRow("missing x.tsv, empty table") << ExtensionDataVec() << "x.tsv" << true;
    QTest::newRow("missing x.xyz, not in the table") << table << "x.xyz" << false;
    QTest::newRow("empty path") << table << "" << false;
}

void TestColumnToolsPicker::usablePaths()
{
    QFETCH(ExtensionDataVec, extensions);
    QFETCH(QString, name);
    QFETCH(bool, usable);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(!writeFileIn(dir, QStringLiteral("present.xyz"), "a\n").isEmpty());
    auto picker = newPicker(extensions);
    // filePath() with an empty name would give the folder itself, so the empty path has to be
    // passed on as it is.
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    QCOMPARE(picker->isUsablePath(path), usable);
    QCOMPARE(picker->acceptDroppedFile(path), usable);
}

void TestColumnToolsPicker::pickingAFileAsksToOpenItEveryTime()
{
    auto picker = newPicker();
    QSignalSpy open(picker.get(), &ColumnPickerWidget::requestFileOpenSignal);
    // The file need not exist, as the picker just passes the path on. Picking the same path again
    // is not skipped, so a second request goes out.
    picker->setSourceFile(QStringLiteral("/nowhere/a.csv"));
    picker->setSourceFile(QStringLiteral("/nowhere/a.csv"));
    QCOMPARE(open.size(), 2);
    QCOMPARE(open.at(1).at(0).toString(), QStringLiteral("/nowhere/a.csv"));
    // The field shows the bare file name and the tooltip the full path.
    QCOMPARE(picker->fileField()->text(), QStringLiteral("a.csv"));
    QCOMPARE(picker->fileField()->toolTip(), QStringLiteral("/nowhere/a.csv"));
    // Nothing is attached until the window hands the table over.
    QVERIFY(!picker->attachedModel());
}

void TestColumnToolsPicker::browsePicksTheChosenFile()
{
    QTemporaryDir dir;
    const QString path = writeFileIn(dir, QStringLiteral("b.csv"), "k\n1\n");
    auto picker = newPicker();
    QSignalSpy open(picker.get(), &ColumnPickerWidget::requestFileOpenSignal);
    // The dialog's answers, used in turn: first an empty choice, as from a cancelled dialog, then
    // the file. The first click must therefore ask for nothing.
    FileDialogHelper::enableTestSeam({ QStringList(), QStringList { path } });
    picker->onBrowseClicked();
    QCOMPARE(open.size(), 0);
    picker->onBrowseClicked();
    FileDialogHelper::disableTestSeam();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.at(0).at(0).toString(), path);
}

void TestColumnToolsPicker::previewTitle_data()
{
    QTest::addColumn<int>("dataRows");
    QTest::addColumn<QString>("title");
    // The preview holds up to 501 rows, a header row and 500 data rows. 9999 data rows and the
    // header make 10,000, so the title tells how much is shown. With 500 data rows the whole table
    // fits and the title stays plain.
    QTest::newRow("10,000 rows") << 9999 << "Preview - data.csv (showing 501 of 10,000 rows)";
    QTest::newRow("exactly 501 rows") << 500 << "Preview - data.csv";
}

void TestColumnToolsPicker::previewTitle()
{
    QFETCH(int, dataRows);
    QFETCH(QString, title);
    LoadedTable table(rows(dataRows), UTF8, 1, QStringLiteral("data.csv"));
    auto picker = newPicker();
    picker->setSourceFile(table.path);
    picker->setSourceModel(table.model);
    QCOMPARE(picker->previewFrame()->title(), title);
    QCOMPARE(picker->preview()->tableModel()->getVisibleRowCount(), std::min(501, dataRows + 1));
    // The column list has one row for each of the four columns, named after the header cells.
    QCOMPARE(picker->columns()->rowCount(), 4);
    QCOMPARE(picker->columns()->item(2, 0)->text(), QStringLiteral("price"));
}

void TestColumnToolsPicker::headerRowsZeroShowsNoHeaderRow()
{
    LoadedTable table(rows(800));
    auto picker = newPicker();
    picker->setSourceFile(table.path);
    picker->setSourceModel(table.model);
    QSignalSpy reload(picker.get(), &ColumnPickerWidget::requestFileReloadSignal);
    picker->headerRowsBox()->setValue(0);
    QCOMPARE(reload.size(), 0);
    QCOMPARE(picker->sourceHeaderRows(), 0);
    // With no header rows the preview is down to the 500 data rows. The table has 801, so it is
    // the limit and not the table's end that counts here.
    QCOMPARE(picker->preview()->tableModel()->getVisibleRowCount(), 500);
    QCOMPARE(picker->preview()->tableModel()->numHeaderRows, 0);
    QVERIFY(!picker->preview()->highlightHeaderRows);
}

void TestColumnToolsPicker::headerRowsTakeEffectAtOnceEncodingAsksForAReload()
{
    LoadedTable table(rows(5));
    auto picker = newPicker();
    picker->setSourceFile(table.path);
    picker->setSourceModel(table.model);
    QSignalSpy reload(picker.get(), &ColumnPickerWidget::requestFileReloadSignal);
    QSignalSpy changed(picker.get(), &ColumnPickerWidget::sourceChangedSignal);
    // Header rows need no new reading of the file, so the attached table takes them at once and
    // the preview follows.
    picker->headerRowsBox()->setValue(2);
    QCOMPARE(reload.size(), 0);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(picker->sourceHeaderRows(), 2);
    QCOMPARE(picker->preview()->tableModel()->numHeaderRows, 2);
    // Cleared here, so that the last check covers both the encoding change and the header change
    // after it.
    changed.clear();

    QComboBox *encoding = picker->encodingBox();
    encoding->setCurrentIndex(encoding->findData(int(ISO8859_1)));
    // Another encoding means the bytes must be read again, so the picker asks for it, with the
    // path, the unchanged delimiter and the new encoding.
    QCOMPARE(reload.size(), 1);
    QCOMPARE(reload.at(0).at(0).toString(), table.path);
    QCOMPARE(reload.at(0).at(1).toString(), QStringLiteral(","));
    QCOMPARE(reload.at(0).at(2).value<EncodingType>(), ISO8859_1);
    // The reload comes first; the header rows wait for the next change.
    picker->headerRowsBox()->setValue(3);
    // As the encoding still differs from that of the attached table, each further change asks
    // again and the table keeps its 2 header rows.
    QCOMPARE(reload.size(), 2);
    QCOMPARE(picker->sourceHeaderRows(), 2);
    QVERIFY(changed.isEmpty());
}

void TestColumnToolsPicker::currentUnsavedTableNeverReloads()
{
    // Host and table are declared before the picker and so outlive it. The host is the picker's
    // parent and answers which table is the current one.
    RecordingHost host;
    TableModel unsaved(true);
    unsaved.insertRows(0, 3);
    unsaved.insertColumns(0, 2);
    host.active = &unsaved;
    auto picker = newPicker({}, &host);
    QSignalSpy open(picker.get(), &ColumnPickerWidget::requestFileOpenSignal);
    QSignalSpy reload(picker.get(), &ColumnPickerWidget::requestFileReloadSignal);
    // A table without a path has nothing to open, so it is attached at once and shown as
    // "untitled", while the source path stays empty.
    picker->currentTableButton()->click();
    QCOMPARE(host.activeAsked, 1);
    QCOMPARE(open.size(), 0);
    QCOMPARE(picker->attachedModel(), &unsaved);
    QCOMPARE(picker->fileField()->text(), QStringLiteral("untitled"));
    QCOMPARE(picker->fileField()->toolTip(), QStringLiteral("untitled"));
    QVERIFY(picker->sourceFilePath().isEmpty());
    // With no file to read again, a new encoding or delimiter leads to no request. The header rows
    // still reach the table.
    picker->encodingBox()->setCurrentIndex(picker->encodingBox()->findData(int(UTF16LE)));
    picker->delimiterBox()->setCurrentText(QStringLiteral(";"));
    picker->headerRowsBox()->setValue(2);
    QCOMPARE(reload.size(), 0);
    QCOMPARE(picker->sourceHeaderRows(), 2);

    // A table with a file is picked by its path and opened by the window.
    LoadedTable saved(rows(2));
    host.active = saved.model;
    picker->currentTableButton()->click();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.at(0).at(0).toString(), saved.path);
}

void TestColumnToolsPicker::previewClicksSelectTheColumn()
{
    LoadedTable table(rows(5));
    auto picker = newPicker();
    picker->resize(900, 600);
    // The widget must be shown and have a size, as the click is aimed by the positions of columns
    // and rows in the viewport.
    picker->show();
    picker->setSourceFile(table.path);
    picker->setSourceModel(table.model);
    TableView *preview = picker->preview();
    // Kept to show that a click chooses a column without replacing the preview's selection model
    // or selecting the clicked cell.
    const QItemSelectionModel *before = preview->selectionModel();
    // A few pixels inside the cell of the fourth column, clear of its borders.
    const QPoint fourth(preview->columnViewportPosition(3) + 5,
                        preview->rowViewportPosition(2) + 3);
    QSignalSpy changed(picker.get(), &ColumnPickerWidget::sourceChangedSignal);
    QTest::mouseClick(preview->viewport(), Qt::LeftButton, {}, fourth);
    QCOMPARE(picker->selectedColumn(), 3);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(preview->highlightedRanges().size(), std::size_t(1));
    QCOMPARE(preview->highlightedRanges().front().startCol, 3);
    QCOMPARE(preview->selectionModel(), before);
    QVERIFY(!preview->selectionModel()->isSelected(preview->model()->index(2, 3)));

    // A point right of the last column, where there is no cell. It is tried if the viewport is
    // wide enough, and must neither change the choice nor send a signal.
    const int right = preview->columnViewportPosition(3) + preview->columnWidth(3) + 20;
    if (right < preview->viewport()->width()) {
        QTest::mouseClick(preview->viewport(), Qt::LeftButton, {}, QPoint(right, 5));
        QCOMPARE(picker->selectedColumn(), 3);
        QCOMPARE(changed.size(), 1);
    }
    // After an edit of the source the column stays chosen and highlighted.
    picker->refresh();
    QCOMPARE(picker->selectedColumn(), 3);
    QCOMPARE(preview->highlightedRanges().front().startCol, 3);
}

void TestColumnToolsPicker::tableWithoutRowsListsColumnLabels()
{
    TableModel empty(true);
    empty.insertColumns(0, 3);
    auto picker = newPicker();
    picker->adoptModel(&empty, QString(), QString());
    // There is no header row to take names from, so the list falls back on the model's own column
    // labels with "Column " in front.
    const QStringList labels = empty.getColumnLabels();
    QCOMPARE(picker->columns()->rowCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(picker->columns()->item(i, 0)->text(), QStringLiteral("Column ") + labels.at(i));
}

void TestColumnToolsPicker::translatedEncodingIsSelected()
{
    ContextTranslator translator("Utilities");
    translator.texts.insert(QStringLiteral("UTF-8"), QStringLiteral("Unicode (UTF-8)"));
    // The translator is in place while the picker fills its encoding box and is removed right
    // after. A later search for the text "UTF-8" would miss the translated entry, so the encoding
    // has to be found by its value.
    QCoreApplication::installTranslator(&translator);
    LoadedTable table(rows(3));
    auto picker = newPicker();
    QCoreApplication::removeTranslator(&translator);
    table.model->encoding = UTF8;
    // Moves the box away from UTF-8 first, so that attaching the table has to bring it back.
    picker->encodingBox()->setCurrentIndex(picker->encodingBox()->findData(int(UTF16LE)));
    QSignalSpy reload(picker.get(), &ColumnPickerWidget::requestFileReloadSignal);
    picker->setSourceFile(table.path);
    picker->setSourceModel(table.model);
    QCOMPARE(picker->encodingBox()->currentText(), QStringLiteral("Unicode (UTF-8)"));
    QCOMPARE(picker->currentFileParams().encoding, UTF8);
    picker->headerRowsBox()->setValue(2);
    // A mismatch between the box and the table would turn this header change into a reload
    // request, as an encoding change does.
    QCOMPARE(reload.size(), 0);
    QCOMPARE(picker->sourceHeaderRows(), 2);
}

void TestColumnToolsPicker::aDestroyedTableCountsAsNone()
{
    auto table = std::make_unique<LoadedTable>(rows(3));
    auto picker = newPicker();
    picker->setSourceFile(table->path);
    picker->setSourceModel(table->model);
    QSignalSpy changed(picker.get(), &ColumnPickerWidget::sourceChangedSignal);
    // The table goes while the picker still shows it. The picker has to notice by itself: it
    // empties the column list, resets the title, disables the header rows and reports one change.
    table.reset();
    QVERIFY(!picker->attachedModel());
    QCOMPARE(picker->columns()->rowCount(), 0);
    QCOMPARE(picker->previewFrame()->title(), QStringLiteral("Preview"));
    QVERIFY(!picker->headerRowsBox()->isEnabled());
    QCOMPARE(changed.size(), 1);
    // The box is enabled by hand, as its value is to be changed with no table attached. That must
    // do no more than report a change.
    picker->headerRowsBox()->setEnabled(true);
    picker->headerRowsBox()->setValue(4);
    QCOMPARE(changed.size(), 2);
}

QTEST_MAIN(TestColumnToolsPicker)
#include "tst_columntools_picker.moc"
