#pragma once

#include <QLabel>

// The window title in the title bar: it takes no mouse events, so a press on it moves the
// window like a press on the bar. A title wider than the room the bar leaves it ends in "..."
// rather than losing both its ends; the text and the size hint stay the whole title.
class TitleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TitleLabel(QWidget *parent = nullptr);

    // What the label paints at its present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
