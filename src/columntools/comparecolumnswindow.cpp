#include "columntools/comparecolumnswindow.h"

#include "columntools/comparecolumnsworker.h"

#include "table/model/tablemodel.h"
#include "ui/toolwindowtheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CompareColumnsWindow::CompareColumnsWindow(const Settings &settings, const QString &,
                                           const ExtensionDataVec &, const QStringList &,
                                           const QStringList &, const QStringList &,
                                           const QString &activeTablePath, QWidget *parent)
    : QWidget(parent, Qt::Window), settings(settings)
{
    setWindowTitle(tr("Compare and Reconcile Columns"));
    configuration.sourceA.filePath = activeTablePath;
    summary = new QLabel;
    summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    undoLastButton = new QPushButton(tr("Undo Last Change"));
    undoAllButton = new QPushButton(tr("Undo All Changes"));
    connect(undoLastButton, &QPushButton::clicked, this,
            &CompareColumnsWindow::undoLastChangeRequestedSignal);
    connect(undoAllButton, &QPushButton::clicked, this,
            &CompareColumnsWindow::undoAllChangesRequestedSignal);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(undoLastButton);
    buttons->addWidget(undoAllButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary, 1);
    layout->addLayout(buttons);
    setUndoButtonsEnabled(false, false);
    showCounts();
    setSettings(this->settings);
}

void CompareColumnsWindow::setSettings(const Settings &newSettings)
{
    if (&newSettings != &settings)
        settings = newSettings;
    applyToolWindowTheme(this, settings.theme());
}

void CompareColumnsWindow::setConfig(const CompareColumnsConfig &config)
{
    configuration = config;
    refreshSourcesAndCompare();
}

void CompareColumnsWindow::setLoadedModel(bool isA, TableModel *model, int requestId)
{
    CompareColumnSource &side = configuration.source(isA);
    if (requestId < 0 && model && model->filePath() != side.filePath)
        return;
    side.tableModel = model;
    if (model && !model->filePath().isEmpty())
        side.filePath = model->filePath();
    refreshSourcesAndCompare();
}

bool CompareColumnsWindow::usesFile(const QString &path) const
{
    return !path.isEmpty() && (configuration.sourceA.filePath == path || configuration.sourceB.filePath == path);
}

void CompareColumnsWindow::onSourceFileClosed(const QString &path)
{
    for (bool isA : { true, false }) {
        CompareColumnSource &side = configuration.source(isA);
        if (!path.isEmpty() && side.filePath == path)
            side = CompareColumnSource();
    }
    refreshSourcesAndCompare();
}

void CompareColumnsWindow::watchModelLoad(bool isA, TableModel *model, const QString &,
                                          int requestId)
{
    if (!model)
        return;
    connect(model, &TableModel::loadFinishedSignal, this,
            [this, isA, model = QPointer<TableModel>(model), requestId] {
                if (model)
                    setLoadedModel(isA, model, requestId);
            },
            Qt::SingleShotConnection);
}

bool CompareColumnsWindow::isSet(const CompareColumnSource &source)
{
    const TableModel *model = source.tableModel;
    return model && source.column >= 0 && source.column < model->getVisibleColCount();
}

void CompareColumnsWindow::refreshSourcesAndCompare()
{
    onlyA.clear();
    inBoth.clear();
    onlyB.clear();
    if (isSet(configuration.sourceA) && isSet(configuration.sourceB)) {
        CompareColumnsConfig request = configuration;
        CompareColumnsWorker::readSourceValues(request);
        CompareColumnsResult result = CompareColumnsWorker::computeComparison(request, {});
        ++comparisons;
        onlyA = std::move(result.aOnly);
        inBoth = std::move(result.inBoth);
        onlyB = std::move(result.bOnly);
    }
    showCounts();
}

void CompareColumnsWindow::setUndoButtonsEnabled(bool lastChange, bool allChanges)
{
    undoLastButton->setEnabled(lastChange);
    undoAllButton->setEnabled(allChanges);
}

void CompareColumnsWindow::showCounts()
{
    summary->setText(tr("A Only: %1\nIn Both A and B: %2\nB Only: %3")
                         .arg(onlyA.size())
                         .arg(inBoth.size())
                         .arg(onlyB.size()));
}
