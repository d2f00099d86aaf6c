/*
 * Turns theme text into colours and derives chart palettes, blends and contrast choices from given
 * colours. generatePlotColors picks a palette builder by mode; each builder puts the base colour
 * first, with blue standing in for an invalid one, and works out the rest in HSL. HSL values are
 * read through rawHsl, which can leave a grey's hue negative, so its callers replace that hue
 * before they build a colour.
 */
#include "core/utilities_colors.h"

#include <algorithm>
#include <cmath>

namespace Utilities {

namespace {

struct ColorWord
{
    QLatin1String word;
    QColor color;
};

// Order matters, since colorFromName takes the first word contained in the text: "orangered"
// yields red because red precedes orange. Entries must be lower case to match the lowered text.
const QList<ColorWord> &colorWords()
{
    static const QList<ColorWord> words {
        { QLatin1String("black"), QColor(Qt::black) },
        { QLatin1String("white"), QColor(Qt::white) },
        { QLatin1String("gray"), QColor(Qt::gray) },
        { QLatin1String("red"), QColor(Qt::red) },
        { QLatin1String("blue"), QColor(Qt::blue) },
        { QLatin1String("green"), QColor(Qt::green) },
        { QLatin1String("orange"), QColor(0xff, 0x80, 0x00) },
        { QLatin1String("yellow"), QColor(Qt::yellow) },
        { QLatin1String("purple"), QColor(0x55, 0x1a, 0x8b) },
        { QLatin1String("violet"), QColor(0x7f, 0x00, 0xff) },
        { QLatin1String("magenta"), QColor(Qt::magenta) },
        { QLatin1String("cyan"), QColor(Qt::cyan) },
    };
    return words;
}

struct Hsl
{
    float h = 0;
    float s = 0;
    float l = 0;
    float a = 1;
};

// QColor reports a grey's hue as -1; callers decide what a missing hue becomes.
Hsl rawHsl(const QColor &color)
{
    Hsl hsl;
    color.getHslF(&hsl.h, &hsl.s, &hsl.l, &hsl.a);
    if (!std::isfinite(hsl.s) || hsl.s < 0)
        hsl.s = 0;
    if (!std::isfinite(hsl.l))
        hsl.l = color.lightnessF();
    if (!std::isfinite(hsl.a))
        hsl.a = color.alphaF();
    return hsl;
}

bool hueMissing(float hue)
{
    return !std::isfinite(hue) || hue < 0;
}

QColor firstColor(const QColor &base)
{
    return base.isValid() ? base : QColor(Qt::blue);
}

// Needs a count of at least 1, because the base is appended before count is tested.
QList<QColor> hueStepPlotColors(const QColor &base, int count)
{
    QList<QColor> colors;
    colors.reserve(count);
    colors.append(firstColor(base));
    if (count == 1)
        return colors;

    Hsl hsl = rawHsl(colors.first());
    if (hueMissing(hsl.h))
        hsl.h = 0;
    for (int i = 1; i < count; ++i) {
        const float step = 0.1f * float(i);
        // Hue, saturation and lightness all accumulate, so each colour depends on those before it.
        // From hue 0 the steps give 0.618, 0.236 and 0.854, which keeps neighbours well apart.
        hsl.h = std::fmod(hsl.h + 0.618034f, 1.0f);
        if (hsl.h < 0)
            hsl.h += 1.0f;
        hsl.s = std::clamp(hsl.s + 0.05f * std::sin(step), 0.0f, 1.0f);
        hsl.l = std::clamp(hsl.l + 0.05f * std::cos(step), 0.2f, 0.8f);
        colors.append(QColor::fromHslF(hsl.h, hsl.s, hsl.l, hsl.a));
    }
    return colors;
}

} // namespace

QColor colorFromName(const QString &text)
{
    const QString name = text.trimmed().toLower();
    QColor color;
    bool found = false;
    for (const ColorWord &entry : colorWords()) {
        if (name.contains(entry.word)) {
            color = entry.color;
            found = true;
            break;
        }
    }
    if (!found)
        color = QColor(name);

    // Each occurrence shades once more, whichever lookup gave the colour: "Dark Blue" matches blue
    // (0, 0, 255) and is darkened once to (0, 0, 170).
    for (qsizetype i = name.count(QStringLiteral("light")); i > 0; --i)
        color = color.lighter(150);
    for (qsizetype i = name.count(QStringLiteral("dark")); i > 0; --i)
        color = color.darker(150);
    return color;
}

QList<QColor> generatePlotColors(const QColor &base, int count, PlotColorMode mode,
                                 const QColor &second)
{
    if (count <= 0)
        return {};
    if (mode == PLOT_COLOR_LIGHTNESS)
        return lightnessPlotColors(base, count);
    // Without a valid second colour this falls through to hue steps and still yields count
    // colours; rangePlotColors alone would return one.
    if (mode == PLOT_COLOR_RANGE && second.isValid())
        return rangePlotColors(base, count, second);
    return hueStepPlotColors(base, count);
}

QList<QColor> lightnessPlotColors(const QColor &base, int count)
{
    if (count <= 0)
        return {};
    QList<QColor> colors;
    colors.reserve(count);
    colors.append(firstColor(base));
    if (count == 1)
        return colors;

    Hsl hsl = rawHsl(colors.first());
    hsl.h = normalizeHue(hsl.h);
    // The divisors are the numbers of light and dark entries after the base, at least 1, so
    // neither side reaches the middle lightness 0.51. For count 5 both are 2 and the lightnesses
    // run 0.82, 0.2, 0.665, 0.355.
    const int d1 = count < 4 ? 1 : count / 2;
    const int d2 = (count - 1) / 2 < 2 ? 1 : (count - 1) / 2;
    for (int k = 0; k <= count - 2; ++k) {
        const float e = 0.31f * float(k / 2);
        const float lightness = (k % 2 == 0) ? 0.82f - e / float(d1) : 0.2f + e / float(d2);
        colors.append(QColor::fromHslF(hsl.h, hsl.s, std::clamp(lightness, 0.2f, 0.82f), hsl.a));
    }
    return colors;
}

QList<QColor> rangePlotColors(const QColor &first, int count, const QColor &second)
{
    if (count <= 0)
        return {};
    const QColor start = firstColor(first);
    if (!second.isValid() || count == 1)
        return { start };

    QList<QColor> colors;
    colors.reserve(count);
    colors.append(start);
    // The ends are appended exactly as given; only inner colours are blended, so count 3 blends
    // once, at 0.5.
    for (int i = 1; i < count - 1; ++i)
        colors.append(blendColorsHsl(start, second, float(i) / float(count - 1)));
    colors.append(second);
    return colors;
}

QColor blendColorsHsl(const QColor &a, const QColor &b, float t)
{
    Hsl x = rawHsl(a);
    Hsl y = rawHsl(b);
    const bool xMissing = hueMissing(x.h);
    const bool yMissing = hueMissing(y.h);
    // A grey borrows the other colour's hue, so the blend fades without passing through unrelated
    // hues.
    if (xMissing && yMissing) {
        x.h = 0;
        y.h = 0;
    } else if (xMissing) {
        x.h = y.h;
    } else if (yMissing) {
        y.h = x.h;
    }

    float d = y.h - x.h;
    // From hue 0.9 to 0.1 the difference -0.8 becomes 0.2, and the halfway hue 1.0 wraps to 0
    // below.
    if (d > 0.5f)
        d -= 1.0f;
    else if (d < -0.5f)
        d += 1.0f;
    float hue = x.h + d * t;
    if (hue < 0)
        hue += 1.0f;
    if (hue >= 1.0f)
        hue = std::fmod(hue, 1.0f);
    if (hue < 0) // only for fractions outside [0, 1]; fromHslF rejects a negative hue
        hue -= std::floor(hue);

    const auto mix
        = [t](float from, float to) { return std::clamp(from + (to - from) * t, 0.0f, 1.0f); };
    return QColor::fromHslF(hue, mix(x.s, y.s), mix(x.l, y.l), mix(x.a, y.a));
}

float normalizeHue(float hue)
{
    if (!std::isfinite(hue) || hue < 0)
        return 0;
    return std::fmod(hue, 1.0f);
}

QColor selectionHighlightColor(const QColor &first, const QColor &second)
{
    const QColor text = first.isValid() ? first : QColor(128, 128, 128, 255);
    // The inputs' own alpha is ignored; both results get a fixed, partly transparent one.
    if (second.isValid()) {
        return QColor((text.red() + second.red()) / 2, (text.green() + second.green()) / 2,
                      (text.blue() + second.blue()) / 2, 190);
    }
    QColor result = text;
    result.setAlpha(160);
    return result;
}

QColor shadeColor(const QColor &color, int lighterFactor, int darkerFactor)
{
    return color.lightness() <= 128 ? color.lighter(lighterFactor) : color.darker(darkerFactor);
}

QString blackOrWhiteName(const QColor &color)
{
    // The weights add up to 32, so 4096 corresponds to grey level 128: grey 127 scores 4064 and
    // gives Black, grey 128 gives White.
    const int weight = 11 * color.red() + 16 * color.green() + 5 * color.blue();
    return weight < 4096 ? QStringLiteral("Black") : QStringLiteral("White");
}

} // namespace Utilities
