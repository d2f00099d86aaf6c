#pragma once

#include "settings/settings.h"
#include "ui/resulttablewidget.h"

#include <QPointer>

class QCheckBox;
class TableModel;

// What the table tabs of the data-analysis panel share: the table they analyse, their own copy
// of the settings, a result table, the option switches above it and the thousands separators
// in their numbers. The analyses arrive with
// their own subsystem; until then a tab records what it was asked for.
class AnalysisToolWidget : public ResultTableWidget
{
    Q_OBJECT

public:
    AnalysisToolWidget(TableModel *model, const Settings &settings, QWidget *parent);

    void updateSettings(const Settings &newSettings);
    const Settings &toolSettings() const { return settings; }
    TableModel *tableModel() const;
    int renderCount() const { return renders; }

    // Switches the separators with the tool's signals blocked.
    void setUseThousandsSeparators(bool value, bool refresh);
    QCheckBox *thousandsSeparatorsToggle() const { return thousandsSeparators; }

Q_SIGNALS:
    // The user flipped the option in this tool.
    void thousandsSeparatorsToggledSignal(bool on);

protected:
    // A switch over the result table.
    QCheckBox *addOptionToggle(const QString &text);
    // The program's own change: none of the tool's signals leave it.
    void setToggle(QCheckBox *toggle, bool value, bool refresh);
    void render() { ++renders; }

private:
    QCheckBox *thousandsSeparators = nullptr;
    QPointer<TableModel> model;
    Settings settings;
    int renders = 0;
};
