#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QElapsedTimer;
struct ExtensionData;
struct NonTableFile;

// Turns JSON and XML documents into delimited table files. Each call runs synchronously on
// the caller's thread and keeps nothing between calls.
class Conversion
{
    Q_DECLARE_TR_FUNCTIONS(Conversion)

public:
    using ProgressCallback = std::function<bool(float)>;

    // How big a table a document may make. Column names are whole relative paths and the
    // table is rows x columns, so a few megabytes of nesting could otherwise ask for
    // gigabytes; discovery stops as soon as one bound is passed.
    struct TableLimits
    {
        qint64 maxColumns = 100'000;
        qint64 maxNameChars = qint64(64) << 20;
        qint64 maxCells = 100'000'000;
    };

    const TableLimits &tableLimits() const { return limits; }
    void setTableLimits(const TableLimits &value) { limits = value; }

    // True when the table file was written. The error text (may be null) is cleared first and
    // stays empty on cancel.
    bool convertJsonToTable(const NonTableFile &source, const QString &target,
                            const ExtensionData &parameters, bool preserveStructure,
                            const ProgressCallback &progress, QString *error) const;
    bool convertXmlToTable(const NonTableFile &source, const QString &target,
                           const ExtensionData &parameters, bool preserveStructure,
                           const ProgressCallback &progress, QString *error) const;

    // Reports at most once per 100 ms unless forced; false when the callback cancelled.
    static bool reportThrottledProgress(const ProgressCallback &progress, QElapsedTimer &timer,
                                        float spanStart, float spanEnd, qint64 done, qint64 total,
                                        bool forced);

    // The names of the open elements 0..depth joined with "/"; empty for a negative depth.
    static QString joinElementPath(const QStringList &names, int depth);
    // "name/index" for each open element from firstDepth to lastDepth, joined with "/".
    static QString indexedElementPath(const QStringList &names, const std::vector<int> &indexes,
                                      int firstDepth, int lastDepth);

private:
    TableLimits limits;
};
