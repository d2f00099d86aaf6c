#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

enum JsonItemType : int {
    JsonObject = 0,
    JsonArray = 1,
    JsonString = 2,
    JsonNumber = 3,
    JsonBool = 4,
    JsonNull = 5,
    JsonNone = 7, // a key whose value has not been read yet
};

// One value of a JSON document, with its source positions and attached comments. An item
// owns its children. Keys and string values read by the parser are kept as their source text
// (escape sequences included), so that positions and extents stay exact; isKeyRaw() and
// isValueRaw() tell such texts apart from texts set by a caller.
class JsonItem
{
public:
    explicit JsonItem(JsonItem *parent = nullptr);
    JsonItem(JsonItemType kind, JsonItem *parent);
    ~JsonItem();

    JsonItem(const JsonItem &) = delete;
    JsonItem &operator=(const JsonItem &) = delete;

    JsonItem *parent() const { return m_parent; }
    // With detach the item also moves from its old parent's children to the new parent's.
    void setParent(JsonItem *parent, bool detach);
    const QList<JsonItem *> &children() const { return m_children; }
    JsonItem *child(int index) const { return m_children.value(index, nullptr); }
    int childCount() const { return int(m_children.size()); }
    int indexInParent() const;

    JsonItemType kind() const { return m_kind; }
    void setKind(JsonItemType kind) { m_kind = kind; }

    const QVariant &value() const { return m_value; }
    // With detectKind the value's text decides the kind: number, bool, null or string.
    void setValue(const QVariant &value, bool detectKind = false);
    // The value as the caller means it: a raw string value with its escapes resolved.
    QString valueText() const;
    bool isValueRaw() const { return m_valueRaw; }
    void setRawValue(const QString &sourceText);

    const QString &key() const { return m_key; }
    void setKey(const QString &key);
    QString keyText() const;
    bool isKeyRaw() const { return m_keyRaw; }
    void setRawKey(const QString &sourceText);

    int startLine() const { return m_startLine; }
    int startColumn() const { return m_startColumn; }
    int startOffset() const { return m_startOffset; }
    int startExtent() const { return m_startExtent; }
    int endLine() const { return m_endLine; }
    int endColumn() const { return m_endColumn; }
    int endOffset() const { return m_endOffset; }
    int endExtent() const { return m_endExtent; }
    void setStartPosition(int line, int column, int offset);
    void setEndPosition(int line, int column, int offset);
    void setStartExtent(int extent) { m_startExtent = extent; }
    void setEndExtent(int extent) { m_endExtent = extent; }

    int depth() const { return m_depth; }
    void setDepth(int depth) { m_depth = depth; }

    const QStringList &comments() const { return m_comments; }
    void addComment(const QString &comment) { m_comments.append(comment); }
    // Moves the texts of list to the end of this item's comments and empties list.
    void takeComments(QStringList &list);

    // Keys (in objects) or indexes (in arrays) from below ancestor (null: the top-level
    // item) down to this item, joined by '/'. Worked out on each call: a cache of every
    // ancestor's whole path costs memory quadratic in the nesting depth.
    QString path(const JsonItem *ancestor = nullptr) const;

    void writeJson(QByteArray &out, bool indent, bool lfOnly) const;

private:
    JsonItem *m_parent = nullptr;
    QList<JsonItem *> m_children;
    JsonItemType m_kind = JsonNone;
    QVariant m_value;
    QString m_key;
    int m_startLine = -1;
    int m_startColumn = -1;
    int m_startOffset = -1;
    int m_startExtent = -1;
    int m_endLine = -1;
    int m_endColumn = -1;
    int m_endOffset = -1;
    int m_endExtent = -1;
    int m_depth = -1;
    QStringList m_comments;
    // Where the item last stood among its parent's children; spares a search per array element.
    mutable int m_indexHint = -1;
    bool m_valueRaw = false;
    bool m_keyRaw = false;
};

// Appends text as a quoted JSON string in UTF-8.
void writeJsonString(QByteArray &out, QStringView text);

// What an unpaired surrogate escape (\uD800 without its partner) becomes when resolved.
enum class LoneSurrogateEscape { Replace, KeepAsWritten };

// Resolves the escape sequences of the text between a JSON string's quotes. An unpaired
// surrogate escape gives U+FFFD, or with KeepAsWritten its six characters, which no UTF-8
// writer would keep otherwise; an unknown or incomplete escape stays as written.
QString unescapeJsonString(QStringView raw,
                           LoneSurrogateEscape lone = LoneSurrogateEscape::Replace);
