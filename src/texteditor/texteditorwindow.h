#pragma once

#include "ui/panelhostwindow.h"

class TextEditorPanelWidget;

// The text editor panel's separate window.
class TextEditorWindow : public PanelHostWindow
{
    Q_OBJECT

public:
    explicit TextEditorWindow(QWidget *parent = nullptr);

    bool setTextEditorPanel(TextEditorPanelWidget *panel);
    TextEditorPanelWidget *textEditorPanel() const;
    TextEditorPanelWidget *takeTextEditorPanel();
};
