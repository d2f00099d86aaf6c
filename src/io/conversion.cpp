/*
 * Shared steps of the exports and conversions: throttled progress, element path strings, opening
 * and committing an output, and settling the names columns are written under. Progress calls
 * answer whether to go on, and a skipped report counts as yes. An export opens its output, asks
 * between pieces whether to continue, then commits; a failed open or commit leaves a reason in
 * lastError, a cancel leaves none. Renamed columns are gathered in lastNote.
 */
#include "io/conversion.h"

#include "core/utilities_references.h"
#include "core/worker.h"
#include "io/exportoutput.h"

#include <QElapsedTimer>
#include <QSet>

#include <algorithm>

bool Conversion::reportThrottledProgress(const ProgressCallback &progress, QElapsedTimer &timer,
                                         float spanStart, float spanEnd, qint64 done, qint64 total,
                                         bool forced)
{
    // A timer never started lets the first report through at once; after that an unforced call
    // within 100 ms is dropped and answers true, so the work goes on.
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
    // The shorter list sets the end, and an empty one gives -1, so the loop does not run. Names a,
    // b with indexes 0, 2 and depths 0 to 1 give "a/0/b/2".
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

bool Conversion::reportWorkerProgress(float fraction, bool forced)
{
    if (!progressWorker)
        return true;
    if (!forced && !progressWorker->isProgressDue())
        return true;
    return progressWorker->updateProgress(std::clamp(fraction, 0.0f, 1.0f));
}

bool Conversion::progressStep()
{
    progressDone = std::min(progressTotal, progressDone + 1);
    if (!progressWorker || !progressWorker->isProgressDue())
        return true;
    const float fraction
        = progressTotal < 1 ? 1.0f : float(double(progressDone) / double(progressTotal));
    // Forced, as the due check was made above; 5 of 10 steps with base 0.2 and span 0.6 report
    // 0.5.
    return reportWorkerProgress(progressBase + progressSpan * fraction, true);
}

void Conversion::clearProgress()
{
    progressTotal = 0;
    progressDone = 0;
    progressBase = 0;
    progressSpan = 0;
}

bool Conversion::openExport(ExportOutput &output, const QString &target)
{
    if (output.open(target))
        return true;
    lastError = tr("Could not write '%1'.").arg(target);
    return false;
}

bool Conversion::commitExport(ExportOutput &output, const QString &target, Worker *worker)
{
    // The last point where a cancel still keeps the earlier file; after the commit the final
    // report's answer is ignored, as the document is in place.
    if (!reportWorkerProgress(0.97f, true) || (worker && worker->isCanceled())) {
        output.cancel();
        return false;
    }
    if (!output.commit()) {
        lastError = tr("Could not write '%1'.").arg(target);
        return false;
    }
    reportWorkerProgress(1.0f, true);
    return true;
}

bool Conversion::continueExport(ExportOutput &output, Worker *worker, float fraction)
{
    // A report not yet due answers true even for a cancelled job, so the worker's flag is asked as
    // well.
    if (reportWorkerProgress(fraction, false) && !(worker && worker->isCanceled()))
        return true;
    output.cancel();
    return false;
}

bool Conversion::writeExport(const QString &target, const QByteArray &bytes)
{
    ExportOutput output;
    if (output.open(target)) {
        output.append(bytes);
        if (output.commit())
            return true;
    }
    lastError = tr("Could not write '%1'.").arg(target);
    return false;
}

QString Conversion::unnamedColumnName(int column)
{
    const QString name = Utilities::columnNumberToLetters(column);
    lastNote.append(
        tr("The column %1 has no header; its cells were written under '%1'.").arg(name));
    return name;
}

void Conversion::separateShadowedPaths(std::vector<QStringList> &paths,
                                       const std::vector<bool> &used, const QStringList &headers)
{
    const auto joined = [](const QStringList &parts) { return parts.join(QLatin1Char('/')); };
    QSet<QString> taken;
    // Holds the proper prefixes of the used paths: a/b/c files a and a/b. It is filled before any
    // path is renamed, since a later column may continue an earlier one.
    QSet<QString> continued;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (!used[i])
            continue;
        taken.insert(joined(paths[i]));
        for (qsizetype level = 1; level < paths[i].size(); ++level)
            continued.insert(joined(paths[i].mid(0, level)));
    }
    for (size_t i = 0; i < paths.size(); ++i) {
        if (!used[i] || paths[i].isEmpty() || !continued.contains(joined(paths[i])))
            continue;
        QString leaf = QStringLiteral("_value");
        // Two columns at a beside one at a/b become a/_value and a/__value, as each new path joins
        // taken.
        while (taken.contains(joined(paths[i]) + QLatin1Char('/') + leaf))
            leaf.prepend(QLatin1Char('_'));
        paths[i].append(leaf);
        taken.insert(joined(paths[i]));
        lastNote.append(tr("The column '%1' was written as '%2', as another column's path goes "
                           "on below it.")
                            .arg(headers.value(qsizetype(i)), joined(paths[i])));
    }
}

bool Conversion::headerLevelsBounded(const QStringList &headers)
{
    for (const QString &header : headers) {
        // Levels are one more than slashes: 255 slashes pass as 256 levels, 256 slashes are
        // refused.
        if (header.count(QLatin1Char('/')) >= maxHeaderLevels) {
            lastError = tr("The column header '%1...' has more than %2 levels.")
                            .arg(header.left(40))
                            .arg(maxHeaderLevels);
            return false;
        }
    }
    return true;
}

bool Conversion::readsAsWholeNumber(const QString &text, qint64 *number)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // On failure, overflow of 64 bits included, the caller's number stays untouched.
    if (ok && number)
        *number = value;
    return ok;
}
