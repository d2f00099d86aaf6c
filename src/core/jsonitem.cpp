#include "core/jsonitem.h"

#include <QVarLengthArray>

#include <vector>

namespace {

// Writes one code point as UTF-8 at p and returns the position after it.
char *putUtf8(char *p, char32_t code)
{
    if (code < 0x80) {
        *p++ = char(code);
    } else if (code < 0x800) {
        *p++ = char(0xC0 | (code >> 6));
        *p++ = char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *p++ = char(0xE0 | (code >> 12));
        *p++ = char(0x80 | ((code >> 6) & 0x3F));
        *p++ = char(0x80 | (code & 0x3F));
    } else {
        *p++ = char(0xF0 | (code >> 18));
        *p++ = char(0x80 | ((code >> 12) & 0x3F));
        *p++ = char(0x80 | ((code >> 6) & 0x3F));
        *p++ = char(0x80 | (code & 0x3F));
    }
    return p;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The code unit of the "\uXXXX" escape at raw[at], or -1.
int unicodeEscapeAt(QStringView raw, qsizetype at)
{
    if (at + 6 > raw.size() || raw[at] != u'\\' || raw[at + 1] != u'u')
        return -1;
    int code = 0;
    for (qsizetype i = at + 2; i < at + 6; ++i) {
        const int digit = hexValue(raw[i]);
        if (digit < 0)
            return -1;
        code = code * 16 + digit;
    }
    return code;
}

// The JSON number grammar, with the white space JSON allows around a value.
bool isJsonNumberText(QStringView text)
{
    auto isSpace = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && isSpace(text[i]))
        ++i;
    while (end > i && isSpace(text[end - 1]))
        --end;
    if (i < end && text[i] == u'-')
        ++i;
    if (i >= end || !isDigit(text[i]))
        return false;
    if (text[i] == u'0')
        ++i;
    else
        while (i < end && isDigit(text[i]))
            ++i;
    if (i < end && text[i] == u'.') {
        ++i;
        if (i >= end || !isDigit(text[i]))
            return false;
        while (i < end && isDigit(text[i]))
            ++i;
    }
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (i >= end || !isDigit(text[i]))
            return false;
        while (i < end && isDigit(text[i]))
            ++i;
    }
    return i == end;
}

void appendIndent(QByteArray &out, int depth)
{
    if (depth > 0)
        out.append(qsizetype(depth) * 4, ' ');
}

} // namespace

void writeJsonString(QByteArray &out, QStringView text)
{
    static const char hexDigits[] = "0123456789abcdef";
    const qsizetype start = out.size();
    // Every code unit takes at most six bytes ("\u001f"; three for UTF-8 of a BMP character).
    out.resize(start + text.size() * 6 + 2);
    char *p = out.data() + start;
    *p++ = '"';
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (c >= 0x20 && c < 0x80) {
            if (c == u'"' || c == u'\\')
                *p++ = '\\';
            *p++ = char(c);
            continue;
        }
        switch (c) {
        case u'\b':
            *p++ = '\\';
            *p++ = 'b';
            continue;
        case u'\t':
            *p++ = '\\';
            *p++ = 't';
            continue;
        case u'\n':
            *p++ = '\\';
            *p++ = 'n';
            continue;
        case u'\f':
            *p++ = '\\';
            *p++ = 'f';
            continue;
        case u'\r':
            *p++ = '\\';
            *p++ = 'r';
            continue;
        default:
            break;
        }
        if (c < 0x20) {
            *p++ = '\\';
            *p++ = 'u';
            *p++ = '0';
            *p++ = '0';
            *p++ = hexDigits[c >> 4];
            *p++ = hexDigits[c & 0xF];
        } else if (QChar::isHighSurrogate(c) && i + 1 < size
                   && QChar::isLowSurrogate(units[i + 1])) {
            p = putUtf8(p, QChar::surrogateToUcs4(c, units[i + 1]));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            p = putUtf8(p, QChar::ReplacementCharacter);
        } else {
            p = putUtf8(p, c);
        }
    }
    *p++ = '"';
    out.resize(p - out.constData());
}

QString unescapeJsonString(QStringView raw, LoneSurrogateEscape lone)
{
    if (!raw.contains(u'\\'))
        return raw.toString();
    QString out;
    out.reserve(raw.size());
    const qsizetype size = raw.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = raw[i];
        if (c != u'\\' || i + 1 >= size) {
            out.append(c);
            continue;
        }
        const char16_t escape = raw[i + 1].unicode();
        switch (escape) {
        case u'"':
        case u'\\':
        case u'/':
            out.append(QChar(escape));
            ++i;
            continue;
        case u'b':
            out.append(u'\b');
            ++i;
            continue;
        case u'f':
            out.append(u'\f');
            ++i;
            continue;
        case u'n':
            out.append(u'\n');
            ++i;
            continue;
        case u'r':
            out.append(u'\r');
            ++i;
            continue;
        case u't':
            out.append(u'\t');
            ++i;
            continue;
        case u'u': {
            const int code = unicodeEscapeAt(raw, i);
            if (code < 0)
                break;
            const auto unpaired = [&] {
                if (lone == LoneSurrogateEscape::KeepAsWritten)
                    out.append(raw.mid(i - 5, 6));
                else
                    out.append(QChar(QChar::ReplacementCharacter));
            };
            i += 5;
            if (QChar::isHighSurrogate(char16_t(code))) {
                const int low = unicodeEscapeAt(raw, i + 1);
                if (low >= 0 && QChar::isLowSurrogate(char16_t(low))) {
                    out.append(QChar(char16_t(code)));
                    out.append(QChar(char16_t(low)));
                    i += 6;
                } else {
                    unpaired();
                }
            } else if (QChar::isLowSurrogate(char16_t(code))) {
                unpaired();
            } else {
                out.append(QChar(char16_t(code)));
            }
            continue;
        }
        default:
            break;
        }
        // Unknown or incomplete: the backslash stays, and the next character is read as text.
        out.append(c);
    }
    return out;
}

JsonItem::JsonItem(JsonItem *parent)
    : JsonItem(JsonNone, parent)
{ }

JsonItem::JsonItem(JsonItemType kind, JsonItem *parent)
    : m_parent(parent)
    , m_kind(kind)
{
    if (parent) {
        m_indexHint = int(parent->m_children.size());
        parent->m_children.append(this);
        m_depth = parent->m_depth + 1;
    }
}

JsonItem::~JsonItem()
{
    // Iterative, so that a deeply nested document cannot exhaust the stack.
    std::vector<JsonItem *> pending(m_children.cbegin(), m_children.cend());
    m_children.clear();
    while (!pending.empty()) {
        JsonItem *item = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), item->m_children.cbegin(), item->m_children.cend());
        item->m_children.clear();
        delete item;
    }
}

void JsonItem::setParent(JsonItem *parent, bool detach)
{
    if (detach) {
        if (m_parent)
            m_parent->m_children.removeOne(this);
        if (parent)
            parent->m_children.append(this);
    }
    m_parent = parent;
    if (parent)
        m_depth = parent->m_depth + 1;
}

int JsonItem::indexInParent() const
{
    if (!m_parent)
        return -1;
    const QList<JsonItem *> &siblings = m_parent->m_children;
    if (m_indexHint >= 0 && m_indexHint < siblings.size() && siblings.at(m_indexHint) == this)
        return m_indexHint;
    m_indexHint = int(siblings.indexOf(const_cast<JsonItem *>(this)));
    return m_indexHint;
}

void JsonItem::setValue(const QVariant &value, bool detectKind)
{
    m_value = value;
    m_valueRaw = false;
    if (!detectKind)
        return;
    const QString text = value.toString();
    bool isNumber = false;
    text.toDouble(&isNumber);
    // The text is written unquoted: "nan", "inf", "+5" or ".5" convert but are no JSON numbers.
    if (isNumber && isJsonNumberText(text))
        m_kind = JsonNumber;
    else if (text == u"true" || text == u"false")
        m_kind = JsonBool;
    else if (text == u"null")
        m_kind = JsonNull;
    else
        m_kind = JsonString;
}

QString JsonItem::valueText() const
{
    const QString text = m_value.toString();
    return m_valueRaw ? unescapeJsonString(text) : text;
}

void JsonItem::setRawValue(const QString &sourceText)
{
    m_value = sourceText;
    m_valueRaw = true;
}

void JsonItem::setKey(const QString &key)
{
    m_key = key;
    m_keyRaw = false;
}

QString JsonItem::keyText() const
{
    return m_keyRaw ? unescapeJsonString(m_key) : m_key;
}

void JsonItem::setRawKey(const QString &sourceText)
{
    m_key = sourceText;
    m_keyRaw = true;
}

void JsonItem::setStartPosition(int line, int column, int offset)
{
    m_startLine = line;
    m_startColumn = column;
    m_startOffset = offset;
}

void JsonItem::setEndPosition(int line, int column, int offset)
{
    m_endLine = line;
    m_endColumn = column;
    m_endOffset = offset;
}

void JsonItem::takeComments(QStringList &list)
{
    if (m_comments.isEmpty())
        m_comments.swap(list);
    else
        m_comments.append(list);
    list.clear();
}

QString JsonItem::path(const JsonItem *ancestor) const
{
    QVarLengthArray<const JsonItem *, 32> chain;
    for (const JsonItem *item = this; item != ancestor && item->m_parent; item = item->m_parent)
        chain.append(item);
    QString joined;
    for (qsizetype i = chain.size() - 1; i >= 0; --i) {
        const JsonItem *item = chain[i];
        if (!joined.isEmpty())
            joined += QLatin1Char('/');
        if (item->m_parent->m_kind == JsonObject)
            joined += item->keyText();
        else
            joined += QString::number(item->indexInParent());
    }
    return joined;
}

void JsonItem::writeJson(QByteArray &out, bool indent, bool lfOnly) const
{
    const char *lineBreak = lfOnly ? "\n" : "\r\n";
    const qsizetype lineBreakSize = lfOnly ? 1 : 2;
    struct Frame
    {
        const JsonItem *item;
        qsizetype next;
    };
    // An explicit stack: nesting depth comes from outside input.
    std::vector<Frame> stack;

    // Writes the item up to its first child; returns true when it is an open container.
    auto open = [&](const JsonItem *item) {
        if (indent)
            appendIndent(out, item->m_depth);
        if (item->m_parent && item->m_parent->m_kind == JsonObject) {
            writeJsonString(out, item->keyText());
            out.append(" : ", 3);
        }
        switch (item->m_kind) {
        case JsonObject:
        case JsonArray:
            out.append(item->m_kind == JsonObject ? '{' : '[');
            if (indent)
                out.append(lineBreak, lineBreakSize);
            stack.push_back({ item, 0 });
            return true;
        case JsonString:
            writeJsonString(out, item->valueText());
            break;
        case JsonNumber:
            out.append(item->m_value.toString().toUtf8());
            break;
        case JsonBool:
            out.append(item->m_value.toBool() ? "true" : "false");
            break;
        case JsonNull:
            out.append("null", 4);
            break;
        case JsonNone:
            break;
        }
        return false;
    };
    // After a child: a comma unless it was the last, and a line break when indenting.
    auto separate = [&]() {
        const Frame &frame = stack.back();
        if (frame.next < frame.item->m_children.size())
            out.append(',');
        if (indent)
            out.append(lineBreak, lineBreakSize);
    };

    open(this);
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.next < frame.item->m_children.size()) {
            const JsonItem *child = frame.item->m_children.at(frame.next++);
            if (!open(child))
                separate();
            continue;
        }
        const JsonItem *finished = frame.item;
        if (indent)
            appendIndent(out, finished->m_depth);
        out.append(finished->m_kind == JsonObject ? '}' : ']');
        stack.pop_back();
        if (!stack.empty())
            separate();
    }
}
