/*
 * Shows the changelog in a frameless tool window with an OK button beneath it. The browser must
 * exist before loadDocument runs, since that reads the browser's logical DPI and writes the HTML
 * into it. The button, Enter and Return all end in close(), which also deletes the window.
 */
#include "mainwindow/changelogwindow.h"

#include "core/utilities_appinfo.h"
#include "mainwindow/documentwindowparts.h"
#include "mainwindow/shelldocuments.h"
#include "ui/textfit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

ChangelogWindow::ChangelogWindow(Settings settings, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setWindowTitle(tr("Changelog - %1").arg(Utilities::applicationName()));
    // A plain pointer to this window dangles some time after close().
    setAttribute(Qt::WA_DeleteOnClose);
    browser = makeDocumentBrowser(this);
    QPushButton *ok = makeDocumentButton(tr("OK"), this);
    fitButtonWidthToText(ok);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addLayout(buttons);
    loadDocument(settings.theme(), settings.language());
}

void ChangelogWindow::loadDocument(const Theme &theme, LanguageType language)
{
    const LoadedShellDocument document =
        loadShellDocument(ShellDocument::Changelog, theme, language, browser->logicalDpiY());
    shownDocument = document.name;
    browser->setHtml(document.html);
}

void ChangelogWindow::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The keypad's Enter arrives with KeypadModifier set, so that modifier is let through for it;
    // with Shift or Ctrl held, neither key closes the window.
    const bool enter = event->key() == Qt::Key_Enter
        && (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier);
    const bool ret = event->key() == Qt::Key_Return && modifiers == Qt::NoModifier;
    if (enter || ret)
        close();
    // Still valid after close(), because Qt defers the deletion to the event loop.
    QWidget::keyPressEvent(event);
}
