#pragma once

#include <QAbstractButton>
#include <QBrush>
#include <QColor>
#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;
class QPropertyAnimation;

// The switch inside a ToggleButton: a rounded track with a round thumb that slides to the
// right when it is on. The thumb follows every change of the state: a click or the space key
// slides it, anything else (setChecked, a group, code mirroring a setting) puts it in place.
class ToggleButtonBase : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(int offset READ offset WRITE setOffset)

public:
    ToggleButtonBase(int trackRadius, int thumbRadius, QWidget *parent = nullptr);
    ~ToggleButtonBase() override;

    QSize sizeHint() const override;

    int offset() const { return int(m_offset); }
    void setOffset(int value);

    // For code that mirrors a state: the thumb jumps instead of sliding.
    void setCheckedWithoutAnimation(bool checked);

    void setTrackBrush(bool state, const QBrush &brush);
    void setThumbBrush(bool state, const QBrush &brush);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double endOffset(bool state) const { return endOffsets.value(state, 0.0); }
    void slideThumb();
    void onToggled(bool checked);

    // Set while a release of the user's is handled, so the state change it causes slides the
    // thumb instead of placing it.
    bool userAction = false;

    double m_offset = 0;
    double thumbY = 0;
    double margin = 0;
    double trackRadius = 0;
    double thumbRadius = 0;
    double opacity = 0.5;
    QPropertyAnimation *animation = nullptr;
    QMap<bool, double> endOffsets;
    QMap<bool, QBrush> trackBrushes;
    QMap<bool, QBrush> thumbBrushes;
};

// An on/off switch with an optional text beside it; the style sheet gives its colours.
class ToggleButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor trackTrueColor READ trackTrueColor WRITE setTrackTrueColor NOTIFY
                   trackTrueColorChangedSignal)
    Q_PROPERTY(QColor trackFalseColor READ trackFalseColor WRITE setTrackFalseColor NOTIFY
                   trackFalseColorChangedSignal)
    Q_PROPERTY(QColor thumbTrueColor READ thumbTrueColor WRITE setThumbTrueColor NOTIFY
                   thumbTrueColorChangedSignal)
    Q_PROPERTY(QColor thumbFalseColor READ thumbFalseColor WRITE setThumbFalseColor NOTIFY
                   thumbFalseColorChangedSignal)

public:
    explicit ToggleButton(QWidget *parent = nullptr);
    // A switch built without text never gets a label later.
    explicit ToggleButton(const QString &text, QWidget *parent = nullptr);

    ToggleButtonBase *switchButton = nullptr;

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setSwitchAlignment(Qt::Alignment alignment);
    bool isChecked() const { return switchButton->isChecked(); }

    QColor trackTrueColor() const { return m_trackTrueColor; }
    QColor trackFalseColor() const { return m_trackFalseColor; }
    QColor thumbTrueColor() const { return m_thumbTrueColor; }
    QColor thumbFalseColor() const { return m_thumbFalseColor; }
    void setTrackTrueColor(const QColor &color);
    void setTrackFalseColor(const QColor &color);
    void setThumbTrueColor(const QColor &color);
    void setThumbFalseColor(const QColor &color);

Q_SIGNALS:
    void trackTrueColorChangedSignal();
    void trackFalseColorChangedSignal();
    void thumbTrueColorChangedSignal();
    void thumbFalseColorChangedSignal();
    void toggledSignal(bool checked);

private:
    void buildLayout();
    // One body for the four colour properties: which map, which state, which signal.
    bool storeColor(QColor &member, const QColor &color, bool track, bool state);

    QLabel *label = nullptr;
    QString m_text;
    int trackRadius = 6;
    int thumbRadius = 8;
    QColor m_trackTrueColor;
    QColor m_trackFalseColor;
    QColor m_thumbTrueColor;
    QColor m_thumbFalseColor;
};
