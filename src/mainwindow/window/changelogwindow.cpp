#include "mainwindow/window/changelogwindow.h"

#include "core/utilities_appinfo.h"
#include "mainwindow/window/documentwindowparts.h"
#include "ui/textfit.h"

#include <QKeyEvent>
#include <QPushButton>

ChangelogWindow::ChangelogWindow(Settings settings, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setWindowTitle(tr("Changelog - %1").arg(Utilities::applicationName()));
    setAttribute(Qt::WA_DeleteOnClose);
    browser = makeDocumentBrowser(this);
    QPushButton *ok = makeDocumentButton(tr("OK"), this);
    fitButtonWidthToText(ok);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    layOutDocumentWindow(this, browser, { ok });
    loadDocument(settings.theme(), settings.language());
}

void ChangelogWindow::loadDocument(const Theme &theme, LanguageType language)
{
    shownDocument = showShellDocument(browser, ShellDocument::Changelog, theme, language);
}

void ChangelogWindow::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool enter = event->key() == Qt::Key_Enter
        && (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier);
    const bool ret = event->key() == Qt::Key_Return && modifiers == Qt::NoModifier;
    if (enter || ret)
        close();
    QWidget::keyPressEvent(event);
}
