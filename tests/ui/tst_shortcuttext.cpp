/*
 * Tests the text form of keyboard shortcuts and the key caps painted from it. One group turns
 * recorded key sequences into stored text and reads that text back through two separate readers,
 * which must agree. Another group splits text into parts (caps, comma text, separators) and checks
 * their labels and their matching against search terms. The painting tests measure a shortcut with
 * shortcutKeysSize, paint it on a white image of that size and probe single pixels or the extent
 * of the ink. Expected sizes are computed from the same font's metrics, so the tests do not depend
 * on one particular font being installed.
 */
#include "commands/shortcutparsing.h"
#include "ui/shortcutkeys.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

using Parts = QList<ShortcutKeyPart>;
// Lets a part travel through the test table as a column value; Parts, a QList of it, is then
// covered by Qt's own container support. The macro specialises a Qt template, so it has to stay at
// global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(ShortcutKeyPart)

namespace {

// Takes the aliases explicitly, so a row can also build a key cap with an empty alias list, as the
// last row of matches_data does.
ShortcutKeyPart cap(const QString &text, const QStringList &aliases)
{
    return { text, ShortcutKeyPart::Key, aliases };
}

// Gives the cap its own text in lower case as the single alias: "PgDn" gets "pgdn". An arrow has
// no lower case, so its alias is the arrow character itself.
ShortcutKeyPart cap(const QString &text)
{
    return cap(text, { text.toLower() });
}

// The order of the aliases in these four modifier caps matters, because parts() compares the alias
// lists as lists: the same words in another order would fail.
const ShortcutKeyPart ctrlCap { QStringLiteral("Ctrl"),
                                ShortcutKeyPart::Key,
                                { QStringLiteral("ctrl"), QStringLiteral("control") } };
const ShortcutKeyPart altCap { QStringLiteral("Alt"),
                               ShortcutKeyPart::Key,
                               { QStringLiteral("alt"), QStringLiteral("option") } };
const ShortcutKeyPart shiftCap { QStringLiteral("Shift"),
                                 ShortcutKeyPart::Key,
                                 { QStringLiteral("shift") } };
const ShortcutKeyPart metaCap { QStringLiteral("Meta"),
                                ShortcutKeyPart::Key,
                                { QStringLiteral("meta"), QStringLiteral("win"),
                                  QStringLiteral("super") } };
// The comma between two strokes of a chord. It is of kind Text and has no aliases, unlike the
// comma key, which the rows write as cap(",").
const ShortcutKeyPart comma { QStringLiteral(","), ShortcutKeyPart::Text, {} };
const ShortcutKeyPart separator { QString(), ShortcutKeyPart::Separator, {} };

// A combined value of 0 means "no stroke" to QKeySequence, so it can stand for the strokes a row
// leaves out.
const QKeyCombination none = QKeyCombination::fromCombined(0);

// Builds a sequence of one to four strokes. The strokes left out stay 0 and are not counted, so
// keys(a) compares equal to a sequence of just a.
QKeySequence keys(QKeyCombination a, QKeyCombination b = none, QKeyCombination c = none,
                  QKeyCombination d = none)
{
    return QKeySequence(a, b, c, d);
}

// Sets a size in points rather than pixels, since arrowsEnlarged scales pointSizeF(), which is -1
// for a font sized in pixels. The family stays the platform's default.
QFont testFont()
{
    QFont font;
    font.setPointSize(11);
    return font;
}

// The bounding box of the pixels inside the area that are not the background.
QRect inkIn(const QImage &image, const QRect &area, const QColor &background)
{
    // Starts as a null rectangle, which a union ignores, so the first differing pixel sets the
    // box. An area without ink returns it still null. The comparison is exact, so a faint
    // antialiased edge pixel counts as ink too.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QImage canvas(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels; without the fill, the white probes and inkIn would
    // read whatever was in memory.
    image.fill(Qt::white);
    return image;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it runs first and fills the table, and the slot without the suffix then runs once for each row.
// QFETCH finds a column by the name of the variable, so the column names and types must agree with
// it.
class TestShortcutText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storageText_data()
    {
        QTest::addColumn<QKeySequence>("recorded");
        QTest::addColumn<QString>("stored");
        QTest::newRow("control shift page down")
            << keys(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_PageDown)
            << QStringLiteral("ctrl+shift+pgdn");
        QTest::newRow("control K then control C")
            << keys(Qt::ControlModifier | Qt::Key_K, Qt::ControlModifier | Qt::Key_C)
            << QStringLiteral("ctrl+k, ctrl+c");
        QTest::newRow("alt left") << keys(Qt::AltModifier | Qt::Key_Left)
                                  << QStringLiteral("alt+left");
        QTest::newRow("control backspace")
            << keys(Qt::ControlModifier | Qt::Key_Backspace) << QStringLiteral("ctrl+backspace");
        // The digit is stored without a trace of the keypad, so reading it back gives the plain
        // digit; roundTrip_data has a row for that.
        QTest::newRow("keypad digit drops the keypad")
            << keys(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_5)
            << QStringLiteral("ctrl+5");
        // Modifiers are bits, so the order in which they are combined here is lost. The text must
        // come out as ctrl, alt, shift, meta whatever was pressed first.
        QTest::newRow("modifiers in the fixed order")
            << keys(Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier
                    | Qt::Key_A)
            << QStringLiteral("ctrl+alt+shift+meta+a");
        // Return and Enter share one stored name, so this step cannot be undone: the text reads
        // back as Key_Enter.
        QTest::newRow("return is stored as enter")
            << keys(Qt::Key_Return) << QStringLiteral("enter");
        // Qt reports Shift+Tab as Key_Backtab with Shift still set. The key becomes "tab" and the
        // modifier is kept, giving "shift+tab".
        QTest::newRow("backtab is stored as tab")
            << keys(Qt::ShiftModifier | Qt::Key_Backtab) << QStringLiteral("shift+tab");
        QTest::newRow("delete") << keys(Qt::Key_Delete) << QStringLiteral("delete");
        // The comma that names the key is the same character that divides strokes, as in "ctrl+k,
        // ctrl+c", so a reader must tell the two apart.
        QTest::newRow("comma key")
            << keys(Qt::ControlModifier | Qt::Key_Comma) << QStringLiteral("ctrl+,");
        QTest::newRow("function key") << keys(Qt::Key_F5) << QStringLiteral("f5");
        QTest::newRow("empty sequence") << QKeySequence() << QString();
    }

    void storageText()
    {
        QFETCH(QKeySequence, recorded);
        QFETCH(QString, stored);
        QCOMPARE(keySequenceToShortcutText(recorded), stored);
    }

    void strokeText_data()
    {
        // Holds modifiers and key packed into one int, which allows states that are not a complete
        // stroke, such as modifiers with key 0.
        QTest::addColumn<int>("combination");
        QTest::addColumn<QString>("stored");
        QTest::newRow("modifiers without a key")
            << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key(0)).toCombined()
            << QStringLiteral("ctrl+shift");
        QTest::newRow("nothing") << 0 << QString();
        // Key_unknown is not 0, so this is a different case from modifiers without a key, yet the
        // result also ends after the modifiers with no trailing plus sign.
        QTest::newRow("unknown key keeps its modifiers")
            << QKeyCombination(Qt::AltModifier, Qt::Key_unknown).toCombined()
            << QStringLiteral("alt");
    }

    void strokeText()
    {
        QFETCH(int, combination);
        QFETCH(QString, stored);
        QCOMPARE(keyCombinationToShortcutText(combination), stored);
    }

    void displayNames_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("storage");
        QTest::addColumn<QString>("display");
        QTest::newRow("left arrow") << int(Qt::Key_Left) << "left" << QStringLiteral("\u2190");
        QTest::newRow("up arrow") << int(Qt::Key_Up) << "up" << QStringLiteral("\u2191");
        QTest::newRow("right arrow") << int(Qt::Key_Right) << "right" << QStringLiteral("\u2192");
        QTest::newRow("down arrow") << int(Qt::Key_Down) << "down" << QStringLiteral("\u2193");
        // Display and storage names cross here: the label "Delete" belongs to the key stored as
        // "backspace", while the key stored as "delete" is labelled "Del". A label must therefore
        // not be used as stored text.
        QTest::newRow("backspace shows as Delete") << int(Qt::Key_Backspace) << "backspace"
                                                   << "Delete";
        QTest::newRow("delete shows as Del") << int(Qt::Key_Delete) << "delete"
                                             << "Del";
        QTest::newRow("page down") << int(Qt::Key_PageDown) << "pgdn"
                                   << "PgDn";
        QTest::newRow("escape") << int(Qt::Key_Escape) << "esc"
                                << "Esc";
        QTest::newRow("enter") << int(Qt::Key_Enter) << "enter"
                               << "Enter";
        QTest::newRow("insert") << int(Qt::Key_Insert) << "insert"
                                << "Ins";
        // An empty display name means there is no special label. The parts still show "A" for such
        // a key, so the label then has to come from elsewhere.
        QTest::newRow("letter shows its own text") << int(Qt::Key_A) << "a" << QString();
        QTest::newRow("function key") << int(Qt::Key_F12) << "f12" << QString();
    }

    void displayNames()
    {
        QFETCH(int, key);
        QFETCH(QString, storage);
        QFETCH(QString, display);
        QCOMPARE(shortcutKeyStorageName(key), storage);
        QCOMPARE(shortcutKeyDisplayName(key), display);
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // The expected text goes through QKeySequence's native form, so the row follows the
        // platform's own way of writing modifiers. Only the " or " between alternatives is fixed.
        QTest::newRow("two alternatives")
            << "ctrl+shift+a | f5"
            << QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_A)
                    .toString(QKeySequence::NativeText)
                + " or " + QKeySequence(Qt::Key_F5).toString(QKeySequence::NativeText);
        // An alternative that cannot be read loses the blanks around it but keeps its capitals,
        // and it does not stop the next one from being read.
        QTest::newRow("unreadable alternative as written") << " Bogus+Key |ctrl+r"
                                                           << "Bogus+Key or "
                + QKeySequence(Qt::ControlModifier | Qt::Key_R).toString(QKeySequence::NativeText);
        // The bars leave "", " ", "esc" and "". Only "esc" has content, so no " or " may appear.
        QTest::newRow("empty alternatives skipped") << "| |esc|" << QStringLiteral("Esc");
        QTest::newRow("stored page down") << "ctrl+pgdn"
                                          << QKeySequence(Qt::ControlModifier | Qt::Key_PageDown)
                                                 .toString(QKeySequence::NativeText);
        QTest::newRow("nothing") << "" << QString();
    }

    void displayText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(shortcutDisplayText(text), shown);
    }

    void parts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Parts>("parts");
        // The plus sign between Ctrl and R gives no part of its own; only the bar does, as a
        // separator.
        QTest::newRow("two alternatives")
            << "F5|Ctrl+R" << Parts { cap("F5"), separator, ctrlCap, cap("R") };
        QTest::newRow("two chords")
            << "ctrl+k, ctrl+c" << Parts { ctrlCap, cap("K"), comma, ctrlCap, cap("C") };
        QTest::newRow("blank before the comma")
            << "ctrl+k ,ctrl+b" << Parts { ctrlCap, cap("K"), comma, ctrlCap, cap("B") };
        // The unreadable alternative becomes one cap with its whole text, plus sign included,
        // instead of being split at the plus.
        QTest::newRow("unreadable alternative kept as written")
            << "f1 | Bogus+Key" << Parts { cap("F1"), separator, cap("Bogus+Key") };
        // Modifiers without a key count as unreadable, so this is one cap reading "ctrl+shift" in
        // the typed case, not a Ctrl cap and a Shift cap.
        QTest::newRow("modifiers only") << "ctrl+shift" << Parts { cap("ctrl+shift") };
        // A QKeySequence holds at most four strokes. The fifth makes the whole text unreadable, so
        // all of it lands in one cap rather than being cut to four.
        QTest::newRow("five strokes") << "a, b, c, d, e" << Parts { cap("a, b, c, d, e") };
        QTest::newRow("four strokes") << "a, b, c, d" << Parts { cap("A"), comma, cap("B"), comma,
                                                                 cap("C"), comma, cap("D") };
        // With no alternative left, the trimmed text itself is shown as a cap. An empty text, in
        // the last row, gives no parts at all.
        QTest::newRow("bars and blanks only") << " | " << Parts { cap("|") };
        QTest::newRow("all modifiers")
            << "meta+shift+alt+ctrl+x" << Parts { ctrlCap, altCap, shiftCap, metaCap, cap("X") };
        QTest::newRow("stored page down")
            << "ctrl+shift+pgdn" << Parts { ctrlCap, shiftCap, cap("PgDn") };
        QTest::newRow("backspace and delete")
            << "backspace|delete" << Parts { cap("Delete"), separator, cap("Del") };
        // The alias is the arrow character, not the stored word "left", because cap() derives it
        // from the label.
        QTest::newRow("arrow") << "alt+left" << Parts { altCap, cap(QStringLiteral("\u2190")) };
        QTest::newRow("comma key") << "ctrl+," << Parts { ctrlCap, cap(",") };
        QTest::newRow("empty") << "" << Parts {};
    }

    void parts()
    {
        QFETCH(QString, text);
        QFETCH(Parts, parts);
        const Parts got = parseShortcutKeyParts(text);
        // QCOMPARE leaves the function on failure, so the sizes must be compared before the loop;
        // otherwise got[i] could run past the end of a shorter result.
        QCOMPARE(got.size(), parts.size());
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // Comparing field by field lets a failure name the field that differs.
            QCOMPARE(got[i].text, parts[i].text);
            QCOMPARE(got[i].kind, parts[i].kind);
            QCOMPARE(got[i].aliases, parts[i].aliases);
        }
    }

    void matches_data()
    {
        QTest::addColumn<ShortcutKeyPart>("part");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<bool>("matched");
        QTest::newRow("ctrl") << ctrlCap << QStringList { "ctrl" } << true;
        // Terms are trimmed and compared without regard to case, so " CONTROL " finds the alias
        // "control".
        QTest::newRow("control in capitals with blanks")
            << ctrlCap << QStringList { " CONTROL " } << true;
        QTest::newRow("option finds alt") << altCap << QStringList { "option" } << true;
        QTest::newRow("win finds meta") << metaCap << QStringList { "win" } << true;
        QTest::newRow("win misses ctrl") << ctrlCap << QStringList { "win" } << false;
        QTest::newRow("later term matches") << cap("F5") << QStringList { "x", "f5" } << true;
        // The term equals the part's text and still must not match: the kind decides, and only
        // parts of kind Key can be found.
        QTest::newRow("comma text never matches") << comma << QStringList { "," } << false;
        // Text and term are both empty here, so a plain comparison would wrongly report a match.
        QTest::newRow("separator never matches") << separator << QStringList { "" } << false;
        QTest::newRow("no terms") << ctrlCap << QStringList {} << false;
        // Blank terms are skipped. Every string contains the empty string, so a careless substring
        // test would match every cap.
        QTest::newRow("blank terms") << ctrlCap << QStringList { " ", "" } << false;
        // The cap's own text counts as well as its aliases, again without regard to case.
        QTest::newRow("text without aliases") << cap("Del", {}) << QStringList { "del" } << true;
    }

    void matches()
    {
        QFETCH(ShortcutKeyPart, part);
        QFETCH(QStringList, terms);
        QFETCH(bool, matched);
        QCOMPARE(part.matches(terms), matched);
    }

    void arrowText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("arrow");
        QTest::newRow("left") << QStringLiteral("\u2190") << true;
        QTest::newRow("down") << QStringLiteral("\u2193") << true;
        QTest::newRow("word") << "left" << false;
        // The text must be exactly one arrow; starting with one is not enough.
        QTest::newRow("two arrows") << QStringLiteral("\u2190\u2190") << false;
    }

    void arrowText()
    {
        QFETCH(QString, text);
        QFETCH(bool, arrow);
        QCOMPARE(isArrowKeyText(cap(text)), arrow);
    }

    // The widths come from the font's own metrics: the caps share the widest one's width.
    void size_data()
    {
        const QFontMetrics m(testFont());
        const int h = m.height();
        // Gives the width shared by all caps of a shortcut: the widest text plus 10, but at least
        // the cap height h + 6. With h = 18 and a widest text of 30 the result is 40; with a
        // widest text of 8 it is 24, a square cap.
        auto capWidth = [&](const QStringList &texts) {
            int width = h + 6;
            for (const QString &text : texts)
                width = std::max(width, m.horizontalAdvance(text) + 10);
            return width;
        };
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        // With caps 40 wide and h = 18 this comes to 3 * 40 + 2 * 6 = 132 by 24.
        const int three = capWidth({ "Ctrl", "Shift", "A" });
        QTest::newRow("three caps, gaps of 6") << "ctrl+shift+a" << QSize(3 * three + 2 * 6, h + 6);
        // The gaps run 6 after Ctrl, 6 after K, 8 after the comma and 6 after the second Ctrl. The
        // comma adds only its own text width, not a cap's: with caps of 40 and a comma of 4 the
        // total is 160 + 4 + 26 = 190.
        const int chord = capWidth({ "Ctrl", "K", "C" });
        QTest::newRow("comma text leaves 8")
            << "ctrl+k, ctrl+c"
            << QSize(4 * chord + m.horizontalAdvance(",") + 6 + 6 + 8 + 6, h + 6);
        // In the sum below, the first 7 is the separator's own width, then come the gap of 6
        // before it, the gap of 7 after it and the 6 between Ctrl and R. Caps of 40 give 120 + 26
        // = 146.
        const int alternatives = capWidth({ "F5", "Ctrl", "R" });
        QTest::newRow("separator is 7 and leaves 7")
            << "f5|ctrl+r" << QSize(3 * alternatives + 7 + 6 + 7 + 6, h + 6);
        QTest::newRow("one narrow cap is as wide as the font is high")
            << "a" << QSize(capWidth({ "A" }), h + 6);
        // Without caps the height is the bare font height, without the 6 that a cap adds.
        QTest::newRow("nothing") << "" << QSize(0, h);
    }

    void size()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QCOMPARE(shortcutKeysSize(text, QFontMetrics(testFont())), size);
    }

    void matchedCapFramedInAccent_data()
    {
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("frame");
        QTest::newRow("highlight colour") << QColor(Qt::red) << QColor(Qt::red);
        // A default QColor is invalid, and the frame then falls back to the text colour, which the
        // test sets to blue.
        QTest::newRow("invalid highlight uses the text colour") << QColor() << QColor(Qt::blue);
    }

    void matchedCapFramedInAccent()
    {
        QFETCH(QColor, highlight);
        QFETCH(QColor, frame);
        const QFont font = testFont();
        const QString text = QStringLiteral("ctrl+a");
        const QSize size = shortcutKeysSize(text, QFontMetrics(font));
        QImage image = canvas(size);
        QPainter painter(&image);
        paintShortcutKeys(painter, image.rect(), text, font, Qt::blue, Qt::gray, highlight,
                          { QStringLiteral("ctrl") });
        painter.end();
        // Two caps of equal width and one gap of 6 fill the image: a width of 86 gives caps of 40,
        // the second starting at x = 46.
        const int capWidth = (size.width() - 6) / 2;
        const int middle = size.height() / 2;
        // Probes the left edge halfway down and the top edge halfway across, staying away from the
        // corners of the frame.
        QCOMPARE(image.pixelColor(0, middle), frame);
        QCOMPARE(image.pixelColor(capWidth / 2, 0), frame);
        // The unmatched cap keeps the text colour.
        QCOMPARE(image.pixelColor(capWidth + 6, middle), QColor(Qt::blue));
    }

    void separatorLineInLineColour()
    {
        const QFont font = testFont();
        const QString text = QStringLiteral("a|b");
        const QSize size = shortcutKeysSize(text, QFontMetrics(font));
        QImage image = canvas(size);
        QPainter painter(&image);
        paintShortcutKeys(painter, image.rect(), text, font, Qt::blue, Qt::green, Qt::red, {});
        painter.end();
        // Takes off the gap of 6, the separator's 7 and the gap of 7 after it. A width of 68
        // leaves two caps of 24.
        const int capWidth = (size.width() - 6 - 7 - 7) / 2;
        // The separator covers 7 columns and its line lies in the middle one: with caps of 24 it
        // spans x = 30 to 36 and the line is at 33.
        const int lineX = capWidth + 6 + 3;
        QCOMPARE(image.pixelColor(lineX, size.height() / 2), QColor(Qt::green));
        // Together with the next probe this fixes where the line begins: row 1 is still background
        // and row 2 is the first painted one.
        QCOMPARE(image.pixelColor(lineX, 1), QColor(Qt::white));
        QCOMPARE(image.pixelColor(lineX, 2), QColor(Qt::green));
    }

    void centredVertically()
    {
        const QFont font = testFont();
        const QSize size = shortcutKeysSize(QStringLiteral("a"), QFontMetrics(font));
        // The extra 20 rows must be split evenly, 10 above and 10 below, so row 9 is the last
        // blank one above the cap.
        QImage image = canvas(size + QSize(0, 20));
        QPainter painter(&image);
        paintShortcutKeys(painter, image.rect(), QStringLiteral("a"), font, Qt::blue, Qt::gray,
                          Qt::red, {});
        painter.end();
        QCOMPARE(image.pixelColor(0, 9), QColor(Qt::white));
        QCOMPARE(image.pixelColor(0, 10 + size.height() / 2), QColor(Qt::blue));
    }

    // Arrows are drawn enlarged; the horizontal ones are raised as well.
    void arrowsEnlarged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("raised");
        QTest::newRow("left is raised") << "left" << true;
        QTest::newRow("right is raised") << "right" << true;
        QTest::newRow("up is not") << "up" << false;
    }

    void arrowsEnlarged()
    {
        QFETCH(QString, text);
        QFETCH(bool, raised);
        const QFont font = testFont();
        const QFontMetrics metrics(font);
        const QSize size = shortcutKeysSize(text, metrics);
        QImage painted = canvas(size);
        QPainter painter(&painted);
        paintShortcutKeys(painter, painted.rect(), text, font, Qt::black, Qt::gray, Qt::red, {});
        painter.end();
        // Leaves out 4 columns at each side and 2 rows at top and bottom, so that the cap's frame
        // is not counted as ink of the glyph.
        const QRect inside(4, 2, size.width() - 8, size.height() - 4);
        const QRect arrowInk = inkIn(painted, inside, Qt::white);

        QImage letter = canvas(shortcutKeysSize(QStringLiteral("a"), metrics));
        QPainter letterPainter(&letter);
        paintShortcutKeys(letterPainter, letter.rect(), QStringLiteral("a"), font, Qt::black,
                          Qt::gray, Qt::red, {});
        letterPainter.end();
        const QRect letterInk
            = inkIn(letter, QRect(4, 2, letter.width() - 8, letter.height() - 4), Qt::white);
        // Takes the glyph from the parser, so the reference below draws the same character the
        // painter was given.
        const QString glyph = parseShortcutKeyParts(text).value(0).text;
        // A horizontal arrow is wide rather than tall, so its height says little against a
        // letter's. Those arrows are checked only against the reference drawing.
        if (glyph != QStringLiteral("\u2190") && glyph != QStringLiteral("\u2192"))
            QVERIFY2(arrowInk.height() > letterInk.height(),
                     qPrintable(QStringLiteral("arrow %1 px, letter %2 px")
                                    .arg(arrowInk.height())
                                    .arg(letterInk.height())));

        // The same glyph in the enlarged font on the cap's centred baseline, without a raise.
        QFont larger = font;
        // From the 11 points of testFont this makes 17.6. The factor and the weight must equal
        // those used in painting, or the ink heights below differ.
        larger.setPointSizeF(font.pointSizeF() * 1.6);
        larger.setWeight(QFont::Weight(600));
        const QFontMetrics largeMetrics(larger);
        QImage reference = canvas(size);
        QPainter referencePainter(&reference);
        referencePainter.setFont(larger);
        referencePainter.setPen(Qt::black);
        const QRect textBox(4, 0, size.width() - 8, size.height());
        // The point given to drawText is the left end of the baseline. Centring ascent and descent
        // in the box puts it at (height + ascent - descent) / 2: a box of 28 with ascent 20 and
        // descent 5 gives 21.5.
        referencePainter.drawText(
            QPointF(
                textBox.left() + (textBox.width() - largeMetrics.horizontalAdvance(glyph)) / 2.0,
                textBox.top()
                    + (textBox.height() + largeMetrics.ascent() - largeMetrics.descent()) / 2.0),
            glyph);
        referencePainter.end();
        const QRect referenceInk = inkIn(reference, inside, Qt::white);
        // If the font drew nothing for the arrow, both heights would be 0 and the comparison after
        // this would pass without testing anything.
        QVERIFY(!referenceInk.isEmpty());
        QCOMPARE(arrowInk.height(), referenceInk.height());
        QVERIFY(referenceInk.height() > QFontMetrics(font).boundingRect(glyph).height() / 2);
        // The raise is 8 percent of the enlarged font's height, rounded, and at least 1 pixel: a
        // height of 25 gives 2, a height of 5 would still give 1.
        const int raise = raised ? std::max(1, int(std::lround(0.08 * largeMetrics.height()))) : 0;
        // Rows count downwards, so a raised arrow has a smaller top than the reference.
        QCOMPARE(arrowInk.top(), referenceInk.top() - raise);
    }

    void paintingLeavesFontAndPen()
    {
        QFont font = testFont();
        // Italic makes this font differ from the one the painter starts with, so the comparison
        // below can tell them apart.
        font.setItalic(true);
        QImage image = canvas(QSize(200, 40));
        QPainter painter(&image);
        // The shortcut ends in an arrow, the cap that needs the enlarged font. Afterwards the
        // painter must hold the font and text colour passed in, with neither the enlarged font nor
        // antialiasing left over.
        paintShortcutKeys(painter, image.rect(), QStringLiteral("alt+up"), font, Qt::blue, Qt::gray,
                          Qt::red, {});
        QCOMPARE(painter.font(), font);
        QCOMPARE(painter.pen().color(), QColor(Qt::blue));
        QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
    }

    // What the recorder writes reads back, in the widget kit and in the command table, as the
    // keys that were recorded (a keypad key as the plain key).
    void roundTrip_data()
    {
        QTest::addColumn<QKeySequence>("recorded");
        QTest::addColumn<QKeySequence>("readBack");
        // For keys that survive unchanged, the sequence read back is the recorded one. Rows that
        // lose something in storage, such as Return or the keypad, spell out both columns instead.
        auto same = [&](const char *name, const QKeySequence &sequence) {
            QTest::newRow(name) << sequence << sequence;
        };
        QTest::newRow("control shift page down")
            << keys(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_PageDown)
            << keys(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_PageDown);
        QTest::newRow("page down alone") << keys(Qt::Key_PageDown) << keys(Qt::Key_PageDown);
        same("control K then control C",
             keys(Qt::ControlModifier | Qt::Key_K, Qt::ControlModifier | Qt::Key_C));
        // Four strokes are the most a QKeySequence can hold, so this is the longest chord to write
        // and read back.
        same("four strokes",
             keys(Qt::Key_A, Qt::ShiftModifier | Qt::Key_B, Qt::AltModifier | Qt::Key_C,
                  Qt::MetaModifier | Qt::Key_D));
        same("alt left", keys(Qt::AltModifier | Qt::Key_Left));
        same("control backspace", keys(Qt::ControlModifier | Qt::Key_Backspace));
        same("every modifier",
             keys(Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier
                  | Qt::Key_Z));
        same("escape", keys(Qt::Key_Escape));
        same("space", keys(Qt::ControlModifier | Qt::Key_Space));
        same("tab", keys(Qt::Key_Tab));
        same("enter", keys(Qt::Key_Enter));
        same("insert", keys(Qt::Key_Insert));
        same("delete", keys(Qt::ShiftModifier | Qt::Key_Delete));
        same("home", keys(Qt::Key_Home));
        same("end", keys(Qt::ControlModifier | Qt::Key_End));
        same("up", keys(Qt::Key_Up));
        same("right", keys(Qt::Key_Right));
        same("down", keys(Qt::AltModifier | Qt::Key_Down));
        same("page up", keys(Qt::ControlModifier | Qt::Key_PageUp));
        same("function key", keys(Qt::Key_F35));
        same("comma key", keys(Qt::ControlModifier | Qt::Key_Comma));
        // The stored text is "ctrl+,, a": the first comma is the key, the second divides the
        // strokes.
        same("comma key then a letter", keys(Qt::ControlModifier | Qt::Key_Comma, Qt::Key_A));
        // The plus sign also joins the keys of a stroke, so here it has to be read once as a
        // joiner and once as the key.
        same("plus key", keys(Qt::ControlModifier | Qt::Key_Plus));
        same("letter with an umlaut", keys(Qt::ControlModifier | Qt::Key_Adiaeresis));
        same("print", keys(Qt::Key_Print));
        QTest::newRow("return reads as enter")
            << keys(Qt::Key_Return) << keys(Qt::Key_Enter);
        QTest::newRow("keypad digit reads as the digit")
            << keys(Qt::KeypadModifier | Qt::Key_7) << keys(Qt::Key_7);
    }

    void roundTrip()
    {
        QFETCH(QKeySequence, recorded);
        QFETCH(QKeySequence, readBack);
        const QString text = keySequenceToShortcutText(recorded);
        // This reader takes one alternative and returns its sequence, while parseShortcutString
        // returns a list, of which the first entry is compared.
        QCOMPARE(shortcutAlternativeSequence(text), readBack);
        QCOMPARE(parseShortcutString(text).value(0), readBack);
    }

    // Texts typed by hand: both readers take the same ones and refuse the same ones.
    void readersAgree_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("sequence");
        // An empty sequence in this table means that both readers refuse the text.
        QTest::newRow("modifiers only") << "ctrl+shift" << QKeySequence();
        QTest::newRow("blank before the comma")
            << "ctrl+k ,ctrl+b"
            << keys(Qt::ControlModifier | Qt::Key_K, Qt::ControlModifier | Qt::Key_B);
        QTest::newRow("five strokes") << "a, b, c, d, e" << QKeySequence();
        QTest::newRow("no blank after the comma")
            << "ctrl+k,ctrl+b"
            << keys(Qt::ControlModifier | Qt::Key_K, Qt::ControlModifier | Qt::Key_B);
        QTest::newRow("capitals and blanks around")
            << "  Ctrl+Shift+P  " << keys(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_P);
        QTest::newRow("unknown key") << "ctrl+bogus" << QKeySequence();
        // One unknown key refuses the whole chord; the readable "ctrl+k" must not be kept on its
        // own.
        QTest::newRow("unknown key in a chord") << "ctrl+k, bogus" << QKeySequence();
        QTest::newRow("empty") << "" << QKeySequence();
        // The leading plus is the key itself, and the comma after it still divides the strokes.
        QTest::newRow("plus key before a comma") << "+,b" << keys(Qt::Key_Plus, Qt::Key_B);
        // The plus key is the first stroke, so a to d make five, one more than a sequence holds,
        // and the text is refused as a whole.
        QTest::newRow("strokes after the plus key count against four")
            << "+,a, b, c, d" << QKeySequence();
    }

    void readersAgree()
    {
        QFETCH(QString, text);
        QFETCH(QKeySequence, sequence);
        QCOMPARE(shortcutAlternativeSequence(text), sequence);
        // value(0) gives an empty sequence when the list has no entries, so a refusal compares
        // equal without a check of the list's size.
        QCOMPARE(parseShortcutString(text).value(0), sequence);
    }
};

// Supplies main() with an application object, which fonts and text painting need. The moc output
// is included after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestShortcutText)
#include "tst_shortcuttext.moc"
