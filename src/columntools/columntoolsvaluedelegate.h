#pragma once

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <memory>
#include <vector>

class ColumnToolsValueList;
class QCheckBox;
class QTextDocument;

// Paints a row of the values list: its check box, the value with the search matches in bold,
// cut after a whole grapheme when too long, and the funnel button that keeps only this value.
class ColumnToolsValueDelegate : public QStyledItemDelegate
{
public:
    explicit ColumnToolsValueDelegate(ColumnToolsValueList *list);
    ~ColumnToolsValueDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Every space-separated term of the query matches the text; positions (when given) are the
    // matched characters of all terms, sorted, each once. A query of blanks matches all.
    static bool matchesSearchTerms(const QString &query, const QString &text,
                                   std::vector<int> *positions);
    static QString highlightedHtml(const QString &text, const std::vector<int> &positions,
                                   const QColor &textColor, const QColor &matchColor, bool elided);
    // The value's HTML for a row width: whole, or its longest prefix that ends on a grapheme
    // boundary and fits with the ellipsis (the empty prefix when none does).
    static QString fittedHtml(const QString &text, const std::vector<int> &positions,
                              const QFont &font, int width, const QColor &textColor,
                              const QColor &matchColor);
    // Per channel (a × (100 − percentB) + b × percentB) / 100 in integers, opaque.
    static QColor mixColors(const QColor &a, const QColor &b, int percentB);

    ColumnToolsValueList *list = nullptr;
    QString searchText;
    QColor matchColor;
    QColor hoverColor;
    QCheckBox *checkBoxStyleSource = nullptr;
    // Off only to measure what the cache of laid-out values saves.
    bool cacheLayouts = true;

private:
    // The value of a row drawn once for its text, the search, the width, the colours and the
    // pixel ratio: hover repaints the same rows again and again.
    QPixmap valuePixmap(const QString &text, const QFont &font, int width, const QColor &valueColor,
                        const QColor &highlight, const QPalette &palette, qreal pixelRatio) const;

    mutable QHash<QString, QPixmap> documents;
};
