#pragma once

#include <QObject>

#include <vector>

class AbstractTextEditorWidget;

// The one application-wide filter through which every text editor sees the events of the
// process. The editors want only geometry and key events, so a single filter that tests the
// event type once keeps every other event (paints, mouse moves) from passing through each
// editor; only those few types reach the editors, the newest first.
class TextEditorEventFilter : public QObject
{
    Q_OBJECT

public:
    // The filter of the running application, made and installed on first use; it is moved to
    // the front of the application's filters, as installing the editor itself would.
    static void addEditor(AbstractTextEditorWidget *editor);
    static void removeEditor(AbstractTextEditorWidget *editor);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TextEditorEventFilter(QObject *application);

    std::vector<AbstractTextEditorWidget *> editors;
};
