/*
 * Shares one application event filter among the registered editors. The first registration creates
 * the filter as a child of the application, and each registration installs it again. Move, resize,
 * layout and key events are then offered to the editors in turn until one returns true.
 */
#include "texteditor/texteditoreventfilter.h"

#include "texteditor/abstracttexteditorwidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>

namespace {

QPointer<TextEditorEventFilter> &applicationFilter()
{
    // The application owns the filter; the guarded pointer turns null when it is destroyed, so the
    // next addEditor makes another.
    static QPointer<TextEditorEventFilter> filter;
    return filter;
}

bool concernsEditors(QEvent::Type type)
{
    switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        return true;
    default:
        return false;
    }
}

} // namespace

TextEditorEventFilter::TextEditorEventFilter(QObject *application)
    : QObject(application)
{ }

void TextEditorEventFilter::addEditor(AbstractTextEditorWidget *editor)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || !editor)
        return;
    QPointer<TextEditorEventFilter> &filter = applicationFilter();
    if (!filter)
        filter = new TextEditorEventFilter(application);
    filter->editors.push_back(editor);
    application->installEventFilter(filter);
}

void TextEditorEventFilter::removeEditor(AbstractTextEditorWidget *editor)
{
    if (TextEditorEventFilter *filter = applicationFilter()) {
        auto &list = filter->editors;
        list.erase(std::remove(list.begin(), list.end(), editor), list.end());
    }
}

bool TextEditorEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (!concernsEditors(event->type()))
        return false;
    // By index from the newest: an editor's handling may add or remove editors.
    for (std::size_t i = editors.size(); i > 0; --i) {
        // With three editors, a handler at i = 3 that removes two leaves one: i = 2 is skipped and
        // i = 1 still runs.
        if (i > editors.size())
            continue;
        if (editors[i - 1]->eventFilter(watched, event))
            return true;
    }
    return false;
}
