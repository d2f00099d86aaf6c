#include "panes/analysispanel/fileanalysiswindow.h"

FileAnalysisWindow::FileAnalysisWindow(QWidget *parent)
    : PanelHostWindowOf(parent)
{
    setObjectName(QStringLiteral("file_analysis_window"));
    setWindowTitle(tr("Data Analysis"));
}
