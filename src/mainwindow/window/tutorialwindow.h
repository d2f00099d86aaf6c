#pragma once

#include "core/settingenums.h"
#include "settings/settings.h"

#include <QWidget>

class QPushButton;
class QTextBrowser;

// The tutorial beside the sample table it works on; "Restore File" asks for a fresh copy of
// the table.
class TutorialWindow : public QWidget
{
    Q_OBJECT

public:
    TutorialWindow(Settings settings, QWidget *parent);

    void loadDocument(const Theme &theme, LanguageType language);

    QTextBrowser *textBrowser() const { return browser; }
    QPushButton *restoreFileButton() const { return restoreButton; }
    const QString &documentName() const { return shownDocument; }

Q_SIGNALS:
    void restoreFileSignal();

private:
    QTextBrowser *browser = nullptr;
    QPushButton *restoreButton = nullptr;
    QString shownDocument;
};
