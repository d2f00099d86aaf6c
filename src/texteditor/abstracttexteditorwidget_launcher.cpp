#include "texteditor/abstracttexteditorwidget.h"

void AbstractTextEditorWidget::presentLauncher(QWidget *launcher)
{
    closeLauncher();
    presentedLauncher = launcher;
}

void AbstractTextEditorWidget::closeLauncher()
{
    if (QWidget *launcher = presentedLauncher.data()) {
        presentedLauncher = nullptr;
        launcher->hide();
        launcher->deleteLater();
    }
}

AbstractTextEditorWidget *findAbstractTextEditorWidget(QWidget *widget)
{
    for (QWidget *each = widget; each; each = each->parentWidget()) {
        if (auto *editor = qobject_cast<AbstractTextEditorWidget *>(each))
            return editor;
    }
    return nullptr;
}
