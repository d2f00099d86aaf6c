#pragma once

#include "fileops/splitfileconfig.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QRegularExpression;
class SplitSource;
class TableModel;

// Cuts the visible table of one file into delimited files: plans the row and column parts,
// names the files and writes each through a detached table. Keeps no state between calls.
class SplitFileExecutor
{
    Q_DECLARE_TR_FUNCTIONS(SplitFileExecutor)

public:
    using Progress = std::function<bool(float)>;

    static SplitFileResult execute(TableModel *source, const SplitFileConfig &config,
                                   const Progress &progress);
    static SplitFileResult execute(const SplitSource *source, const SplitFileConfig &config,
                                   const Progress &progress);
    // The paths a split would write; creates and writes nothing.
    static SplitFileResult planOutputFiles(TableModel *source, const SplitFileConfig &config);
    static SplitPlan buildPlan(const SplitSource *source, const SplitFileConfig &config,
                               bool createFolder);
    static bool writeSplitFile(const SplitSource &source, const SplitSegment &rows,
                               const SplitSegment &columns, const SplitFileConfig &config,
                               const QString &path, const Progress &progress, bool &canceled,
                               QString &error);

    // Planning
    static SplitAxisPlan planRows(const SplitSource &source, const SplitFileConfig &config);
    static SplitAxisPlan planColumns(const SplitSource &source, const SplitFileConfig &config);
    static SplitSegment makeSegment(int count, int start);
    static std::vector<int> normalizeStarts(const std::vector<int> &starts, int count);
    static std::vector<SplitSegment> segmentsFromStarts(const std::vector<int> &starts, int count);
    static std::vector<SplitSegment> segmentsByCount(int count, int parts);
    static std::vector<SplitSegment> segmentsBySize(int count, int size);
    static SplitAxisPlan planValueGroups(const SplitSource &source, const SplitGroupSpec &spec);
    static SplitAxisPlan planLetterGroups(const SplitSource &source, const SplitGroupSpec &spec);
    static SplitAxisPlan planNumericGroups(const SplitSource &source, const SplitGroupSpec &spec);
    static SplitAxisPlan planSeparatorRows(const SplitSource &source,
                                           const SplitSeparatorSpec &spec);
    static bool isSeparatorRow(const SplitSource &source, const SplitSeparatorSpec &spec,
                               const QRegularExpression &pattern, int row, QString &text);
    static QStringList letterTokens(const QString &text);
    // The letters A-Z (0-25) a typed piece names.
    static std::vector<int> lettersOfToken(const QString &token);
    static QString letterRangeLabel(int first, int last);

    // Naming
    static QString partText(const SplitSource &source, const SplitFileConfig &config,
                            const SplitSegment &rows, int rowPart, int rowParts,
                            const SplitSegment &columns, int columnPart, int columnParts);
    static QString outputBaseName(const SplitFileConfig &config, const QString &part);
    static QString sanitizeFileName(const QString &name);
    static QString uniqueOutputPath(const QString &folder, const QString &baseName,
                                    const QString &extension, QSet<QString> &usedPaths,
                                    int existingFiles, const QString &sourcePath = QString());

    // Base names longer than this many UTF-8 bytes are cut, so that a name with its " (n)"
    // and extension stays within the 255 bytes file systems allow.
    static constexpr int maxBaseNameBytes = 200;
};

QString defaultSplitFolder(const QString &sourcePath);
bool splitOutputPathLess(const QString &a, const QString &b);
