#include "panes/sidebar.h"

// The commands serve the lists' context menus, which arrive with the lists.
SideBar::SideBar(const CommandTable &, QWidget *parent)
    : QWidget(parent)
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
