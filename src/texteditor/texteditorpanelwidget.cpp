#include "texteditor/texteditorpanelwidget.h"

#include "sql/sqlfiltereditorwidget.h"
#include "sql/sqlqueryeditorwidget.h"
#include "table/model/tablemodel.h"

#include <QVBoxLayout>

// The commands and the window serve the text editors, which arrive with them.
TextEditorPanelWidget::TextEditorPanelWidget(const Settings &settings, const CommandTable &,
                                             QWidget *, TableModel *activeModel,
                                             QWidget *parent)
    : QWidget(parent)
    , settings(settings)
    , activeModel(activeModel)
{
    setObjectName(QStringLiteral("text_editor_panel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    queryEditor = new SqlQueryEditorWidget(this);
    filterEditor = new SqlFilterEditorWidget(this);
    layout->addWidget(queryEditor);
    layout->addWidget(filterEditor);
}

void TextEditorPanelWidget::setActiveModel(TableModel *model)
{
    activeModel = model;
}

TableModel *TextEditorPanelWidget::currentModel() const
{
    return activeModel;
}
