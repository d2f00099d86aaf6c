/*
 * Puts page navigation around Qt's print preview: four buttons, a page box, a count and a note
 * line. A move started here goes to the preview and into the box, while a number typed in the box
 * reaches the preview through onPageChanged(). A move the preview makes itself comes back through
 * its previewChanged and paintRequested signals, which copy its current page into the box with the
 * box's signals blocked. That blocking keeps the two from driving each other in a circle.
 */
#include "io/printpreviewwidget.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QPushButton *navigationButton(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setFlat(true);
    button->setFixedSize(20, 20);
    return button;
}

} // namespace

PrintPreviewWidget::PrintPreviewWidget(QPrinter *printer, QWidget *parent)
    : QWidget(parent)
{
    preview = new QPrintPreviewWidget(printer, this);
    firstButton = navigationButton(this);
    previousButton = navigationButton(this);
    nextButton = navigationButton(this);
    lastButton = navigationButton(this);
    pageSpin = new QSpinBox(this);
    pageSpin->setMinimum(1);
    pageSpin->setValue(1);
    pageSpin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pageCountLabel = new QLabel(tr("/ %1").arg(1), this);
    // Needs the four buttons to exist already, since it sets an icon on each.
    loadIcons();
    resize(800, 600);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(preview);
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    bar->addWidget(firstButton);
    bar->addWidget(previousButton);
    bar->addWidget(pageSpin, 0, Qt::AlignVCenter);
    bar->addWidget(pageCountLabel, 0, Qt::AlignVCenter);
    bar->addWidget(nextButton);
    bar->addWidget(lastButton);
    bar->addStretch();
    layout->addLayout(bar);
    noteLabel = new QLabel(this);
    noteLabel->setAlignment(Qt::AlignCenter);
    noteLabel->setWordWrap(true);
    noteLabel->hide();
    layout->addWidget(noteLabel);

    connect(firstButton, &QPushButton::clicked, this, &PrintPreviewWidget::onFirstPage);
    connect(previousButton, &QPushButton::clicked, this, &PrintPreviewWidget::onPreviousPage);
    connect(nextButton, &QPushButton::clicked, this, &PrintPreviewWidget::onNextPage);
    connect(lastButton, &QPushButton::clicked, this, &PrintPreviewWidget::onLastPage);
    connect(pageSpin, &QSpinBox::valueChanged, this, &PrintPreviewWidget::onPageChanged);
    connect(preview, &QPrintPreviewWidget::previewChanged, this,
            &PrintPreviewWidget::onPreviewChanged);
    // Runs before the owner's painting, so the box follows a page the preview moved to itself.
    connect(
        preview, &QPrintPreviewWidget::paintRequested, this,
        [this](QPrinter *) {
            // lastPage remembers the page last copied from the preview, so a repaint of the same
            // page leaves the box alone.
            if (preview->currentPage() != lastPage) {
                lastPage = preview->currentPage();
                showPageInBox(lastPage);
            }
        },
        Qt::DirectConnection);
    preview->setCurrentPage(1);
}

void PrintPreviewWidget::setNote(const QString &text)
{
    noteLabel->setText(text);
    noteLabel->setVisible(!text.isEmpty());
}

QString PrintPreviewWidget::note() const
{
    return noteLabel->text();
}

void PrintPreviewWidget::showPageInBox(int page)
{
    // Without the blocker, setValue() would emit valueChanged and onPageChanged() would send the
    // page back to the preview.
    const QSignalBlocker blocker(pageSpin);
    pageSpin->setValue(page);
}

void PrintPreviewWidget::onFirstPage()
{
    preview->setCurrentPage(1);
    showPageInBox(1);
}

void PrintPreviewWidget::onLastPage()
{
    // With no pages the count is 0, and the box clamps that to its minimum of 1.
    const int count = preview->pageCount();
    preview->setCurrentPage(count);
    showPageInBox(count);
}

void PrintPreviewWidget::onNextPage()
{
    // Steps from the box's number, not the preview's. The box is set unblocked here, so
    // onPageChanged() asks for the same page once more: from 3 of 5, both calls ask for page 4.
    const int value = pageSpin->value();
    if (value < preview->pageCount()) {
        preview->setCurrentPage(value + 1);
        pageSpin->setValue(value + 1);
    }
}

void PrintPreviewWidget::onPreviousPage()
{
    const int value = pageSpin->value();
    if (value > 1) {
        preview->setCurrentPage(value - 1);
        pageSpin->setValue(value - 1);
    }
}

void PrintPreviewWidget::onPageChanged(int page)
{
    preview->setCurrentPage(page);
}

void PrintPreviewWidget::updatePageCount()
{
    const int count = preview->pageCount();
    // The box's minimum is 1, so an empty preview gives the range 1 to 1 while the label shows 0.
    // If the new maximum is below the box's value, the value drops with it and onPageChanged()
    // moves the preview too.
    pageSpin->setMaximum(std::max(1, count));
    pageCountLabel->setText(tr("/ %1").arg(count));
}

void PrintPreviewWidget::onPreviewChanged()
{
    // The range has to grow first, or a page above the old maximum would be clamped when it is put
    // in the box.
    updatePageCount();
    lastPage = preview->currentPage();
    showPageInBox(lastPage);
}

void PrintPreviewWidget::setButtonColor(const QColor &color)
{
    if (color == m_buttonColor)
        return;
    m_buttonColor = color;
    loadIcons();
    Q_EMIT buttonColorChangedSignal();
}

void PrintPreviewWidget::loadIcons()
{
    // The last six characters of the colour's name pick the image set: pure red is "#ff0000", so
    // the first button looks for ":images/Go First - ff0000.png".
    const QString word = m_buttonColor.name().right(6);
    const std::pair<QPushButton *, const char *> buttons[] = {
        { firstButton, "Go First" },
        { previousButton, "Go Previous" },
        { nextButton, "Go Next" },
        { lastButton, "Go Last" },
    };
    for (const auto &[button, name] : buttons) {
        const QString path = QStringLiteral(":images/%1 - %2.png").arg(QLatin1String(name), word);
        // A colour without images leaves the button bare rather than with a broken icon.
        button->setIcon(QFile::exists(path) ? QIcon(path) : QIcon());
    }
}
