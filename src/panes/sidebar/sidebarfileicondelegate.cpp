#include "panes/sidebar/sidebarfileicondelegate.h"

#include "core/utilities_fonts.h"
#include "panes/sidebar/sidebarbadges.h"
#include "panes/sidebar/sidebarfolderproxymodel.h"
#include "panes/sidebar/sidebaropenfilesmodel.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace {

constexpr int minimumBadgeSide = 15;

bool isUsable(const QSize &size)
{
    return size.isValid() && !size.isEmpty();
}

} // namespace

SideBarFileIconDelegate::SideBarFileIconDelegate(QTreeView *treeView, QObject *parent)
    : QStyledItemDelegate(parent)
    , view(treeView)
{ }

QString SideBarFileIconDelegate::itemFilePath(const QModelIndex &index)
{
    const QString entryPath = index.data(SideBarOpenFilesModel::FilePathRole).toString();
    return entryPath.isEmpty() ? index.data(SideBarFolderProxyModel::FilePathRole).toString()
                               : entryPath;
}

QSize SideBarFileIconDelegate::iconSize() const
{
    const QSize size = view ? view->iconSize() : QSize();
    return isUsable(size) ? size : QSize(minimumBadgeSide, minimumBadgeSide);
}

QString SideBarFileIconDelegate::badgeText(const QString &path) const
{
    const QString ext = badgeExtension(path);
    if (ext.isEmpty())
        return {};
    const QString letters = look.badgeLetters.value(ext);
    return (letters.isEmpty() ? ext : letters).left(1).toUpper();
}

QIcon SideBarFileIconDelegate::rowIcon(const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    const QString path = itemFilePath(index);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        const bool expanded = view && view->isExpanded(index);
        const QIcon &selectedIcon
            = expanded ? look.folderOpenSelectedIcon : look.folderClosedSelectedIcon;
        if (selected && !selectedIcon.isNull())
            return selectedIcon;
        return expanded ? look.folderOpenIcon : look.folderClosedIcon;
    }
    const QString text = badgeText(path);
    QColor color = look.iconColor;
    if (selected && look.selectedIconColor.isValid())
        color = look.selectedIconColor;
    else if (look.badgeBaseColor.isValid())
        color = look.badgeBaseColor;
    return badgeIcon(text, iconSize(), color);
}

void SideBarFileIconDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QIcon icon = rowIcon(opt, index);
    if (icon.isNull()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QSize size = iconSize();
    opt.features |= QStyleOptionViewItem::HasDecoration;
    opt.decorationSize = size;
    opt.icon = QIcon();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect decoration = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, widget);
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    if (!decoration.isValid() || decoration.isEmpty())
        return;
    const QIcon::Mode mode
        = opt.state.testFlag(QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
    const QIcon::State state = opt.state.testFlag(QStyle::State_Open) ? QIcon::On : QIcon::Off;
    QSize actual = icon.actualSize(size, mode, state);
    if (!isUsable(actual))
        actual = size;
    if (!isUsable(actual))
        actual = QSize(minimumBadgeSide, minimumBadgeSide);
    const QRect target = QStyle::alignedRect(opt.direction, Qt::AlignCenter, actual, decoration);
    if (target.isValid() && !target.isEmpty())
        icon.paint(painter, target, Qt::AlignCenter, mode, state);
}

QSize SideBarFileIconDelegate::sizeHint(const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}

void SideBarFileIconDelegate::setAppearance(const SideBarIconAppearance &appearance)
{
    look = appearance;
    iconCache.clear();
}

QIcon SideBarFileIconDelegate::badgeIcon(const QString &text, const QSize &size,
                                         const QColor &color) const
{
    const QString key = QStringLiteral("%1:%2x%3:%4")
                            .arg(text)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(color.name(QColor::HexArgb));
    const auto cached = iconCache.constFind(key);
    if (cached != iconCache.constEnd())
        return cached.value();

    const int w = std::max(size.width(), minimumBadgeSide);
    const int h = std::max(size.height(), minimumBadgeSide);
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QColor line = color.isValid() ? color : look.iconColor;
    if (!line.isValid())
        line = Qt::black;
    QColor fill = line;
    fill.setAlpha(32);

    const QRectF r(1.25, 0.9, w - 2.5, h - 1.8);
    const qreal corner = std::clamp(r.width() * 0.24, 2.8, 4.2);
    QPainterPath outline;
    outline.moveTo(r.left() + 0.8, r.top());
    outline.lineTo(r.right() - corner, r.top());
    outline.lineTo(r.right(), r.top() + corner);
    outline.lineTo(r.right(), r.bottom());
    outline.lineTo(r.left() + 0.8, r.bottom());
    outline.closeSubpath();
    painter.setPen(QPen(line, 1.0));
    painter.setBrush(fill);
    painter.drawPath(outline);

    QFont font = view ? view->font() : QApplication::font();
    font.setWeight(QFont::Bold);
    font.setPixelSize(std::max(h - 4, 10));
    painter.setFont(fontOnePointLarger(font));
    painter.setPen(line);
    const QRectF textRect = r.adjusted(0.15, 0.1, -0.15, -0.1).translated(0.75, -1.0);
    if (!text.isEmpty())
        painter.drawText(textRect, Qt::AlignCenter, text.left(1).toUpper());
    painter.end();

    const QIcon icon(pixmap);
    iconCache.insert(key, icon);
    return icon;
}
