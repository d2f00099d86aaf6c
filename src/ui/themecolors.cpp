#include "ui/themecolors.h"

#include "ui/theme.h"

#include <QGuiApplication>
#include <QPalette>

QColor themeColor(const Theme &, const QString &key)
{
    // A theme names its palette but carries no colours of its own yet, so the application
    // palette, which the applied theme sets, answers for it.
    const QPalette palette = QGuiApplication::palette();
    if (key == QLatin1String("StaticTextColor"))
        return palette.color(QPalette::WindowText);
    if (key == QLatin1String("SelectedTextColor"))
        return palette.color(QPalette::HighlightedText);
    if (key == QLatin1String("Background1Color"))
        return palette.color(QPalette::Window);
    if (key == QLatin1String("Background3Color"))
        return palette.color(QPalette::Mid);
    return {};
}
