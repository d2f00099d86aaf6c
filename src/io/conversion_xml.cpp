#include "io/conversion.h"

#include "core/jsonitemtree.h"
#include "core/reportprogress.h"
#include "io/columnregistry.h"
#include "io/convertedtable.h"
#include "io/nontablefile.h"

#include <QElapsedTimer>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

// Where a value found by the walk belongs.
enum class Place { Ancestor, Record };

// One pass over the XML text with the stacks of the open elements. The discovery and the
// cell pass see the same columns in the same places; only what they do with a column
// differs, so both are this walk with a different sink.
class XmlTableWalk
{
public:
    // Answers false to stop the walk: a bound was passed.
    using Sink = std::function<bool(const QString &column, const QString &value, Place place)>;
    using RecordStart = std::function<bool(const QString &recordName)>;

    XmlTableWalk(const QString &text, int recordDepth, bool preserveStructure)
        : reader(text)
        , total(text.size() < 2 ? 1 : text.size())
        , recordDepth(recordDepth)
        , preserveStructure(preserveStructure)
    { }

    // False when the progress callback cancelled or a sink stopped; see stoppedBySink().
    bool run(const Sink &sink, const RecordStart &recordStart,
             const Conversion::ProgressCallback &progress, QElapsedTimer &timer, float spanStart,
             float spanEnd)
    {
        // One element may carry as many attributes as there are columns; the cancel is looked
        // at between them too.
        attributeProgress = [&] {
            return Conversion::reportThrottledProgress(progress, timer, spanStart, spanEnd,
                                                       offset(), total, false);
        };
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (!startElement(sink, recordStart))
                    return false;
            } else if (token == QXmlStreamReader::EndElement) {
                if (!endElement(sink))
                    return false;
            } else if (token == QXmlStreamReader::Characters && !reader.isWhitespace()
                       && !texts.empty()) {
                texts.back() += reader.text();
            }
            if (!Conversion::reportThrottledProgress(progress, timer, spanStart, spanEnd, offset(),
                                                     total, false))
                return false;
        }
        return Conversion::reportThrottledProgress(progress, timer, spanStart, spanEnd, total,
                                                   total, true);
    }

    const QXmlStreamReader &xml() const { return reader; }
    bool stoppedBySink() const { return sinkStopped; }
    const QString &containerPath() const { return container; }

private:
    qint64 offset() const { return std::max<qint64>(reader.characterOffset(), 0); }
    int depth() const { return int(names.size()) - 1; }

    bool deliver(const Sink &sink, const QString &column, const QString &value, Place place)
    {
        if (sink(column, value, place))
            return true;
        sinkStopped = true;
        return false;
    }

    bool startElement(const Sink &sink, const RecordStart &recordStart)
    {
        const QString name = reader.name().toString();
        int occurrence = 0;
        if (!childCounts.empty())
            occurrence = childCounts.back()[name]++;
        names.append(name);
        occurrences.push_back(occurrence);
        texts.emplace_back();
        childCounts.emplace_back();
        const int d = depth();
        // Each element below a record extends its parent's column name, so a deep element
        // costs one append instead of a walk over the whole stack.
        if (d > recordDepth) {
            const QString &parent = d == recordDepth + 1 ? recordName : columnNames.back();
            QString column = parent + QLatin1Char('/')
                + Conversion::indexedElementPath(names, occurrences, d, d);
            columnNames.push_back(std::move(column));
        } else {
            columnNames.emplace_back();
        }
        if (container.isNull() && d == recordDepth - 1)
            container = Conversion::joinElementPath(names, d);
        if (d == recordDepth) {
            recordName = name;
            inRecord = true;
            if (!recordStart(name)) {
                sinkStopped = true;
                return false;
            }
            ++recordsSeen;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        QString elementPath;
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (!attributeProgress())
                return false;
            const QString attributeName = attribute.name().toString();
            const QString value = attribute.value().toString();
            if (attributeName.isEmpty() || value.isEmpty())
                continue;
            if (d < recordDepth) {
                if (preserveStructure && recordsSeen == 0) {
                    // Joined once per element, not once per attribute.
                    if (elementPath.isNull())
                        elementPath = Conversion::joinElementPath(names, d);
                    if (!deliver(sink,
                                 elementPath + QLatin1Char('/') + attributeName + QLatin1Char('_'),
                                 value, Place::Ancestor))
                        return false;
                }
            } else if (d == recordDepth) {
                // The record's own attributes are data like any other.
                if (!deliver(sink, recordName + QLatin1Char('/') + attributeName + QLatin1Char('_'),
                             value, Place::Record))
                    return false;
            } else if (inRecord
                       && !deliver(sink,
                                   columnNames.back() + QLatin1Char('/') + attributeName
                                       + QLatin1Char('_'),
                                   value, Place::Record)) {
                return false;
            }
        }
        return true;
    }

    bool endElement(const Sink &sink)
    {
        const int d = depth();
        if (d < 0)
            return true;
        const QString &text = texts.back();
        bool delivered = true;
        if (preserveStructure && d < recordDepth) {
            if (!text.isEmpty())
                delivered
                    = deliver(sink, Conversion::joinElementPath(names, d), text, Place::Ancestor);
        } else if (inRecord && d > recordDepth) {
            if (!text.isEmpty())
                delivered = deliver(sink, columnNames.back(), text, Place::Record);
        } else if (d == recordDepth) {
            // A list of text-only items is the commonest XML list; its texts are the data.
            if (!text.isEmpty())
                delivered = deliver(sink, recordName, text, Place::Record);
            recordName.clear();
            inRecord = false;
        }
        names.removeLast();
        occurrences.pop_back();
        texts.pop_back();
        childCounts.pop_back();
        columnNames.pop_back();
        return delivered;
    }

    QXmlStreamReader reader;
    qint64 total;
    int recordDepth;
    bool preserveStructure;
    QStringList names;
    std::vector<int> occurrences;
    std::vector<QString> texts;
    std::vector<QHash<QString, int>> childCounts;
    // Per open element below the record: record name, then "name/occurrence" per level.
    std::vector<QString> columnNames;
    QString container;
    QString recordName;
    bool inRecord = false;
    qint64 recordsSeen = 0;
    bool sinkStopped = false;
    std::function<bool()> attributeProgress;
};

// The XML reader compares each attribute's name with every one before it in its tag, and
// names of one length character by character: 100,000 short attributes took 80 s, 10,000
// names of a thousand characters 7 s, and an import reads the text three times. So a tag's
// attributes are bounded by count, and the count times the tag's length, which bounds the
// characters those comparisons read, by a budget: at either bound the import of a tag takes
// about half a second (its benchmark).
constexpr qint64 maxElementAttributes = 5'000;
constexpr qint64 attributeComparisonBudget = 2'500'000'000;

// A start tag with more attributes than its bound.
struct CrowdedTag
{
    qsizetype attributes = 0;
    qsizetype characters = 0;
    qint64 limit = 0;
    qsizetype at = 0; // where the tag starts
};

// The first start tag with more attributes than columnLimit or its own bound, counted on the
// text itself, before the reader could spend minutes on it; none when every tag fits.
std::optional<CrowdedTag> firstCrowdedTag(QStringView text, qint64 columnLimit)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i + 1 < size; ++i) {
        if (text[i] != u'<')
            continue;
        const QChar next = text[i + 1];
        if (next == u'/' || next == u'!' || next == u'?')
            continue;
        const qsizetype start = i;
        qsizetype count = 0;
        QChar quote;
        for (++i; i < size; ++i) {
            const QChar c = text[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'=') {
                ++count;
            } else if (c == u'>') {
                break;
            }
        }
        const qsizetype characters = std::min(i, size - 1) - start + 1;
        const qint64 limit = std::min(
            { columnLimit, maxElementAttributes, attributeComparisonBudget / characters });
        if (count > limit)
            return CrowdedTag { count, characters, limit, start };
    }
    return std::nullopt;
}

QString parseError(const QXmlStreamReader &reader)
{
    return Conversion::tr("Could not parse the XML source: %1 (line %2, column %3).")
        .arg(reader.errorString())
        .arg(reader.lineNumber())
        .arg(reader.columnNumber());
}

} // namespace

bool Conversion::convertXmlToTable(const NonTableFile &source, const QString &target,
                                   const ExtensionData &parameters, bool preserveStructure,
                                   const ProgressCallback &progress, QString *error) const
{
    if (error)
        error->clear();
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    const QString &text = source.contents;
    const qint64 total = text.size() < 2 ? 1 : text.size();
    if (!reportProgress(progress, 0.0f))
        return false;

    if (const std::optional<CrowdedTag> tag = firstCrowdedTag(text, limits.maxColumns)) {
        const qsizetype line = QStringView(text).first(tag->at).count(u'\n') + 1;
        if (tag->attributes > limits.maxColumns)
            return fail(tr("An element of the XML source has %1 attributes, more than the %2 "
                           "columns an import makes (line %3).")
                            .arg(tag->attributes)
                            .arg(limits.maxColumns)
                            .arg(line));
        return fail(tr("An element of the XML source has %1 attributes in %2 characters, more "
                       "than the %3 an import reads in a tag that long (line %4).")
                        .arg(tag->attributes)
                        .arg(tag->characters)
                        .arg(tag->limit)
                        .arg(line));
    }

    QElapsedTimer timer;
    timer.start();
    std::map<int, qint64> census;
    {
        QXmlStreamReader reader(text);
        int depth = 0;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (depth >= JsonItemTree::maxNestingDepth)
                    return fail(tr("The XML source is nested deeper than %1 levels, the most an "
                                   "import reads.")
                                    .arg(JsonItemTree::maxNestingDepth));
                ++census[depth++];
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            }
            if (!reportThrottledProgress(progress, timer, 0.0f, 0.08f,
                                         std::max<qint64>(reader.characterOffset(), 0), total,
                                         false))
                return false;
        }
        if (!reportThrottledProgress(progress, timer, 0.0f, 0.08f, total, total, true))
            return false;
        // The reader itself rejects a text without a document element, so its message and
        // position serve for that case too.
        if (reader.hasError() || census.empty())
            return fail(parseError(reader));
    }

    int recordDepth = census.rbegin()->first;
    for (const auto &[depth, count] : census) {
        if (count > 1) {
            recordDepth = depth;
            break;
        }
    }

    ColumnRegistry columns(limits, 0);
    qint64 records = 0;
    bool ancestorRow = false;
    QString containerPath;
    const auto tooLarge = [&] {
        return fail(tr("The source would make a table too large to import (%1 rows, %2 columns).")
                        .arg(records + 1 + (ancestorRow ? 1 : 0))
                        .arg(columns.columnCount()));
    };
    const auto fits = [&] { return columns.fits(records + 1 + (ancestorRow ? 1 : 0)); };
    {
        XmlTableWalk walk(text, recordDepth, preserveStructure);
        const auto discover = [&](const QString &column, const QString &, Place place) {
            columns.add(column);
            if (place == Place::Ancestor)
                ancestorRow = true;
            return fits();
        };
        const auto recordStart = [&](const QString &) {
            if (records++ == 0 && preserveStructure)
                columns.add(walk.containerPath() + QLatin1Char('/'));
            return fits();
        };
        if (!walk.run(discover, recordStart, progress, timer, 0.08f, 0.2f))
            return walk.stoppedBySink() ? tooLarge() : false;
        if (walk.xml().hasError())
            return fail(parseError(walk.xml()));
        containerPath = walk.containerPath();
    }
    if (preserveStructure && records == 0)
        columns.add(containerPath + QLatin1Char('/'));
    if (!fits())
        return tooLarge();

    ConvertedTable table(parameters);
    if (columns.columnCount() == 0) {
        if (!reportProgress(progress, 0.9f))
            return false;
        return table.save(target) && reportProgress(progress, 1.0f);
    }

    timer.restart();
    const int firstRecordRow = ancestorRow ? 1 : 0;
    if (!table.allocate(int(records + 1 + firstRecordRow), columns.columnCount()))
        return false;
    const QStringList &names = columns.names();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!table.setCell(0, int(i), names[i]))
            return fail(table.refusal());
        if (!reportThrottledProgress(progress, timer, 0.2f, 0.23f, i + 1, names.size(), false))
            return false;
    }
    if (!reportThrottledProgress(progress, timer, 0.2f, 0.23f, names.size(), names.size(), true))
        return false;

    timer.restart();
    {
        XmlTableWalk walk(text, recordDepth, preserveStructure);
        int row = firstRecordRow;
        const auto fill = [&](const QString &column, const QString &value, Place place) {
            const int index = columns.indexOf(column);
            return index < 0 || table.setCell(place == Place::Ancestor ? 1 : row, index, value);
        };
        const auto recordStart = [&](const QString &) {
            ++row;
            return true;
        };
        if (!walk.run(fill, recordStart, progress, timer, 0.23f, 0.85f))
            return table.refusal().isEmpty() ? false : fail(table.refusal());
        if (walk.xml().hasError())
            return fail(parseError(walk.xml()));
    }
    table.finishLayout();
    if (!reportProgress(progress, 0.85f))
        return false;
    // A failed save is told by the result alone: the XML import has no message of its own
    // for it.
    return table.save(target) && reportProgress(progress, 1.0f);
}
