#include "panes/sidebar/sidebar.h"

#include "core/utilities_colors.h"
#include "core/utilities_icons.h"
#include "panes/sidebar/sidebarbadges.h"
#include "panes/sidebar/sidebarfileicondelegate.h"
#include "panes/sidebar/sidebartreeview.h"

#include <QStyle>

namespace {

QString hexWord(const QColor &color)
{
    return color.name(QColor::HexRgb).mid(1).toLower();
}

QStringList folderImageNames(const QString &imageName)
{
    // Older image sets call the open folder "Folder Open".
    if (imageName == QLatin1String("Folder Opened"))
        return { imageName, QStringLiteral("Folder Open") };
    return { imageName };
}

} // namespace

QIcon SideBar::folderIcon(const QString &imageName, const QIcon &fallback) const
{
    const QStringList names = folderImageNames(imageName);
    QString path = findThemedImage(names, hexWord(appearance.iconColor));
    if (path.isEmpty())
        path = findThemedImage(names, Utilities::blackOrWhiteName(appearance.iconColor));
    return path.isEmpty() ? fallback : QIcon(path);
}

QIcon SideBar::selectedFolderIcon(const QString &imageName, const QColor &color,
                                  const QString &fallbackWord) const
{
    const QStringList names = folderImageNames(imageName);
    const QString own = findThemedImage(names, hexWord(color));
    if (!own.isEmpty())
        return QIcon(own);
    const QString other = findThemedImage(names, fallbackWord);
    if (other.isEmpty())
        return {};
    // makeIcon tints the image for the normal, active and selected modes alike.
    return Utilities::makeIcon(QString(), color, other);
}

void SideBar::setIconColor(const QColor &color)
{
    if (color == appearance.iconColor)
        return;
    appearance.iconColor = color;
    appearance.folderOpenIcon = folderIcon(QStringLiteral("Folder Opened"),
                                           style()->standardIcon(QStyle::SP_DirOpenIcon));
    appearance.folderClosedIcon = folderIcon(QStringLiteral("Folder Closed"),
                                             style()->standardIcon(QStyle::SP_DirClosedIcon));
    updateSelectedIcons();
    refreshDelegates();
}

void SideBar::setSelectedIconColor(const QColor &color)
{
    if (color == appearance.selectedIconColor)
        return;
    appearance.selectedIconColor = color;
    updateSelectedIcons();
    refreshDelegates();
}

void SideBar::setBadgeBaseColor(const QColor &color)
{
    if (color == appearance.badgeBaseColor)
        return;
    appearance.badgeBaseColor = color;
    refreshDelegates();
}

void SideBar::updateSelectedIcons()
{
    appearance.folderOpenSelectedIcon = QIcon();
    appearance.folderClosedSelectedIcon = QIcon();
    const QColor color = appearance.selectedIconColor.isValid() ? appearance.selectedIconColor
                                                                : appearance.iconColor;
    if (!color.isValid())
        return;
    const QString fallbackWord = appearance.iconColor.isValid()
        ? hexWord(appearance.iconColor)
        : Utilities::blackOrWhiteName(color);
    appearance.folderOpenSelectedIcon
        = selectedFolderIcon(QStringLiteral("Folder Opened"), color, fallbackWord);
    appearance.folderClosedSelectedIcon
        = selectedFolderIcon(QStringLiteral("Folder Closed"), color, fallbackWord);
}

void SideBar::refreshDelegates()
{
    if (openFilesDelegate) {
        openFilesDelegate->setAppearance(appearance);
        openFilesView->viewport()->update();
    }
    for (const SideBarFolderTree &record : folderTrees) {
        if (record.delegate)
            record.delegate->setAppearance(appearance);
        if (record.tree)
            record.tree->viewport()->update();
    }
}
