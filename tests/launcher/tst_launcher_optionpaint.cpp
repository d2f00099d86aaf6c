/*
 * Paints single option rows into an off-screen image and checks where known colours land, so the
 * launcher delegate's layout is tested without a window. PaintedRow holds one model row, a
 * delegate and the image; a test builds it, may change the delegate's colours, then calls paint().
 * The helpers either count pixels near a colour, which suits antialiased text, or find the columns
 * that hold it exactly, which suits straight frames and fills. Where text decides a position, the
 * expected value is computed from the delegate's own fonts.
 */
#include "launcher/optionlistdelegate.h"
#include "launcher/optionlistmodel.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The four colours lie at least 310 apart when their channel differences are summed, so near(),
// which accepts less than 200, can't take one for another.
const QColor canvas(255, 0, 255);
const QColor ink(0, 0, 200);
const QColor matchInk(200, 0, 0);
const QColor descriptionInk(0, 150, 0);
constexpr int rowWidth = 400;

OptionData choice(const QString &text, const QString &state = {}, const QString &keystroke = {},
                  const QString &description = {})
{
    OptionData option(text, description, QString());
    option.valueText = state;
    option.shortcut = keystroke;
    return option;
}

// One row painted by a delegate in known colours; the content rectangle is the row less 8
// pixels left and right and 2 top and bottom.
struct PaintedRow
{
    OptionListModel model;
    OptionListDelegate delegate;
    QImage image;
    int height;

    PaintedRow(const OptionData &option, int rowHeight, const QString &prompt = {})
        : model({ option })
        , delegate(Settings(), rowHeight)
        , image(rowWidth, rowHeight, QImage::Format_ARGB32)
        , height(rowHeight)
    {
        delegate.setTextColor(ink);
        delegate.setHighlightedTextColor(matchInk);
        delegate.setDescriptionColor(descriptionInk);
        // Runs before paint() so that the row carries the matched positions for this prompt.
        model.filterOptions(prompt);
    }

    // Starts from a fresh canvas, so a row can be painted again after its colours change. The
    // result refers to the member image: it changes with the next call and must not outlive the
    // row.
    const QImage &paint(bool selected = false)
    {
        image.fill(canvas);
        QPainter painter(&image);
        QStyleOptionViewItem style;
        style.rect = QRect(0, 0, rowWidth, height);
        style.state = selected ? QStyle::State_Selected : QStyle::State_None;
        delegate.paint(&painter, style, model.index(0, 0));
        return image;
    }

    // For a row 30 high this spans x 8 to 391 and y 2 to 27, both inclusive, which makes it 384 by
    // 26.
    QRect content() const { return QRect(0, 0, rowWidth, height).adjusted(8, 2, -8, -2); }
};

// Pixels of nearly the colour, so antialiased edges of text count too.
bool near(QColor a, const QColor &b)
{
    // A pixel half ink and half canvas is about (127, 0, 227), 154 away from ink, and still
    // counts.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
        + std::abs(a.blue() - b.blue())
        < 200;
}

int inkIn(const QImage &image, const QRect &area, const QColor &color)
{
    int count = 0;
    // QRect's right and bottom are inclusive. Clamping to the image lets a test pass an area that
    // sticks out.
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            count += near(image.pixelColor(x, y), color) ? 1 : 0;
    return count;
}

// The columns in which a colour appears exactly, or (-1, -1).
std::pair<int, int> exactColumns(const QImage &image, const QColor &color)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y).rgb() == color.rgb()) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return { first, last };
}

} // namespace

class TestLauncherOptionPaint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keycapsShareOneWidth();
    void keycapStripStandsAtTheRightEdge();
    void statePillTakesAtMostHalf();
    void blankStateLeavesTheTitleItsWidth();
    void unmatchedTitleIsElidedMatchedIsCut();
    void positionsBeyondTheTextAreIgnored();
    void descriptionBandLiesBelowTheTitle();
    void fallbackColoursForFramesAndSeparators();
    void selectionIsTranslucent();

private:
    // Kept as a member because destroying it deletes the directory that ZBRX_RUN_ROOT names.
    std::unique_ptr<QTemporaryDir> runRoot;
};

void TestLauncherOptionPaint::initTestCase()
{
    runRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(runRoot->isValid());
    // initTestCase() runs before the other tests, so the variable is in place when they make their
    // Settings().
    qputenv("ZBRX_RUN_ROOT", runRoot->path().toUtf8());
}

void TestLauncherOptionPaint::keycapsShareOneWidth()
{
    const OptionListDelegate delegate(Settings(), 30);
    const QFontMetrics metrics(delegate.keycapFontValue());
    const QList<KeycapItem> items = keystrokeToKeycaps(QStringLiteral("ctrl+p"));
    QCOMPARE(items.size(), 2);
    // The widest label sets the width for all caps, and a cap is never narrower than it is high.
    // With a text height of 14 and 22 for "Ctrl" this gives max(20, 32) = 32, and a strip of 2 *
    // 32 + 6 = 70.
    const int w
        = std::max(metrics.height() + 6, metrics.horizontalAdvance(QStringLiteral("Ctrl")) + 10);
    QCOMPARE(OptionListDelegate::keycapWidth(items, metrics), w);
    QCOMPARE(OptionListDelegate::keycapStripSize(items, metrics),
             QSize(2 * w + 6, metrics.height() + 6));
    const QList<KeycapItem> chord = keystrokeToKeycaps(QStringLiteral("f5|ctrl+k, x"));
    const int cw = OptionListDelegate::keycapWidth(chord, metrics);
    // Four caps (F5, Ctrl, K, X), the comma's own width and 40 pixels of gaps and separators.
    QCOMPARE(OptionListDelegate::keycapStripSize(chord, metrics).width(),
             4 * cw + 7 + metrics.horizontalAdvance(QStringLiteral(",")) + 6 + 7 + 6 + 6 + 8);
    QCOMPARE(OptionListDelegate::keycapStripSize({}, metrics), QSize(0, metrics.height()));
}

void TestLauncherOptionPaint::keycapStripStandsAtTheRightEdge()
{
    PaintedRow row(choice(QStringLiteral("A"), {}, QStringLiteral("ctrl+p")), 30);
    row.delegate.setTextColor(ink);
    const QImage &image = row.paint();
    const QFontMetrics metrics(row.delegate.keycapFontValue());
    const QList<KeycapItem> items = keystrokeToKeycaps(QStringLiteral("ctrl+p"));
    const int w = OptionListDelegate::keycapWidth(items, metrics);
    // A strip 70 wide starts at 391 - 70 + 1 = 322, since right() is itself the last column
    // inside.
    const int left
        = row.content().right() - OptionListDelegate::keycapStripSize(items, metrics).width() + 1;
    // Both boxes have straight one-pixel frames in the frame colour at their left edges.
    const auto [first, last] = exactColumns(image.copy(QRect(100, 0, rowWidth - 100, 30)), ink);
    // The search began at column 100 to leave the title out, so its results are shifted back.
    QCOMPARE(first + 100, left);
    QCOMPARE(last + 100, row.content().right());
    // Column left + w + 6 is the second cap's frame; the gap before it must stay free of ink.
    QVERIFY(inkIn(image, QRect(left + w + 6, 4, 1, 22), ink) > 5);
    QCOMPARE(inkIn(image, QRect(left + w + 1, 4, 4, 22), ink), 0);
}

void TestLauncherOptionPaint::statePillTakesAtMostHalf()
{
    PaintedRow row(choice(QString(), QString(60, u'M')), 30);
    const QImage &image = row.paint();
    const auto [first, last] = exactColumns(image, row.delegate.stateBackgroundColorValue());
    QVERIFY(first >= 0);
    // Half of the 384 pixels is 192, so the pill may not start left of 391 - 192 = 199.
    QVERIFY(last - first + 1 <= row.content().width() * 50 / 100);
    QVERIFY(last <= row.content().right());
    QVERIFY(first >= row.content().right() - row.content().width() / 2);
}

void TestLauncherOptionPaint::blankStateLeavesTheTitleItsWidth()
{
    const QString title(80, u'W');
    PaintedRow withBlanks(choice(title, QStringLiteral("   ")), 30);
    PaintedRow without(choice(title), 30);
    QCOMPARE(withBlanks.paint(), without.paint());
    // Columns 370 to 391 are the last of the content, and the long title must reach them.
    QVERIFY(inkIn(withBlanks.image, QRect(rowWidth - 30, 0, 22, 30), ink) > 0);
}

void TestLauncherOptionPaint::unmatchedTitleIsElidedMatchedIsCut()
{
    const QString title = QStringLiteral("W") + QString(80, u'H');
    PaintedRow unmatched(choice(title), 30);
    PaintedRow matched(choice(title), 30, QStringLiteral("w"));
    QCOMPARE(matched.model.rowAt(0)->matchedPositions, std::vector<int> { 0 });

    const QFontMetrics metrics(unmatched.delegate.titleFontValue());
    const QRect content = unmatched.content();
    const QString elided = metrics.elidedText(title, Qt::ElideRight, content.width());
    QVERIFY(elided.endsWith(QChar(0x2026)));
    // Where the ellipsis stands, the upper half of the line holds no ink; a cut-off H does.
    const int ellipsis = metrics.horizontalAdvance(QChar(0x2026));
    // The line is centred in the content. If the font is taller than the content, max() keeps it
    // at the top.
    const int baseline
        = content.top() + metrics.ascent() + std::max(0, (content.height() - metrics.height()) / 2);
    // Two pixels are trimmed at each side of the ellipsis and below the capital height, so
    // neighbouring glyphs and rounding don't add ink.
    const QRect upper(content.left() + metrics.horizontalAdvance(elided) - ellipsis + 2,
                      baseline - metrics.capHeight() + 2, ellipsis - 4, metrics.capHeight() / 2);
    QCOMPARE(inkIn(unmatched.paint(), upper, ink), 0);
    QVERIFY(inkIn(matched.paint(), upper, ink) > 0);
    // The matched run is bold in the highlight colour, the rest in the text colour.
    QVERIFY(inkIn(matched.image, QRect(content.left(), 0, 16, 30), matchInk) > 0);
    QCOMPARE(inkIn(matched.image, QRect(content.left() + 30, 0, 300, 30), matchInk), 0);
    // Clipped to the title rectangle: nothing past the content's right edge.
    QCOMPARE(inkIn(matched.image, QRect(content.right() + 1, 0, 8, 30), ink), 0);
}

void TestLauncherOptionPaint::positionsBeyondTheTextAreIgnored()
{
    PaintedRow row(choice(QStringLiteral("ab")), 30, QStringLiteral("ab"));
    // Plants positions past the end of a two-letter title, whose valid ones are 0 and 1; the title
    // must then show in the plain colour.
    auto &positions = const_cast<OptionRow *>(row.model.rowAt(0))->matchedPositions;
    positions = { 5, 9 };
    const QImage &image = row.paint();
    QCOMPARE(inkIn(image, image.rect(), matchInk), 0);
    QVERIFY(inkIn(image, image.rect(), ink) > 0);
}

void TestLauncherOptionPaint::descriptionBandLiesBelowTheTitle()
{
    PaintedRow row(choice(QStringLiteral("Hg title"), {}, {}, QStringLiteral("Hg description")),
                   45);
    const QImage &image = row.paint();
    const int d = QFontMetrics(row.delegate.descriptionFontValue()).height();
    // With a description font 14 high the content ends at 42 and the band covers 29 to 42.
    const int bandTop = row.content().bottom() - d + 1;
    QVERIFY(inkIn(image, QRect(0, bandTop, rowWidth, d), descriptionInk) > 0);
    QCOMPARE(inkIn(image, QRect(0, 0, rowWidth, bandTop), descriptionInk), 0);
    // The title line ends 3 pixels above the band: above the band the row looks like a row
    // without description whose content is exactly that line.
    PaintedRow plain(choice(QStringLiteral("Hg title")), bandTop);
    // Also paints plain.image for the comparison below and shows that it isn't blank.
    QVERIFY(inkIn(plain.paint(), plain.image.rect(), ink) > 0);
    QCOMPARE(image.copy(0, 0, rowWidth, bandTop), plain.image);
}

void TestLauncherOptionPaint::fallbackColoursForFramesAndSeparators()
{
    const OptionData option = choice(QStringLiteral("A"), {}, QStringLiteral("f5|ctrl+r"));
    PaintedRow fallback(option, 30);
    fallback.delegate.setTextColor(QColor());
    fallback.delegate.setDescriptionColor(QColor());
    const QColor frame = fallback.delegate.fallbackColorValue();
    QVERIFY(frame.isValid());
    const QImage &image = fallback.paint();
    QVERIFY(exactColumns(image, frame).first > 100);

    // The separator is the fallback colour at 180 of 255 either way it is reached.
    PaintedRow given(option, 30);
    given.delegate.setTextColor(QColor());
    given.delegate.setDescriptionColor(frame);
    QCOMPARE(given.paint(), image);
    // Keeps the constructor's description colour. The option has no description, so a different
    // picture shows that the separators use it.
    PaintedRow other(option, 30);
    other.delegate.setTextColor(QColor());
    QVERIFY(other.paint() != image);
}

void TestLauncherOptionPaint::selectionIsTranslucent()
{
    PaintedRow row(choice(QString()), 30);
    row.delegate.setSelectedItemColor(QColor(0, 0, 0));
    const QImage &image = row.paint(true);
    // 140 of 255 black over magenta, inside the rectangle shrunk by 2 and 1 pixels.
    const QColor middle = image.pixelColor(rowWidth / 2, 15);
    // Black at alpha 140 leaves 255 - 140 = 115 of red; 2 allows for rounding in the blend.
    QVERIFY(std::abs(middle.red() - 255 * 115 / 255) <= 2);
    QCOMPARE(image.pixelColor(1, 15), canvas);
    QCOMPARE(image.pixelColor(rowWidth / 2, 0), canvas);
    QVERIFY(image.pixelColor(rowWidth / 2, 1) != canvas);
}

QTEST_MAIN(TestLauncherOptionPaint)
#include "tst_launcher_optionpaint.moc"
