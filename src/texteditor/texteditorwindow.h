#pragma once

#include "texteditor/texteditorpanelwidget.h"
#include "ui/panelhostwindow.h"

// The text editor panel's separate window.
class TextEditorWindow : public PanelHostWindowOf<TextEditorPanelWidget>
{
    Q_OBJECT

public:
    explicit TextEditorWindow(QWidget *parent = nullptr);

    bool setTextEditorPanel(TextEditorPanelWidget *panel) { return hostTyped(panel); }
    TextEditorPanelWidget *textEditorPanel() const { return hostedTyped(); }
    TextEditorPanelWidget *takeTextEditorPanel() { return takeTyped(); }
};
