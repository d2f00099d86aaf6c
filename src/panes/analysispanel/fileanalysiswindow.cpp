#include "panes/analysispanel/fileanalysiswindow.h"

#include "panes/analysispanel/dataanalysispanelwidget.h"

FileAnalysisWindow::FileAnalysisWindow(QWidget *parent)
    : PanelHostWindow(parent)
{
    setObjectName(QStringLiteral("file_analysis_window"));
    setWindowTitle(tr("Data Analysis"));
}

bool FileAnalysisWindow::setDataAnalysisPanel(DataAnalysisPanelWidget *panel)
{
    return hostPanel(panel);
}

DataAnalysisPanelWidget *FileAnalysisWindow::dataAnalysisPanel() const
{
    return qobject_cast<DataAnalysisPanelWidget *>(hostedPanel());
}

DataAnalysisPanelWidget *FileAnalysisWindow::takeDataAnalysisPanel()
{
    return qobject_cast<DataAnalysisPanelWidget *>(takePanel());
}
