#include "sql/sqlfiltereditorwidget.h"

#include "sql/sqleditorparts.h"

#include "sql/filters/sqlfilterwords.h"
#include "table/model/tablemodel.h"
#include "texteditor/codeeditor.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QStringListModel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr int prefixIndentPadding = 13;

} // namespace

int prefixIndent(const CodeEditor *editor)
{
    if (!editor)
        return 0;
    const int last = std::max(editor->document()->blockCount() - 1 + editor->firstLineNumber(), 1);
    const int digits = int(QString::number(last).size());
    return digits * QFontMetrics(editor->font()).horizontalAdvance(QLatin1Char('9'))
        + prefixIndentPadding;
}

QListWidget *SqlFilterEditorWidget::createColumnList(QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("sql_filter_column_sidebar"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setMinimumWidth(160);
    list->setMaximumWidth(320);
    list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        insertTextAtAllCursors(codeEditor(), quoteSqlFilterIdentifier(item->text()));
    });
    return list;
}

void SqlFilterEditorWidget::fillColumnList()
{
    if (!columnList)
        return;
    columnList->clear();
    // One insertion for the whole list: a transposed table can have a million column names.
    columnList->addItems(sqlFilterColumnNames(model.data()));
}

void SqlFilterEditorWidget::setActiveModel(TableModel *newModel)
{
    bindModel(newModel);
    columnRefillWhenShown = false;
    fillColumnList();
    setupAutocompletion();
}

void SqlFilterEditorWidget::followActiveModel(TableModel *newModel)
{
    if (isVisible()) {
        setActiveModel(newModel);
        return;
    }
    // Rebuilt at every change of the active table, the completer of a hidden editor cost each
    // switch of tables its words and left an old completer to delete behind it.
    bindModel(newModel);
    columnRefillWhenShown = true;
}

void SqlFilterEditorWidget::bindModel(TableModel *newModel)
{
    for (const QMetaObject::Connection &connection : modelConnections)
        disconnect(connection);
    modelConnections.clear();
    model = newModel;
    if (newModel) {
        const auto refill = [this] { scheduleColumnRefill(); };
        modelConnections = {
            connect(newModel, &TableModel::loadFinishedSignal, this, refill),
            connect(newModel, &TableModel::refreshHeadersSignal, this, refill),
            connect(newModel, &TableModel::tableSizeChangedSignal, this, refill),
            connect(newModel, &QAbstractItemModel::dataChanged, this, refill),
            connect(newModel, &QAbstractItemModel::headerDataChanged, this, refill),
            connect(newModel, &QAbstractItemModel::modelReset, this, refill),
            connect(newModel, &QAbstractItemModel::layoutChanged, this, refill),
        };
    }
}

void SqlFilterEditorWidget::scheduleColumnRefill()
{
    // A hidden editor takes the names when it is shown: refilling the list and the completer
    // for a table of many columns at every change of a table no one looks at stalled the window.
    if (!isVisible()) {
        columnRefillWhenShown = true;
        return;
    }
    if (columnRefillPending)
        return;
    columnRefillPending = true;
    // The names are read from the document itself, which a cell operation may be writing on
    // a worker while this timer fires from its progress loop.
    QTimer::singleShot(0, this, [this] {
        const auto refill = [this] {
            columnRefillPending = false;
            fillColumnList();
            setupAutocompletion();
        };
        if (model)
            model->tableData.jobGate().runWhenOpen(this, refill);
        else
            refill();
    });
}

void SqlFilterEditorWidget::setupAutocompletion()
{
    installSqlCompleter(codeEditor(), sqlFilterCompletionWords(model.data()));
}

QWidget *SqlFilterEditorWidget::createPrefixLabel()
{
    prefixLabel = new QLabel(QStringLiteral("SELECT * FROM csv WHERE"), this);
    prefixLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (CodeEditor *editor = codeEditor()) {
        prefixLabel->setFont(editor->font());
        editor->installEventFilter(this);
        connect(editor->document(), &QTextDocument::blockCountChanged, this,
                &SqlFilterEditorWidget::applyPrefixIndent);
    }
    applyPrefixIndent();
    return prefixLabel;
}

void SqlFilterEditorWidget::applyPrefixIndent()
{
    if (prefixLabel)
        prefixLabel->setContentsMargins(prefixIndent(codeEditor()), 0, 0, 0);
}
