#include "io/conversion.h"

#include <QElapsedTimer>

#include <algorithm>

bool Conversion::reportThrottledProgress(const ProgressCallback &progress, QElapsedTimer &timer,
                                         float spanStart, float spanEnd, qint64 done, qint64 total,
                                         bool forced)
{
    if (!progress || (!forced && timer.isValid() && timer.elapsed() <= 100))
        return true;
    const float fraction
        = total < 1 ? 1.0f : std::clamp(float(double(done) / double(total)), 0.0f, 1.0f);
    const float value = std::clamp(spanStart + (spanEnd - spanStart) * fraction, 0.0f, 1.0f);
    const bool goOn = progress(value);
    timer.restart();
    return goOn;
}

QString Conversion::joinElementPath(const QStringList &names, int depth)
{
    if (depth < 0)
        return QString();
    return names.mid(0, depth + 1).join(QLatin1Char('/'));
}

QString Conversion::indexedElementPath(const QStringList &names, const std::vector<int> &indexes,
                                       int firstDepth, int lastDepth)
{
    QString path;
    const int last
        = std::min<qint64>(lastDepth, std::min<qint64>(names.size(), indexes.size()) - 1);
    for (int depth = std::max(firstDepth, 0); depth <= last; ++depth) {
        if (!path.isEmpty())
            path += QLatin1Char('/');
        path += names.at(depth);
        path += QLatin1Char('/');
        path += QString::number(indexes[size_t(depth)]);
    }
    return path;
}
