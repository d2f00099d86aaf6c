#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>
#include <QStyledItemDelegate>

class Settings;
struct ShortcutRow;
class ShortcutsManagerWidget;
class ShortcutsTableModel;

// Paints the rows of the Keyboard Shortcuts page (title with the search's bold characters, owner
// pill, key caps with their remove and add marks, "Default") and makes the editors that the
// view opens on the hovered row.
class ShortcutsTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 38;

    ShortcutsTableDelegate(ShortcutsManagerWidget *page, ShortcutsTableModel *model,
                           QObject *parent = nullptr);

    void setThemeColors(const Settings &settings);
    void setHighlightTerms(const QStringList &terms) { highlightTerms = terms; }
    const QStringList &searchHighlightTerms() const { return highlightTerms; }

    static QFont smallerFont(const QFont &font);
    static QRect defaultButtonRect(const QRect &cell);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    void paintCommand(QPainter &painter, const QStyleOptionViewItem &option,
                      const ShortcutRow &row) const;
    void paintShortcuts(QPainter &painter, const QStyleOptionViewItem &option,
                        const ShortcutRow &row) const;
    void paintDefaultButton(QPainter &painter, const QStyleOptionViewItem &option,
                            const ShortcutRow &row) const;
    const ShortcutRow *rowAt(const QModelIndex &index, int *command = nullptr) const;

    ShortcutsManagerWidget *page = nullptr;
    ShortcutsTableModel *model = nullptr;
    QStringList highlightTerms;
    QColor removeMarkColor;
    QColor defaultButtonColor;
    QColor defaultTextColor;
    QColor separatorColor;
};
