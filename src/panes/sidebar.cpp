#include "panes/sidebar.h"

SideBar::SideBar(const CommandTable &commandTable, QWidget *parent)
    : QWidget(parent)
    , commandTable(commandTable)
{
    setObjectName(QStringLiteral("side_bar"));
}

void SideBar::applyNameFilters()
{
    filters.clear();
    for (const ExtensionData &profile : fileExtensions) {
        if (!profile.extension.isEmpty() && profile.extension != QLatin1String("(none)"))
            filters.append(QStringLiteral("*.") + profile.extension);
    }
}
