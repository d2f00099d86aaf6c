/*
 * Turns numbers and dates into the texts, precision and widths of axis range fields. snapToStep
 * removes floating-point noise, formatRangeValue builds on it to write a text, and
 * numberFieldWidth measures that same text with the field's current locale, decimals and step.
 * Widths therefore have to be measured after setRangeFieldPrecision and applyNumberFormatLocale
 * have run.
 */
#include "charts/rangefields.h"

#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int minimumFieldWidth = 90;
constexpr int fieldChrome = 46;
// SignificantFigureSpinBox::textFromValue passes the same digit count; if the two differ, widths
// are measured for a text that field does not show.
constexpr int shownDigits = 5;

int widthForTexts(const QWidget *field, const QString &a, const QString &b)
{
    const QFontMetrics metrics(field->font());
    const int text = std::max(metrics.horizontalAdvance(a), metrics.horizontalAdvance(b));
    return std::max(text + fieldChrome, minimumFieldWidth);
}

} // namespace

QString formatRangeValue(const QLocale &locale, double value, int decimals, int digits, double step)
{
    if (std::isnan(value))
        return QStringLiteral("-");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    double v = snapToStep(value, step, decimals);
    // Zero is left out because its logarithm is not finite. With v = 1234.56 and 5 digits, f is 10
    // and v becomes 1234.6.
    if (std::isfinite(v) && v != 0 && digits >= 1) {
        const double f = std::pow(10.0, digits - 1 - std::floor(std::log10(std::abs(v))));
        if (std::isfinite(f) && f != 0)
            v = std::round(v * f) / f;
    }
    return locale.toString(v, 'f', std::max(decimals, 0));
}

double snapToStep(double value, double step, int decimals)
{
    if (!std::isfinite(value))
        return value;
    if (!std::isfinite(step) || step <= 0)
        step = 1;
    std::vector<double> kept;
    for (const double candidate : { step, step * 0.5, step * 0.25, step / 5, step / 10 }) {
        if (!std::isfinite(candidate) || candidate <= 0)
            continue;
        const bool duplicate = std::any_of(kept.begin(), kept.end(), [candidate](double k) {
            return std::abs(candidate - k)
                <= 1e-9 * std::max({ 1.0, std::abs(candidate), std::abs(k) });
        });
        if (!duplicate)
            kept.push_back(candidate);
    }
    // Slightly more than one unit of the last shown decimal; outside 0 to 15 decimals only the
    // relative 1e-12 part remains.
    const double shown = decimals >= 0 && decimals <= 15 ? 1.05 * std::pow(10.0, -decimals) : 0;
    const double tolerance = std::max(shown, 1e-12 * std::max(std::abs(value), 1.0));
    // The full step is tried first, then its finer fractions, and the first close enough wins. For
    // 2.499996 with step 1 and 5 decimals, 1 gives 2, too far off, and 0.5 gives 2.5, within the
    // tolerance.
    for (const double c : kept) {
        const double r = std::round(value / c) * c;
        if (std::isfinite(r) && std::abs(r - value) <= tolerance)
            return r;
    }
    return value;
}

void setRangeFieldPrecision(QDoubleSpinBox *minField, QDoubleSpinBox *maxField, double shownMin,
                            double shownMax, double fitMin, double fitMax)
{
    if (!minField || !maxField)
        return;
    double low = fitMin;
    double high = fitMax;
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = shownMin;
        high = shownMax;
    }
    if (low > high)
        std::swap(low, high);
    const double m = std::max(std::abs(low), std::abs(high));
    int decimals = 5;
    // A largest magnitude of 250 gives 4 - 2 = 2 decimals; 123456 gives -1, clamped to 0.
    // Magnitudes under 1e-9 keep 5.
    if (std::isfinite(m) && m >= 1e-9)
        decimals = std::clamp(4 - int(std::floor(std::log10(m))), 0, 5);
    double span = std::abs(shownMax - shownMin);
    // The negated test catches NaN as well as zero.
    if (!(span > 0))
        span = 1;
    // A shown span of 250 gives 2.5, raised to the next power of ten: a step of 10.
    double step = std::pow(10.0, std::ceil(std::log10(span * 0.01)));
    if (!std::isfinite(step) || step <= 0)
        step = 1;
    for (QDoubleSpinBox *field : { minField, maxField }) {
        field->setDecimals(decimals);
        field->setSingleStep(step);
    }
}

int numberFieldWidth(const QDoubleSpinBox *field, double a, double b)
{
    if (!field)
        return minimumFieldWidth;
    const auto text = [field](double v) {
        return formatRangeValue(field->locale(), v, field->decimals(), shownDigits,
                                field->singleStep());
    };
    return widthForTexts(field, text(a), text(b));
}

int dateTimeFieldWidth(const QDateTimeEdit *field, const QDateTime &a, const QDateTime &b)
{
    if (!field)
        return minimumFieldWidth;
    const auto text = [field](const QDateTime &t) {
        return t.isValid() ? t.toString(field->displayFormat()) : QString();
    };
    return widthForTexts(field, text(a), text(b));
}

void applyNumberFormatLocale(QDoubleSpinBox *field, NumberFormatType numberFormat)
{
    if (!field)
        return;
    const bool wasBlocked = field->blockSignals(true);
    // Read before the locale changes and set again afterwards, so the number survives the switch
    // of separators.
    const double value = field->value();
    QLocale locale(numberFormat == COMMA_DECIMAL
                       ? QLocale(QLocale::German, QLocale::Germany)
                       : QLocale(QLocale::English, QLocale::UnitedStates));
    // formatRangeValue writes through this locale, so grouping has to be on here and not just in
    // the field's own flag.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    field->setLocale(locale);
    field->setGroupSeparatorShown(true);
    field->setValue(value);
    field->blockSignals(wasBlocked);
}
