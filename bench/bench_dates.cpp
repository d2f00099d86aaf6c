// Times date recognition over generated cell texts, the per-cell work of sorting a column and
// counting its value kinds.

#include "core/utilities_dates.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>

namespace {

// Pads with a leading zero, so 7 gives "07"; a number that already has two or more digits comes
// back whole, as rightJustified does not cut by default.
QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// Draws the date and time fields first, then picks one of ten shapes with equal chance: six hold a
// full date, one a time alone, and three are plain numbers or words. A shape leaves the fields it
// does not need unused.
QString generateText(QRandomGenerator &random)
{
    static const QStringList months
        = { "Jan", "February", "Mar", "April", "May", "Sept", "October", "Dec" };
    static const QStringList words = { "hello", "n/a", "Widget 42", "Berlin", "TRUE", "-" };
    // Stopping at 28 keeps every day valid in every month, February included, without a leap year
    // check.
    const int day = 1 + random.bounded(28);
    const int month = 1 + random.bounded(12);
    // Years run from 1950 to 2049, a span of 100, so each two-digit year in case 1 stands for just
    // one of them: "50" is 1950, "49" is 2049.
    const int year = 1950 + random.bounded(100);
    const int hour = random.bounded(24);
    const int minute = random.bounded(60);
    const int second = random.bounded(60);
    switch (random.bounded(10)) {
    case 0:
        return twoDigits(month) + QLatin1Char('/') + twoDigits(day) + QLatin1Char('/')
            + QString::number(year);
    case 1:
        return QString::number(day) + QLatin1Char('.') + QString::number(month) + QLatin1Char('.')
            + twoDigits(year % 100);
    case 2:
        return QString::number(year) + QLatin1Char('-') + twoDigits(month) + QLatin1Char('-')
            + twoDigits(day) + QLatin1Char(' ') + twoDigits(hour) + QLatin1Char(':')
            + twoDigits(minute) + QLatin1Char(':') + twoDigits(second);
    case 3:
        return months.at(random.bounded(months.size())) + QLatin1Char(' ') + QString::number(day)
            + QStringLiteral(", ") + QString::number(year);
    case 4:
        // Maps 0..23 onto 1..12, so 0 gives 1 and 23 gives 12. The suffix is a draw of its own,
        // not derived from the hour.
        return QString::number(1 + hour % 12) + QLatin1Char(':') + twoDigits(minute)
            + (random.bounded(2) ? QStringLiteral(" PM") : QStringLiteral(" am"));
    case 5:
        // The fraction is not padded: 7 is written ".7" and 45 ".45", so its length varies from
        // one to three digits.
        return QString::number(month) + QLatin1Char('/') + QString::number(day) + QLatin1Char('/')
            + QString::number(year) + QLatin1Char(' ') + QString::number(hour) + QLatin1Char(':')
            + twoDigits(minute) + QLatin1Char(':') + twoDigits(second) + QLatin1Char('.')
            + QString::number(random.bounded(1000));
    case 6:
        return QString::number(random.bounded(1000000));
    case 7:
        // Ranges from 0.00 to 999.99, with the same dot that separates the parts of the dates in
        // case 1.
        return QString::number(random.bounded(100000) / 100.0, 'f', 2);
    case 8:
        return words.at(random.bounded(words.size()));
    default:
        return QString::number(year) + QLatin1Char('-') + twoDigits(month) + QLatin1Char('-')
            + twoDigits(day) + QLatin1Char('T') + twoDigits(hour) + QLatin1Char(':')
            + twoDigits(minute);
    }
}

} // namespace

int main()
{
    constexpr int count = 1'000'000;
    // A fixed seed gives the same texts on every run, which keeps the recognised counts
    // comparable.
    constexpr quint32 seed = 12345;
    QRandomGenerator random(seed);
    QStringList texts;
    texts.reserve(count);
    qint64 characters = 0;
    for (int i = 0; i < count; ++i) {
        texts.append(generateText(random));
        characters += texts.last().size();
    }
    std::printf("detectDateFormat over %d generated texts (seed %u, %.1f characters each)\n", count,
                seed, double(characters) / count);

    for (const DateOrderingType order : { MDY, DMY, YMD }) {
        // One warm-up pass builds the tables and warms the caches.
        for (int i = 0; i < 1000; ++i)
            (void)Utilities::detectDateFormat(texts.at(i), order);
        QElapsedTimer timer;
        timer.start();
        int recognised = 0;
        // An empty format counts as not recognised. The texts were all built beforehand, so the
        // clock covers detection and this loop, not their generation.
        for (const QString &text : texts) {
            if (!Utilities::detectDateFormat(text, order).isEmpty())
                ++recognised;
        }
        const qint64 ns = timer.nsecsElapsed();
        // For example, 250,000,000 ns over 1,000,000 texts prints as 250.0 ms total and 250.0 ns
        // per text.
        std::printf("  order %d: %8.1f ms total, %6.1f ns per text, %d recognised\n", int(order),
                    ns / 1e6, double(ns) / count, recognised);
    }
    return 0;
}
