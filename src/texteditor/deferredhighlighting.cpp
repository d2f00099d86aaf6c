#include "texteditor/deferredhighlighting.h"

#include "texteditor/codeeditor.h"
#include "texteditor/stylesyntaxhighlighter.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextDocument>

namespace {

// A line whose colours follow its text. A line without it is new or changed by a large edit.
class ColouredBlockMark : public QTextBlockUserData
{
};

} // namespace

DeferredHighlighting::DeferredHighlighting(CodeEditor *editor, StyleSyntaxHighlighter *highlighter)
    : editor(editor)
    , highlighter(highlighter)
{
    QTextDocument *document = editor->document();
    if (!highlighter || highlighter->document() != document)
        return;
    // The highlighter's reaction to a change is a private slot of Qt's; where this Qt has none
    // by that name, the highlighter is left as it is.
    const int index = highlighter->metaObject()->indexOfSlot("_q_reformatBlocks(int,int,int)");
    if (index < 0)
        return;
    reformatBlocks = highlighter->metaObject()->method(index);
    if (!QObject::disconnect(document, SIGNAL(contentsChange(int, int, int)), highlighter,
                             SLOT(_q_reformatBlocks(int, int, int))))
        return;
    deferring = true;
    connect(document, &QTextDocument::contentsChange, this,
            &DeferredHighlighting::onContentsChange);
}

bool DeferredHighlighting::isColoured(const QTextBlock &block)
{
    return dynamic_cast<const ColouredBlockMark *>(block.userData()) != nullptr;
}

void DeferredHighlighting::markColoured(QTextBlock block)
{
    if (!isColoured(block))
        block.setUserData(new ColouredBlockMark);
}

void DeferredHighlighting::onContentsChange(int from, int charsRemoved, int charsAdded)
{
    if (!highlighter)
        return;
    const QTextDocument *document = editor->document();
    const QTextBlock first = document->findBlock(from);
    if (!first.isValid())
        return;
    QTextBlock last = document->findBlock(from + charsAdded);
    if (!last.isValid())
        last = document->lastBlock();
    const QTextBlock end = last.next();
    if (last.blockNumber() - first.blockNumber() < immediateBlocks) {
        reformatBlocks.invoke(highlighter.data(), Qt::DirectConnection, Q_ARG(int, from),
                              Q_ARG(int, charsRemoved), Q_ARG(int, charsAdded));
        for (QTextBlock block = first; block.isValid() && block != end; block = block.next())
            markColoured(block);
        return;
    }
    // Marks only: colouring inside the change would start an edit of the document's own.
    for (QTextBlock block = first; block.isValid() && block != end; block = block.next()) {
        if (isColoured(block))
            block.setUserData(nullptr);
    }
}

void DeferredHighlighting::colourShownBlocks()
{
    if (!deferring || !highlighter)
        return;
    const int bottom = editor->viewport()->rect().bottom();
    // Colours are no edit: nothing that listens for one may hear of them.
    const QSignalBlocker blocker(editor->document());
    for (QTextBlock block = editor->firstVisibleTextBlock(); block.isValid();
         block = block.next()) {
        if (editor->visibleBlockRect(block).top() > bottom)
            break;
        if (isColoured(block))
            continue;
        highlighter->rehighlightBlock(block);
        markColoured(block);
    }
}
