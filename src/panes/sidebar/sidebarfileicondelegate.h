#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QStyledItemDelegate>

class QTreeView;

// Everything the delegate draws with; the side bar hands the same set to every delegate.
struct SideBarIconAppearance
{
    QIcon folderOpenIcon;
    QIcon folderClosedIcon;
    QIcon folderOpenSelectedIcon;
    QIcon folderClosedSelectedIcon;
    QColor iconColor;
    QColor selectedIconColor;
    QColor badgeBaseColor;
    // Lower-case extension (no dot) to the text whose first letter its badge shows.
    QHash<QString, QString> badgeLetters;
};

// Paints the side bar's row icons: an open or closed folder for a folder row, and for a file a
// page with a cut corner holding the letter of its type.
class SideBarFileIconDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    SideBarFileIconDelegate(QTreeView *view, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Takes a copy and forgets every badge drawn so far.
    void setAppearance(const SideBarIconAppearance &appearance);
    const SideBarIconAppearance &appearance() const { return look; }

    // The badge of a text in a size and colour, drawn once per key and then served from the
    // cache. The key names the requested size even when the drawing is larger.
    QIcon badgeIcon(const QString &text, const QSize &size, const QColor &color) const;
    int cachedBadgeCount() const { return int(iconCache.size()); }

    // The letter a file's badge shows: its extension row's letter, else the extension's first.
    QString badgeText(const QString &path) const;
    // The icon a row gets: a folder image or a file badge (null when there is none).
    QIcon rowIcon(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    // The path a row stands for: an open-file entry's path, else a folder-tree row's.
    static QString itemFilePath(const QModelIndex &index);

private:
    QSize iconSize() const;

    QPointer<QTreeView> view;
    SideBarIconAppearance look;
    mutable QHash<QString, QIcon> iconCache;
};
