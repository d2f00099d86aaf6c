/*
 * Looks a theme name up in the loaded translations. The lookup does not read the marked names,
 * which are there for the translation tools, so the context "Theme" has to be the same in both
 * places for a translation to be found.
 */
#include "ui/themenametranslation.h"

#include <QCoreApplication>

namespace {

// The built-in names, so that the translation tools collect them under "Theme".
[[maybe_unused]] constexpr const char *builtInThemeNames[] = {
    QT_TRANSLATE_NOOP("Theme", "System"),          QT_TRANSLATE_NOOP("Theme", "Dark"),
    QT_TRANSLATE_NOOP("Theme", "Harvest Moon"),    QT_TRANSLATE_NOOP("Theme", "Vintage Dark"),
    QT_TRANSLATE_NOOP("Theme", "Light"),           QT_TRANSLATE_NOOP("Theme", "Dracula"),
    QT_TRANSLATE_NOOP("Theme", "Solarized Dark"),  QT_TRANSLATE_NOOP("Theme", "Solarized Light"),
    QT_TRANSLATE_NOOP("Theme", "Retro Green"),     QT_TRANSLATE_NOOP("Theme", "Grayscale Dark"),
    QT_TRANSLATE_NOOP("Theme", "Grayscale Light"), QT_TRANSLATE_NOOP("Theme", "None More Black"),
    QT_TRANSLATE_NOOP("Theme", "Cyberpunk"),       QT_TRANSLATE_NOOP("Theme", "Sepia"),
    QT_TRANSLATE_NOOP("Theme", "Radiant Red"),     QT_TRANSLATE_NOOP("Theme", "Nightfall Blue"),
    QT_TRANSLATE_NOOP("Theme", "Kind of Blue"),    QT_TRANSLATE_NOOP("Theme", "Vintage Light"),
    QT_TRANSLATE_NOOP("Theme", "Velvet Purple"),
};

} // namespace

QString translateThemeName(const QString &name)
{
    // translate takes a UTF-8 C string, and the array holds the bytes while the pointer is in use.
    // With no translation found it returns the source text.
    const QByteArray source = name.toUtf8();
    return QCoreApplication::translate("Theme", source.constData());
}
