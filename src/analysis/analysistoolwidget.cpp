/*
 * Adds option switches above a result table and renders again when settings or options change.
 * Changes made by the program pass through setToggle, which keeps the tool silent; a click by the
 * user is signalled.
 */
#include "analysis/analysistoolwidget.h"

#include "table/model/tablemodel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QSignalBlocker>

AnalysisToolWidget::AnalysisToolWidget(TableModel *model, const Settings &settings,
                                       QWidget *parent)
    : ResultTableWidget(parent)
    , model(model)
    , settings(settings)
{
    thousandsSeparators = addOptionToggle(tr("Thousands Separators"));
    connect(thousandsSeparators, &QCheckBox::toggled, this,
            &AnalysisToolWidget::thousandsSeparatorsToggledSignal);
}

void AnalysisToolWidget::setUseThousandsSeparators(bool value, bool refresh)
{
    setToggle(thousandsSeparators, value, refresh);
}

void AnalysisToolWidget::updateSettings(const Settings &newSettings)
{
    settings = newSettings;
    render();
}

QCheckBox *AnalysisToolWidget::addOptionToggle(const QString &text)
{
    auto *toggle = new QCheckBox(text, this);
    // Inserting at the front puts a later switch before the earlier ones.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->insertWidget(0, toggle);
    return toggle;
}

void AnalysisToolWidget::setToggle(QCheckBox *toggle, bool value, bool refresh)
{
    {
        // Blocks the tool's signals, not the switch's own, and ends before render runs.
        const QSignalBlocker blockTool(this);
        toggle->setChecked(value);
    }
    if (refresh)
        render();
}

TableModel *AnalysisToolWidget::tableModel() const
{
    return model;
}
