#pragma once

#include "core/jsonitem.h"

#include <QList>
#include <QString>

#include <functional>

// A JSON document read leniently (comments, unquoted keys, trailing commas, loose numbers)
// into JsonItems that keep their source text, positions and comments.
class JsonItemTree
{
public:
    using Progress = std::function<bool(float)>;

    explicit JsonItemTree(const QString &text = QString());
    ~JsonItemTree();

    JsonItemTree(const JsonItemTree &) = delete;
    JsonItemTree &operator=(const JsonItemTree &) = delete;

    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

    // The most brackets a document may have open at once unless set otherwise. Nesting comes
    // from outside input, and every level costs the readers of the tree memory and time.
    static constexpr int maxNestingDepth = 1000;
    void setMaxNestingDepth(int depth) { m_maxDepth = depth; }

    // maxItems -1 reads the whole text; a positive count stops once that many items exist.
    // A progress answer of false cancels: cancelled is set and the result is false. A document
    // nested deeper than the bound is refused: the result is false and tooDeep() true.
    bool parse(int maxItems = -1, const Progress &progress = Progress(), bool *cancelled = nullptr);
    bool tooDeep() const { return m_tooDeep; }

    const QList<JsonItem *> &items() const { return m_items; }
    int itemCount() const { return int(m_items.size()); }
    JsonItem *itemAt(int index) const { return m_items.value(index, nullptr); }
    // Takes ownership of a top-level item (one without a parent) or records a nested one.
    void appendItem(JsonItem *item) { m_items.append(item); }

    void clear();
    void computeExtents();

    // Appends the first item (the document's root); nothing when there are no items.
    void writeJson(QByteArray &out, bool indent, bool lfOnly) const;

private:
    QString m_text;
    QList<JsonItem *> m_items;
    int m_maxDepth = maxNestingDepth;
    bool m_tooDeep = false;
};
