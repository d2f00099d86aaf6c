/*
 * Starts the snapshot program as a child process and judges it only from outside: by its exit
 * code, its standard output and the PNG it writes. Each test builds an argument list with the
 * input CSV and the output path first and the options after them, and hands it to run(), which
 * gives every start its own run directory. The frozen-corner test chains two helpers: one start
 * prints where the corner cells lie, and later starts are cropped to that place and compared.
 */
#include "support/fixtures.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The snapshot program, run as a user runs it: its printed counts and its picture.
class TestTableViewShot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesTheFixture_data();
    void picturesTheFixture();
    void refusesMalformedOptions_data();
    void refusesMalformedOptions();
    void frozenCornerStaysWhileGridScrolls();
    void accessibleChildrenArePrinted();
    void suggestionListIsPictured();
};

namespace {

QString fixture()
{
    return fixturePath("/tableview/grid-small.csv");
}

// Returns the program's exit code, or -1 when it fails to start, runs past 60 seconds or crashes.
// The output is filled once the process has finished, whatever its exit code, and holds standard
// output without standard error.
int run(const QStringList &arguments, QByteArray *output = nullptr)
{
    // Declared before the process, so it is destroyed after it: on a timeout the QProcess
    // destructor kills the child before its run directory is removed.
    QTemporaryDir root;
    QProcess process;
    // Starts from the full system environment, because setProcessEnvironment() replaces everything
    // the child would otherwise inherit.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZBRX_RUN_ROOT"), root.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZBRX_TABLEVIEW_SHOT), arguments);
    if (!process.waitForFinished(60000))
        return -1;
    if (output)
        *output = process.readAllStandardOutput();
    // After a crash exitCode() has no meaning, so the exit status is looked at first.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

void TestTableViewShot::picturesTheFixture_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("size");

    QTest::newRow("plain") << QStringList { "--size", "640x300" } << QSize(640, 300);
    QTest::newRow("every overlay")
        << QStringList { "--size",          "500x260", "--select",  "1,1:3,2",
                         "--highlight-row", "5",       "--outline", "4,0:5,3" }
        << QSize(500, 260);
    QTest::newRow("header options") << QStringList {
        "--size",       "500x260", "--hide-cols", "2", "--hide-rows",          "0",
        "--filter-col", "1",       "--sort-col",  "3", "--column-tools-hover", "2"
    } << QSize(500, 260);
    QTest::newRow("fitted and wrapped")
        << QStringList { "--size", "600x300", "--autofit", "--wrap" } << QSize(600, 300);

    QTest::newRow("find highlights")
        << QStringList { "--size", "400x200", "--find", "c1" } << QSize(400, 200);
    QTest::newRow("typing in the cell")
        << QStringList { "--size", "400x200", "--select", "2,1:2,1", "--edit", "hello world" }
        << QSize(400, 200);
    QTest::newRow("typing in the panel")
        << QStringList { "--size", "400x300", "--select", "2,1:2,1", "--panel", "in the panel" }
        << QSize(400, 300);
}

void TestTableViewShot::picturesTheFixture()
{
    QFETCH(QStringList, options);
    QFETCH(QSize, size);

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("shot.png"));
    QByteArray printed;
    QCOMPARE(run(QStringList { fixture(), out } + options, &printed), 0);
    // The counts are the same for all data rows, so hiding, filtering or fitting options must not
    // change what is printed.
    QCOMPARE(printed, QByteArray("rows: 12 columns: 6\n"));
    const QImage image(out);
    // An unwritten or unreadable picture loads as a null image of size 0x0 and ends the test here,
    // before any pixel is read.
    QCOMPARE(image.size(), size);
    const QColor first = image.pixelColor(0, 0);
    bool uniform = true;
    // Samples every third pixel both ways and stops at the first that differs from the top left
    // one; a 640x300 picture gives at most 214 x 100 samples. A picture in one flat colour fails.
    for (int y = 0; y < image.height() && uniform; y += 3) {
        for (int x = 0; x < image.width() && uniform; x += 3)
            uniform = image.pixelColor(x, y) == first;
    }
    QVERIFY(!uniform);
}

void TestTableViewShot::refusesMalformedOptions_data()
{
    QTest::addColumn<QStringList>("options");

    // Each row spoils a single option, so a refusal can be traced to that option's parsing.
    QTest::newRow("size without height") << QStringList { "--size", "640" };
    QTest::newRow("selection with one corner") << QStringList { "--select", "1,1" };
    QTest::newRow("negative outline") << QStringList { "--outline", "-1,0:2,2" };
    QTest::newRow("row that is no number") << QStringList { "--highlight-row", "five" };
    QTest::newRow("hidden columns with a gap in the list") << QStringList { "--hide-cols", "2,,3" };
    QTest::newRow("negative hidden row") << QStringList { "--hide-rows", "-1" };
    QTest::newRow("two filter columns") << QStringList { "--filter-col", "1,2" };
    QTest::newRow("sort column that is no number") << QStringList { "--sort-col", "d" };
    QTest::newRow("scroll with one coordinate") << QStringList { "--scroll", "40" };
    QTest::newRow("header rows that are no count") << QStringList { "--header-rows", "two" };
    QTest::newRow("negative header columns") << QStringList { "--header-cols", "-1" };
    QTest::newRow("fill drag without a count") << QStringList { "--fill-down", "1,0" };
}

void TestTableViewShot::refusesMalformedOptions()
{
    QFETCH(QStringList, options);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("shot.png"));
    // Exit code 2 is the refusal itself: run() gives -1 for a crash or timeout, so neither can
    // pass for one. The directory is new, so a picture found there could only come from this
    // start.
    QCOMPARE(run(QStringList { fixture(), out } + options), 2);
    QVERIFY(!QFile::exists(out));
}

namespace {

const QString wideFixture()
{
    return fixturePath("/tableview/grid-wide.csv");
}

// The first header column's cells of the first two rows as the unscrolled view lays them out,
// read from the accessible children the shot prints: their size follows the fonts.
QRect cornerCells(const QStringList &options)
{
    QTemporaryDir dir;
    QByteArray printed;
    // A failed start gives a null rectangle, the same result as when no printed line matches.
    if (run(QStringList { wideFixture(), dir.filePath(QStringLiteral("shot.png")), "--size",
                          "800x400", "--accessible" }
                + options,
            &printed)
        != 0)
        return QRect();
    // Matches one whole line for column 0 of row 0 or 1, such as '3 Cell 1,0 "abc" 0,24 80x24',
    // and captures row, x, y, width and height in that order. Positions may be negative.
    static const QRegularExpression cellLine(
        QStringLiteral("^\\d+ Cell ([01]),0 \".*\" (-?\\d+),(-?\\d+) (\\d+)x(\\d+)$"));
    QRect cells;
    for (const QByteArray &line : printed.split('\n')) {
        // Uniting with a null rectangle yields the other one, so the first match needs no special
        // case. Cells at 0,0 and 0,24, both 80x24, give 0,0 80x48.
        const QRegularExpressionMatch match = cellLine.match(QString::fromUtf8(line));
        if (match.hasMatch())
            cells |= QRect(match.captured(2).toInt(), match.captured(3).toInt(),
                           match.captured(4).toInt(), match.captured(5).toInt());
    }
    return cells;
}

// That place in the picture of the wide fixture, whatever the scroll.
QImage cornerPatch(const QRect &place, const QStringList &options)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("shot.png"));
    // The size must equal the one cornerCells() uses, since its coordinates are taken as pixels of
    // this picture. A failed start gives a null image.
    if (run(QStringList { wideFixture(), out, "--size", "800x400" } + options) != 0)
        return QImage();
    return QImage(out).copy(place);
}

} // namespace

void TestTableViewShot::frozenCornerStaysWhileGridScrolls()
{
    const QStringList frozen { "--header-rows", "2", "--header-cols", "1", "--freeze" };
    // Inside the two cells, clear of their grid lines.
    const QRect place = cornerCells(frozen).adjusted(2, 2, -2, -2);
    // Also catches a failed cornerCells(): a null rectangle shrunk by two pixels on each side has
    // width and height -4.
    QVERIFY(place.width() > 4 && place.height() > 4);
    const QImage still = cornerPatch(place, frozen);
    const QImage scrolled = cornerPatch(place, frozen + QStringList { "--scroll", "40,6" });
    // Two null images compare equal, so without this check two failed starts would pass as an
    // unmoved corner.
    QVERIFY(!still.isNull());
    QCOMPARE(scrolled, still);
    // Without freezing, the same place shows the scrolled-to cell instead.
    const QStringList loose { "--header-rows", "2", "--header-cols", "1" };
    // Shows that this scroll offset does change the place when nothing is frozen; otherwise the
    // comparison above would also hold if scrolling had no effect.
    QVERIFY(cornerPatch(place, loose + QStringList { "--scroll", "40,6" })
            != cornerPatch(place, loose));
}

void TestTableViewShot::accessibleChildrenArePrinted()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("shot.png"));
    const QString fill = fixturePath("/tableview/fill.csv");
    QByteArray printed;
    // The drag starts at row 1 and covers five rows, so it ends at row 1 + 5 = 6; the number grows
    // by one per row, from 8 in row 2 to 8 + 4 = 12 in row 6.
    QCOMPARE(run(QStringList { fill, out, "--size", "400x400", "--fill-down", "1,0,5,+",
                               "--accessible" },
                 &printed),
             0);
    // Trimming drops the final newline, which would otherwise add an empty last entry to the list.
    const QList<QByteArray> lines = printed.trimmed().split('\n');
    QVERIFY(lines.size() > 2);
    QVERIFY(lines.front().startsWith("0 Pane"));
    // The drag filled rows 2 to 6 of the first column: 'Item 8' to 'Item 12'.
    QVERIFY2(printed.contains("Cell 2,0 \"Item 8\""), printed.constData());
    QVERIFY2(printed.contains("Cell 6,0 \"Item 12\""), printed.constData());
}

void TestTableViewShot::suggestionListIsPictured()
{
    QTemporaryDir dir;
    const QString fill = fixturePath("/tableview/fill.csv");
    const QStringList typed { "--size",   "300x100", "--header-rows", "1",
                              "--select", "2,0:2,0", "--edit",        "i" };
    const QString plain = dir.filePath(QStringLiteral("plain.png"));
    const QString listed = dir.filePath(QStringLiteral("listed.png"));
    QCOMPARE(run(QStringList { fill, plain } + typed), 0);
    // Differs from the first start only by --suggest, so any extra height comes from the list and
    // not from the open editor.
    QCOMPARE(run(QStringList { fill, listed, "--suggest" } + typed), 0);
    // Fig, Item 7, Kiwi and Lime below the edited cell reach past the short view.
    QCOMPARE(QImage(plain).size(), QSize(300, 100));
    QVERIFY(QImage(listed).height() > 100);
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestTableViewShot)
#include "support/fixtures.h"
#include "tst_tableview_shot.moc"
