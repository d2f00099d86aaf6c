#pragma once

#include "fileops/mergefilesconfig.h"
#include "fileops/mergefilesresult.h"
#include "fileops/mergeloadedsource.h"
#include "fileops/mergeoutputcolumn.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class CellSpanReader;
class QIODevice;

// Merges two or more delimited files by key columns into one table, in memory or, for large
// inputs, in a temporary CSV file. One run keeps nothing once it returns: every source table
// is released on every path, and only the result's table or file outlives the call.
class MergeFilesExecutor
{
public:
    // Takes the fraction done, 0 to 1; false asks to cancel. May be empty.
    using ProgressCallback = std::function<bool(float)>;
    using ValuePairs = std::vector<std::pair<int, QString>>;

    static MergeFilesResult execute(const MergeFilesConfig &config, bool preview,
                                    const ProgressCallback &progress);

    // The text of one merged cell from its (loaded-source index, text) pairs.
    static QString resolveConflictValues(const ValuePairs &pairs, const MergeFilesConfig &config,
                                         int preferredSource);
    static QString computeNumericCalculation(std::vector<double> numbers, int calculation);

    static bool shouldSpillMergeOutput(bool preview, qint64 totalInputBytes);
    // Appends one CSV row in a single write; false with the error set when it fell short.
    static bool writeMergeCsvRow(QIODevice &device, const QStringList &texts, QString &error);

    static qint64 saturatingAdd(qint64 a, qint64 b);
    static bool reportProgressInRange(const ProgressCallback &progress, float low, float high,
                                      float x);

private:
    MergeFilesExecutor(const MergeFilesConfig &config, bool preview,
                       const ProgressCallback &progress);

    MergeFilesResult run();
    // False once the callback asked to cancel; the result then says so.
    bool cancelCheck(float fraction);
    bool cancelCheckInRange(float low, float high, float x);
    bool fail(const QString &message);

    bool loadSources();
    bool loadSource(int position, int entries);
    bool collectKeys(MergeLoadedSource &loaded, int position, int entries);
    bool selectKeys();
    void orderKeys();
    // Case-folded values, position by position; a beginning of the other list comes first.
    static bool keyValuesLess(const QStringList &foldedA, const QStringList &foldedB);
    bool buildOutputColumns();
    QString makeUniqueColumnName(const QString &name);
    QString labelColumnName(const QString &name, int loadedIndex) const;
    void findPreferredSource();

    // The output stage.
    void produceOutput();
    void produceModel();
    void produceSpillFile();
    // The output's header row.
    QStringList columnNames() const;
    // Walks the output rows in chunks, making the cancel checks of a walk row by row before
    // each chunk; false once canceled or once chunk failed (the result then says why).
    bool walkOutputChunks(const std::function<bool(qsizetype first, qsizetype count)> &chunk);
    // Builds the output rows first .. first + count - 1 over the thread pool and hands each to
    // take(row - first, texts) on the thread that built it.
    void buildOutputRows(qsizetype first, qsizetype count,
                         const std::function<void(qsizetype, const QStringList &)> &take) const;
    // One reader per loaded source, for one thread.
    std::vector<CellSpanReader> sourceReaders() const;
    QStringList buildOutputRow(const QString &key, std::vector<CellSpanReader> &readers) const;
    QStringList keyValuesFor(const QString &key) const;

    MergeFilesConfig config;
    const bool preview;
    const ProgressCallback progress;
    MergeFilesResult result;

    QSet<QString> keyNames;
    std::vector<MergeLoadedSource> sources;
    QStringList keyOrder;
    QHash<QString, QStringList> keyValuesByKey;
    QStringList selectedKeys;
    std::vector<MergeOutputColumn> columns;
    int keyColumnCount = 0;
    QHash<QString, int> mergedColumns;
    QSet<QString> usedNames;
    int preferredSource = -1;
    qint64 totalInputBytes = 0;
    bool truncated = false;
};
