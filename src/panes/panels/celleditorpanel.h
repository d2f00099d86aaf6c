#pragma once

#include <QColor>
#include <QPlainTextEdit>

// The multi-line editor under a pane's table that shows and edits the current cell's text.
// It decides which keys end the edit or move to another cell, reports how it got the focus,
// and can paint a caret that follows the in-cell editor's blinking instead of its own.
class CellEditorPanel : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CellEditorPanel(QWidget *parent = nullptr);

    // While true, Enter, Return, Tab and Backtab edit the text instead of ending the edit.
    bool consumesNavigationKeystrokes() const { return consumeNavigationKeystrokes; }
    void setConsumeNavigationKeystrokes(bool consume);
    // An edit the user began by typing in the grid: the panel only carries it, so Enter,
    // Return and Tab end it there as they would in the cell. A click into the panel makes it
    // the panel's own edit again.
    bool isGridEdit() const { return gridEdit; }
    void setGridEdit(bool fromGrid);

    bool isWhiteSpaceVisible() const { return showWhiteSpace; }
    QColor whiteSpaceColor() const { return whiteSpaceColour; }
    void setWhiteSpaceVisible(bool visible, const QColor &color);

    bool isSynchronizedCursorEnabled() const { return synchronizedCursorEnabled; }
    bool isSynchronizedCursorVisible() const { return synchronizedCursorVisible; }

Q_SIGNALS:
    // Always comes before the navigation signal of the same key.
    void editingFinishedSignal();
    void nextRowWithColumnResetSignal();
    void nextColumnWithColumnResetSignal();
    void previousColumnWithColumnResetSignal();
    void CellEditorPanelFocusInSignal();
    // Declared for the pane to connect; the panel reports a mouse focus loss as the end of
    // the edit instead.
    void CellEditorPanelFocusOutSignal();
    // The text position under the click that gave the panel the focus.
    void initialEditCursorPositionSignal(int position);

public Q_SLOTS:
    void setSynchronizedCursorState(bool enabled, bool visible);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool takesNavigationKeys() const { return consumeNavigationKeystrokes && !gridEdit; }

    bool consumeNavigationKeystrokes = true;
    bool gridEdit = false;
    bool showWhiteSpace = false;
    bool focusedByMouse = false;
    bool synchronizedCursorEnabled = false;
    bool synchronizedCursorVisible = true;
    int savedCursorWidth = 1;
    QColor whiteSpaceColour;
};
