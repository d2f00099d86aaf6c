/*
 * Paints a list row in layers: background, check box, funnel, then the value as a cached pixmap.
 * On a cache miss the search terms are matched against the text, the matched positions become bold
 * runs in HTML, the HTML is shortened until it fits, and a text document draws it into a pixmap.
 * The funnel's rectangle comes from the list, which uses the same one to interpret clicks, so the
 * picture and the clickable zone stay together. The search text and colours are public fields read
 * at paint time.
 */
#include "columntools/columntoolsvaluedelegate.h"

#include "columntools/columntoolsvaluelist.h"
#include "core/utilities_fuzzy.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

namespace {

// Rows of a few searches and widths, a few megabytes at most; beyond it the cache starts again.
constexpr int cachedDocumentLimit = 256;

// Used both for measuring and for drawing, so a value that was measured to fit is drawn with the
// same layout. Without wrapping and margin, idealWidth is the width of the text on one line.
std::unique_ptr<QTextDocument> makeDocument(const QFont &font, const QString &html)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    QTextOption noWrap = document->defaultTextOption();
    noWrap.setWrapMode(QTextOption::NoWrap);
    document->setDefaultTextOption(noWrap);
    document->setHtml(html);
    return document;
}

} // namespace

ColumnToolsValueDelegate::ColumnToolsValueDelegate(ColumnToolsValueList *list)
    : QStyledItemDelegate(list)
    , list(list)
{ }

ColumnToolsValueDelegate::~ColumnToolsValueDelegate() = default;

bool ColumnToolsValueDelegate::matchesSearchTerms(const QString &query, const QString &text,
                                                  std::vector<int> *positions)
{
    if (positions)
        positions->clear();
    const QStringList terms = query.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<int> found;
    for (const QString &term : terms) {
        int score = -1;
        QList<int> matched;
        Utilities::fuzzyMatch(term, text, score, matched);
        // One failing term rejects the text. The positions were cleared at the start, so the
        // caller is not left with the matches of the earlier terms.
        if (score < 0)
            return false;
        found.insert(found.end(), matched.begin(), matched.end());
    }
    // Terms may match the same characters, and they are matched in query order, not text order.
    // highlightedHtml searches this list by bisection and relies on it being sorted.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    if (positions)
        *positions = std::move(found);
    return true;
}

QString ColumnToolsValueDelegate::highlightedHtml(const QString &text,
                                                  const std::vector<int> &positions,
                                                  const QColor &textColor, const QColor &matchColor,
                                                  bool elided)
{
    QString html = QStringLiteral("<span style=\"color:%1;\">").arg(textColor.name());
    const QString runStart = QStringLiteral("<b style=\"color:%1;\">").arg(matchColor.name());
    bool open = false;
    // Neighbouring matches share one bold run: "abcd" with positions 1 and 2 becomes a, bold bc,
    // d. Escaping one character at a time keeps the indexes those of the plain text, and a value
    // that contains markup is shown literally.
    for (int i = 0; i < text.size(); ++i) {
        const bool matched = std::binary_search(positions.begin(), positions.end(), i);
        if (matched && !open) {
            html += runStart;
            open = true;
        } else if (!matched && open) {
            html += QStringLiteral("</b>");
            open = false;
        }
        html += QString(text.at(i)).toHtmlEscaped();
    }
    if (open)
        html += QStringLiteral("</b>");
    if (elided)
        html += QChar(0x2026);
    html += QStringLiteral("</span>");
    return html;
}

QColor ColumnToolsValueDelegate::mixColors(const QColor &a, const QColor &b, int percentB)
{
    const auto mix
        = [percentB](int x, int y) { return (x * (100 - percentB) + y * percentB) / 100; };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), 255);
}

// The prefix keeps the indexes of the full text, so the same positions serve every length that is
// tried. Each try lays out a whole document, which is why the length is found by bisection and the
// result is cached by valuePixmap.
QString ColumnToolsValueDelegate::fittedHtml(const QString &text, const std::vector<int> &positions,
                                             const QFont &font, int width, const QColor &textColor,
                                             const QColor &matchColor)
{
    const QString whole = highlightedHtml(text, positions, textColor, matchColor, false);
    if (makeDocument(font, whole)->idealWidth() <= width)
        return whole;
    // Bisection over the grapheme boundaries, so that no accent or emoji is cut apart.
    std::vector<int> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // Collects the start of each grapheme, 0 included but not the end of the text, since the uncut
    // text has already failed to fit. An empty text gives no boundaries and the bisection does not
    // run.
    for (qsizetype at = 0; at >= 0 && at < text.size(); at = finder.toNextBoundary())
        boundaries.push_back(int(at));
    int low = 0;
    int high = int(boundaries.size()) - 1;
    // The ellipsis alone is the answer when no prefix fits. It is not measured itself, so it may
    // be wider than the row allows.
    QString fitting = highlightedHtml(QString(), positions, textColor, matchColor, true);
    while (low <= high) {
        // For "abcd" the boundaries are 0, 1, 2, 3. The first try is "a" with the ellipsis; if it
        // fits, "ab" is next, and if that is too wide, high drops to 1 and "a" stays as the
        // result.
        const int middle = (low + high) / 2;
        const QString html = highlightedHtml(text.left(boundaries[std::size_t(middle)]), positions,
                                             textColor, matchColor, true);
        if (makeDocument(font, html)->idealWidth() <= width) {
            fitting = html;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return fitting;
}

QPixmap ColumnToolsValueDelegate::valuePixmap(const QString &text, const QFont &font, int width,
                                              const QColor &valueColor, const QColor &highlight,
                                              const QPalette &palette, qreal pixelRatio) const
{
    // Whatever changes the drawn pixels has to be part of this key, or a stale picture is
    // returned. The separator keeps neighbouring fields from running together. The palette is left
    // out because the HTML names its own text colours.
    const QString key = QStringList { text,
                                      searchText,
                                      QString::number(width),
                                      valueColor.name(),
                                      highlight.name(),
                                      font.key(),
                                      QString::number(pixelRatio) }
                            .join(QChar(0x1f));
    // Emptying the cache first makes the lookup below miss, so the uncached case runs through the
    // same code.
    if (!cacheLayouts)
        documents.clear();
    if (const auto found = documents.constFind(key); found != documents.constEnd())
        return *found;
    std::vector<int> positions;
    matchesSearchTerms(searchText, text, &positions);
    const std::unique_ptr<QTextDocument> document
        = makeDocument(font, fittedHtml(text, positions, font, width, valueColor, highlight));
    document->setTextWidth(width);
    const QSizeF size(width, document->size().height());
    // The pixmap is sized in device pixels but painted in logical ones: 100 by 16 at a ratio of
    // 1.5 makes 150 by 24. The minimum of one pixel avoids a null pixmap, which cannot be painted
    // on.
    QPixmap pixmap((size * pixelRatio).toSize().expandedTo(QSize(1, 1)));
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette;
        document->documentLayout()->draw(&painter, context);
    }
    if (documents.size() >= cachedDocumentLimit)
        documents.clear();
    documents.insert(key, pixmap);
    return pixmap;
}

void ColumnToolsValueDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QRect rect = opt.rect;
    const QPalette &palette = opt.palette;
    const QColor base = palette.color(QPalette::Base);
    // Without a set hover colour, 12 percent of the highlight is mixed into the base: a channel of
    // 255 against a highlight of 0 becomes 224.
    const QColor hover = hoverColor.isValid()
        ? hoverColor
        : mixColors(base, palette.color(QPalette::Highlight), 12);
    const bool hovered = opt.state & QStyle::State_MouseOver;
    QColor text = palette.color(QPalette::Text);
    QColor background = hovered ? hover : base;
    // Selection overrides the hover background chosen above.
    if (opt.state & QStyle::State_Selected) {
        text = palette.color(QPalette::HighlightedText);
        background = palette.color(QPalette::Highlight);
    }
    painter->fillRect(rect, background);

    // The box borrows the style of a real check box when one is given, and that widget is passed
    // on to drawPrimitive, so that style sheet rules for it can apply here too.
    const QStyle *style
        = checkBoxStyleSource ? checkBoxStyleSource->style() : QApplication::style();
    const int indicatorWidth = std::max(style->pixelMetric(QStyle::PM_IndicatorWidth), 15);
    const int indicatorHeight = std::max(style->pixelMetric(QStyle::PM_IndicatorHeight), 15);
    QStyleOptionButton box;
    box.state = QStyle::State_Enabled
        | (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On
                                                                 : QStyle::State_Off);
    if (hovered)
        box.state |= QStyle::State_MouseOver;
    box.rect = QRect(rect.left() + 6, rect.top() + (rect.height() - indicatorHeight) / 2,
                     indicatorWidth, indicatorHeight);
    box.palette = palette;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, checkBoxStyleSource);

    const QRect funnelZone = list ? list->onlyValueRect(rect) : QRect();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The option tells that the row is hovered but not where, so the pointer is looked up here.
    // This works because the list repaints the row under the pointer on mouse moves. The darker
    // mix marks a funnel held down.
    if (list && hovered && funnelZone.contains(list->viewport()->mapFromGlobal(QCursor::pos()))) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(mixColors(hover, text, list->pressedOnlyRow == index.row() ? 22 : 12));
        painter->drawRoundedRect(QRectF(funnelZone.adjusted(0, 2, 0, -2)), 3, 3);
    }
    const QRectF square(funnelZone.left() + (funnelZone.width() - 14) * 0.5,
                        funnelZone.top() + (funnelZone.height() - 14) * 0.5, 14, 14);
    const double c = square.center().x();
    QPainterPath funnel(QPointF(square.left() + 1, square.top() + 1));
    funnel.lineTo(square.right() - 1, square.top() + 1);
    funnel.lineTo(c + 2, square.top() + 7);
    funnel.lineTo(c + 2, square.bottom() - 3);
    funnel.lineTo(c - 2, square.bottom() - 1);
    funnel.lineTo(c - 2, square.top() + 7);
    funnel.closeSubpath();
    painter->setPen(QPen(text, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(funnel);
    painter->restore();

    // Leaves 7 pixels on either side of the value. With a row at 0, a 15 pixel box and the funnel
    // zone at 270, the text starts at 28, is 235 wide and ends at 263.
    const QRect textRect(rect.left() + indicatorWidth + 13, rect.top(),
                         funnelZone.left() - rect.left() - indicatorWidth - 20, rect.height());
    if (textRect.width() <= 0 || textRect.height() <= 0)
        return;
    // Looks at the stored value, not the displayed text. The dimmed colour is mixed from the
    // current background, so it also suits hovered and selected rows.
    const QColor valueColor
        = index.data(Qt::UserRole).toString().isEmpty() ? mixColors(background, text, 60) : text;
    QColor highlight = matchColor;
    if (!highlight.isValid())
        highlight = palette.color(QPalette::Highlight);
    if (!highlight.isValid())
        highlight = text;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap value = valuePixmap(opt.text, opt.font, textRect.width(), valueColor, highlight,
                                      opt.palette, ratio);
    // Back to logical pixels for centring. A value taller than the row starts at the top and is
    // clipped below.
    const double height = value.height() / value.devicePixelRatio();
    painter->save();
    painter->setClipRect(textRect);
    painter->drawPixmap(
        QPointF(textRect.left(), textRect.top() + std::max(0.0, (textRect.height() - height) / 2)),
        value);
    painter->restore();
}

bool ColumnToolsValueDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                         const QStyleOptionViewItem &option,
                                         const QModelIndex &index)
{
    // Passing the zone to the tooltip makes it vanish once the pointer leaves the funnel.
    // Elsewhere in the row the default tooltip handling applies.
    if (event && event->type() == QEvent::ToolTip && list) {
        const QRect zone = list->onlyValueRect(option.rect);
        if (zone.contains(event->pos())) {
            QToolTip::showText(
                event->globalPos(),
                QCoreApplication::translate(
                    "ColumnToolsWidget", "Select only this value (right-clicking does the same)."),
                view ? view->viewport() : nullptr, zone);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
