#include "core/jsonitemtree.h"

#include "core/jsonsyntax.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr int ProgressInterval = 16384;
constexpr qint64 ProgressMinimumMs = 100;

} // namespace

JsonItemTree::JsonItemTree(const QString &text)
    : m_text(text)
{ }

JsonItemTree::~JsonItemTree()
{
    clear();
}

void JsonItemTree::clear()
{
    // Find the top-level items before deleting any: deleting one frees its descendants.
    std::vector<JsonItem *> topLevel;
    for (JsonItem *item : std::as_const(m_items)) {
        if (!item->parent())
            topLevel.push_back(item);
    }
    m_items.clear();
    for (JsonItem *item : topLevel)
        delete item;
}

bool JsonItemTree::parse(int maxItems, const Progress &progress, bool *cancelled)
{
    clear();
    m_tooDeep = false;
    if (cancelled)
        *cancelled = false;
    // Positions and extents are ints.
    if (m_text.size() > std::numeric_limits<int>::max())
        return false;

    enum State { Value, Key, Colon, After };
    enum CommentState { NoComment, LineComment, BlockComment };

    const int length = int(m_text.size());
    const QChar *s = m_text.constData();
    const bool wholeText = maxItems < 0;

    State state = Value;
    CommentState commentState = NoComment;
    JsonItem *container = nullptr;
    JsonItem *last = nullptr;
    JsonItem *keyItem = nullptr;
    int depth = 0;
    int line = 0;
    int lineStart = 0;
    int commentStart = 0;
    QStringList pending;
    bool hasPendingPosition = false;
    int pendingLine = 0;
    int pendingColumn = 0;
    int pendingOffset = 0;
    bool leading = true;
    bool afterKey = false;

    QElapsedTimer sinceReport;
    sinceReport.start();
    int nextProgressCheck = ProgressInterval;
    int lastReportedPosition = -1;
    auto report = [&](float fraction) {
        if (progress(fraction))
            return true;
        if (cancelled)
            *cancelled = true;
        return false;
    };

    auto newItem = [&](int p) {
        auto *item = new JsonItem(container);
        m_items.append(item);
        item->takeComments(pending);
        if (hasPendingPosition)
            item->setStartPosition(pendingLine, pendingColumn, pendingOffset);
        else
            item->setStartPosition(line, p - lineStart, p);
        hasPendingPosition = false;
        item->setDepth(depth);
        leading = false;
        afterKey = false;
        last = item;
        return item;
    };
    auto attachComment = [&](const QString &comment, bool toPending) {
        if (toPending || !last)
            pending.append(comment);
        else
            last->addComment(comment);
    };
    auto closingQuote = [&](int from) { return int(JsonSyntax::closingQuote(m_text, from)); };

    int p = 0;
    while (p < length) {
        if (!wholeText && m_items.size() >= maxItems)
            break;
        if (progress && p != lastReportedPosition) {
            lastReportedPosition = p;
            // Strings and numbers are skipped whole, so a check point may be jumped over.
            if (p == length - 1) {
                if (!report(1.0f))
                    return false;
            } else if (p + 1 >= nextProgressCheck) {
                nextProgressCheck
                    = (p + 1) / ProgressInterval * ProgressInterval + ProgressInterval;
                if (sinceReport.elapsed() > ProgressMinimumMs) {
                    if (!report(float(double(p + 1) / length)))
                        return false;
                    sinceReport.restart();
                }
            }
        }

        const QChar c = s[p];
        if (commentState == BlockComment) {
            if (c == u'*' && p + 1 < length && s[p + 1] == u'/') {
                attachComment(m_text.mid(commentStart, p + 2 - commentStart), leading);
                commentState = NoComment;
                p += 2;
                continue;
            }
            if (c == u'\n') {
                ++line;
                lineStart = p + 1;
            }
            ++p;
            continue;
        }
        if (commentState == LineComment) {
            if (c == u'\n') {
                int end = p;
                if (end > commentStart && s[end - 1] == u'\r')
                    --end;
                attachComment(m_text.mid(commentStart, end - commentStart),
                              leading && state != After);
                commentState = NoComment;
                ++line;
                lineStart = p + 1;
            }
            ++p;
            continue;
        }
        if (c == u' ' || c == u'\t' || c == u'\r') {
            ++p;
            continue;
        }
        if (c == u'\n') {
            ++line;
            lineStart = p + 1;
            if (!afterKey && state != After)
                leading = true;
            ++p;
            continue;
        }
        if (c == u'/' && p + 1 < length && (s[p + 1] == u'/' || s[p + 1] == u'*')) {
            commentState = s[p + 1] == u'/' ? LineComment : BlockComment;
            commentStart = p;
            if (leading && !hasPendingPosition) {
                hasPendingPosition = true;
                pendingLine = line;
                pendingColumn = p - lineStart;
                pendingOffset = p;
            }
            p += 2;
            continue;
        }

        switch (state) {
        case Value: {
            if (container && container->kind() == JsonArray && c == u']') {
                // An empty array or a trailing comma: the ']' is read again in AFTER.
                container->takeComments(pending);
                hasPendingPosition = false;
                state = After;
                continue;
            }
            JsonItem *item = nullptr;
            if (container && container->kind() == JsonObject)
                item = keyItem;
            if (!item)
                item = newItem(p);
            const char16_t u = c.unicode();
            if (u == u'{' || u == u'[') {
                if (depth >= m_maxDepth) {
                    m_tooDeep = true;
                    return false;
                }
                item->setKind(u == u'{' ? JsonObject : JsonArray);
                container = item;
                ++depth;
                state = u == u'{' ? Key : Value;
                ++p;
            } else if (u == u'"') {
                const int close = closingQuote(p + 1);
                if (close < 0)
                    return false;
                item->setKind(JsonString);
                item->setRawValue(m_text.mid(p + 1, close - p - 1));
                state = After;
                p = close + 1;
            } else if ((u >= u'0' && u <= u'9') || u == u'-' || u == u'+' || u == u'.') {
                int end = p + 1;
                while (end < length && !JsonSyntax::endsNumber(s[end]))
                    ++end;
                item->setKind(JsonNumber);
                item->setValue(m_text.mid(p, end - p));
                state = After;
                p = end;
            } else if (u == u't' || u == u'f' || u == u'n') {
                const QStringView literal
                    = u == u't' ? u"true" : (u == u'f' ? QStringView(u"false") : u"null");
                if (QStringView(m_text).mid(p, literal.size()) != literal)
                    return false;
                if (u == u'n') {
                    item->setKind(JsonNull);
                } else {
                    item->setKind(JsonBool);
                    item->setValue(u == u't');
                }
                state = After;
                p += int(literal.size());
            } else {
                return false;
            }
            keyItem = nullptr;
            break;
        }
        case Key: {
            if (c == u'}') {
                container->takeComments(pending);
                hasPendingPosition = false;
                state = After;
                continue;
            }
            if (c != u'"' && !JsonSyntax::startsUnquotedKey(c))
                return false;
            JsonItem *item = newItem(p);
            afterKey = true;
            keyItem = item;
            if (c == u'"') {
                const int close = closingQuote(p + 1);
                if (close < 0)
                    return false;
                item->setRawKey(m_text.mid(p + 1, close - p - 1));
                p = close + 1;
            } else {
                int end = p + 1;
                while (end < length && JsonSyntax::isKeyCharacter(s[end]))
                    ++end;
                item->setKey(m_text.mid(p, end - p));
                p = end;
            }
            state = Colon;
            break;
        }
        case Colon:
            if (c != u':')
                return false;
            state = Value;
            ++p;
            break;
        case After:
            if (!container)
                return false;
            leading = false;
            afterKey = false;
            if (c == u',') {
                state = container->kind() == JsonObject ? Key : Value;
                ++p;
            } else if ((c == u'}' && container->kind() == JsonObject)
                       || (c == u']' && container->kind() == JsonArray)) {
                container->setEndPosition(line, p - lineStart, p);
                last = container;
                container = container->parent();
                --depth;
                ++p;
            } else {
                return false;
            }
            break;
        }
    }

    if (wholeText && (container || state != After || commentState == BlockComment))
        return false;

    computeExtents();
    if (progress && !report(1.0f))
        return false;
    return wholeText || m_items.size() >= maxItems;
}

void JsonItemTree::computeExtents()
{
    if (m_text.size() > std::numeric_limits<int>::max())
        return;
    const int length = int(m_text.size());
    const QChar *s = m_text.constData();

    // Start offsets come in item order already; closing brackets are sorted on their own and
    // merged in, so the boundaries are walked in offset order without one big sort.
    std::vector<JsonItem *> closed;
    for (JsonItem *item : std::as_const(m_items)) {
        if (item->endOffset() >= 0)
            closed.push_back(item);
    }
    std::sort(closed.begin(), closed.end(),
              [](const JsonItem *a, const JsonItem *b) { return a->endOffset() < b->endOffset(); });
    std::vector<JsonItem *> started;
    started.reserve(size_t(m_items.size()));
    for (JsonItem *item : std::as_const(m_items)) {
        if (item->startOffset() >= 0)
            started.push_back(item);
    }
    if (!std::is_sorted(started.begin(), started.end(), [](const JsonItem *a, const JsonItem *b) {
            return a->startOffset() < b->startOffset();
        })) {
        std::stable_sort(started.begin(), started.end(), [](const JsonItem *a, const JsonItem *b) {
            return a->startOffset() < b->startOffset();
        });
    }

    JsonItem *previous = nullptr;
    bool previousIsEnd = false;
    int previousOffset = -1;
    auto close = [&](int nextOffset) {
        if (!previous)
            return;
        int k = std::min(nextOffset, length) - 1;
        while (k > previousOffset && JsonSyntax::isSpace(s[k]))
            --k;
        const int extent = std::max(0, k - previousOffset + 1);
        if (previousIsEnd)
            previous->setEndExtent(extent);
        else
            previous->setStartExtent(extent);
    };
    size_t nextStart = 0;
    size_t nextEnd = 0;
    while (nextStart < started.size() || nextEnd < closed.size()) {
        const bool takeEnd = nextStart >= started.size()
            || (nextEnd < closed.size()
                && closed[nextEnd]->endOffset() < started[nextStart]->startOffset());
        JsonItem *item = takeEnd ? closed[nextEnd++] : started[nextStart++];
        const int offset = takeEnd ? item->endOffset() : item->startOffset();
        close(offset);
        previous = item;
        previousIsEnd = takeEnd;
        previousOffset = offset;
    }
    close(length);
}

void JsonItemTree::writeJson(QByteArray &out, bool indent, bool lfOnly) const
{
    if (!m_items.isEmpty())
        m_items.first()->writeJson(out, indent, lfOnly);
}
