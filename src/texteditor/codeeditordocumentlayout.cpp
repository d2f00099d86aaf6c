/*
 * Lays out wrapped text one block at a time and hands everything else to QPlainTextDocumentLayout.
 * An edit inside one block reaches layoutWrappedBlock() through documentChanged(), a block that
 * has no lines yet through blockBoundingRect(). Both ask wrapsLines() first, and
 * layoutWrappedBlock() keeps the document's line count in step.
 */
#include "texteditor/codeeditordocumentlayout.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

#include <climits>

CodeEditorDocumentLayout::CodeEditorDocumentLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document)
{ }

qreal CodeEditorDocumentLayout::wrapWidth() const
{
    // The view sets the layout's width to its viewport's, the paint device, at each change.
    const QPaintDevice *device = paintDevice();
    return device ? device->width() : 0;
}

bool CodeEditorDocumentLayout::wrapsLines() const
{
    return wrapWidth() > 0 && document()->defaultTextOption().wrapMode() != QTextOption::NoWrap;
}

QRectF CodeEditorDocumentLayout::blockBoundingRect(const QTextBlock &block) const
{
    // Once the lines exist the base class only measures them; a block it finds without lines it
    // would lay out itself.
    if (block.isValid() && block.layout()->lineCount() == 0 && wrapsLines())
        layoutWrappedBlock(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void CodeEditorDocumentLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument *doc = document();
    if (wrapsLines() && doc->blockCount() == knownBlockCount) {
        const QTextBlock block = doc->findBlock(from);
        // The last position the change touches: typing one character at 10 gives 10 + 0 + 1 - 1 =
        // 10. A position past the text gives an invalid block, which sends the change to Qt's
        // layout.
        const QTextBlock end = doc->findBlock(qMax(0, from + charsRemoved + charsAdded - 1));
        if (block == end && block.isValid() && block.length()) {
            // What Qt's layout does for a change inside one block.
            const qreal heightBefore = blockBoundingRect(block).height();
            layoutWrappedBlock(block);
            if (blockBoundingRect(block).height() == heightBefore)
                Q_EMIT updateBlock(block);
            else
                Q_EMIT update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
            return;
        }
    }
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    knownBlockCount = doc->blockCount();
}

void CodeEditorDocumentLayout::layoutWrappedBlock(const QTextBlock &block) const
{
    // The lines as QPlainTextDocumentLayout::layoutBlock makes them.
    const QTextDocument *doc = document();
    const qreal margin = doc->documentMargin();
    QTextLayout *layout = block.layout();
    const QTextOption option = doc->defaultTextOption();
    layout->setTextOption(option);
    int extraMargin = 0;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extraMargin += QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
    const qreal availableWidth = wrapWidth() - 2 * margin - extraMargin;
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(availableWidth);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0)
            height += qCeil(line.leading());
    }
    layout->endLayout();

    const int linesBefore = doc->lineCount();
    const_cast<QTextBlock &>(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    // The document's height is counted in lines, so an equal count needs no report. A slot may ask
    // for another block's rectangle and so come back here, hence the flag.
    if (doc->lineCount() != linesBefore && !reportingSize) {
        reportingSize = true;
        Q_EMIT const_cast<CodeEditorDocumentLayout *>(this)->documentSizeChanged(documentSize());
        reportingSize = false;
    }
}
