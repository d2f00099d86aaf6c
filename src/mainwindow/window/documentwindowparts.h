#pragma once

#include "core/settingenums.h"
#include "mainwindow/window/shelldocuments.h"

#include <QList>
#include <QString>

class QPushButton;
class QTextBrowser;
class QWidget;
class Theme;

// The pieces the changelog and tutorial windows share: a read-only browser that opens links
// itself, and the small flat buttons beneath it.
QTextBrowser *makeDocumentBrowser(QWidget *parent);
QPushButton *makeDocumentButton(const QString &text, QWidget *parent);
// The browser over a row of the buttons, right-aligned.
void layOutDocumentWindow(QWidget *window, QTextBrowser *browser,
                          const QList<QPushButton *> &buttons);
// Shows the document for the theme and language; returns its resource name.
QString showShellDocument(QTextBrowser *browser, ShellDocument document, const Theme &theme,
                          LanguageType language);
