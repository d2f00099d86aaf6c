#include "columntools/comparecolumnswindow.h"

#include "table/model/tablemodel.h"
#include "ui/toolwindowtheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

CompareColumnsWindow::CompareColumnsWindow(const Settings &settings, const QString &,
                                           const ExtensionDataVec &, const QStringList &,
                                           const QStringList &, const QStringList &,
                                           const QString &activeTablePath, QWidget *parent)
    : QWidget(parent, Qt::Window), settings(settings)
{
    setWindowTitle(tr("Compare and Reconcile Columns"));
    configuration.a.filePath = activeTablePath;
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
    CompareColumnsConfig::Source &side = configuration.source(isA);
    if (requestId < 0 && model && model->filePath() != side.filePath)
        return;
    side.model = model;
    if (model && !model->filePath().isEmpty())
        side.filePath = model->filePath();
    refreshSourcesAndCompare();
}

bool CompareColumnsWindow::usesFile(const QString &path) const
{
    return !path.isEmpty() && (configuration.a.filePath == path || configuration.b.filePath == path);
}

void CompareColumnsWindow::onSourceFileClosed(const QString &path)
{
    for (bool isA : { true, false }) {
        CompareColumnsConfig::Source &side = configuration.source(isA);
        if (!path.isEmpty() && side.filePath == path)
            side = CompareColumnsConfig::Source();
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

bool CompareColumnsWindow::isSet(const CompareColumnsConfig::Source &source)
{
    const TableModel *model = source.model;
    return model && source.columnIndex >= 0 && source.columnIndex < model->getVisibleColCount();
}

QStringList CompareColumnsWindow::columnValues(const CompareColumnsConfig::Source &source)
{
    QStringList values;
    TableModel *model = source.model;
    if (!isSet(source))
        return values;
    for (int row = std::max(0, source.headerRowCount); row < model->getVisibleRowCount(); ++row)
        values.append(model->data(model->index(row, source.columnIndex)).toString());
    return values;
}

void CompareColumnsWindow::refreshSourcesAndCompare()
{
    onlyA.clear();
    inBoth.clear();
    onlyB.clear();
    if (isSet(configuration.a) && isSet(configuration.b)) {
        const QStringList valuesA = columnValues(configuration.a);
        const QStringList valuesB = columnValues(configuration.b);
        ++comparisons;
        QSet<QString> keysA;
        QSet<QString> keysB;
        for (const QString &value : valuesA)
            keysA.insert(configuration.normalized(value));
        for (const QString &value : valuesB)
            keysB.insert(configuration.normalized(value));
        QSet<QString> listed;
        for (const QString &value : valuesA) {
            const QString key = configuration.normalized(value);
            if (listed.contains(key))
                continue;
            listed.insert(key);
            (keysB.contains(key) ? inBoth : onlyA).append(value);
        }
        listed.clear();
        for (const QString &value : valuesB) {
            const QString key = configuration.normalized(value);
            if (!keysA.contains(key) && !listed.contains(key)) {
                listed.insert(key);
                onlyB.append(value);
            }
        }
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
