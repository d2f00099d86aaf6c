/*
 * Names, titles and sizes the window, then hosts the panel if the caller already has one.
 */
#include "panes/analysispanel/fileanalysiswindow.h"

FileAnalysisWindow::FileAnalysisWindow(QWidget *panel, QWidget *parent)
    : PanelHostWindowOf(parent)
{
    setObjectName(QStringLiteral("file_analysis_window"));
    setWindowTitle(tr("Data Analysis"));
    setMinimumSize(40, 40);
    resize(800, 600);
    if (panel)
        setPanel(panel);
}
