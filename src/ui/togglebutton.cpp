/*
 * Implements a sliding on/off switch and a widget that puts it beside an optional label. The
 * switch keeps the thumb's centre in m_offset, which painting reads. A click or key press slides
 * it there by animation, while a state change from code makes it jump; userAction tells onToggled
 * which of the two is happening. The outer widget forwards the toggled signal and hands its four
 * colours to the switch as brushes.
 */
#include "ui/togglebutton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>

ToggleButtonBase::ToggleButtonBase(int trackRadiusPx, int thumbRadiusPx, QWidget *parent)
    : QAbstractButton(parent)
    , trackRadius(trackRadiusPx)
    , thumbRadius(thumbRadiusPx)
{
    setCheckable(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    animation = new QPropertyAnimation(this, "offset", this);
    // The margin is how far the thumb overhangs the track. With track radius 8 and thumb radius 10
    // it is 2, the hint is 36 by 20, and the thumb's centre rests at 10 when off and at 4 + 32 -
    // 10 = 26 when on.
    margin = std::max(thumbRadius - trackRadius, 0.0);
    thumbY = std::max(trackRadius, thumbRadius);
    endOffsets.insert(false, thumbY);
    endOffsets.insert(true, 2 * margin + 4 * trackRadius - thumbY);
    m_offset = thumbY;
    opacity = 0.5;
    connect(this, &QAbstractButton::toggled, this, &ToggleButtonBase::onToggled);
}

ToggleButtonBase::~ToggleButtonBase()
{
    // Deleting a child takes it out of its parent's list, so QObject does not delete the animation
    // a second time.
    delete animation;
}

QSize ToggleButtonBase::sizeHint() const
{
    return QSize(int(4 * trackRadius + 2 * margin), int(2 * trackRadius + 2 * margin));
}

void ToggleButtonBase::setOffset(int value)
{
    m_offset = value;
    update();
}

void ToggleButtonBase::setCheckedWithoutAnimation(bool checked)
{
    // A running slide would overwrite the offset set below. The offset is set here as well because
    // setChecked emits no toggled when the state stays the same, and a thumb stopped halfway would
    // stay there.
    animation->stop();
    setChecked(checked);
    m_offset = endOffset(checked);
    update();
}

namespace {

// A colour taken back (an invalid one) gives the palette's colour again.
void storeBrush(QMap<bool, QBrush> &brushes, bool state, const QBrush &brush)
{
    // A brush made from an invalid colour still has the solid style, so the colour is tested too.
    if (brush.style() == Qt::NoBrush || !brush.color().isValid())
        brushes.remove(state);
    else
        brushes.insert(state, brush);
}

} // namespace

void ToggleButtonBase::setTrackBrush(bool state, const QBrush &brush)
{
    storeBrush(trackBrushes, state, brush);
    update();
}

void ToggleButtonBase::setThumbBrush(bool state, const QBrush &brush)
{
    storeBrush(thumbBrushes, state, brush);
    update();
}

void ToggleButtonBase::onToggled(bool checked)
{
    // The release handler slides the thumb itself afterwards; a jump here would leave it nothing
    // to slide.
    if (userAction)
        return;
    animation->stop();
    m_offset = endOffset(checked);
    update();
}

void ToggleButtonBase::mouseReleaseEvent(QMouseEvent *event)
{
    // The base handler emits toggled before it returns, so the flag needs to cover just this call.
    userAction = true;
    QAbstractButton::mouseReleaseEvent(event);
    userAction = false;
    // A release that toggled nothing slides to the end of the unchanged state, where a resting
    // thumb already is.
    if (event->button() == Qt::LeftButton)
        slideThumb();
}

void ToggleButtonBase::keyReleaseEvent(QKeyEvent *event)
{
    // Releases of other keys arrive here too, so the state is compared to see whether this one
    // toggled the switch.
    const bool before = isChecked();
    userAction = true;
    QAbstractButton::keyReleaseEvent(event);
    userAction = false;
    if (isChecked() != before)
        slideThumb();
}

void ToggleButtonBase::slideThumb()
{
    animation->stop();
    animation->setDuration(120);
    // Starting from the present position lets a second click in mid-slide turn the thumb round
    // without a jump.
    animation->setStartValue(int(m_offset));
    animation->setEndValue(int(endOffset(isChecked())));
    animation->start();
}

void ToggleButtonBase::enterEvent(QEnterEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    QAbstractButton::enterEvent(event);
}

void ToggleButtonBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);

    const bool checked = isChecked();
    QBrush trackBrush;
    QBrush thumbBrush;
    // The track is half opaque, and 0.5 * 0.8 = 0.4 when disabled; the thumb is drawn over it at
    // full opacity.
    double trackOpacity = opacity;
    if (isEnabled()) {
        // Colours no style sheet has given yet come from the palette, so the switch shows its
        // state under any theme.
        trackBrush = trackBrushes.value(checked, checked ? palette().highlight() : palette().mid());
        thumbBrush
            = thumbBrushes.value(checked, checked ? palette().highlight() : palette().dark());
    } else {
        trackBrush = palette().shadow();
        thumbBrush = palette().mid();
        trackOpacity = opacity * 0.8;
    }

    painter.setBrush(trackBrush);
    painter.setOpacity(trackOpacity);
    painter.drawRoundedRect(
        QRect(int(margin), int(margin), int(width() - 2 * margin), int(height() - 2 * margin)),
        trackRadius, trackRadius, Qt::AbsoluteSize);

    painter.setBrush(thumbBrush);
    painter.setOpacity(1.0);
    // With the radii 8 and 10 the circle spans 0 to 20 when off and 16 to 36 when on, touching
    // both ends of the hinted width.
    painter.drawEllipse(QRect(int(m_offset - thumbRadius), int(thumbY - thumbRadius),
                              int(2 * thumbRadius), int(2 * thumbRadius)));
}

void ToggleButtonBase::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    m_offset = endOffset(isChecked());
}

ToggleButton::ToggleButton(QWidget *parent)
    : QWidget(parent)
{
    buildLayout();
}

ToggleButton::ToggleButton(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    // m_text is already set here, and buildLayout makes a label only for text it finds.
    buildLayout();
}

void ToggleButton::buildLayout()
{
    switchButton = new ToggleButtonBase(trackRadius, thumbRadius, this);
    auto *layout = new QHBoxLayout;
    layout->addWidget(switchButton, 1, Qt::AlignLeft | Qt::AlignVCenter);
    if (!m_text.isEmpty()) {
        label = new QLabel(m_text, this);
        layout->addWidget(label, 1, Qt::AlignLeft | Qt::AlignVCenter);
        // The large stretch takes the spare width, so the label stays next to the switch.
        layout->addStretch(255);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    setLayout(layout);
    connect(switchButton, &QAbstractButton::toggled, this, &ToggleButton::toggledSignal);
}

void ToggleButton::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (label)
        label->setText(text);
}

void ToggleButton::setSwitchAlignment(Qt::Alignment alignment)
{
    layout()->setAlignment(switchButton, alignment);
    if (label)
        layout()->setAlignment(label, Qt::AlignLeft);
}

// track selects the track or the thumb, and state the on or off brush. The result tells the
// setters whether to emit their signal. An invalid colour drops the stored brush, which brings the
// palette's colour back.
bool ToggleButton::storeColor(QColor &member, const QColor &color, bool track, bool state)
{
    if (member == color)
        return false;
    member = color;
    if (track)
        switchButton->setTrackBrush(state, QBrush(color));
    else
        switchButton->setThumbBrush(state, QBrush(color));
    // Paints at once, where update would wait for the event loop.
    switchButton->repaint();
    return true;
}

void ToggleButton::setTrackTrueColor(const QColor &color)
{
    if (storeColor(m_trackTrueColor, color, true, true)) {
        Q_EMIT trackTrueColorChangedSignal();
        update();
    }
}

void ToggleButton::setTrackFalseColor(const QColor &color)
{
    if (storeColor(m_trackFalseColor, color, true, false)) {
        Q_EMIT trackFalseColorChangedSignal();
        update();
    }
}

void ToggleButton::setThumbTrueColor(const QColor &color)
{
    if (storeColor(m_thumbTrueColor, color, false, true)) {
        Q_EMIT thumbTrueColorChangedSignal();
        update();
    }
}

void ToggleButton::setThumbFalseColor(const QColor &color)
{
    if (storeColor(m_thumbFalseColor, color, false, false)) {
        Q_EMIT thumbFalseColorChangedSignal();
        update();
    }
}
