/*
 * Draws each row from the data that the list model holds for it. Painting first fills the
 * background of a selected row and sets aside a band for the description, then works from the
 * right edge inwards: key caps, state pill, and the title in whatever width is left. The key cap
 * strip is measured and drawn through the same width and gap helpers, so both passes must keep
 * using them with the same font. Fonts are fixed at construction, while colours come from the
 * theme or the setters.
 */
#include "launcher/optionlistdelegate.h"

#include "core/utilities_fonts.h"
#include "launcher/optionlistmodel.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

constexpr int keycapSeparatorWidth = 7;

// Key caps all take the shared keyWidth, which the caller works out beforehand over the whole
// list; the other kinds have their own width.
int itemWidth(const KeycapItem &item, const QFontMetrics &metrics, int keyWidth)
{
    switch (item.kind) {
    case KeycapKind::Separator:
        return keycapSeparatorWidth;
    case KeycapKind::Text:
        return metrics.horizontalAdvance(item.text);
    case KeycapKind::Keycap:
        break;
    }
    return keyWidth;
}

// The gap depends on the item to its left. Callers leave it out after the last item, so a strip
// has no trailing space.
int gapAfter(const KeycapItem &item)
{
    switch (item.kind) {
    case KeycapKind::Separator:
        return 7;
    case KeycapKind::Text:
        return 8;
    case KeycapKind::Keycap:
        break;
    }
    return 6;
}

// Centres a box of the given height in the line, never above the line's top.
int centredTop(const QRect &line, int height)
{
    // A box of 14 in a line of 20 starts 3 below the top; a box of 26 starts at the top and
    // overhangs the bottom.
    return line.top() + std::max(0, (line.height() - height) / 2);
}

} // namespace

OptionListDelegate::OptionListDelegate(Settings settings, int rowHeight, QObject *parent)
    : QStyledItemDelegate(parent)
    , titleFont(rowFont(11))
    , titleBoldFont(rowFont(11, true))
    , stateFont(rowFont(9))
    , keycapFont(rowFont(8))
    , descriptionFont(rowFont(8))
    , rowHeight(rowHeight)
{
    // In this body the name settings means the parameter, not the member; setSettings stores it
    // and fills the colours, which are still invalid at this point.
    setSettings(std::move(settings));
}

QFont OptionListDelegate::rowFont(int pointSize, bool bold)
{
    QFont font(uiFontFamily());
    font.setPointSize(pointSize);
    if (bold)
        font.setWeight(QFont::Bold);
    return font;
}

void OptionListDelegate::setSettings(Settings newSettings)
{
    settings = std::move(newSettings);
    // The theme is read from the member because newSettings has just been moved from.
    const Theme theme = settings.theme();
    if (!textColor.isValid())
        textColor = theme.textColor();
    if (!highlightedTextColor.isValid())
        highlightedTextColor = theme.fuzzySearchHighlightedTextColor();
    // These colours are replaced on each call, so a description or selection colour given through
    // a setter lasts only until the next call.
    descriptionColor = theme.staticTextColor();
    selectedItemColor = theme.selectedItemColor();
    stateBackgroundColor = theme.hoverItemColor();
    fallbackColor = theme.background4Color();
}

QSize OptionListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // Only the height carries meaning; paint takes the real width from the rectangle it is given.
    return { 1, rowHeight };
}

int OptionListDelegate::keycapWidth(const QList<KeycapItem> &items, const QFontMetrics &metrics)
{
    // The minimum equals the height of a cap, so a short key such as a single letter gets a square
    // box. With a font height of 12 and "Ctrl" 22 wide, the minimum is 18 and every cap becomes 32
    // wide.
    int width = metrics.height() + 6;
    for (const KeycapItem &item : items) {
        if (item.kind == KeycapKind::Keycap)
            width = std::max(width, metrics.horizontalAdvance(item.text) + 10);
    }
    return width;
}

QSize OptionListDelegate::keycapStripSize(const QList<KeycapItem> &items,
                                          const QFontMetrics &metrics)
{
    const int h = metrics.height();
    if (items.isEmpty())
        return { 0, h };
    const int keyWidth = keycapWidth(items, metrics);
    int width = 0;
    bool anyKeycap = false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Two caps 32 wide give 32 + 6 + 32 = 70. The sum must match the way drawKeycaps advances
        // x, or the strip would not fit the box reserved for it.
        width += itemWidth(items[i], metrics, keyWidth);
        if (i + 1 < items.size())
            width += gapAfter(items[i]);
        anyKeycap = anyKeycap || items[i].kind == KeycapKind::Keycap;
    }
    return { width, anyKeycap ? h + 6 : h };
}

void OptionListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    // The view must use an OptionListModel directly. With a proxy model in between the cast gives
    // null and the row stays blank.
    const auto *model = qobject_cast<const OptionListModel *>(index.model());
    const OptionRow *row = model && index.isValid() ? model->rowAt(index.row()) : nullptr;
    if (!row)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // This replaces whatever clip the painter had, so drawing can't spill into neighbouring rows;
    // the restore at the end brings the old clip back.
    painter->setClipRect(option.rect, Qt::ReplaceClip);

    if (option.state & QStyle::State_Selected) {
        QColor fill = selectedItemColor;
        if (fill.isValid())
            fill.setAlpha(140);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(option.rect.adjusted(2, 1, -2, -1), 4, 4, Qt::AbsoluteSize);
    }

    const QRect content = option.rect.adjusted(8, 2, -8, -2);
    int descriptionHeight = 0;
    int mainBottom = content.bottom();
    int bandTop = 0;
    if (!row->description.isEmpty()) {
        descriptionHeight = QFontMetrics(descriptionFont).height();
        // QRect edges are inclusive, hence the + 1. With content from 2 to 41 and a description 12
        // high, the band starts at 30 and the main area ends at 27, which leaves two empty pixel
        // rows between them.
        bandTop = content.bottom() - descriptionHeight + 1;
        mainBottom = bandTop - 3;
    }
    const QRect main(content.left(), content.top(), content.width(),
                     std::max(1, mainBottom - content.top() + 1));
    int right = content.right();

    if (!row->keycaps.isEmpty()) {
        // The extra 2 in height leaves drawKeycaps one pixel above and below the strip when it
        // centres it.
        const QSize strip = keycapStripSize(row->keycaps, QFontMetrics(keycapFont)) + QSize(0, 2);
        if (strip.width() > 0) {
            const QRect box(right - strip.width() + 1,
                            main.top() + (main.height() - strip.height()) / 2, strip.width(),
                            strip.height());
            drawKeycaps(painter, box, row->keycaps);
            // From here on right is the last column still free. A strip 70 wide ending at 191
            // starts at 122, so the next element ends at 114.
            right = box.left() - 8;
        }
    }

    const int limit = std::max(0, content.width() * 50 / 100);
    if (!row->currentState.trimmed().isEmpty() && limit > 0) {
        const QFontMetrics metrics(stateFont);
        // The 12 is the 6 pixels of padding that drawStatePill takes off each side, so the two
        // must change together. A text 60 wide gets a pill of 72 and fits exactly; beyond half the
        // content width the pill is capped and its text shortened.
        const int width = std::min(metrics.horizontalAdvance(row->currentState) + 12, limit);
        const int height = metrics.height() + 4;
        const QRect pill(right - width + 1, main.top() + (main.height() - height) / 2, width,
                         height);
        drawStatePill(painter, pill, row->currentState);
        right = pill.left() - 8;
    }

    // The title comes last because its width is what the caps and the pill have left over.
    const QRect title(main.left(), main.top(), std::max(1, right - main.left() + 1), main.height());
    drawHighlightedText(painter, title, row->option, row->matchedPositions);

    if (!row->description.isEmpty()) {
        const QRect band(content.left(), bandTop, content.width(), descriptionHeight);
        painter->setFont(descriptionFont);
        painter->setPen(descriptionColor);
        painter->drawText(band, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(descriptionFont)
                              .elidedText(row->description, Qt::ElideRight, band.width()));
    }
    painter->restore();
}

void OptionListDelegate::drawHighlightedText(QPainter *painter, const QRect &rect,
                                             const QString &text,
                                             const std::vector<int> &matchedPositions) const
{
    if (text.isEmpty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    const QFontMetrics metrics(titleFont);
    // Drawing text at a point places its baseline, so the ascent is added to the top. Bold and
    // plain runs share this one baseline, taken from the plain font.
    const int baseline
        = rect.top() + metrics.ascent() + std::max(0, (rect.height() - metrics.height()) / 2);

    if (matchedPositions.empty()) {
        painter->setFont(titleFont);
        painter->setPen(textColor);
        painter->drawText(QPoint(rect.left(), baseline),
                          metrics.elidedText(text, Qt::ElideRight, rect.width()));
        painter->restore();
        return;
    }
    // A matched title is cut off at the edge: an ellipsis could hide the matched characters.
    std::vector<bool> flagged(std::size_t(text.size()), false);
    // Positions index the characters of the title. Those out of range are ignored, and duplicates
    // or disorder do no harm because they only set flags.
    for (const int p : matchedPositions) {
        if (p >= 0 && p < text.size())
            flagged[std::size_t(p)] = true;
    }
    const QFontMetrics boldMetrics(titleBoldFont);
    int x = rect.left();
    qsizetype start = 0;
    // Neighbouring characters with the same flag are drawn as one run: "Open" with positions 0 and
    // 1 becomes a bold "Op" and a plain "en". The loop stops once x is past the right edge, and
    // the clip cuts the run that crosses it.
    while (start < text.size() && x <= rect.right()) {
        const bool bold = flagged[std::size_t(start)];
        qsizetype end = start + 1;
        while (end < text.size() && flagged[std::size_t(end)] == bold)
            ++end;
        const QString run = text.mid(start, end - start);
        painter->setFont(bold ? titleBoldFont : titleFont);
        painter->setPen(bold ? highlightedTextColor : textColor);
        painter->drawText(QPoint(x, baseline), run);
        // The advance is measured in the font the run was drawn with; plain metrics for a bold run
        // would make the next one overlap it.
        x += (bold ? boldMetrics : metrics).horizontalAdvance(run);
        start = end;
    }
    painter->restore();
}

void OptionListDelegate::drawStatePill(QPainter *painter, const QRect &rect,
                                       const QString &state) const
{
    if (state.trimmed().isEmpty())
        return;
    painter->save();
    painter->setFont(stateFont);
    painter->setPen(textColor);
    painter->setBrush(stateBackgroundColor);
    // The outline is drawn one pixel beyond the right and bottom of the given size, so the
    // rectangle is made smaller to keep it inside the pill.
    painter->drawRoundedRect(rect.adjusted(0, 0, -1, -1), 3, 3);
    const QRect area = rect.adjusted(6, 0, -6, 0);
    const QFontMetrics metrics(stateFont);
    QString shown = state;
    // Shortening in the middle keeps both the start and the end of the state readable.
    if (metrics.horizontalAdvance(state) > area.width())
        shown = metrics.elidedText(state, Qt::ElideMiddle, std::max(0, area.width()));
    painter->drawText(area, Qt::AlignCenter, shown);
    painter->restore();
}

void OptionListDelegate::drawKeycaps(QPainter *painter, const QRect &rect,
                                     const QList<KeycapItem> &items) const
{
    if (items.isEmpty())
        return;
    painter->save();
    painter->setFont(keycapFont);
    const QFontMetrics metrics(keycapFont);
    const int keyWidth = keycapWidth(items, metrics);
    const int keyHeight = metrics.height() + 6;
    const QSize strip = keycapStripSize(items, metrics);
    int x = rect.left();
    const int y = centredTop(rect, strip.height());
    QColor separatorColor = descriptionColor.isValid() ? descriptionColor : fallbackColor;
    // The alpha is set on a local copy, so the description colour itself stays unchanged.
    separatorColor.setAlpha(180);
    const QColor frameColor = textColor.isValid() ? textColor : fallbackColor;

    for (qsizetype i = 0; i < items.size(); ++i) {
        const KeycapItem &item = items[i];
        const int width = itemWidth(item, metrics, keyWidth);
        switch (item.kind) {
        case KeycapKind::Keycap: {
            const QRect box(x, y, width, keyHeight);
            QPen pen(frameColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            // The half-pixel inset puts the one-pixel outline on pixel centres, which keeps it
            // sharp under the antialiasing that paint turns on.
            painter->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
            painter->setPen(textColor);
            painter->drawText(box.adjusted(4, 0, -4, 0), Qt::AlignCenter, item.text);
            break;
        }
        case KeycapKind::Text:
            painter->setPen(textColor);
            // Plain text is centred in the full strip height, which lines it up with the caps
            // beside it.
            painter->drawText(QRect(x, y, width, strip.height()), Qt::AlignCenter, item.text);
            break;
        case KeycapKind::Separator: {
            const QRect box(x, y, width, strip.height());
            painter->setPen(QPen(separatorColor, 1));
            // A separator 7 wide has its centre 3 pixels from the left, which leaves 3 empty
            // columns on each side of the line.
            const int centre = box.center().x();
            painter->drawLine(QPoint(centre, box.top() + 2), QPoint(centre, box.bottom() - 2));
            break;
        }
        }
        x += width;
        if (i + 1 < items.size())
            x += gapAfter(item);
    }
    painter->restore();
}
