#include "texteditor/texteditorpanelwidget.h"

#include "table/model/tablemodel.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/sqleditorfactory.h"
#include "ui/closebutton.h"
#include "ui/panelheaderbuttons.h"
#include "ui/themecolors.h"

#include <QHBoxLayout>
#include <QToolButton>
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
    setMinimumWidth(320);
    layout->addWidget(createPlacementHeader());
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

QWidget *TextEditorPanelWidget::createPlacementHeader()
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("panel_header_actions_widget"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    placementToolButton = createPanelPlacementButton(header);
    connect(placementToolButton, &QToolButton::clicked, this, [this] {
        Q_EMIT panelPlacementChangeRequested(placement == SEPARATE ? DOCKED : SEPARATE);
    });
    panelCloseButton = createPanelCloseButton(header);
    panelCloseButton->setToolTip(tr("Close Text Editor Panel"));
    connect(panelCloseButton, &QAbstractButton::clicked, this,
            &TextEditorPanelWidget::closeRequested);
    row->addStretch(1);
    row->addWidget(placementToolButton);
    row->addWidget(panelCloseButton);
    updatePlacementButton();
    return header;
}

void TextEditorPanelWidget::updatePlacementButton()
{
    showPanelPlacement(placementToolButton, placement == SEPARATE,
                       themeColor(settings.theme(), QStringLiteral("StaticTextColor")),
                       tr("Move Text Editor Panel back into MainWindow"),
                       tr("Open Text Editor Panel in a Window"));
    panelCloseButton->setVisible(placement != SEPARATE);
}

void TextEditorPanelWidget::setPanelPlacement(PanelPlacementType newPlacement)
{
    placement = newPlacement == SEPARATE ? SEPARATE : DOCKED;
    updatePlacementButton();
}
