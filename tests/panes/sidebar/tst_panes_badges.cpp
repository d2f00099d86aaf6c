/*
 * Checks the letters and colours of file badges and the choice of folder images in the side bar.
 * The first tests feed tables of rows to free functions that turn a path, an extension row or a
 * colour word into text. The later ones change colours on a SideBarFixture and look at the
 * resulting icons, either by pixels or by cache key. Image lookups rely on the compiled-in
 * resource, which one test removes for a moment and must put back.
 */
#include "sidebarfixture.h"

#include "panes/sidebar/sidebarbadges.h"
#include "panes/sidebar/sidebarfileicondelegate.h"

#include <QImage>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QtTest>

// The folder images are compiled into the panes library; the fallback test takes them away.
static void dropFolderImages()
{
    // The macro declares a function of the global namespace, so this helper and the next one
    // cannot move into the unnamed namespace below.
    Q_CLEANUP_RESOURCE(sidebar);
}
static void restoreFolderImages()
{
    Q_INIT_RESOURCE(sidebar);
}

namespace {

ExtensionData extensionRow(const QString &extension, const QString &delimiter,
                           const QString &saveDelimiter)
{
    ExtensionData row;
    row.extension = extension;
    row.delimiter = delimiter;
    row.saveDelimiter = saveDelimiter;
    return row;
}

// Separately built icons have different cache keys even when they look the same, so folder icons
// are compared by their pixels at one fixed size.
QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(QSize(15, 15)).toImage();
}

// Each word needs both an opened and a closed folder image, which makes 64 files for these 32
// words. The spelling is the one used in the file names, so hex digits are in lower case.
const QStringList colourWords { "000000", "00cc00", "0a0f14", "0a1019", "0f1d2f", "121212",
                                "1a0d10", "1e1e3f", "2f343a", "333333", "393939", "414850",
                                "4f4f4f", "586e75", "665040", "839496", "93a1a1", "99ccff",
                                "a599e9", "b7bbc6", "c4ceda", "c5c5c5", "c6d0dd", "c9d5e5",
                                "cccccc", "d6d6d6", "d9c6cb", "e6e8f0", "eee8d5", "ff00ff",
                                "ffffff", "white" };

} // namespace

class TestBadges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void badgeExtension_data();
    void badgeExtension();
    void extensionLetters_data();
    void extensionLetters();
    void fileBadgeText_data();
    void fileBadgeText();
    void colorNameVariants_data();
    void colorNameVariants();
    void everyFolderImageLoads();
    void iconColourPicksItsImages();
    void selectedBadgeFallsBackToBaseColour();
    void badgeKeepsTheRequestedSize();
    void newBadgeColourEmptiesCaches();
    void missingImagesFallBackToStyleIcons();
};

void TestBadges::badgeExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    QTest::newRow("compressed csv") << "/d/sales.2024.csv.gz"
                                    << "csv";
    // A compression suffix is skipped and the type before it is returned in lower case:
    // "x.TSV.zst" loses ".zst" and gives "tsv".
    QTest::newRow("zst inner type") << "/d/x.TSV.zst"
                                    << "tsv";
    // With no inner type left, the compression suffix itself is the answer.
    QTest::newRow("only compressed") << "/d/archive.gz"
                                     << "gz";
    QTest::newRow("no extension") << "/d/notes"
                                  << "";
    // Only the file name counts. Searching the whole path for the last dot would return "v2/notes"
    // here.
    QTest::newRow("dots in the folder name") << "/d.v2/notes"
                                             << "";
    QTest::newRow("plain") << "/d/x.CSV"
                           << "csv";
    QTest::newRow("last of several") << "/d/a.b.json"
                                     << "json";
    QTest::newRow("empty path") << ""
                                << "";
}

void TestBadges::badgeExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, extension);
    // The leading colons are needed because the test method has the same name and would hide the
    // free function.
    QCOMPARE(::badgeExtension(path), extension);
}

void TestBadges::extensionLetters_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("saveDelimiter");
    QTest::addColumn<QString>("letter");
    // For csv the delimiters are ignored: both are tabs here, yet the letter stays C.
    QTest::newRow("csv is fixed") << "csv"
                                  << "tab"
                                  << "tab"
                                  << "C";
    QTest::newRow("tab extension") << ".TAB"
                                   << ","
                                   << ","
                                   << "T";
    QTest::newRow("psv") << "psv"
                         << ","
                         << ","
                         << "P";
    QTest::newRow("txt saved with tabs") << "txt"
                                         << "tab"
                                         << "tab"
                                         << "T";
    // The save delimiter wins over the one used for reading. A comma gives C, although the file
    // was read with tabs.
    QTest::newRow("txt read with tabs, saved with commas") << "txt"
                                                           << "tab"
                                                           << ","
                                                           << "C";
    // When the save delimiter has no letter, the first letter of the extension is used, here D
    // from "dat", and not the delimiter used for reading.
    QTest::newRow("save delimiter without a letter") << "dat"
                                                     << "semicolon"
                                                     << "#"
                                                     << "D";
    QTest::newRow("no delimiter letter") << "dat"
                                         << "#"
                                         << "#"
                                         << "D";
    QTest::newRow("pipe") << "log"
                          << "|"
                          << "|"
                          << "P";
}

void TestBadges::extensionLetters()
{
    QFETCH(QString, extension);
    QFETCH(QString, delimiter);
    QFETCH(QString, saveDelimiter);
    QFETCH(QString, letter);
    QCOMPARE(extensionBadgeLetter(extensionRow(extension, delimiter, saveDelimiter)), letter);
}

void TestBadges::fileBadgeText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::newRow("csv row") << "/d/sales.2024.csv.gz"
                             << "C";
    QTest::newRow("txt row with tabs") << "/d/notes.txt"
                                       << "T";
    // An extension missing from the configured rows still gets a badge, its own first letter in
    // upper case.
    QTest::newRow("json without a row") << "/d/data.json"
                                        << "J";
    QTest::newRow("compressed only") << "/d/archive.gz"
                                     << "G";
    // The text stays empty even though the test configures a "(none)" row with a comma.
    QTest::newRow("no extension") << "/d/notes"
                                  << "";
}

void TestBadges::fileBadgeText()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    SideBarFixture f;
    f.bar.setFileExtensions({ extensionRow("csv", ",", ","), extensionRow("txt", "tab", "tab"),
                              extensionRow("(none)", ",", ",") });
    f.bar.applyNameFilters();
    // Each row becomes one wildcard in the same order. The "(none)" row turns into "*.", the
    // filter that stands for names without an extension.
    QCOMPARE(f.bar.nameFilters(), (QStringList { "*.csv", "*.txt", "*." }));
    QCOMPARE(f.bar.openFilesIconDelegate()->badgeText(path), text);
}

void TestBadges::colorNameVariants_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("variants");
    // The order matters: the word as given, its lower and upper case forms, then the hex value in
    // both cases.
    QTest::newRow("white") << "White"
                           << QStringList { "White", "white", "WHITE", "ffffff", "FFFFFF" };
    // Duplicates are dropped. "black" is already in lower case and "000000" has no letters to
    // change, so three variants remain of the possible five.
    QTest::newRow("black") << "black" << QStringList { "black", "BLACK", "000000" };
    QTest::newRow("hex") << "99ccff" << QStringList { "99ccff", "99CCFF" };
    QTest::newRow("empty") << "" << QStringList();
}

void TestBadges::colorNameVariants()
{
    QFETCH(QString, word);
    QFETCH(QStringList, variants);
    QCOMPARE(::colorNameVariants(word), variants);
}

void TestBadges::everyFolderImageLoads()
{
    for (const QString &word : colourWords) {
        for (const char *name : { "Folder Opened", "Folder Closed" }) {
            const QString path
                = QStringLiteral(":/images/%1 - %2.png").arg(QLatin1String(name), word);
            // Names the path in the failure message, since the loop would otherwise not tell which
            // image is absent.
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        }
    }
    // The names are tried in order. The empty one and "Folder Open" yield nothing, so the third
    // name is used. "WHITE" still finds the file spelled "white" because the variants of the
    // colour word are tried.
    QCOMPARE(findThemedImage({ QString(), "Folder Open", "Folder Opened" }, "WHITE"),
             QStringLiteral(":/images/Folder Opened - white.png"));
    // A colour without an image gives an empty path, which lets the caller choose a fallback.
    QCOMPARE(findThemedImage({ "Folder Opened" }, "123456"), QString());
}

void TestBadges::iconColourPicksItsImages()
{
    SideBarFixture f;
    f.bar.setIconColor(QColor(QStringLiteral("#99CCFF")));
    const SideBarIconAppearance &look = f.bar.iconAppearance();
    QCOMPARE(imageOf(look.folderOpenIcon),
             imageOf(QIcon(QStringLiteral(":/images/Folder Opened - 99ccff.png"))));
    QCOMPARE(imageOf(look.folderClosedIcon),
             imageOf(QIcon(QStringLiteral(":/images/Folder Closed - 99ccff.png"))));
    // No selected colour: the icon colour's own images serve selected rows.
    QCOMPARE(imageOf(look.folderOpenSelectedIcon), imageOf(look.folderOpenIcon));

    // A colour without images: its black or white word.
    f.bar.setIconColor(QColor(QStringLiteral("#202020")));
    // There is no image for 202020, and as the colour is dark its fallback word is 000000.
    QCOMPARE(imageOf(f.bar.iconAppearance().folderClosedIcon),
             imageOf(QIcon(QStringLiteral(":/images/Folder Closed - 000000.png"))));
    // A selected colour without images: the icon colour's image, recoloured; nothing when the
    // icon colour has no image of its own either.
    f.bar.setSelectedIconColor(QColor(QStringLiteral("#123456")));
    // The icon colour is still #202020 here. Its 000000 fallback serves normal rows but is not
    // taken as a source for recolouring.
    QVERIFY(f.bar.iconAppearance().folderClosedSelectedIcon.isNull());
    f.bar.setIconColor(QColor(QStringLiteral("#99ccff")));
    f.bar.setSelectedIconColor(QColor(QStringLiteral("#123457")));
    // With the icon colour back at 99ccff there is an image to recolour. The result must exist and
    // must also differ from the plain icon, or the selected colour would have had no effect.
    QVERIFY(!f.bar.iconAppearance().folderClosedSelectedIcon.isNull());
    QVERIFY(imageOf(f.bar.iconAppearance().folderClosedSelectedIcon)
            != imageOf(f.bar.iconAppearance().folderClosedIcon));
}

void TestBadges::selectedBadgeFallsBackToBaseColour()
{
    SideBarFixture f;
    f.addTable(QStringLiteral("/d/a.csv"));
    const SideBarFileIconDelegate *delegate = f.bar.openFilesIconDelegate();
    const QModelIndex index = f.bar.openFilesItemModel()->index(0, 0);
    QStyleOptionViewItem option;
    option.state = QStyle::State_Selected | QStyle::State_Enabled;
    const QSize size(15, 15);
    // No selected colour is set yet, so a selected row uses the base colour. Equal cache keys show
    // that rowIcon() returned the very icon badgeIcon() keeps for that letter, size and colour.
    QCOMPARE(delegate->rowIcon(option, index).cacheKey(),
             delegate->badgeIcon("C", size, f.bar.badgeBaseColor()).cacheKey());

    f.bar.setSelectedIconColor(Qt::red);
    delegate = f.bar.openFilesIconDelegate();
    QCOMPARE(delegate->rowIcon(option, index).cacheKey(),
             delegate->badgeIcon("C", size, Qt::red).cacheKey());
    // Without the selected state the base colour applies again, even though a selected colour is
    // now set.
    option.state = QStyle::State_Enabled;
    QCOMPARE(delegate->rowIcon(option, index).cacheKey(),
             delegate->badgeIcon("C", size, f.bar.badgeBaseColor()).cacheKey());
}

void TestBadges::badgeKeepsTheRequestedSize()
{
    SideBarFixture f;
    const SideBarFileIconDelegate *delegate = f.bar.openFilesIconDelegate();
    const QIcon small = delegate->badgeIcon("C", QSize(12, 12), Qt::blue);
    // Badges are drawn at no less than 15 by 15, so a request for 12 by 12 gives the larger
    // pixmap.
    QCOMPARE(small.availableSizes(), QList<QSize> { QSize(15, 15) });
    QCOMPARE(delegate->badgeIcon("C", QSize(12, 12), Qt::blue).cacheKey(), small.cacheKey());
    // The cache goes by the requested size, not the drawn one. Requests for 12 and 15 both draw 15
    // by 15 but are two entries, while the repeated 12 adds none, hence the count of 2.
    QVERIFY(delegate->badgeIcon("C", QSize(15, 15), Qt::blue).cacheKey() != small.cacheKey());
    QCOMPARE(delegate->cachedBadgeCount(), 2);
    const QIcon large = delegate->badgeIcon("C", QSize(20, 18), Qt::blue);
    // Above the minimum the size is kept as asked, without being made square.
    QCOMPARE(large.availableSizes(), QList<QSize> { QSize(20, 18) });
}

void TestBadges::newBadgeColourEmptiesCaches()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.path() + QStringLiteral("/f/x.csv")));
    SideBarFixture f;
    QVERIFY(f.bar.openFolder(dir.path() + QStringLiteral("/f")));
    const SideBarFileIconDelegate *openFiles = f.bar.openFilesIconDelegate();
    // Both pointers are used again after the colour changes, so the bar has to update its
    // delegates in place. Replacing them would leave these pointers dangling.
    const SideBarFileIconDelegate *folder = f.bar.folderTreeRecords().front().delegate;
    // Puts the same single badge into each of the two caches, which are separate, so each count is
    // 1 afterwards.
    const auto drawBoth = [&] {
        openFiles->badgeIcon("C", QSize(15, 15), f.bar.badgeBaseColor());
        folder->badgeIcon("C", QSize(15, 15), f.bar.badgeBaseColor());
    };
    drawBoth();
    // Setting the colour already in use must leave the caches alone, or every repeated settings
    // update would force the badges to be drawn again.
    f.bar.setBadgeBaseColor(f.bar.badgeBaseColor());
    QCOMPARE(openFiles->cachedBadgeCount(), 1);
    QCOMPARE(folder->cachedBadgeCount(), 1);
    f.bar.setBadgeBaseColor(Qt::darkGreen);
    QCOMPARE(openFiles->cachedBadgeCount(), 0);
    // Changing the colour only empties the caches. Badges are drawn again when a row next asks for
    // one.
    QCOMPARE(folder->cachedBadgeCount(), 0);
    QCOMPARE(folder->appearance().badgeBaseColor, QColor(Qt::darkGreen));
    // A tree opened later starts with the current appearance.
    QVERIFY(f.bar.openFolder(dir.path()));
    // The new tree was appended, so its record is the last one.
    QCOMPARE(f.bar.folderTreeRecords().back().delegate->appearance().badgeBaseColor,
             QColor(Qt::darkGreen));
}

void TestBadges::missingImagesFallBackToStyleIcons()
{
    SideBarFixture f;
    // The colour has to be set while the images are gone, because the icons are chosen during that
    // call.
    dropFolderImages();
    f.bar.setIconColor(QColor(QStringLiteral("#99ccff")));
    // A copy, so that the checks below work on the icons chosen without images.
    const SideBarIconAppearance look = f.bar.iconAppearance();
    // Restored before the first check, because a failing QCOMPARE leaves the function at once and
    // the images would stay away.
    restoreFolderImages();
    QCOMPARE(imageOf(look.folderOpenIcon),
             imageOf(f.bar.style()->standardIcon(QStyle::SP_DirOpenIcon)));
    QCOMPARE(imageOf(look.folderClosedIcon),
             imageOf(f.bar.style()->standardIcon(QStyle::SP_DirClosedIcon)));
    // The style's icons are not recoloured, so there is no selected variant.
    QVERIFY(look.folderOpenSelectedIcon.isNull());
    QVERIFY(look.folderClosedSelectedIcon.isNull());
}

// The badges need a GUI application, which this main function creates. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestBadges)
#include "tst_panes_badges.moc"
