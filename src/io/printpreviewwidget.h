#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;
class QSpinBox;

// The pages a printer would produce, with buttons and a page box to move between them. Knows
// nothing of what is printed: its owner answers the preview's paint requests.
class PrintPreviewWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(
        QColor buttonColor READ buttonColor WRITE setButtonColor NOTIFY buttonColorChangedSignal)

public:
    explicit PrintPreviewWidget(QPrinter *printer, QWidget *parent = nullptr);

    QPrintPreviewWidget *previewWidget() const { return preview; }
    QColor buttonColor() const { return m_buttonColor; }
    void setButtonColor(const QColor &color);

    // The page box's value and range, for whoever reads the navigation state.
    QSpinBox *pageBox() const { return pageSpin; }
    // A line under the pages, hidden while empty: what the owner wants said of them.
    void setNote(const QString &text);
    QString note() const;

public Q_SLOTS:
    void onFirstPage();
    void onPreviousPage();
    void onNextPage();
    void onLastPage();
    void onPageChanged(int page);
    void updatePageCount();
    void onPreviewChanged();

Q_SIGNALS:
    void buttonColorChangedSignal();

private:
    void loadIcons();
    void showPageInBox(int page);

    QPrintPreviewWidget *preview = nullptr;
    QPushButton *firstButton = nullptr;
    QPushButton *previousButton = nullptr;
    QPushButton *nextButton = nullptr;
    QPushButton *lastButton = nullptr;
    QSpinBox *pageSpin = nullptr;
    QLabel *pageCountLabel = nullptr;
    QLabel *noteLabel = nullptr;
    QColor m_buttonColor;
    int lastPage = 1;
};
