#include "core/utilities_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

namespace {

// Read and written on the GUI thread only, like the fonts it sizes.
float screenScaleFactorOverride = 0.0f;

QString findFamily(QStringList candidates, QFontDatabase::SystemFont systemFont)
{
    const QString systemFamily = QFontDatabase::systemFont(systemFont).family();
    candidates.append(systemFamily);
    const QStringList families = QFontDatabase::families();
    for (const QString &candidate : std::as_const(candidates)) {
        for (const QString &family : families) {
            if (family.compare(candidate, Qt::CaseInsensitive) == 0)
                return family;
        }
    }
    return systemFamily;
}

} // namespace

QString findMonospaceFontFamily()
{
    return findFamily({ QStringLiteral("Cascadia Mono"), QStringLiteral("Consolas") },
                      QFontDatabase::FixedFont);
}

QString findUiFontFamily()
{
    return findFamily({ QStringLiteral("Segoe UI Variable Text"), QStringLiteral("Segoe UI") },
                      QFontDatabase::GeneralFont);
}

QString monospaceFontFamily()
{
    static const QString family = findMonospaceFontFamily();
    return family;
}

QString uiFontFamily()
{
    static const QString family = findUiFontFamily();
    return family;
}

QFont fontOnePointLarger(QFont font)
{
    qreal size = font.pointSizeF();
    if (size <= 0)
        size = QFontInfo(font).pointSizeF();
    font.setPointSizeF(size + 1);
    return font;
}

namespace Utilities {

bool isFontFamilyInstalled(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseSensitive);
}

float screenScaleFactor()
{
    if (screenScaleFactorOverride > 0.0f)
        return screenScaleFactorOverride;
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return 1.0f;
    return float(screens.first()->logicalDotsPerInchX() / 96.0);
}

void setScreenScaleFactorOverride(float factor)
{
    screenScaleFactorOverride = factor > 0.0f ? factor : 0.0f;
}

} // namespace Utilities
