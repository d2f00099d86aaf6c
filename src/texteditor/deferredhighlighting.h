#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QPointer>

class CodeEditor;
class StyleSyntaxHighlighter;
class QTextBlock;

// Keeps the colouring of a highlighter that colours each line on its own bounded by the edit
// and the screen. The highlighter would colour every line a change touches inside the change,
// so a paste of a million lines, its undo and its redo each waited for all of them. Here a
// change of a few lines is still coloured at once, by the highlighter's own step; the lines of a
// larger one are only marked, and are coloured when the editor paints them.
class DeferredHighlighting : public QObject
{
public:
    // Up to this many lines a change is coloured inside the edit, well under a frame.
    static constexpr int immediateBlocks = 1000;

    // Takes the changes of the editor's document from the highlighter, when the highlighter
    // lets it; otherwise the highlighter keeps colouring each change whole, as before.
    DeferredHighlighting(CodeEditor *editor, StyleSyntaxHighlighter *highlighter);

    bool isDeferring() const { return deferring; }
    // Colours the shown lines that a large change left uncoloured. The editor calls it as it
    // paints, which never happens inside an edit.
    void colourShownBlocks();

private:
    void onContentsChange(int from, int charsRemoved, int charsAdded);
    static bool isColoured(const QTextBlock &block);
    static void markColoured(QTextBlock block);

    CodeEditor *editor = nullptr;
    QPointer<StyleSyntaxHighlighter> highlighter;
    QMetaMethod reformatBlocks;
    bool deferring = false;
};
