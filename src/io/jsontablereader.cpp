/*
 * Turns JSON text into table rows by walking the same text in three passes, without building a
 * tree. measure counts the items at each depth and chooses recordDepth, discover registers the
 * columns, and fill sends the cells to a sink. They have to run in that order, since each later
 * pass relies on what the earlier ones stored. All three hand a visitor to walk, which checks the
 * syntax and keeps the open containers in frames.
 */
#include "io/jsontablereader.h"

#include "core/jsonitemtree.h"
#include "core/jsonsyntax.h"

#include <QElapsedTimer>

#include <limits>

namespace {

// Characters between two looks at the progress clock.
constexpr qsizetype progressStride = 1 << 16;

// A record that is itself a scalar gets a column of its own, so that [1, 2, 3] keeps its
// values.
const QString &scalarRecordColumn()
{
    static const QString name = QStringLiteral("value");
    return name;
}

// The cell text of a scalar's source text. Strings are decoded so that a table exported back
// to JSON does not escape the escapes a second time; an unpaired surrogate escape stays as
// written, since no UTF-8 file could hold it otherwise.
QString cellText(JsonItemType kind, QStringView text)
{
    if (kind == JsonString && text.contains(u'\\'))
        return unescapeJsonString(text, LoneSurrogateEscape::KeepAsWritten);
    return text.toString();
}

} // namespace

// The text is held as a view, so the characters must outlive the reader. With preserveStructure,
// fill writes each record's own key or index to column 0, and the registry is given 1 instead of
// 0.
JsonTableReader::JsonTableReader(QStringView text, const Conversion::TableLimits &limits,
                                 bool preserveStructure)
    : text(text)
    , preserveStructure(preserveStructure)
    , registry(limits, preserveStructure ? 1 : 0)
{ }

void JsonTableReader::appendSegment(QString &out, const Segment &segment)
{
    if (segment.index >= 0)
        out += QString::number(segment.index);
    else if (segment.quoted && segment.key.contains(u'\\'))
        out += unescapeJsonString(segment.key);
    else
        out += segment.key;
}

// Joins the names of the open containers from firstDepth down, then the item's own name. The item
// must not be in frames yet, which holds during a visit because walk pushes a container only
// afterwards.
void JsonTableReader::joinPath(QString &out, int firstDepth, const Segment &own) const
{
    for (size_t depth = size_t(firstDepth); depth < frames.size(); ++depth) {
        appendSegment(out, frames[depth].segment);
        out += QLatin1Char('/');
    }
    appendSegment(out, own);
}

// Keeps the path of the first container that holds records. In {"rows": [1, 2]} the numbers are
// the records at depth 2, so the container is the item at depth 1 and its path is "rows". With a
// recordDepth of 0 nothing matches and the path is not set.
void JsonTableReader::noteContainer(int depth, const Segment &own)
{
    if (containerFound || depth != recordDepth - 1)
        return;
    containerFound = true;
    // The top-level item has no name of its own.
    if (depth > 0)
        joinPath(container, 1, own);
}

// Visits each item before its children, passing the number of open containers as its depth. A
// visitor that returns false ends the walk with TooLarge, whatever its reason, and fill has to
// tell its own stop apart. Visits happen while the syntax is still being checked, so a Malformed
// result can follow items already delivered.
JsonTableReader::Result JsonTableReader::walk(const ItemVisit &visit,
                                              const Conversion::ProgressCallback &progress,
                                              float spanStart, float spanEnd)
{
    // The item tree's positions are ints; the same texts are refused here.
    if (text.size() > std::numeric_limits<int>::max())
        return Result::Malformed;
    // Each state names what may come next. Value and After also deal with a closing bracket, and
    // Key with a closing brace, which is how empty containers and trailing commas are accepted.
    enum State { Value, Key, Colon, After };
    frames.clear();
    const qsizetype length = text.size();
    const QChar *s = text.data();
    State state = Value;
    Segment key;
    QElapsedTimer timer;
    timer.start();
    qsizetype nextCheck = progressStride;

    // Names the new item within its container and visits it.
    const auto item = [&](JsonItemType kind, QStringView itemText, Segment &own) {
        own = Segment();
        if (!frames.empty()) {
            Frame &top = frames.back();
            if (top.kind == JsonArray)
                own.index = top.children;
            else
                own = key;
            ++top.children;
        }
        return visit(int(frames.size()), kind, own, itemText);
    };

    qsizetype p = 0;
    while (p < length) {
        // Looked at only between tokens, so a long string can carry p well past the stride; the
        // next check is therefore counted from p.
        if (p >= nextCheck) {
            nextCheck = p + progressStride;
            if (!Conversion::reportThrottledProgress(progress, timer, spanStart, spanEnd, p, length,
                                                     false))
                return Result::Cancelled;
        }
        const QChar c = s[p];
        if (JsonSyntax::isSpace(c)) {
            ++p;
            continue;
        }
        // Comments are skipped in any state between tokens. Strings are consumed whole further
        // down, so a "//" inside one is not taken for a comment.
        if (c == u'/' && p + 1 < length && (s[p + 1] == u'/' || s[p + 1] == u'*')) {
            if (s[p + 1] == u'/') {
                const qsizetype lineEnd = text.indexOf(u'\n', p + 2);
                p = lineEnd < 0 ? length : lineEnd + 1;
            } else {
                const qsizetype close = text.indexOf(u"*/", p + 2);
                if (close < 0)
                    return Result::Malformed;
                p = close + 2;
            }
            continue;
        }

        Segment own;
        switch (state) {
        case Value: {
            if (!frames.empty() && frames.back().kind == JsonArray && c == u']') {
                // An empty array or a trailing comma: the ']' is read again in After.
                state = After;
                continue;
            }
            const char16_t u = c.unicode();
            if (u == u'{' || u == u'[') {
                // Limits the containers open at one time; a scalar inside the deepest one is still
                // accepted.
                if (frames.size() >= size_t(JsonItemTree::maxNestingDepth))
                    return Result::TooDeep;
                const JsonItemType kind = u == u'{' ? JsonObject : JsonArray;
                if (!item(kind, QStringView(), own))
                    return Result::TooLarge;
                // Pushed after the visit, so the visitor sees only the item's ancestors in frames.
                frames.push_back({ kind, 0, own });
                state = kind == JsonObject ? Key : Value;
                ++p;
            } else if (u == u'"') {
                const qsizetype close = JsonSyntax::closingQuote(text, p + 1);
                if (close < 0)
                    return Result::Malformed;
                if (!item(JsonString, text.sliced(p + 1, close - p - 1), own))
                    return Result::TooLarge;
                state = After;
                p = close + 1;
            } else if ((u >= u'0' && u <= u'9') || u == u'-' || u == u'+' || u == u'.') {
                // The number is passed on as it is written, so 1.50 keeps its final zero. Its
                // inner form is not checked here.
                qsizetype end = p + 1;
                while (end < length && !JsonSyntax::endsNumber(s[end]))
                    ++end;
                if (!item(JsonNumber, text.sliced(p, end - p), own))
                    return Result::TooLarge;
                state = After;
                p = end;
            } else if (u == u't' || u == u'f' || u == u'n') {
                const QStringView literal
                    = u == u't' ? u"true" : (u == u'f' ? QStringView(u"false") : u"null");
                // mid() shortens the piece at the end of the text, so a cut-off "tru" compares
                // unequal and does not read past the end.
                if (text.mid(p, literal.size()) != literal)
                    return Result::Malformed;
                // A null writes no cell: it has no text.
                if (!item(u == u'n' ? JsonNull : JsonBool, u == u'n' ? QStringView() : literal,
                          own))
                    return Result::TooLarge;
                state = After;
                p += literal.size();
            } else {
                return Result::Malformed;
            }
            break;
        }
        case Key: {
            if (c == u'}') {
                state = After;
                continue;
            }
            if (c != u'"' && !JsonSyntax::startsUnquotedKey(c))
                return Result::Malformed;
            key = Segment();
            if (c == u'"') {
                const qsizetype close = JsonSyntax::closingQuote(text, p + 1);
                if (close < 0)
                    return Result::Malformed;
                key.key = text.sliced(p + 1, close - p - 1);
                key.quoted = true;
                p = close + 1;
            } else {
                qsizetype end = p + 1;
                while (end < length && JsonSyntax::isKeyCharacter(s[end]))
                    ++end;
                key.key = text.sliced(p, end - p);
                p = end;
            }
            state = Colon;
            break;
        }
        case Colon:
            if (c != u':')
                return Result::Malformed;
            state = Value;
            ++p;
            break;
        case After:
            // The top-level item is complete, so anything but white space or a comment after it is
            // an error.
            if (frames.empty())
                return Result::Malformed;
            if (c == u',') {
                state = frames.back().kind == JsonObject ? Key : Value;
                ++p;
            } else if ((c == u'}' && frames.back().kind == JsonObject)
                       || (c == u']' && frames.back().kind == JsonArray)) {
                frames.pop_back();
                ++p;
            } else {
                return Result::Malformed;
            }
            break;
        }
    }
    // An empty text ends in Value and an unclosed container leaves a frame, so both are refused.
    if (!frames.empty() || state != After)
        return Result::Malformed;
    if (!Conversion::reportThrottledProgress(progress, timer, spanStart, spanEnd, length, length,
                                             true))
        return Result::Cancelled;
    return Result::Read;
}

// Takes the first depth with more than one item as the record depth, or the deepest one if there
// is none. In [{"a": 1}, {"a": 2}] the counts are 1, 2, 2, so the two objects at depth 1 become
// the records. A lone scalar gives depth 0 and a single record.
JsonTableReader::Result JsonTableReader::measure(const Conversion::ProgressCallback &progress,
                                                 float spanStart, float spanEnd)
{
    depthCounts.clear();
    JsonItemType rootKind = JsonNone;
    JsonItemType firstChildKind = JsonNone;
    qint64 rootChildren = 0;
    const auto count = [&](int depth, JsonItemType kind, const Segment &, QStringView) {
        if (size_t(depth) >= depthCounts.size())
            depthCounts.resize(size_t(depth) + 1, 0);
        ++depthCounts[size_t(depth)];
        if (depth == 0)
            rootKind = kind;
        if (depth == 1 && rootChildren++ == 0)
            firstChildKind = kind;
        return true;
    };
    const Result result = walk(count, progress, spanStart, spanEnd);
    if (result != Result::Read)
        return result;

    const int largest = int(depthCounts.size()) - 1;
    // [{"a": 1, "b": 2}] counts 1, 1, 2 and would otherwise give two rows at depth 2. The special
    // case below makes the object itself the record.
    recordDepth = largest;
    // One flat object in an array is one record, not a row per member.
    if (rootKind == JsonArray && rootChildren == 1 && firstChildKind == JsonObject
        && largest <= 2) {
        recordDepth = 1;
    } else {
        for (int depth = 0; depth <= largest; ++depth) {
            if (depthCounts[size_t(depth)] > 1) {
                recordDepth = depth;
                break;
            }
        }
    }
    return Result::Read;
}

// Needs recordDepth from measure. Nulls, empty strings and containers have no text, so they add no
// column by themselves.
JsonTableReader::Result JsonTableReader::discover(const Conversion::ProgressCallback &progress,
                                                  float spanStart, float spanEnd)
{
    recordCount = 0;
    const auto add = [&](int depth, JsonItemType, const Segment &own, QStringView itemText) {
        noteContainer(depth, own);
        if (depth < recordDepth)
            return true;
        if (depth == recordDepth) {
            ++recordCount;
            if (!itemText.isEmpty())
                registry.add(scalarRecordColumn());
        } else if (!itemText.isEmpty()) {
            scratch.resize(0);
            // Starting below the record leaves its own name out of the path, so all records share
            // columns: a value under "a" and then "b" gives "a/b", whichever record holds it.
            joinPath(scratch, recordDepth + 1, own);
            registry.add(scratch);
        }
        // fill numbers the records from 1, so with row 0 the table needs recordCount + 1 rows.
        // Checking at every item ends the walk as soon as the table no longer fits.
        return registry.fits(recordCount + 1);
    };
    return walk(add, progress, spanStart, spanEnd);
}

// Needs discover to have run on the same text. Both passes must build column names in the same
// way, or indexOf would be asked for a name that was not registered. A key repeated within a
// record reaches the sink again for the same row and column.
JsonTableReader::Result JsonTableReader::fill(const CellSink &sink,
                                              const Conversion::ProgressCallback &progress,
                                              float spanStart, float spanEnd)
{
    int row = 0;
    bool stopped = false;
    const auto deliver = [&](int depth, JsonItemType kind, const Segment &own,
                             QStringView itemText) {
        if (depth < recordDepth)
            return true;
        bool goOn = true;
        if (depth == recordDepth) {
            ++row;
            // Sent even for a record without any values, so its row still shows the key or index.
            if (preserveStructure) {
                scratch.resize(0);
                appendSegment(scratch, own);
                goOn = sink(row, 0, scratch);
            }
            if (goOn && !itemText.isEmpty())
                goOn = sink(row, registry.indexOf(scalarRecordColumn()), cellText(kind, itemText));
        } else if (!itemText.isEmpty()) {
            scratch.resize(0);
            joinPath(scratch, recordDepth + 1, own);
            goOn = sink(row, registry.indexOf(scratch), cellText(kind, itemText));
        }
        stopped = !goOn;
        return goOn;
    };
    const Result result = walk(deliver, progress, spanStart, spanEnd);
    // walk reports a refused cell as TooLarge; the flag turns that into Stopped, while errors and
    // cancellation from walk pass through unchanged.
    return stopped ? Result::Stopped : result;
}
