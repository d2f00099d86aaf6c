#pragma once

#include <QTableView>

#include <set>

class ShortcutsManagerWidget;

// The table of the Keyboard Shortcuts page. Its rows are painted; the real editors open only on
// the row under the mouse, and on rows the user is still working in.
class ShortcutsTableView : public QTableView
{
    Q_OBJECT

public:
    explicit ShortcutsTableView(ShortcutsManagerWidget *page, QWidget *parent = nullptr);

    // Opens the hovered row's editors and closes those of every row no longer in use.
    void setHoveredRow(int row);
    void openRowEditors(int row);
    // Looks again for the row under the cursor, as after a scroll or a reset.
    void refreshHoveredRow();
    const std::set<int> &openRows() const { return openEditorRows; }

    void reset() override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool rowInUse(int row) const;
    void openEditors(int row);

    ShortcutsManagerWidget *page = nullptr;
    std::set<int> openEditorRows;
    bool updatingEditors = false;
    bool rowPending = false;
    int pendingRow = -1;
};
