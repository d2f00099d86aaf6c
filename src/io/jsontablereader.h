#pragma once

#include "core/jsonitem.h"
#include "io/columnregistry.h"
#include "io/conversion.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

// Reads a JSON document as the rows of a table in passes over its text, holding only the
// brackets open at the moment: an item tree of the whole document took about twenty times
// the file. The first pass checks the document and chooses the depth whose items are the
// records, the second finds the columns, the third hands out the cells. The documents taken
// and the table made are those of the lenient item tree's reader.
class JsonTableReader
{
public:
    enum class Result { Read, Malformed, TooDeep, TooLarge, Cancelled, Stopped };
    // Row 1 is the first record; with the structure kept, column 0 holds each record's path.
    // Answering false stops the fill (Stopped).
    using CellSink = std::function<bool(int row, int column, const QString &text)>;

    JsonTableReader(QStringView text, const Conversion::TableLimits &limits,
                    bool preserveStructure);

    Result measure(const Conversion::ProgressCallback &progress, float spanStart, float spanEnd);
    // TooLarge when the records and columns so far pass a bound of the limits.
    Result discover(const Conversion::ProgressCallback &progress, float spanStart, float spanEnd);
    Result fill(const CellSink &sink, const Conversion::ProgressCallback &progress, float spanStart,
                float spanEnd);

    qint64 records() const { return recordCount; }
    const ColumnRegistry &columns() const { return registry; }
    // The path of the item holding the records, empty when the document is one record.
    const QString &containerPath() const { return container; }

private:
    // How an item is named in its container: a key in an object, an index in an array.
    struct Segment
    {
        QStringView key;
        qint64 index = -1;
        bool quoted = false;
    };
    struct Frame
    {
        JsonItemType kind = JsonObject;
        qint64 children = 0;
        Segment segment;
    };
    using ItemVisit
        = std::function<bool(int depth, JsonItemType kind, const Segment &own, QStringView text)>;

    Result walk(const ItemVisit &visit, const Conversion::ProgressCallback &progress,
                float spanStart, float spanEnd);
    static void appendSegment(QString &out, const Segment &segment);
    // The segments of the open containers from firstDepth on and then own, joined by '/'.
    void joinPath(QString &out, int firstDepth, const Segment &own) const;
    void noteContainer(int depth, const Segment &own);

    QStringView text;
    bool preserveStructure;
    ColumnRegistry registry;
    std::vector<Frame> frames;
    std::vector<qint64> depthCounts;
    int recordDepth = 0;
    qint64 recordCount = 0;
    QString container;
    bool containerFound = false;
    QString scratch;
};
