#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class PillLabel;

// A row's text with a pill beside it that stands out more while the row is selected. The style
// sheet reaches it only as a QWidget, which is why it has no meta-object of its own.
class LabelWithPillWidget : public QWidget
{
public:
    explicit LabelWithPillWidget(QWidget *parent = nullptr);

    void setText(const QString &text);
    // Blank text hides the pill.
    void setPillText(const QString &text);
    // Invalid colours fall back to the palette's window text.
    void setPillColors(const QColor &pillColor, const QColor &selectedPillColor);
    void setSelected(bool selected);
    void updatePill();

    QLabel *textLabel = nullptr;
    PillLabel *pillLabel = nullptr;
    QColor pillColor;
    QColor selectedPillColor;
    bool selected = false;
};
