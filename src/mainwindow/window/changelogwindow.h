#pragma once

#include "core/settingenums.h"
#include "settings/settings.h"

#include <QWidget>

class QTextBrowser;

// The changelog shown after a version change and on request: a frameless tool window with the
// document for the interface language and an OK button. Enter and Return close it.
class ChangelogWindow : public QWidget
{
    Q_OBJECT

public:
    ChangelogWindow(Settings settings, QWidget *parent);

    void loadDocument(const Theme &theme, LanguageType language);

    QTextBrowser *textBrowser() const { return browser; }
    // The resource name of the document shown; empty when none was found.
    const QString &documentName() const { return shownDocument; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTextBrowser *browser = nullptr;
    QString shownDocument;
};
