#pragma once

#include "launcher/keycapitem.h"
#include "settings/settings.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QStyledItemDelegate>

#include <vector>

class OptionListModel;
class QFontMetrics;

// Paints a choice as its title with the matched characters bold in the highlight colour, an
// optional state pill and key caps at the right, and an optional description line below.
// Every row has the one height the list computed from the same fonts, so long lists lay out
// without measuring rows.
class OptionListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    OptionListDelegate(Settings settings, int rowHeight, QObject *parent = nullptr);

    // The fonts of a row in the user-interface family; the list sizes its rows with them too.
    static QFont rowFont(int pointSize, bool bold = false);
    static int keycapWidth(const QList<KeycapItem> &items, const QFontMetrics &metrics);
    static QSize keycapStripSize(const QList<KeycapItem> &items, const QFontMetrics &metrics);

    // Keeps the settings and takes the theme's colours; text and highlight colours only while
    // none was set, as the list's style sheet properties set them.
    void setSettings(Settings settings);
    void setTextColor(const QColor &color) { textColor = color; }
    void setHighlightedTextColor(const QColor &color) { highlightedTextColor = color; }
    void setSelectedItemColor(const QColor &color) { selectedItemColor = color; }
    void setDescriptionColor(const QColor &color) { descriptionColor = color; }
    QColor textColorValue() const { return textColor; }
    QColor highlightedTextColorValue() const { return highlightedTextColor; }
    QColor selectedItemColorValue() const { return selectedItemColor; }
    QColor descriptionColorValue() const { return descriptionColor; }
    QColor stateBackgroundColorValue() const { return stateBackgroundColor; }
    QColor fallbackColorValue() const { return fallbackColor; }

    const QFont &titleFontValue() const { return titleFont; }
    const QFont &stateFontValue() const { return stateFont; }
    const QFont &keycapFontValue() const { return keycapFont; }
    const QFont &descriptionFontValue() const { return descriptionFont; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    void drawHighlightedText(QPainter *painter, const QRect &rect, const QString &text,
                             const std::vector<int> &matchedPositions) const;
    void drawStatePill(QPainter *painter, const QRect &rect, const QString &state) const;
    void drawKeycaps(QPainter *painter, const QRect &rect, const QList<KeycapItem> &items) const;

private:
    Settings settings;
    QFont titleFont;
    QFont titleBoldFont;
    QFont stateFont;
    QFont keycapFont;
    QFont descriptionFont;
    QColor textColor;
    QColor highlightedTextColor;
    QColor descriptionColor;
    QColor selectedItemColor;
    QColor stateBackgroundColor;
    QColor fallbackColor;
    int rowHeight;
};
