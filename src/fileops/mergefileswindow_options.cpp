#include "fileops/mergefileswindow.h"

void MergeFilesWindow::updateConfigSources()
{
    config.sources.clear();
    for (const MergeSource &source : std::as_const(sources)) {
        if (source.path.isEmpty())
            continue;
        MergeFilesSource entry;
        entry.path = source.path;
        entry.extension = source.fileParams.extension;
        entry.delimiter = source.fileParams.delimiter;
        entry.encoding = int(source.fileParams.encoding);
        entry.parsingStandard = int(source.fileParams.parsingStandard);
        entry.headerRows = source.headerRows;
        config.sources.append(entry);
    }
    requestOutputPreviewRefresh();
}

void MergeFilesWindow::updatePreferredFileCombo() {}
