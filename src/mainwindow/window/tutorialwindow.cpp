/*
 * Assembles a window of its own from the shared document parts, a browser and two buttons. It does
 * not restore the table itself: the button's click goes out as restoreFileSignal.
 */
#include "mainwindow/window/tutorialwindow.h"

#include "core/utilities_appinfo.h"
#include "mainwindow/window/documentwindowparts.h"
#include "ui/textfit.h"

#include <QPushButton>

TutorialWindow::TutorialWindow(Settings settings, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Tutorial - %1").arg(Utilities::applicationName()));
    // Closing destroys the window, so a plain pointer kept elsewhere dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    browser = makeDocumentBrowser(this);
    restoreButton = makeDocumentButton(tr("Restore File"), this);
    QPushButton *closeButton = makeDocumentButton(tr("Close Tutorial"), this);
    connect(restoreButton, &QPushButton::clicked, this, &TutorialWindow::restoreFileSignal);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    equalizeButtonWidths({ restoreButton, closeButton });
    layOutDocumentWindow(this, browser, { restoreButton, closeButton });
    // Needs the browser made above, and can be called again for another theme or language.
    loadDocument(settings.theme(), settings.language());
}

void TutorialWindow::loadDocument(const Theme &theme, LanguageType language)
{
    shownDocument = showShellDocument(browser, ShellDocument::Tutorial, theme, language);
}
