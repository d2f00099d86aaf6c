/*
 * Creates the browser and the buttons as children of the given parent, which owns them, with fonts
 * from one shared helper.
 */
#include "mainwindow/documentwindowparts.h"

#include "core/utilities_fonts.h"

#include <QPushButton>
#include <QTextBrowser>

namespace {

QFont scaledUiFont(int points)
{
    QFont font(uiFontFamily());
    // Dividing takes the screen's scale out of the size, and the cast drops the fraction: 12
    // points at a factor of 1.25 give 9.6, set as 9.
    font.setPointSize(int(points / Utilities::screenScaleFactor()));
    return font;
}

} // namespace

QTextBrowser *makeDocumentBrowser(QWidget *parent)
{
    auto *browser = new QTextBrowser(parent);
    browser->setReadOnly(true);
    browser->setOpenExternalLinks(true);
    browser->setFont(scaledUiFont(12));
    return browser;
}

QPushButton *makeDocumentButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedSize(100, 25);
    button->setFont(scaledUiFont(9));
    button->setFlat(true);
    return button;
}
