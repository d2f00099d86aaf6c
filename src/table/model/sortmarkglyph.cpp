/*
 * Picks the character for a sort order, finds a font family able to show it, and draws a triangle
 * icon for use without a font. familyFor keeps its answers in one process-wide state, which
 * setFamilyForTest can override without touching the stored answers.
 */
#include "table/model/sortmarkglyph.h"

#include "core/utilities_fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>

#include <algorithm>

namespace {

struct GlyphSearch
{
    std::optional<QString> testFamily;
    QHash<QString, QString> found;
};

// Built on first use and shared by all callers, with no locking.
GlyphSearch &search()
{
    static GlyphSearch state;
    return state;
}

bool familyHasGlyph(const QString &family, char16_t mark)
{
    // QFont falls back to another family for one that is not installed; that one's answer
    // would say nothing about the family asked for.
    if (family.isEmpty() || !Utilities::isFontFamilyInstalled(family))
        return false;
    return QFontMetrics(QFont(family)).inFontUcs4(mark);
}

} // namespace

char16_t SortMarkGlyph::markFor(SortType order)
{
    return order == SortType::Descending ? descendingMark : ascendingMark;
}

QString SortMarkGlyph::familyFor(char16_t mark, const QString &baseFamily)
{
    GlyphSearch &state = search();
    // An engaged but empty value counts as an answer too, so the test is on the optional and not
    // on the string.
    if (state.testFamily)
        return *state.testFamily;
    // The mark is always the last character, so each pair of family and mark has its own key.
    const QString key = baseFamily + QChar(mark);
    const auto known = state.found.constFind(key);
    if (known != state.found.cend())
        return *known;
    const QStringList candidates { baseFamily, QStringLiteral("Noto Sans Symbols 2"),
                                   QStringLiteral("Noto Sans Symbols"),
                                   QStringLiteral("DejaVu Sans"), QStringLiteral("Symbola") };
    const auto hit
        = std::find_if(candidates.cbegin(), candidates.cend(),
                       [mark](const QString &family) { return familyHasGlyph(family, mark); });
    const QString family = hit == candidates.cend() ? QString() : *hit;
    // A failed search is stored as well, as an empty string, so the font database is not asked
    // again for that key. A family installed later goes unnoticed for keys already stored.
    state.found.insert(key, family);
    return family;
}

QIcon SortMarkGlyph::triangle(SortType order, const QColor &color, int size)
{
    // Sizes below 4, zero and negative ones included, are raised to 4, so the pixmap is never null
    // for want of a size.
    size = std::max(size, 4);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // At size 20 the inset is 3, so the triangle spans 3 to 17 both ways.
    const qreal inset = size * 0.15;
    const qreal top = inset;
    const qreal bottom = size - inset;
    QPainterPath path;
    if (order == SortType::Descending) {
        path.moveTo(inset, top);
        path.lineTo(size - inset, top);
        path.lineTo(size / 2.0, bottom);
    } else {
        path.moveTo(size / 2.0, top);
        path.lineTo(size - inset, bottom);
        path.lineTo(inset, bottom);
    }
    path.closeSubpath();
    painter.drawPath(path);
    painter.end();
    return QIcon(pixmap);
}

void SortMarkGlyph::setFamilyForTest(std::optional<QString> family)
{
    search().testFamily = std::move(family);
}
