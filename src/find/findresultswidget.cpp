#include "find/findresultswidget.h"

FindResultsWidget::FindResultsWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("find_results_widget"));
}

QString FindResultsWidget::allFilesSummary(int total, int files)
{
    if (total == 0)
        return tr("0 matches found.");
    if (total == 1)
        return tr("1 match found in 1 file:");
    if (files == 1)
        return tr("%1 matches found in 1 file:").arg(total);
    return tr("%1 matches found in %2 files:").arg(total).arg(files);
}

void FindResultsWidget::setAllOpenFilesResults(OpenFileFindResults results)
{
    fileResults = std::move(results);
    int total = 0;
    int files = 0;
    for (const OpenFileFindResult &result : fileResults) {
        total += int(result.matches.size());
        files += result.matches.empty() ? 0 : 1;
    }
    summary = allFilesSummary(total, files);
}
