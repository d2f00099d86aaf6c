#include "fileops/mergefileswindow.h"

#include "fileops/mergesourcetablewidget.h"

#include <QItemSelectionModel>

void MergeFilesWindow::invalidateSourceCaches() {}

void MergeFilesWindow::applyParamsToSelectedSource() {}

void MergeFilesWindow::onSourcesSelectionChanged()
{
    const QModelIndexList rows = sourceTable->selectionModel()->selectedRows();
    selectedSourceIndex = rows.isEmpty() ? -1 : rows.constFirst().row();
}
