#pragma once

#include <QPlainTextDocumentLayout>

class QTextBlock;
class QTextDocument;

// The layout of the code editors' documents. Qt's plain-text layout looks through every block
// for the widest line whenever the block it holds for the widest gets narrower, so that each
// Backspace at the end of the longest line of a large text costs a walk over all of it. With
// lines wrapped at the widget's width no line is wider than the view and that width is never
// used, so while the text wraps a block is laid out here on its own, as Qt lays it out but
// without that walk; unwrapped text, whose widest line sizes the horizontal scroll bar, keeps
// Qt's own layout.
class CodeEditorDocumentLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT

public:
    explicit CodeEditorDocumentLayout(QTextDocument *document);

    QRectF blockBoundingRect(const QTextBlock &block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    qreal wrapWidth() const;
    bool wrapsLines() const;
    void layoutWrappedBlock(const QTextBlock &block) const;

    // The block count Qt's layout last saw, which decides whether a change stays in one block.
    int knownBlockCount = 1;
    // A size change reported from inside the view's own answer to one is not reported again.
    mutable bool reportingSize = false;
};
