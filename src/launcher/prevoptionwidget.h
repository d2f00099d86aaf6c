#pragma once

#include <QWidget>

class QLabel;

// One earlier step of a multi-step prompt above the launcher: its question and the answer
// given. A click asks to return to that step.
class PrevOptionWidget : public QWidget
{
    Q_OBJECT

public:
    PrevOptionWidget(const QString &title, const QString &answer, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return title; }
    QLabel *answerLabel() const { return answerText; }
    // The height becomes the extra plus 0.85 of the two labels' heights.
    void adjustHeight(int extra);

Q_SIGNALS:
    void goHereSignal();
    void expandThisSignal();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *title = nullptr;
    QLabel *answerText = nullptr;
};
