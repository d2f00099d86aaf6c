/*
 * Lays out a stretching text label and a pill label in a row, and derives the pill's look from its
 * text, the two colours and the selection. The setters for these end in updatePill, so code that
 * writes the public fields directly has to call it afterwards.
 */
#include "ui/labelwithpillwidget.h"

#include "ui/pilllabel.h"

#include <QHBoxLayout>
#include <QLabel>

LabelWithPillWidget::LabelWithPillWidget(QWidget *parent)
    : QWidget(parent)
    , textLabel(new QLabel(this))
    , pillLabel(new PillLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // The text is read as markup, so a literal < must arrive escaped; the pill takes its text as
    // it is.
    textLabel->setTextFormat(Qt::RichText);
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pillLabel->setTextFormat(Qt::PlainText);
    pillLabel->setAlignment(Qt::AlignCenter);
    // The pill never grows past its size hint, and the text takes the spare width.
    pillLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    pillLabel->hide();
    layout->addWidget(textLabel, 1);
    layout->addWidget(pillLabel, 0, Qt::AlignVCenter);
}

void LabelWithPillWidget::setText(const QString &text)
{
    textLabel->setText(text);
}

void LabelWithPillWidget::setPillText(const QString &text)
{
    const QString trimmed = text.trimmed();
    pillLabel->setText(trimmed);
    pillLabel->setVisible(!trimmed.isEmpty());
    updatePill();
}

void LabelWithPillWidget::setPillColors(const QColor &pill, const QColor &selectedPill)
{
    pillColor = pill;
    selectedPillColor = selectedPill;
    updatePill();
}

void LabelWithPillWidget::setSelected(bool isSelected)
{
    selected = isSelected;
    updatePill();
}

void LabelWithPillWidget::updatePill()
{
    // Resets everything the other branch sets, so no colour or padding of an earlier pill remains.
    if (pillLabel->text().trimmed().isEmpty()) {
        pillLabel->drawPill = false;
        pillLabel->textColor = QColor();
        pillLabel->fillColor = QColor();
        pillLabel->setAutoFillBackground(true);
        pillLabel->setContentsMargins(0, 0, 0, 0);
    } else {
        QColor color = selected ? selectedPillColor : pillColor;
        // The fallback is not stored, so the next update reads the palette afresh.
        if (!color.isValid())
            color = palette().color(QPalette::WindowText);
        QColor fill = color;
        // Out of 255, so about a quarter opaque when selected and an eighth otherwise.
        fill.setAlpha(selected ? 64 : 32);
        pillLabel->drawPill = true;
        pillLabel->textColor = color;
        pillLabel->fillColor = fill;
        // The pill paints its own rounded background; a filled rectangle would show its corners.
        pillLabel->setAutoFillBackground(false);
        pillLabel->setContentsMargins(6, 0, 6, 0);
    }
    pillLabel->update();
}
