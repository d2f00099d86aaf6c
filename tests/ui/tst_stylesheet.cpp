/*
 * These tests check the style sheet text that `Theme` builds from a palette, the number, alpha and
 * URL forms it is written in, and the images it refers to. `initTestCase()` first moves the cache
 * into a temporary home folder, since asking for an image path can write a file there. Most tests
 * then load a palette, build the whole sheet and search it for an exact piece of text, so a change
 * in spacing or property order counts as a failure. One test applies the sheet to a real widget,
 * and another compares the order of the rules with lists kept as fixtures.
 */
#include "core/utilities_fonts.h"
#include "support/fixtures.h"
#include "ui/stylesheetwriter.h"
#include "ui/theme.h"
#include "ui/togglebutton.h"

#include <QApplication>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestStyleSheet : public QObject
{
    Q_OBJECT

private:
    // A member, so the folder lasts for the whole run and is removed with the test object.
    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The test-mode cache lies under the home folder, which is this test's own.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // Comes after the change of `HOME`, from which the test-mode paths are derived.
        QStandardPaths::setTestModeEnabled(true);
        // When `initTestCase()` fails, Qt Test runs none of the test functions. A platform that
        // places its cache elsewhere therefore stops here, before an image is written outside the
        // temporary folder.
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                    .startsWith(m_home.path()));
    }

    // `shipped` tells where the image must come from: true for the program's resources, false for
    // a file drawn on demand.
    void imagesOfEveryColourExist_data()
    {
        QTest::addColumn<bool>("checkBox");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("shipped");
        QTest::newRow("Dracula's accent check mark") << true << QColor("#ffb86c") << false;
        QTest::newRow("Cyberpunk's accent check mark") << true << QColor("#00e5ff") << true;
        QTest::newRow("a shipped search colour") << false << QColor("#6f7480") << true;
        QTest::newRow("a search colour off the list") << false << QColor("#123456") << false;
    }

    void imagesOfEveryColourExist()
    {
        QFETCH(bool, checkBox);
        QFETCH(QColor, color);
        QFETCH(bool, shipped);
        const QString path =
            checkBox ? Theme::checkBoxImagePath(color) : Theme::searchImagePath(color);
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QCOMPARE(path.startsWith(QLatin1String(":/images/")), shipped);
        // The colour is part of the file name, without its "#": the colour #ffb86c must end in " -
        // ffb86c.png".
        QVERIFY(path.endsWith(QStringLiteral(" - %1.png").arg(color.name().mid(1))));
        const QImage image(path);
        QVERIFY(!image.isNull());
        // The mark is drawn in the colour asked for, not in the shipped black.
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y) {
            for (int x = 0; x < image.width() && !found; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Edge pixels are blended and would not match, so one fully opaque pixel of the
                // exact colour is enough.
                found = pixel.alpha() == 255 && pixel.rgb() == color.rgb();
            }
        }
        QVERIFY(found);
    }

    // Swaps the drawn file for an empty one and asks again. If the size is still 0, the existing
    // file was reused by its name alone and not drawn a second time.
    void drawnImagesAreWrittenOnce()
    {
        const QString first = Theme::checkBoxImagePath(QColor("#abcdef"));
        QVERIFY(QFileInfo::exists(first));
        QVERIFY(first.contains(QLatin1String("/theme-images/")));
        QFile::remove(first);
        QVERIFY(QFile(first).open(QIODevice::WriteOnly)); // an empty stand-in
        QCOMPARE(Theme::checkBoxImagePath(QColor("#abcdef")), first);
        QCOMPARE(QFileInfo(first).size(), 0);
    }

    // The same check for chevrons, with a second point: in the dark theme an invalid colour stands
    // for #6f7480, so asking for that colour by name must lead to the same file.
    void chevronsAreWrittenOnce()
    {
        Theme theme;
        theme.setTheme(QStringLiteral("dark"));
        const QString path = theme.chevronIconPath(Theme::ChevronDown, QColor());
        QVERIFY(path.endsWith(QLatin1String("/chevrons/chevron-down-6f7480.png")));
        QVERIFY(QFileInfo::exists(path));
        QFile::remove(path);
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        QCOMPARE(theme.chevronIconPath(Theme::ChevronDown, QColor("#6f7480")), path);
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    // Undoes the scale set by `screenSizes` after each row, since it applies to the whole process.
    void cleanup() { Utilities::setScreenScaleFactorOverride(0); }

    // Each row gives a piece of text that must occur literally in the sheet of its palette. Some
    // stop in the middle of a rule, to pin down only the part that the row's name speaks of.
    void rulesPerPalette_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("rule");
        QTest::newRow("Dark: the tool tip in rgb form with the Background4 grid")
            << "Dark"
            << "QToolTip {background-color: rgb(20, 22, 26);background: rgb(20, 22, 26);"
               "color: #e6e8f0;border: 1px solid #3b3f4a;border-style: solid;"
               "border-radius: 4px;padding: 4px 6px;font-size: 12px;opacity: 255;}";
        QTest::newRow("Dracula: the tool tip border takes its own grid colour")
            << "Dracula"
            << "border: 1px solid #465172;";
        // The line break before the closing brace belongs to the expected text. The other complete
        // rules in this table end without one.
        QTest::newRow("Cyberpunk: the check mark of #00e5ff")
            << "Cyberpunk"
            << "QCheckBox::indicator:checked {image: url(\":/images/Check Box - 00e5ff.png\")\n}";
        // Alpha comes first in these colours, as #AARRGGBB: 150 is 0x96, followed by 1f2024.
        QTest::newRow("Dark: the launcher's line edit at alpha 150")
            << "Dark"
            << "Launcher QLineEdit {background: #961f2024;";
        QTest::newRow("Dracula: a selected option at alpha 140")
            << "Dracula"
            << "OptionWidget[isSelected=true] {background-color: #8cbd93f9;";
        QTest::newRow("Cyberpunk: the option list's three colours")
            << "Cyberpunk"
            << "OptionListWidget {background-color: transparent;border: none;"
               "qproperty-textColor: #ffd700;qproperty-highlightedTextColor: #00e5ff;"
               "qproperty-selectedItemColor: #39ff14;}";
        // Ends right after the alpha, 0xf0 or 240, and so leaves the colour itself open.
        QTest::newRow("Dracula: the launcher at its own alpha")
            << "Dracula"
            << "Launcher {background-color: #f0";
        // 0.2 held in single precision and widened to double, written with all the digits that
        // then differ from zero.
        QTest::newRow("Dark: the emanation alpha with every digit")
            << "Dark"
            << "qproperty-mainCellEmanationAlpha: 0.20000000298023224;";
        // The text colour follows the mode directly, so this also proves that no end colour is
        // written.
        QTest::newRow("Dark: the chart without plot colours")
            << "Dark"
            << "Chart {qproperty-initialPlotColor: #f6c177;qproperty-plotColorMode: \"default\";"
               "qproperty-textColor: #e6e8f0;";
        QTest::newRow("Dark: windows")
            << "Dark"
            << "QWidget {background-color: #1f2024;color: #e6e8f0;}";
        QTest::newRow("Dark: the menus where they stand")
            << "Dark"
            << "QMenu {background-color: #14161a;}";
    }

    void rulesPerPalette()
    {
        QFETCH(QString, palette);
        QFETCH(QString, rule);
        Theme theme;
        theme.setTheme(palette);
        const QString sheet = theme.styleSheet();
        QVERIFY2(sheet.contains(rule), qPrintable(sheet.left(600)));
    }

    // The mode names used by the settings differ from those the chart reads: "gradient" and "two
    // color" both become "range", and "monochrome" becomes "lightness". Without an end colour its
    // property is left out altogether, not written with an empty value.
    void chartRule_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("endColor");
        QTest::addColumn<QString>("rule");
        QTest::newRow("gradient is range, with an end colour")
            << "gradient" << "#123456"
            << "Chart {qproperty-initialPlotColor: #abcdef;qproperty-plotColorMode: \"range\";"
               "qproperty-plotColorEndColor: #123456;qproperty-textColor:";
        QTest::newRow("two color is range")
            << "two color" << ""
            << "Chart {qproperty-initialPlotColor: #abcdef;qproperty-plotColorMode: \"range\";"
               "qproperty-textColor:";
        QTest::newRow("monochrome is lightness")
            << "monochrome" << ""
            << "Chart {qproperty-initialPlotColor: #abcdef;"
               "qproperty-plotColorMode: \"lightness\";qproperty-textColor:";
    }

    void chartRule()
    {
        QFETCH(QString, mode);
        QFETCH(QString, endColor);
        QFETCH(QString, rule);
        Theme theme;
        theme.setTheme(QStringLiteral("dark"));
        // Roles and mode are set after the palette is loaded, so the sheet has to show them in
        // place of what the palette gives.
        theme.setRole(Theme::PlotColorStartColor, QStringLiteral("#abcdef"));
        theme.setRole(Theme::PlotColorEndColor, endColor);
        theme.setPlotColorMode(mode);
        const QString sheet = theme.styleSheet();
        // On failure, prints 300 characters from the start of the chart's rule instead of the
        // whole sheet.
        QVERIFY2(sheet.contains(rule), qPrintable(sheet.mid(sheet.indexOf(u"Chart {"), 300)));
    }

    void colourPropertiesReachTheWidgets()
    {
        Theme theme;
        theme.setTheme(QStringLiteral("cyberpunk"));
        qApp->setStyleSheet(theme.styleSheet());
        ToggleButton toggle;
        // The toggle is never shown, so it must be polished by hand before the sheet's
        // `qproperty-` values reach it.
        toggle.ensurePolished();
        QCOMPARE(toggle.trackTrueColor(), QColor("#CC00CC"));
        QCOMPARE(toggle.trackFalseColor(), QColor("#5A5A8A"));
        QCOMPARE(toggle.thumbTrueColor(), QColor("#FF00FF"));
        QCOMPARE(toggle.thumbFalseColor(), QColor("#757575"));
        // The sheet belongs to the application, so it would otherwise style the widgets of later
        // tests too.
        qApp->setStyleSheet(QString());
    }

    void draculaCheckMarkIsDrawn()
    {
        Theme theme;
        theme.setTheme(QStringLiteral("dracula"));
        const QString sheet = theme.styleSheet();
        // The expected address is made by the same functions as the sheet's own, because the path
        // lies in a temporary folder that differs from run to run.
        const QString url = Theme::imageUrl(Theme::checkBoxImagePath(QColor("#ffb86c")));
        QVERIFY(QFileInfo::exists(Theme::checkBoxImagePath(QColor("#ffb86c"))));
        QCOMPARE(sheet.count(QStringLiteral("QCheckBox::indicator:checked {image: ") + url), 1);
        QCOMPARE(sheet.count(QStringLiteral("QGroupBox::indicator:checked {image: ") + url), 1);
    }

    // Each fixture holds one selector per line, in the order in which the sheet must give them.
    void everySelectorOnceAndInOrder_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("standard widgets") << "/stylesheet/standard-selectors.txt";
        QTest::newRow("the program's widgets") << "/stylesheet/program-selectors.txt";
    }

    void everySelectorOnceAndInOrder()
    {
        QFETCH(QString, fixture);
        QFile list(fixturePath(qPrintable(fixture)));
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        Theme theme;
        theme.setTheme(QStringLiteral("dark"));
        const QString sheet = theme.styleSheet();
        QStringList expected;
        // `chopped(1)` takes off the line break, so the last line of a fixture needs one as well
        // or it would lose a letter.
        while (!list.atEnd())
            expected.append(QString::fromUtf8(list.readLine()).chopped(1));
        // Where the search for the next selector begins. It only moves forward, which is what
        // enforces the order.
        qsizetype from = 0;
        for (const QString &selectors : std::as_const(expected)) {
            // At the start of the sheet, after a rule's end or after a family's blank line.
            const QRegularExpression start(QStringLiteral("(^|\\}|\\n)")
                                           + QRegularExpression::escape(selectors)
                                           + QStringLiteral(" \\{"));
            // The required start keeps a selector from matching the tail of a longer one:
            // "QLineEdit {" is not found inside "Launcher QLineEdit {". Even with an offset, "^"
            // still means the start of the sheet and not the place where the search begins.
            const QRegularExpressionMatch found = start.match(sheet, from);
            QVERIFY2(found.hasMatch(), qPrintable(selectors));
            // As often as the list gives it, which is once but for a rule split in two.
            qsizetype times = 0;
            // Counts over the whole sheet and not from `from`, so a repeat that stands earlier is
            // noticed too.
            for (auto it = start.globalMatch(sheet); it.hasNext(); it.next())
                ++times;
            QVERIFY2(times == expected.count(selectors), qPrintable(selectors));
            // The match ends after the opening brace, which leaves the rule's closing brace for
            // the next selector to start from.
            from = found.capturedEnd();
        }
    }

    // Size B is 11 divided by the scale and rounded: 8.8 gives 9 and 7.33 gives 7. Size C is 10
    // divided by the scale and keeps its fraction, so 1.5 gives 6.67 with every digit.
    void screenSizes_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("sizeB");
        QTest::addColumn<QString>("sizeC");
        QTest::newRow("1") << 1.0f << "11" << "10";
        QTest::newRow("1.25") << 1.25f << "9" << "8";
        QTest::newRow("1.5") << 1.5f << "7" << "6.666666507720947";
    }

    void screenSizes()
    {
        QFETCH(float, scale);
        QFETCH(QString, sizeB);
        QFETCH(QString, sizeC);
        // Set before the sizes are asked for and the sheet is built, as both depend on it.
        Utilities::setScreenScaleFactorOverride(scale);
        QCOMPARE(StyleSheetWriter::sizeB(), sizeB);
        QCOMPARE(StyleSheetWriter::sizeC(), sizeC);
        Theme theme;
        theme.setTheme(QStringLiteral("dark"));
        const QString sheet = theme.styleSheet();
        QVERIFY(sheet.contains(QStringLiteral("font-size: %1pt;").arg(sizeB)));
        QVERIFY(sheet.contains(QStringLiteral("font-size: %1pt;").arg(sizeC)));
    }

    void numberForms()
    {
        // Every digit of the single-precision value, where six significant ones would not
        // read back exactly.
        QCOMPARE(StyleSheetWriter::shortestNumber(double(0.2f)),
                 QStringLiteral("0.20000000298023224"));
        QCOMPARE(StyleSheetWriter::shortestNumber(double(10.0f / 1.5f)),
                 QStringLiteral("6.666666507720947"));
        // A whole number is written without a decimal point or trailing zeros.
        QCOMPARE(StyleSheetWriter::shortestNumber(11.0), QStringLiteral("11"));
    }

    // The alpha becomes two hex digits put in front of the colour, so 230 turns #262930 into
    // #e6262930.
    void alphaForms_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QString>("written");
        QTest::newRow("launcher alpha 230") << 230 << "#e6262930";
        // Without the leading zero the result would be #5262930, whose seven digits are no valid
        // colour form.
        QTest::newRow("alpha 5 keeps two digits") << 5 << "#05262930";
        QTest::newRow("alpha 150") << 150 << "#96262930";
        QTest::newRow("alpha 140") << 140 << "#8c262930";
    }

    void alphaForms()
    {
        QFETCH(int, alpha);
        // `QTEST` fetches the expected value from the named column by itself, so "written" needs
        // no `QFETCH`.
        QTEST(StyleSheetWriter::withAlpha(alpha, QStringLiteral("#262930")), "written");
    }

    void imageUrlsAreEscaped_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "/c/x.png"
                               << "url(\"/c/x.png\")";
        // An unescaped quote would end the quoted address early and spoil the rest of the rule.
        QTest::newRow("a double quote") << "/c/a\"b.png"
                                        << "url(\"/c/a\\\"b.png\")";
        // Once the C++ escapes are read, the path is C:\c\x.png and the sheet must hold
        // C:\\c\\x.png, because a style sheet treats a single backslash as the start of an escape.
        QTest::newRow("a backslash") << "C:\\c\\x.png"
                                     << "url(\"C:\\\\c\\\\x.png\")";
    }

    void imageUrlsAreEscaped()
    {
        QFETCH(QString, path);
        QTEST(Theme::imageUrl(path), "url");
    }
};

QTEST_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
