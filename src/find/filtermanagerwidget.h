#pragma once

#include "core/context.h"

#include <QWidget>

// The utilities panel's page of the active table's filters, saved filters and hidden ranges;
// its lists arrive with the filter work, so for now it keeps the window's context word and
// counts the reloads of its saved filters.
class FilterManagerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FilterManagerWidget(QWidget *parent = nullptr);

    void setUiStateFlags(Context word) { context = word; }
    Context uiStateFlags() const { return context; }
    void reloadSavedFilters() { ++savedFilterReloads; }
    int savedFilterReloadCount() const { return savedFilterReloads; }

private:
    Context context = 0;
    int savedFilterReloads = 0;
};
