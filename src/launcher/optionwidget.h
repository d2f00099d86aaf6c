#pragma once

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>

// One choice as a widget of its own, for layouts that show each choice separately; the style
// sheet styles it by its isSelected property and its child labels. Created only through the
// meta-type system, so it has just the default constructor.
class OptionWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY
                   backgroundColorChangedSignal)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setIsSelected NOTIFY selectedChangedSignal)

public:
    Q_INVOKABLE OptionWidget();

    // Registers "OptionWidget*"; safe to call any number of times.
    static int registerMetaType();

    QColor backgroundColor() const { return background; }
    void setBackgroundColor(const QColor &color);
    bool isSelected() const { return selected; }
    void setIsSelected(bool value);

    void setOption(const QString &text, const QString &response);
    // The label that shows the option text; once it is there the label is ready to be filled.
    void setOptionLabel(QLabel *label);
    // Repainted with this widget whenever the selection changes.
    void setLinkedWidget(QWidget *widget) { linked = widget; }
    QLabel *optionLabel() const { return label; }
    int labelState() const { return state; }

public Q_SLOTS:
    // Retries every 20 ms until the label is ready.
    void updateOptionLabel();

Q_SIGNALS:
    void clickedSignal(QString response);
    void selectedSignal(QString response);
    void backgroundColorChangedSignal();
    void selectedChangedSignal();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void repolish();

    int state = 0;
    bool selected = false;
    QPointer<QLabel> label;
    QPointer<QWidget> linked;
    QString optionText;
    QString response;
    QColor background;
};
