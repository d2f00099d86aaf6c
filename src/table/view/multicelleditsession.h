#pragma once

#include "core/range.h"
#include "table/view/celleditlog.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <set>

class AbstractTableView;
class QContextMenuEvent;
class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QScrollBar;
class QuickEdit;
class TableModel;
class TableView;

// One edit typed into many selected cells at once. Every visible selected cell gets an editor
// of its own; the input is recorded once and replayed on each editor, so that every cell keeps
// its own text and cursor, and at the end on the start text of every selected cell, also of
// those that never had an editor.
class MultiCellEditSession : public QObject
{
    Q_OBJECT

public:
    struct CellEditorEntry
    {
        QPointer<QuickEdit> editor;
        AbstractTableView *pane = nullptr;
        quint64 cellKey = 0;
        int row = 0;
        int col = 0;
        bool isMain = false;
    };

    MultiCellEditSession(TableView *view, bool startBlank);
    ~MultiCellEditSession() override;

    bool start();
    void syncEditors();
    void scheduleSync();
    QuickEdit *mainEditor() const;
    bool containsCell(int row, int col) const;
    void restartCursorBlink();
    void applyCursorVisibility();
    void refocusMainEditor(Qt::FocusReason reason);
    void publishMainCell();
    void teardown(bool restoreColumnWidths, bool restoreRowHeights);

    // Routing and recording of the input.
    bool filterEvent(QObject *watched, QEvent *event);
    bool handleKeyPress(QKeyEvent *event);
    bool handleKeyRelease(QKeyEvent *event);
    bool handleInputMethod(QInputMethodEvent *event);
    void onEditorCursorChanged(quint64 cellKey, QuickEdit *editor);
    void onEditorTextEdited(bool isMain, QuickEdit *editor, const QString &text);
    void setAllCellsText(const QString &text);
    void applyToAllEditors(const CellEditOperation &operation);
    static void applyToEditor(QuickEdit *editor, const CellEditOperation &operation,
                              quint64 cellKey);
    // The main editor's menu with the editing entries acting on every cell; deletes itself
    // once closed.
    QMenu *createEditorContextMenu(QuickEdit *editor);
    void showEditorContextMenu(QuickEdit *editor, QContextMenuEvent *event);

    // Placement and growth.
    void positionEditors();
    void fitRowsAndColumns();
    void restoreUnneededColumnWidths(const std::map<int, int> &wantedWidths);
    void restoreUnneededRowHeights(const std::map<int, int> &wantedHeights);
    void restoreSizes(bool restoreColumnWidths, bool restoreRowHeights);

    // The commit's final texts: false without a model or when cancelled.
    bool buildFinalCells(RangeVector &out, bool withProgress, bool &changed);
    bool canUseTextModel() const;
    // Whether the editors wrap their lines, so that Home and End follow the wrapped line.
    bool editorsWrap() const;

    bool isFinished() const { return finished; }
    bool isCommitting() const { return committing; }
    void setCommitting() { committing = true; }
    void stopCursorBlink() { blinkTimer.stop(); }
    const std::map<quint64, CellEditorEntry> &cellEditors() const { return editors; }

    // The background of a non-main editor: a selected cell's colour is worked back out of the
    // selection blend and shown half way to the selection colour.
    static QColor blendedEditorBackground(const QColor &cellBackground, const QColor &selected);

private:
    // The grid and its three frozen panes, any of which may hold an editor.
    std::array<AbstractTableView *, 4> panes() const;
    std::map<quint64, AbstractTableView *> visibleTargetCells() const;
    AbstractTableView *paneForCell(int row, int col) const;
    void createCellEditor(int row, int col, AbstractTableView *pane, bool isMain);
    // The font a cell's editor gets: the pane's, completed by its delegate for the cell (header
    // cells are bold).
    QFont editorFontFor(int row, int col, AbstractTableView *pane) const;
    QColor editorBackgroundColorForCell(int row, int col, AbstractTableView *pane) const;
    QColor delegateEditorBackground(AbstractTableView *pane) const;
    void applyWrapAndMargins(QuickEdit *editor, int col) const;
    bool atMaxWidth(int col) const;
    void removeEditor(const CellEditorEntry &entry);
    void checkFocusAfterEditingFinished();
    void record(const CellEditOperation &operation);
    bool commitKey(QKeyEvent *event, Qt::KeyboardModifiers modifiers);
    bool filterEditorEvent(const CellEditorEntry &entry, QObject *watched, QEvent *event);
    bool filterViewportPress(QObject *watched, QEvent *event);
    void placeCursorAt(QuickEdit *editor, const QPoint &point, bool keepAnchor);
    TableModel *model() const;
    // The sections of grown without a wanted size get their start size back and leave it.
    static void restoreGrown(std::set<int> &grown, const std::map<int, int> &wanted,
                             const QMap<int, int> &startSizes,
                             const std::function<void(int, int)> &setSize);

    TableView *view = nullptr;
    RangeVector cells;
    Range mainRange;
    quint64 mainCellKey = 0;
    bool startBlank = false;
    bool finished = false;
    bool committing = false;
    bool applying = false;
    bool syncing = false;
    bool syncScheduled = false;
    bool cursorVisible = true;
    bool mainPublished = false;
    QString publishedText;
    int publishedPosition = -1;
    int publishedAnchor = -1;
    QTimer blinkTimer;
    CellEditLog operations;
    std::map<quint64, CellEditorEntry> editors;
    // Each live editor and its viewport to the editor's cell key: every event of every editor
    // passes the filter, so the lookup must not walk all editors.
    QHash<const QObject *, quint64> watchedEditors;
    std::set<quint64> laidOutCells;
    std::set<int> grownRows;
    std::set<int> grownColumns;
    QList<QPair<QPointer<QScrollBar>, Qt::FocusPolicy>> savedScrollBarFocus;
};
