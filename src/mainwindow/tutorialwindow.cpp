#include "mainwindow/tutorialwindow.h"

#include "core/utilities_appinfo.h"
#include "mainwindow/documentwindowparts.h"
#include "mainwindow/shelldocuments.h"
#include "ui/textfit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TutorialWindow::TutorialWindow(Settings settings, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Tutorial - %1").arg(Utilities::applicationName()));
    setAttribute(Qt::WA_DeleteOnClose);
    browser = makeDocumentBrowser(this);
    restoreButton = makeDocumentButton(tr("Restore File"), this);
    QPushButton *closeButton = makeDocumentButton(tr("Close Tutorial"), this);
    connect(restoreButton, &QPushButton::clicked, this, &TutorialWindow::restoreFileSignal);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    equalizeButtonWidths({ restoreButton, closeButton });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(restoreButton);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addLayout(buttons);
    loadDocument(settings.theme(), settings.language());
}

void TutorialWindow::loadDocument(const Theme &theme, LanguageType language)
{
    const LoadedShellDocument document =
        loadShellDocument(ShellDocument::Tutorial, theme, language, browser->logicalDpiY());
    shownDocument = document.name;
    browser->setHtml(document.html);
}
