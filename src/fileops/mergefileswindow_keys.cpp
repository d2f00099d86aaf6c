#include "fileops/mergefileswindow.h"

void MergeFilesWindow::clearRelatedSources() {}
