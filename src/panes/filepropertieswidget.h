#pragma once

#include "core/context.h"
#include "settings/settings.h"

#include <QWidget>

// The utilities panel's page that shows and edits the active table's file parameters.
class FilePropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FilePropertiesWidget(QWidget *parent = nullptr);

    void setSettings(const Settings &newSettings) { settings = newSettings; }
    void setContext(Context word) { context = word; }
    Context contextWord() const { return context; }
    void updateGeometry() { QWidget::updateGeometry(); }

private:
    Settings settings;
    Context context = 0;
};
