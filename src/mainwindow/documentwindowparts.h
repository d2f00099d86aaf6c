#pragma once

#include <QString>

class QPushButton;
class QTextBrowser;
class QWidget;

// The pieces the changelog and tutorial windows share: a read-only browser that opens links
// itself, and the small flat buttons beneath it.
QTextBrowser *makeDocumentBrowser(QWidget *parent);
QPushButton *makeDocumentButton(const QString &text, QWidget *parent);
