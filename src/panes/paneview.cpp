#include "panes/paneview.h"

#include "panes/tabbar.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QFileInfo>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

PaneView::PaneView(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    tabs = new TabBar(this);
    tabs->hide();
    column->addWidget(tabs);
    connect(tabs, &TabBar::currentTableViewChangedSignal, this, &PaneView::setCurrentTableView);
    stackHost = new QWidget(this);
    stack = new QStackedLayout(stackHost);
    stack->setContentsMargins(0, 0, 0, 0);
    column->addWidget(stackHost, 1);
    panel = new QPlainTextEdit(this);
    panel->setObjectName(QStringLiteral("cellEditorPanel"));
    panel->hide();
    column->addWidget(panel);
    panel->installEventFilter(this);
    connect(panel, &QPlainTextEdit::textChanged, this, &PaneView::onCellEditorPanelTextChanged);
    connect(panel, &QPlainTextEdit::cursorPositionChanged, this,
            &PaneView::syncCellEditorPanelCursor);
    connect(panel, &QPlainTextEdit::selectionChanged, this, &PaneView::syncCellEditorPanelCursor);
}

void PaneView::addTableView(TableView *view)
{
    stack->addWidget(view);
    connectView(view);
    view->setContext(context | (panelShown ? CELL_EDITOR_PANEL_CONTEXT : 0));
}

void PaneView::setCurrentTableView(TableView *view)
{
    stack->setCurrentWidget(view);
    // A table that loads in the background shows itself once its load has ended.
    if (view && view->isBusy())
        view->hide();
    tabs->setCurrentTableView(view);
    setContext(context);
}

QList<TableView *> PaneView::tableViews() const
{
    QList<TableView *> views;
    for (int i = 0; i < stack->count(); ++i) {
        if (auto *view = qobject_cast<TableView *>(stack->widget(i)))
            views.append(view);
    }
    return views;
}

int PaneView::tableViewCount() const
{
    return int(tableViews().size());
}

int PaneView::indexOfTableView(const TableView *view) const
{
    return int(tableViews().indexOf(view));
}

TableView *PaneView::tableViewForFilePath(const QString &path) const
{
    if (path.isEmpty())
        return nullptr;
    const QFileInfo wanted(path);
    const QString absolute = wanted.absoluteFilePath();
    const QString canonical = wanted.canonicalFilePath();
    for (TableView *view : tableViews()) {
        const TableModel *model = view->tableModel();
        const QString own = model ? model->filePath() : QString();
        if (own.isEmpty())
            continue;
        const QFileInfo held(own);
        if (held.absoluteFilePath() == absolute
            || (!canonical.isEmpty() && held.canonicalFilePath() == canonical))
            return view;
    }
    return nullptr;
}

TableView *PaneView::currentTableView() const
{
    return qobject_cast<TableView *>(stack->currentWidget());
}

void PaneView::connectView(TableView *view)
{
    // The overlay is drawn by the time these run; each answer lets the loader go on.
    connect(view, &TableView::startProgressUpdateSignal, view, &TableView::onStartProgressUpdate);
    connect(view, &TableView::loadProgressUpdateSignal, view, &TableView::onLoadProgressUpdate);
    connect(view, &TableView::startSaveProgressUpdateSignal, view,
            &TableView::onStartSaveProgressUpdate);
    connect(view, &TableView::saveProgressUpdateSignal, view, &TableView::onSaveProgressUpdate);
    connect(view, &TableView::loadFinishedSignal, view, &TableView::onLoadFinished);
    connect(view, qOverload<bool, bool>(&TableView::startOffCellEditSignal), this,
            qOverload<bool, bool>(&PaneView::onStartOffCellEdit));
    connect(view, qOverload<bool, QKeyEvent *>(&TableView::startOffCellEditSignal), this,
            qOverload<bool, QKeyEvent *>(&PaneView::onStartOffCellEdit));
    // The view's own context changes come back through the pane, as from the window.
    connect(view, &AbstractTableView::addContextSignal, this,
            [this](Context bits) { setContext(context | bits); });
    connect(view, &AbstractTableView::removeContextSignal, this,
            [this](Context bits) { setContext(context & ~bits); });
}

void PaneView::setContext(Context word)
{
    context = word & ~CELL_EDITOR_PANEL_CONTEXT;
    if (TableView *view = currentTableView())
        view->setContext(context | (panelShown ? CELL_EDITOR_PANEL_CONTEXT : 0));
}

void PaneView::showCellEditorPanel(bool show)
{
    panelShown = show;
    panel->setVisible(show);
    setContext(context);
}

void PaneView::moveToEnd()
{
    panel->moveCursor(QTextCursor::End);
    panel->ensureCursorVisible();
    panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum());
}

void PaneView::onStartOffCellEdit(bool clear, bool cursorToEnd)
{
    {
        const QSignalBlocker blocker(panel);
        if (clear)
            panel->clear();
        panel->setFocus(Qt::OtherFocusReason);
        if (cursorToEnd)
            moveToEnd();
    }
    syncCellEditorPanelCursor();
}

void PaneView::onStartOffCellEdit(bool clear, QKeyEvent *event)
{
    {
        const QSignalBlocker blocker(panel);
        if (clear)
            panel->clear();
        panel->setFocus(Qt::OtherFocusReason);
        if (event)
            panel->textCursor().insertText(event->text());
        moveToEnd();
    }
    syncCellEditorPanelCursor();
}

void PaneView::onCellEditorPanelTextChanged()
{
    TableView *view = currentTableView();
    if (!view)
        return;
    view->onCellTextEdited(panel->toPlainText());
    syncCellEditorPanelCursor();
    QTimer::singleShot(0, this, &PaneView::syncCellEditorPanelCursor);
}

void PaneView::syncCellEditorPanelCursor()
{
    if (TableView *view = currentTableView()) {
        const QTextCursor cursor = panel->textCursor();
        view->syncCellEditorPanelCursor(panel->toPlainText(), cursor.position(), cursor.anchor());
    }
}

void PaneView::onCellEditorPanelFocusIn()
{
    TableView *view = currentTableView();
    if (view && !view->isEditing())
        view->startEditing(false, false);
}

void PaneView::onEditingFinished()
{
    if (TableView *view = currentTableView()) {
        view->stopEditing(true);
        view->setFocusPermit(true);
        view->setFocus(Qt::OtherFocusReason);
    }
}

bool PaneView::eventFilter(QObject *object, QEvent *event)
{
    if (object == panel) {
        if (event->type() == QEvent::FocusIn) {
            onCellEditorPanelFocusIn();
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool lineEnd = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (lineEnd && !(key->modifiers() & Qt::ShiftModifier)) {
                onEditingFinished();
                return true;
            }
        }
    }
    return QWidget::eventFilter(object, event);
}
