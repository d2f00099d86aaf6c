#include "panes/welcomesurfacestyle.h"

#include "commands/command.h"
#include "commands/shortcutparsing.h"
#include "panes/paneoverlaystyle.h"
#include "ui/theme.h"
#include "ui/themedlogo.h"

#include <algorithm>

namespace {

QStringList nonEmptyTrimmed(const QString &text, QChar separator)
{
    QStringList parts;
    for (const QString &part : text.split(separator, Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts;
}

} // namespace

QStringList welcomeKeycapTexts(const Command &command)
{
    QList<QKeySequence> sequences = parseShortcutString(command.shortcut);
    if (sequences.isEmpty())
        sequences = parseShortcutString(command.defaultShortcut);
    QString text;
    for (const QKeySequence &sequence : std::as_const(sequences)) {
        text = sequence.toString(QKeySequence::NativeText).trimmed();
        if (!text.isEmpty())
            break;
    }
    QStringList caps;
    const QStringList chords = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int i = 0; i < chords.size(); ++i) {
        if (i > 0)
            caps.append(QStringLiteral("then"));
        const QString chord = chords.at(i).trimmed();
        QStringList keys = nonEmptyTrimmed(chord, QLatin1Char('+'));
        if (keys.isEmpty() && !chord.isEmpty())
            keys.append(chord);
        caps.append(keys);
    }
    return caps;
}

QString cssColor(const QColor &color)
{
    if (color.alpha() <= 0)
        return QStringLiteral("transparent");
    if (color.alpha() == 255)
        return color.name();
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

bool usesFlatWelcomeKeycaps(const QString &themeName)
{
    return themeName == QLatin1String("Dracula") || themeName == QLatin1String("Solarized Dark")
        || themeName == QLatin1String("Solarized Light");
}

WelcomeSurfaceColors welcomeSurfaceColors(const Theme &theme, const QColor &background,
                                          const QColor &text)
{
    const bool dark = isDarkColor(background);
    WelcomeSurfaceColors colors;
    colors.background = background;
    colors.text = text;
    colors.hover = dark ? background.lighter(135) : background.darker(106);
    colors.pressed = dark ? background.lighter(150) : background.darker(112);
    colors.keycapBackground = dark ? background.lighter(124) : background.darker(104);
    colors.keycapBorder = dark ? background.lighter(175) : background.darker(125);
    if (isDarkNamedTheme(theme)) {
        colors.keycapBackground = text;
        colors.keycapBackground.setAlpha(dark ? 34 : 42);
        colors.keycapBorder = text;
    }
    if (usesFlatWelcomeKeycaps(theme.currentThemeName())) {
        colors.keycapBackground = QColor(0, 0, 0, 0);
        colors.keycapBorder = QColor(0, 0, 0, 0);
    }
    return colors;
}

QString welcomeSurfaceStyleSheet(const WelcomeSurfaceColors &colors)
{
    return QStringLiteral(
               "QWidget#welcomeSurface {background-color: %1;}"
               "QWidget#welcomeContent {background-color: transparent;}"
               "QWidget#welcomeCommands {background-color: transparent;}"
               "QLabel#welcomeLogo {background-color: transparent;}"
               "QPushButton[welcomeCommandButton=\"true\"] {background: transparent;border: "
               "0px;border-radius: 4px;padding: 0px;text-align: left;}"
               "QPushButton[welcomeCommandButton=\"true\"]:hover {background-color: %2;}"
               "QPushButton[welcomeCommandButton=\"true\"]:pressed {background-color: %3;}"
               "QLabel[welcomeCommandLabel=\"true\"] {color: %4;background: transparent;}"
               "QLabel[welcomeKeycap=\"true\"] {color: %4;background-color: %5;border: 1px "
               "solid %6;border-radius: 3px;padding: 2px 6px;}"
               "QLabel[welcomeKeycapSeparator=\"true\"] {color: %4;background: transparent;}")
        .arg(colors.background.name(), colors.hover.name(), colors.pressed.name(),
             colors.text.name(), cssColor(colors.keycapBackground),
             cssColor(colors.keycapBorder));
}

int welcomeLogoWidth(bool compact, int surfaceWidth, double scaleFactor)
{
    const int largest = compact ? 150 : 240;
    const int smallest = compact ? 90 : 130;
    const int room = surfaceWidth > 0 ? std::max(smallest, surfaceWidth - 72) : largest;
    const int wanted = std::max(smallest, int(largest / scaleFactor));
    return std::min(wanted, room);
}
