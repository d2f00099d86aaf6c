#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

// A still picture of a widget laid over it while the widget does not paint. It follows the
// widget's moves and resizes, takes no input and never takes focus.
class PaintSnapshot : public QWidget
{
    Q_OBJECT

public:
    // A child of the target's parent; the caller shows and raises it.
    explicit PaintSnapshot(QWidget *target);
    ~PaintSnapshot() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QWidget> target;
    QPixmap picture;
};
