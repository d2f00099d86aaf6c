#include "mainwindow/window/documentwindowparts.h"

#include "core/utilities_fonts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QFont scaledUiFont(int points)
{
    QFont font(uiFontFamily());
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

void layOutDocumentWindow(QWidget *window, QTextBrowser *browser,
                          const QList<QPushButton *> &buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : buttons)
        row->addWidget(button);
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(browser);
    layout->addLayout(row);
}

QString showShellDocument(QTextBrowser *browser, ShellDocument document, const Theme &theme,
                          LanguageType language)
{
    const LoadedShellDocument loaded =
        loadShellDocument(document, theme, language, browser->logicalDpiY());
    browser->setHtml(loaded.html);
    return loaded.name;
}
