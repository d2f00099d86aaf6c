/*
 * Chooses colours by trying the host window's theme first and the widget's palette after it. The
 * theme lookups go through hostTheme, and the functions that take a palette hand their candidates
 * to firstValid in order of preference. Nothing is cached here, so each call asks the host's
 * settings again.
 */
#include "columntools/columntoolscolors.h"

#include "columntools/columntoolshost.h"
#include "settings/settings.h"
#include "ui/theme.h"

#include <optional>
#include <stdexcept>

namespace {

// An empty result stands for both a null host and settings whose theme() throws, so callers have
// one case to test.
std::optional<Theme> hostTheme(const ColumnToolsHost *host)
{
    if (!host)
        return std::nullopt;
    try {
        return host->windowSettings().theme();
    } catch (const std::out_of_range &) {
        // Settings without a theme entry paint in the palette's colours instead.
        return std::nullopt;
    }
}

// The order of the list is the priority. All candidates are computed before the call, even when
// the first one wins; with none valid the result is an invalid QColor.
QColor firstValid(std::initializer_list<QColor> colors)
{
    for (const QColor &color : colors) {
        if (color.isValid())
            return color;
    }
    return {};
}

} // namespace

QColor columnToolsThemeColor(const ColumnToolsHost *host, const QString &key)
{
    const std::optional<Theme> theme = hostTheme(host);
    return theme ? theme->color(key) : QColor();
}

QColor columnToolsEditorColor(const ColumnToolsHost *host)
{
    const std::optional<Theme> theme = hostTheme(host);
    return theme ? theme->editorColor() : QColor();
}

QColor columnToolsMutedColor(const ColumnToolsHost *host, const QPalette &palette)
{
    return firstValid({ columnToolsThemeColor(host, QStringLiteral("DisabledTextColor")),
                        palette.color(QPalette::Disabled, QPalette::Text),
                        palette.color(QPalette::Mid) });
}

QColor columnToolsTrackColor(const ColumnToolsHost *host, const QPalette &palette)
{
    return firstValid({ columnToolsThemeColor(host, QStringLiteral("BorderColor")),
                        columnToolsThemeColor(host, QStringLiteral("Background4Color")),
                        palette.color(QPalette::Mid), palette.color(QPalette::WindowText) });
}

QColor columnToolsAccentColor(const ColumnToolsHost *host, const QPalette &palette)
{
    return firstValid({ columnToolsThemeColor(host, QStringLiteral("MainCellColor")),
                        palette.color(QPalette::Highlight), palette.color(QPalette::WindowText) });
}
