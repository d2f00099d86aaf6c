/*
 * Shows messages to the user in two ways: lasting text in the status label and a short overlay
 * centred on the editor. Both take their colours from the current theme at the time they are
 * styled. The overlay label owns its opacity effect, its animation and the context of its timer,
 * so deleting the label ends everything that belongs to it.
 */
#include "texteditor/abstracttexteditorwidget.h"

#include "texteditor/codeeditor.h"
#include "ui/theme.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>

namespace {

const QString overlayName = QStringLiteral("text_editor_overlay_message");
constexpr int overlayMargin = 8;
// The times run one after the other: 700 ms at full overlay opacity, then a fade of 900 ms, so a
// message is gone after about 1.6 seconds.
constexpr int overlayShownMs = 700;
constexpr int overlayFadeMs = 900;
constexpr double overlayOpacity = 0.95;

} // namespace

// Style sheets get the alpha as a fraction with three decimals: 232 becomes 232 / 255, written
// 0.910. Values outside 0 to 255 are clamped first, so 300 gives 1.000.
QString rgbaStyleColor(const QColor &color, int alpha)
{
    const int clamped = std::clamp(alpha, 0, 255);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(double(clamped) / 255.0, 0, 'f', 3);
}

void AbstractTextEditorWidget::applyStatusBarStyle()
{
    const Theme theme = settings.theme();
    // The selector matches by object name, so the label must keep exactly that name or the style
    // no longer applies.
    statusLabel->setStyleSheet(
        QStringLiteral("QLabel#abstract_text_editor_status_message_bar {background-color: "
                       "%1;color: %2;border: none;padding: 3px 8px;}")
            .arg(theme.background2Color().name(), theme.staticTextColor().name()));
}

void AbstractTextEditorWidget::setStatusMessage(const QString &text)
{
    statusLabel->setText(text);
    // The tool tip repeats the text so that a message wider than the bar can still be read.
    statusLabel->setToolTip(text);
}

void AbstractTextEditorWidget::clearStatusMessage()
{
    setStatusMessage(QString());
}

void AbstractTextEditorWidget::showErrorMessage(const QString &text)
{
    setStatusMessage(text);
}

void AbstractTextEditorWidget::showOverlayMessage(const QString &text)
{
    const QString message = text.trimmed();
    if (message.isEmpty() || !editor)
        return;
    // Finds overlays by their object name among the editor's direct children. deleteLater removes
    // them only once control is back in the event loop, so an old label may briefly exist beside
    // the new one, which raise() puts on top.
    const QList<QLabel *> earlier
        = editor->findChildren<QLabel *>(overlayName, Qt::FindDirectChildrenOnly);
    for (QLabel *label : earlier)
        label->deleteLater();

    auto *label = new QLabel(message, editor);
    label->setObjectName(overlayName);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    // A QFont is sized either in points or in pixels and reports -1 for the other unit, so the one
    // in use is enlarged: 10 points become 11, 13 pixels become 15.
    if (font.pointSize() > 0)
        font.setPointSize(font.pointSize() + 1);
    else if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() + 2);
    label->setFont(font);
    const Theme theme = settings.theme();
    label->setStyleSheet(
        QStringLiteral("QLabel#text_editor_overlay_message {background-color: "
                       "%1;color: %2;border: none;border-radius: 4px;padding: "
                       "10px 18px;}")
            .arg(rgbaStyleColor(theme.color(QStringLiteral("Background3Color")), 232),
                 theme.staticTextColor().name()));
    // The size depends on the font and the style sheet's padding, so it is computed after both are
    // set. In an editor narrower than its message, say 100 against 140 pixels, centring would give
    // -20, and the margin of 8 is used instead.
    label->adjustSize();
    label->move(std::max(overlayMargin, (editor->width() - label->width()) / 2),
                std::max(overlayMargin, (editor->height() - label->height()) / 2));

    auto *effect = new QGraphicsOpacityEffect(label);
    effect->setOpacity(overlayOpacity);
    label->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", label);
    fade->setDuration(overlayFadeMs);
    fade->setStartValue(overlayOpacity);
    fade->setEndValue(0.0);
    // The end of the fade deletes the label, and with it the effect the animation was driving.
    connect(fade, &QAbstractAnimation::finished, label, &QObject::deleteLater);

    label->show();
    label->raise();
    // The label is the timer's context: a label a newer message replaced takes its fade along.
    QTimer::singleShot(overlayShownMs, label,
                       [fade] { fade->start(QAbstractAnimation::DeleteWhenStopped); });
}
