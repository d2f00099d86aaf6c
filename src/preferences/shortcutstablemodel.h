#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <vector>

// What one command's row of the Keyboard Shortcuts page shows.
struct ShortcutRow
{
    // The translated title.
    QString name;
    // "Text editor", a plug-in's label, or empty.
    QString ownerLabel;
    // As shown: trimmed, empty for no shortcut.
    QString shortcut;
    // The search's last four results; rows the search hides keep older ones, which nothing reads.
    QList<int> matchedPositions;
    bool ownerMatched = false;
    bool inConflict = false;
    // The row opens a further group of the conflicts list.
    bool separatorAbove = false;
};

// The rows of the Keyboard Shortcuts page, one per command in command-index order, and which of
// them the view shows in what order. The cells are painted by the page's delegate and edited by
// its editors, which tell the page directly, so the model holds no display data but tool tips.
class ShortcutsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { CommandColumn, ShortcutColumn, DefaultColumn, ColumnCount };

    explicit ShortcutsTableModel(QObject *parent = nullptr);

    void setRows(std::vector<ShortcutRow> rows, const std::vector<int> &order);
    // A changed order resets the model, which closes the view's editors; the same order only
    // repaints every cell, so that editors in use stay open while the user searches.
    void setShownCommands(const std::vector<int> &order);

    // Model row to command index. Commands without a row and repeats are left out of an order,
    // so that rowOfCommand stays its inverse.
    const std::vector<int> &shownCommands() const { return shown; }
    // The command at a model row; -1 when there is none.
    int commandAt(int modelRow) const;
    // The model row that shows a command; -1 when it is not shown or does not exist.
    int rowOfCommand(int command) const;
    // The row of a command; null when the index is out of range.
    ShortcutRow *row(int command);
    const ShortcutRow *row(int command) const;
    // Every row, for the page's search to rewrite in place; their number is setRows' to change.
    std::vector<ShortcutRow> &allRows() { return rows; }
    // Repaints the command's cells when it is shown.
    void commandRowChanged(int command);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::vector<ShortcutRow> rows;
    std::vector<int> shown;
    std::vector<int> rowOf;
};
