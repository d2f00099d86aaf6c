#pragma once

#include "find/openfilefindresult.h"

#include <QAbstractTableModel>
#include <QFont>

#include <vector>

// The rows of the find-all results list, read from the stored records: a summary line, then
// per table (when all open files were searched) a header line and one row per match. Nothing
// is stored per row, so a list of millions of matches costs no more than the matches.
class FindResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Where a row comes from; both indexes are -1 for the summary line and the header lines.
    struct RowEntry
    {
        int record = -1;
        qsizetype match = -1;
        bool operator==(const RowEntry &other) const = default;
    };

    // The matches listed one per row; those past it are counted on one line at the end.
    static constexpr qint64 listedMatchLimit = qint64(FoundCells::textedCount);

    explicit FindResultsModel(QObject *parent = nullptr);

    void setRecords(OpenFileFindResults newRecords, bool allFiles);
    const OpenFileFindResults &records() const { return stored; }
    // Whether the last fill searched every open table (and so has header lines).
    bool isAllFiles() const { return allFilesFill; }

    RowEntry rowEntry(int row) const;
    // The summary line, the header lines and the line of the matches not listed span both
    // columns.
    std::vector<int> spannedRows() const;
    // The rows of a record, header line included; empty when it has none.
    std::pair<int, int> recordRows(int record) const;

    // A match whose table has gone can no longer be selected; its rows stay, greyed out.
    void disableRecord(int record);
    bool isRecordDisabled(int record) const;

    void setTableFont(const QFont &font);
    QFont tableFont() const { return font; }

    QString summary() const { return summaryLine; }
    static QString summaryText(qint64 total, qint64 files, bool allFiles);
    // The last line of a list that stopped at the limit.
    static QString moreText(qint64 unlisted);
    QString headerText(const FileFindResults &record) const;
    static QString matchLabel(const FoundCell &cell);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // The rows of one record with matches: its header line (-1 without one) and its matches.
    struct Block
    {
        int record = 0;
        int headerRow = -1;
        int firstMatchRow = 0;
        int count = 0;
        int firstRow() const { return headerRow >= 0 ? headerRow : firstMatchRow; }
    };
    const Block *blockOfRow(int row) const;

    OpenFileFindResults stored;
    std::vector<Block> blocks;
    std::vector<bool> disabled;
    bool allFilesFill = false;
    int rows = 0;
    // The line counting the matches not listed, -1 when every match is.
    int moreRow = -1;
    qint64 unlisted = 0;
    QString summaryLine;
    QFont font;
};
