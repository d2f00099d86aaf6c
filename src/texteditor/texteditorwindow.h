#pragma once

#include "texteditor/texteditorpanelwidget.h"
#include "ui/panelhostwindow.h"

// The text editor panel's separate window.
class TextEditorWindow : public PanelHostWindowOf<TextEditorPanelWidget>
{
    Q_OBJECT

public:
    explicit TextEditorWindow(QWidget *content = nullptr, QWidget *parent = nullptr);

    // Any widget, hosted as the panel is; the one hosted before leaves undeleted.
    bool setContentWidget(QWidget *content) { return hostPanel(content); }
    bool setTextEditorPanel(TextEditorPanelWidget *panel) { return hostTyped(panel); }
    TextEditorPanelWidget *textEditorPanel() const { return hostedTyped(); }
    TextEditorPanelWidget *takeTextEditorPanel() { return takeTyped(); }
};
