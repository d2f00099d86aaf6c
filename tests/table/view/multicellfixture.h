#pragma once

#include "celltextsfixture.h"
#include "table/view/multicelleditsession.h"
#include "table/view/quickedit.h"

#include <QKeyEvent>
#include <QTest>

// A shown view over a table with a multi-cell edit session open over a block of its cells, and
// the keys a user would type into the session's main editor.
namespace MultiCell {

// The view's context word follows what it announces, as the window would hand it back.
inline void followContext(TableView &view)
{
    QObject::connect(&view, &AbstractTableView::addContextSignal, &view,
                     [&view](Context bits) { view.setContext(view.contextWord() | bits); });
    QObject::connect(&view, &AbstractTableView::removeContextSignal, &view,
                     [&view](Context bits) { view.setContext(view.contextWord() & ~bits); });
}

// Selects the block (its top left the main cell) and opens the session; null when it did not
// start.
inline MultiCellEditSession *edit(ViewFixture &f, int top, int left, int bottom, int right)
{
    CellTexts::selectBlock(f, top, left, bottom, right);
    f.view.startEditing(false, true);
    return f.view.multiCellSession();
}

inline QuickEdit *editorOf(const MultiCellEditSession *session, int row, int col)
{
    const auto found = session->cellEditors().find(RangeLookup::cellKey(row, col));
    return found == session->cellEditors().end() ? nullptr : found->second.editor.data();
}

inline void key(MultiCellEditSession *session, int key, Qt::KeyboardModifiers mods = {},
                const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(session->mainEditor(), &press);
    // A commit key ends the session and its editors with it.
    if (QuickEdit *main = session->mainEditor()) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(main, &release);
    }
}

inline void type(MultiCellEditSession *session, const QString &text)
{
    for (QChar c : text)
        key(session, c.isLetter() ? Qt::Key_A + (c.toLower().unicode() - 'a') : Qt::Key_Space, {},
            QString(c));
}

inline QString editorText(const MultiCellEditSession *session, int row, int col)
{
    const QuickEdit *editor = editorOf(session, row, col);
    return editor ? editor->toPlainText() : QStringLiteral("<no editor>");
}

} // namespace MultiCell
