/*
 * Works out where each space, tab and line end of an already painted text sits, then draws a dot
 * or an arrow there. Cell text is measured again from the style option: unwrapped cells as one
 * line through font metrics, wrapped cells as one QTextLayout per LF-separated line. Editors
 * already hold a layout for each block, so their path supplies just its origin. Wrapped cells and
 * editors meet in paintLayoutWhitespaceMarkers. The cell and editor functions set clip, font and
 * pen on the painter, and the marker functions draw with whatever pen they find.
 */
#include "core/utilities_whitespace.h"

#include "core/utilities_colors.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStringView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

constexpr QChar kTabArrow(0x2192);
constexpr QChar kLineEndArrow(0x21B5);

// Runs on the raw cell text, before normalizeLineBreaks, so it has to accept each character that
// function turns into LF. If one were left out here, a cell with no other white space would get no
// marker for it.
bool isMarkedCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029;
}

bool hasMarkedCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isMarkedCharacter);
}

// True when some character may be shown right to left, so that x positions along a line
// need not grow with the text position.
bool mayRunRightToLeft(QStringView text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t ucs = text.at(i).unicode();
        // Direction belongs to the whole code point, so a surrogate pair is joined first and its
        // second half skipped. An unpaired surrogate is looked up as it stands.
        if (QChar::isHighSurrogate(ucs) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ucs = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        // A first-strong isolate needs no case: it turns right to left only through a strong
        // right-to-left character inside it, which this loop meets anyway.
        switch (QChar::direction(ucs)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            break;
        }
    }
    return false;
}

// Lays the text out in lines of the given width, one under the other from y 0; returns the
// summed line height.
qreal layOut(QTextLayout &layout, qreal width)
{
    qreal height = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides how much text the line takes and how high it is, so it must be set
        // before height() is read. A negative width counts as 0.
        line.setLineWidth(std::max<qreal>(width, 0));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// An option without a widget falls back to the application's style.
const QStyle *styleFor(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

namespace Utilities {

QColor whitespaceMarkerColor(const QColor &textColor, const QColor &backgroundColor)
{
    return selectionHighlightColor(textColor, backgroundColor);
}

QString normalizeLineBreaks(const QString &text)
{
    QString result = text;
    // CR LF has to go first. Were single CRs replaced before it, "a\r\nb" would become "a\n\nb"
    // and show an empty line that is not there. The result can be shorter than the input, so
    // positions in one do not fit the other.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    result.replace(QChar(0x2028), QLatin1Char('\n'));
    result.replace(QChar(0x2029), QLatin1Char('\n'));
    return result;
}

// paintCellWhitespaceMarkers sums these heights to align a block vertically, then steps down by
// the same amounts while painting. Both must follow one rule, one line spacing for an empty line
// and at least that for others, or the markers drift away from the text.
qreal textBlockHeight(const QString &text, const QFont &font, const QTextOption &option,
                      qreal width, const QFontMetricsF &metrics)
{
    if (text.isEmpty())
        return metrics.lineSpacing();
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    return std::max(layOut(layout, width), metrics.lineSpacing());
}

void drawSpaceMarker(QPainter *painter, qreal left, qreal right, qreal baseline,
                     const QFontMetricsF &metrics)
{
    // The two edges can coincide or come in reverse order in right-to-left text, so the gap counts
    // as at least one space wide.
    const qreal d = std::max(metrics.horizontalAdvance(QLatin1Char(' ')), right - left);
    const qreal xHeight = metrics.xHeight();
    const QPointF centre(left + d * 0.5, baseline - xHeight * 0.5);
    // The dot's radius is 14% of the smaller of x-height and gap, but at least 1. With x-height 20
    // and gap 10 it is 1.4; with x-height 10 and gap 4 the 0.56 is raised to 1.
    const qreal radius = std::max(std::min(xHeight, d) * 0.14, 1.0);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The brush takes the pen's colour, so it is set before the pen is switched off. The restore
    // matters to callers: they go on drawing arrows as text, which needs the pen.
    painter->setBrush(painter->pen().color());
    painter->setPen(Qt::NoPen);
    painter->drawEllipse(centre, radius, radius);
    painter->restore();
}

void drawTabMarker(QPainter *painter, qreal left, qreal right, qreal baseline,
                   const QFontMetricsF &metrics)
{
    const qreal a = metrics.horizontalAdvance(kTabArrow);
    const qreal d = std::max(metrics.horizontalAdvance(QLatin1Char(' ')), right - left);
    // Centres the arrow in the gap the tab takes up, starting at least 1 unit in. A gap of 40 and
    // an arrow of 12 give an offset of 14; in a gap of 10 the same arrow starts at 1 and runs past
    // the right edge.
    painter->drawText(QPointF(left + std::max((d - a) * 0.5, 1.0), baseline), QString(kTabArrow));
}

void drawLineEndMarker(QPainter *painter, qreal x, qreal baseline)
{
    painter->drawText(QPointF(x + 1, baseline), QString(kLineEndArrow));
}

// The text must be the one the layout was made from, since the same positions index both. Layout
// coordinates become painter coordinates by adding origin; clip is in painter coordinates and is
// used here to skip work, not to cut off drawing.
void paintLayoutWhitespaceMarkers(QPainter *painter, const QTextLayout *layout, const QString &text,
                                  const QPointF &origin, const QRectF &clip,
                                  const QFontMetricsF &metrics, bool drawLineEnd)
{
    if (!painter || !layout)
        return;
    const qreal fontHeight = metrics.height();
    const qreal reach = metrics.maxWidth();
    const qsizetype textSize = text.size();
    // In a line read left to right x grows with the position, so the visible part can be
    // found without measuring every character of a long line.
    const bool monotonic
        = layout->textOption().textDirection() != Qt::RightToLeft && !mayRunRightToLeft(text);

    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const qreal baseline = origin.y() + line.y() + line.ascent();
        // One font height of slack keeps lines whose baseline lies outside the clip while their
        // glyphs still reach into it.
        if (baseline < clip.top() - fontHeight || baseline > clip.bottom() + fontHeight)
            continue;
        int first = line.textStart();
        // Capped at the text's size so that text.at(j) stays in range even if the layout covers
        // more.
        int end = static_cast<int>(std::min<qsizetype>(first + line.textLength(), textSize));
        if (monotonic) {
            // xToCursor returns a cursor position near the given x, which can fall on either side
            // of a character. Widening by one before and two after keeps the characters at the
            // edges; the test on x in the loop drops the surplus.
            first = std::max(first, line.xToCursor(clip.left() - reach - origin.x()) - 1);
            end = std::min(end, line.xToCursor(clip.right() + reach - origin.x()) + 2);
        }
        for (int j = first; j < end; ++j) {
            const QChar c = text.at(j);
            if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
                continue;
            const qreal x = origin.x() + line.cursorToX(j);
            // Goes on instead of stopping, because in a line with right-to-left text a later
            // position can lie back inside the clip.
            if (x > clip.right() + reach || x < clip.left() - reach)
                continue;
            const qreal xNext = origin.x() + line.cursorToX(j + 1);
            if (c == QLatin1Char(' '))
                drawSpaceMarker(painter, x, xNext, baseline, metrics);
            else
                drawTabMarker(painter, x, xNext, baseline, metrics);
        }
    }

    if (!drawLineEnd)
        return;
    // Without layout lines there is no line to ask for a baseline, so the marker goes where a
    // first line would start.
    if (layout->lineCount() == 0) {
        drawLineEndMarker(painter, origin.x(), origin.y() + metrics.ascent());
        return;
    }
    const int endPosition = static_cast<int>(textSize);
    QTextLine line = layout->lineForTextPosition(endPosition);
    // If no line claims the position just past the last character, the last line takes the marker.
    if (!line.isValid())
        line = layout->lineAt(layout->lineCount() - 1);
    if (!line.isValid())
        return;
    drawLineEndMarker(painter, origin.x() + line.cursorToX(endPosition),
                      origin.y() + line.y() + line.ascent());
}

// Recomputes the text's start and baseline from the alignment instead of using a layout. A line
// break does not start a new line here; it is marked in place and the text goes on to its right.
void paintSingleLineWhitespaceMarkers(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QRectF &textRect, const QString &text,
                                      const QColor &color)
{
    if (!painter || text.isEmpty())
        return;
    const QFontMetricsF metrics(option.fontMetrics);
    const Qt::Alignment alignment
        = QStyle::visualAlignment(option.direction, option.displayAlignment);
    QString measured = text;
    // One character replaces one, so an index means the same place in both strings: widths come
    // from measured, and the kind of marker from text.
    measured.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int size = static_cast<int>(measured.size());
    // The advance of the first n characters, shaped as the whole text is.
    const auto advance
        = [&](int n) -> qreal { return n == 0 ? 0.0 : metrics.horizontalAdvance(measured, n); };

    // Text wider than the rectangle gets a negative offset: at width 100, centred text of 60
    // starts 20 in, while text of 140 starts 20 before the left edge. That is why the first
    // visible character has to be searched for below.
    qreal x0 = textRect.left();
    if (alignment & Qt::AlignHCenter)
        x0 += (textRect.width() - advance(size)) * 0.5;
    else if (alignment & Qt::AlignRight)
        x0 += textRect.width() - advance(size);
    qreal top = textRect.top();
    if (alignment & Qt::AlignVCenter)
        top += (textRect.height() - metrics.height()) * 0.5;
    else if (alignment & Qt::AlignBottom)
        top += textRect.height() - metrics.height();
    const qreal baseline = top + metrics.ascent();
    const qreal reach = metrics.maxWidth();
    const qreal leftLimit = textRect.left() - reach;
    const qreal rightLimit = textRect.right() + reach;

    // Advances grow with n, so a binary search finds the first character that can be seen
    // and the walk ends at the first one beyond the right edge.
    int lo = 0;
    int hi = size;
    // Every character before lo ends left of leftLimit. With 20 characters 10 wide, x0 -95 and
    // leftLimit -20, the search ends at lo 7, whose character spans -25 to -15. Each test measures
    // a prefix of the text, so 100000 characters take about 17 measurements instead of one per
    // character.
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (x0 + advance(mid + 1) < leftLimit)
            lo = mid + 1;
        else
            hi = mid;
    }

    painter->save();
    painter->setClipRect(textRect, Qt::IntersectClip);
    painter->setFont(option.font);
    painter->setPen(color);
    for (int i = lo; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            continue;
        const qreal x = x0 + advance(i);
        if (x > rightLimit)
            break;
        // The character found by the search may itself start left of the limit, like the one at
        // -25 in the example above.
        if (x < leftLimit)
            continue;
        const qreal xNext = x0 + advance(i + 1);
        if (c == QLatin1Char(' '))
            drawSpaceMarker(painter, x, xNext, baseline, metrics);
        else if (c == QLatin1Char('\n'))
            drawLineEndMarker(painter, x, baseline);
        else
            drawTabMarker(painter, x, xNext, baseline, metrics);
    }
    painter->restore();
}

void paintCellWhitespaceMarkers(QPainter *painter, const QStyleOptionViewItem &option,
                                const QRectF &textRect, const QString &text, const QColor &color)
{
    // The scan for marked characters comes last and spares cells without any the splitting and
    // layout below. An invalid colour draws nothing.
    if (!painter || textRect.isEmpty() || !color.isValid() || !hasMarkedCharacter(text))
        return;
    // Qt's common style insets item text by this focus frame margin plus one on both sides.
    // Without the same inset the markers would sit beside their gaps and wrapped lines would break
    // elsewhere.
    const int margin
        = styleFor(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRectF rect = textRect.adjusted(margin, 0, -margin, 0);
    if (rect.isEmpty())
        return;
    const QString normalized = normalizeLineBreaks(text);

    if (!option.features.testFlag(QStyleOptionViewItem::WrapText)) {
        paintSingleLineWhitespaceMarkers(painter, option, rect, normalized, color);
        return;
    }

    QTextOption textOption;
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    textOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textOption.setTextDirection(option.direction);
    const QFont &font = option.font;
    const QFontMetricsF metrics(font);
    // Splitting gives one more piece than there are line breaks: "a\n" gives "a" and an empty last
    // piece. Every piece but the last therefore ends in a break and gets a line end marker.
    const QStringList lines = normalized.split(QLatin1Char('\n'));
    const qreal width = rect.width();

    qreal y = rect.top();
    // The total height only matters when the block is not top aligned.
    if (option.displayAlignment & (Qt::AlignVCenter | Qt::AlignBottom)) {
        qreal total = 0;
        for (const QString &line : lines)
            total += textBlockHeight(line, font, textOption, width, metrics);
        // Text taller than the cell starts at its top, not above it. In a height of 100, a total
        // of 60 starts 20 down when centred and 40 down at the bottom; a total of 140 starts at 0
        // in both cases.
        if (option.displayAlignment & Qt::AlignVCenter)
            y += std::max((rect.height() - total) * 0.5, 0.0);
        else
            y += std::max(rect.height() - total, 0.0);
    }

    painter->save();
    // Clips to the full textRect, margins included, although the text is laid out in the narrower
    // rect. Intersecting keeps a clip the caller has already set.
    painter->setClipRect(textRect, Qt::IntersectClip);
    painter->setFont(font);
    painter->setPen(color);
    const qsizetype last = lines.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        // Lines further down cannot reach into the cell.
        if (y > textRect.bottom() + metrics.height())
            break;
        const QString &line = lines.at(i);
        if (line.isEmpty()) {
            if (i != last)
                drawLineEndMarker(painter, rect.left(), y + metrics.ascent());
            y += metrics.lineSpacing();
            continue;
        }
        QTextLayout layout(line, font);
        layout.setTextOption(textOption);
        const qreal height = layOut(layout, width);
        paintLayoutWhitespaceMarkers(painter, &layout, line, QPointF(rect.left(), y), textRect,
                                     metrics, i != last);
        // The same step as textBlockHeight gives for this line; change them together.
        y += std::max(height, metrics.lineSpacing());
    }
    painter->restore();
}

void paintWhitespaceMarkers(const QPlainTextEdit *editor, QPainter *painter, const QColor &color)
{
    if (!editor || !painter || !color.isValid())
        return;
    const QRect viewportRect = editor->viewport()->rect();
    if (viewportRect.isEmpty())
        return;
    painter->save();
    painter->setClipRect(viewportRect, Qt::IntersectClip);
    painter->setFont(editor->font());
    painter->setPen(color);
    const QFontMetricsF metrics(editor->font());
    const QTextBlock lastBlock = editor->document()->lastBlock();

    // Starts at the block under the viewport's top left corner, so blocks scrolled out above cost
    // nothing. That first block may begin above the viewport; its cursor rectangle then has a
    // negative top, and the line test in paintLayoutWhitespaceMarkers skips its hidden lines.
    for (QTextBlock block = editor->cursorForPosition(QPoint(0, 0)).block(); block.isValid();
         block = block.next()) {
        const QRect cursorRect = editor->cursorRect(QTextCursor(block));
        if (viewportRect.bottom() < cursorRect.top())
            break;
        if (!block.isVisible())
            continue;
        const bool isLast = block == lastBlock;
        // A block's length counts its separator, so 1 means empty. An empty last block has nothing
        // to mark, while an empty block before it still gets its line end marker.
        if (isLast && block.length() <= 1)
            continue;
        const QTextLayout *layout = block.layout();
        // The cursor rectangle starts where the first line places the block's start, which
        // is the layout's origin moved by that line's offset (the document margin at least).
        QPointF origin = cursorRect.topLeft();
        if (layout && layout->lineCount() > 0) {
            const QTextLine first = layout->lineAt(0);
            origin -= QPointF(first.cursorToX(0), first.y());
        }
        paintLayoutWhitespaceMarkers(painter, layout, block.text(), origin, viewportRect, metrics,
                                     !isLast);
    }
    painter->restore();
}

} // namespace Utilities
