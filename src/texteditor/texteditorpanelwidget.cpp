#include "texteditor/texteditorpanelwidget.h"

#include "table/model/tablemodel.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/sqleditorfactory.h"

#include <QVBoxLayout>

// The window is the host of the editors' tools, which arrive with the code editor.
TextEditorPanelWidget::TextEditorPanelWidget(const Settings &settings,
                                             const CommandTable &commandTable, QWidget *window,
                                             TableModel *activeModel, QWidget *parent)
    : QWidget(parent)
    , settings(settings)
    , activeModel(activeModel)
{
    setObjectName(QStringLiteral("text_editor_panel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (const SqlEditorFactory &makeSqlEditors = sqlEditorFactory()) {
        const SqlEditors made = makeSqlEditors(settings, &commandTable, window, this);
        queryEditor = made.queryEditor;
        filterEditor = made.filterEditor;
        layout->addWidget(made.queryWidget);
        layout->addWidget(made.filterWidget);
    }
}

void TextEditorPanelWidget::setActiveModel(TableModel *model)
{
    activeModel = model;
}

TableModel *TextEditorPanelWidget::currentModel() const
{
    return activeModel;
}
