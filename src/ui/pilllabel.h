#pragma once

#include <QColor>
#include <QLabel>

// A label that can paint itself as a rounded pill, as the counts beside list entries are shown.
// Its owner writes the members and repaints it.
class PillLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PillLabel(QWidget *parent = nullptr);

    bool drawPill = false;
    // Invalid: the palette's window text.
    QColor textColor;
    // Invalid: transparent.
    QColor fillColor;

protected:
    void paintEvent(QPaintEvent *event) override;
};
