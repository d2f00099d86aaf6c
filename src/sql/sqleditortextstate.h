#pragma once

#include <QTextDocument>

// What an SQL editor knows of its text without reading it: a key only marks the current tab's
// record as behind the document, and until someone asks for the exact answer the tab's mark
// follows the document's own modified state, which an undo back to the loaded text clears. So
// the work of a key does not grow with the text; the full copy and compare wait for a close,
// a save or a tab switch.
class SqlEditorTextState
{
public:
    // Up to this size a key still takes the whole text: its copy costs less than a frame, and
    // the mark stays exact (blanks typed at an end of a query are no change).
    static constexpr int exactCharacters = 256 * 1024;

    static bool comparesEveryKey(const QTextDocument *document)
    {
        return document->characterCount() <= exactCharacters;
    }

    // The document now holds the tab's text, which differs from the saved text or not.
    void loaded(QTextDocument *document, bool differsFromSaved)
    {
        document->setModified(false);
        loadedDifferent = differsFromSaved;
        stale = false;
    }
    void edited() { stale = true; }
    // Whether a tab made for text typed or pasted into the blank editor reads that text now; a
    // big paste leaves the new tab behind the editor instead, as a key does.
    bool newTabReadsText(const QTextDocument *document)
    {
        if (comparesEveryKey(document))
            return true;
        stale = true;
        return false;
    }
    // The tab's record has been brought up to the document's text.
    void caughtUp() { stale = false; }
    bool isStale() const { return stale; }
    // A cheap guess for the mark; it may call an edit that came back to the saved text by
    // typing (not undo) changed, which the exact compare then settles.
    bool looksModified(const QTextDocument *document) const
    {
        return loadedDifferent || document->isModified();
    }

private:
    bool stale = false;
    bool loadedDifferent = false;
};
