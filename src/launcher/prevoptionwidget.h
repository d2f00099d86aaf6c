#pragma once

#include <QWidget>

class QLabel;

// One earlier step of a multi-step prompt above the launcher: its question and the answer
// given. A press asks to return to that step.
class PrevOptionWidget : public QWidget
{
    Q_OBJECT

public:
    PrevOptionWidget(const QString &title, const QString &optionText, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return title; }
    QLabel *answerLabel() const { return answerText; }
    QString titleText() const;
    QString optionText() const;
    void setOptionText(const QString &text);
    // The height becomes the extra plus 0.85 of the two labels' heights.
    void adjustHeight(int extra);

Q_SIGNALS:
    void goHereSignal();
    void expandThisSignal();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *title = nullptr;
    QLabel *answerText = nullptr;
};
