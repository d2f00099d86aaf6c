#include "ui/themeapplication.h"

#include "platform/platformcolorscheme.h"

namespace {

// The result views of the analysis tabs paint their share bars in these colours. A colour the
// theme leaves unset is not written, so the view keeps its own instead of turning black.
QString analysisTableRule(const Theme &theme)
{
    const QColor bar = theme.color(QStringLiteral("HistogramBarColor"));
    const QColor background = theme.background1Color();
    if (!bar.isValid() && !background.isValid())
        return {};
    QString rule = QStringLiteral("AnalysisTableView { ");
    if (bar.isValid())
        rule += QStringLiteral("qproperty-percentBarColor: %1; ").arg(bar.name());
    if (background.isValid())
        rule += QStringLiteral("qproperty-percentBackgroundColor: %1; ").arg(background.name());
    rule += QStringLiteral("}\n");
    return rule;
}

} // namespace

QString themeStyleSheet(const Theme &theme)
{
    QString sheet = theme.menuStyleSheet();
    const QColor hovered = theme.selectedItemColor();
    if (hovered.isValid()) {
        sheet += QStringLiteral("QSplitter::handle[zelbrixSplitterHandleHovered=\"true\"] { "
                                "background-color: %1; }\n")
                     .arg(hovered.name());
    }
    sheet += analysisTableRule(theme);
    return sheet;
}

void refreshSystemTheme(Theme &theme)
{
    if (theme.followsSystem() && PlatformColorScheme::isDark() != theme.systemIsDark())
        theme.applySystemTheme();
}
