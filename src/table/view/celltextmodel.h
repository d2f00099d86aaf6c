#pragma once

#include <QString>

struct CellEditOperation;

// A cell's text with its cursor and selection that follows the cell editor for the common editing
// keys, so that a multi-cell edit can be replayed on cells that never had an editor, off the GUI
// thread. Positions are UTF-16 code units.
class CellTextModel
{
public:
    explicit CellTextModel(const QString &startText = QString());

    // No code unit above 127 and no carriage return: characters are single code units and lines
    // read left to right, so steps need no boundary finder.
    static bool isSimpleText(QStringView text);
    // Shift, Ctrl, Meta, Alt, AltGr and the lock keys: they change no text and move no cursor.
    static bool isModifierKey(int key);

    const QString &text() const { return content; }
    int position() const { return cursor; }
    int anchor() const { return anchorPos; }
    bool isSimple() const { return simple; }

    // Replaces the whole text and puts the cursor at its end, as a cell editor opens.
    void setText(const QString &text);
    void setCursor(int position, int anchor);
    void insertText(const QString &text);
    // Replaces [start, start + length) (both limited to the text) and leaves the cursor after it.
    void replaceRange(int start, int length, const QString &replacement);
    void moveTo(int position, bool keepAnchor);
    int nextCharPosition(int position) const;
    int previousCharPosition(int position) const;
    QString currentLine(int &lineStart) const;
    int wordMoveTarget(bool towardsRight) const;
    void applyKey(const CellEditOperation &operation);

private:
    bool hasSelection() const { return cursor != anchorPos; }
    int limited(int position) const;
    // Backspace in the cell editor takes back one code point, not a whole cluster, so that a
    // combining accent can be removed from its letter on its own.
    int previousCodePointPosition(int position) const;
    bool currentLineIsRightToLeft() const;
    int lineEnd() const;

    QString content;
    int cursor = 0;
    int anchorPos = 0;
    bool simple = true;
};
