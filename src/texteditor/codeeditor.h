#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

class DeferredHighlighting;
class FramedTextAttribute;
class LineNumberArea;
class QCompleter;
class QContextMenuEvent;
class QKeyEvent;
class QMimeData;
class Settings;
class SlicedEditTurns;
class StyleSyntaxHighlighter;
class SyntaxStyle;
class Theme;

// The plain-text editing widget of every text editor: a QPlainTextEdit with several
// simultaneous cursors, typing aids for brackets, quotes and indentation, a completion popup
// fed by any QCompleter, a clipboard that spreads lines over cursors, and an undo and redo that
// bring every cursor back. The document keeps the text and its undo stack; the editor keeps the
// cursor list and the cursor records that sit beside that stack.
//
// The cursor list is the extra cursors in stored order followed by the main cursor (the text
// cursor). Cursors the editor places itself are appended, so the list follows creation order,
// not text order, and the most recent cursor is the main one.
class CodeEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    // What a key press does at several cursors; only a continuable kind starts an edit group.
    enum EditKind { NoEdit = 0, Typing = 1, Backspace = 2, Delete = 3, OtherEdit = 4 };

    struct CursorSpan
    {
        int anchor = 0;
        int position = 0;
    };

    // The cursors as they were when the document had undoSteps steps to undo.
    struct UndoCursorRecord
    {
        int undoSteps = 0;
        QList<CursorSpan> cursors;
    };

    // A paste that went in slices: the document's steps to undo before and after it, each slice
    // being a step of its own, and the lines the document had after it.
    struct SlicedPaste
    {
        int firstStep = 0;
        int lastStep = 0;
        int lineCount = 0;
    };

    struct BracketPair
    {
        QString opening;
        QString closing;
    };
    // The pairs typing completes and the display matches, in the order they are tried.
    static const QList<BracketPair> &bracketPairTable();

    explicit CodeEditor(QWidget *parent = nullptr);
    // Content type 4 gives a JSON, 8 an XML and 64 a Python highlighter; any other none.
    CodeEditor(const Settings &settings, int contentType, QWidget *parent = nullptr);
    ~CodeEditor() override;

    // Theme, font and visible whitespace from the settings.
    void applySettings(const Settings &settings);
    void applyTheme(Theme theme);
    // None stands for the default scheme. The scheme is not owned.
    void setSyntaxStyle(SyntaxStyle *style);
    SyntaxStyle *syntaxStyle() const { return currentSyntaxStyle; }
    // The editor never deletes the highlighter.
    void setHighlighter(StyleSyntaxHighlighter *highlighter);
    StyleSyntaxHighlighter *highlighter() const { return currentHighlighter; }
    // Marks of other tools (find results), drawn over the occurrences.
    void setExternalSelections(const QList<QTextEdit::ExtraSelection> &selections);
    // Makes the editor font the widget's font again after something else changed it.
    void reapplyEditorFont();

    // The scheme file under ":/themes/" for a theme name (exact comparison); empty otherwise.
    static QString styleFileForTheme(const QString &themeName);
    // "Light" or "Dark" by the colour's luminance; empty for an invalid colour.
    static QString themeVariantForColor(const QColor &color);
    // "Light" or "Dark" from the application's colour properties, palette, else "Dark".
    static QString fallbackThemeVariant();

    QFont editorFont() const { return currentEditorFont; }
    // The font the text is laid out in, which the gutter numbers follow.
    QFont editorTextFont() const { return document()->defaultFont(); }
    bool showsWhitespace() const { return showWhitespace; }
    QColor whitespaceMarkColor() const { return whitespaceColor; }
    QList<QTextEdit::ExtraSelection> occurrences() const { return occurrenceSelections; }
    bool isCaretVisible() const { return caretVisible; }
    LineNumberArea *lineNumberArea() const { return gutter; }

    int firstLineNumber() const { return lineNumberStart; }
    void setFirstLineNumber(int number);
    QTextBlock firstVisibleTextBlock() const;
    QRectF visibleBlockRect(const QTextBlock &block) const;

    // The cursor list with identical cursors removed (the later one kept).
    QList<QTextCursor> allCursors() const;
    // The last cursor becomes the main one, the rest the extra cursors (none while multi-cursor
    // editing is off); identical and null cursors are dropped first.
    void setCursors(const QList<QTextCursor> &cursors);
    void clearExtraCursors();
    bool isMultiCursorEnabled() const { return multiCursorEnabled; }
    void setMultiCursorEnabled(bool enabled);
    // One cursor more above or below each vertical run of cursors, at the run's remembered
    // column, so a run passes through short lines without losing its column.
    void addCursorsAbove();
    void addCursorsBelow();
    // Records every cursor against the document's current undo step, so that undoing the edit
    // that follows puts them all back. Line commands call it before they edit.
    void pushCursorUndoState();

    void setCompleter(QCompleter *completer);
    QCompleter *completer() const;
    QString wordCharacters() const { return extraWordCharacters; }
    void setExtraWordCharacters(const QString &characters);
    int minimumPrefixLength() const { return minimumCompletionPrefixLength; }
    void setMinimumCompletionPrefixLength(int length);
    QString indentText() const { return tabReplacement; }
    // What Comment Line puts before a line; the prefix without its trailing spaces is what it
    // takes away again. Editors of a language whose comments start otherwise set their own.
    QString commentPrefix() const { return lineCommentPrefix; }
    // A prefix that is empty or only spaces would make Comment Line strip indentation, so it
    // puts the default back instead.
    void setCommentPrefix(const QString &prefix);
    static QString defaultCommentPrefix() { return QStringLiteral("# "); }

    // A paste larger than one slice goes in slices, as many a turn of the event loop as fit in
    // pasteTurnMs, so that the window keeps answering; one undo still takes it all back, and
    // one redo brings it all again, in slices the same way. A
    // slice holds up to this many characters and a thirty-second as many lines, since Qt's
    // cost of a line break is that of some thirty characters.
    static constexpr int defaultPasteSlice = 64 * 1024;
    static constexpr int defaultPasteTurnMs = 25;
    // Smaller slices and a turn after each let tests see a paste that is under way.
    static void setPasteSlicing(int characters, int turnMs);
    // The lines the gutter keeps room for beside those the document has, so that its width,
    // and with it the layout of every line, does not change with each slice of a paste.
    int reservedLineCount() const { return lineCountReserve; }
    // True while a paste, or its undo or redo, goes in slices; the user's input then waits for
    // its end.
    bool isPasting() const { return pasting; }
    // The pastes that went in slices whose steps are still on the document's stack, oldest
    // first.
    QList<SlicedPaste> slicedPastes() const { return slicedPasteSteps; }

public Q_SLOTS:
    void undo();
    void redo();
    void copy();
    void cut();
    void paste();
    void insertCompletion(const QString &completion);
    // The look of the editor (gutter, current line, brackets, occurrences, style scheme) is
    // built apart from its editing; until then these keep their places and do nothing.
    void updateLineNumberAreaWidth(int blockCount);
    void updateLineNumberArea(const QRect &rect);
    void updateExtraSelection();
    void updateStyle();
    void onSelectionChanged();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The widget's own menu, whose Undo and Redo are the editor's.
    void contextMenuEvent(QContextMenuEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // The look, codeeditor_display.cpp.
    static QFont makeEditorFont(const QString &family, int pointSize);
    static QString editorFontFamily(const Settings &settings);
    void setEditorFont(const QFont &font);
    void setShowWhitespace(bool show);
    void loadSyntaxStyleForTheme(const QString &name);
    void highlightMatchingBrackets(QList<QTextEdit::ExtraSelection> &selections) const;
    void updateOccurrences();
    void placeLineNumberArea();
    void repaintLineNumberArea(const QRect &rect);
    QRect caretRegion() const;
    void restartCaretBlink();
    void setCaretVisible(bool visible);

    // Typing aids and the key handling of codeeditor_editing.cpp.
    void applyKeyAtMainCursor(QKeyEvent *event, bool handleCompletion);
    // The typing aids for one key at the cursor; the key itself goes to the widget's own
    // handling at the main cursor, else to applyPlainKey. True when completion may follow.
    bool applyKeyAt(QTextCursor &cursor, QKeyEvent *event, bool atMainCursor);
    void applyPlainKey(QTextCursor &cursor, const QKeyEvent *event);
    bool moveAllCursors(QKeyEvent *event);
    bool applyKeyAtAllCursors(QKeyEvent *event);
    void resetEditGroup();
    bool isMergeableEdit(EditKind kind, const QList<QTextCursor> &cursors,
                         const QKeyEvent *event) const;
    QString editGroupKey(EditKind kind, const QList<QTextCursor> &cursors,
                         const QKeyEvent *event) const;
    bool continuesEditGroup(EditKind kind, const QList<QTextCursor> &cursors,
                            const QKeyEvent *event, const QString &key) const;
    QChar characterAtCursor(const QTextCursor &cursor, int offset) const;
    bool isWordCharacter(QChar character) const;

    // Completion, codeeditor_completion.cpp.
    int completionPrefixStart() const;
    void updateCompletion(const QKeyEvent *event);

    // Cursor records, codeeditor_cursors.cpp.
    void addCursorsBeside(bool above);
    // The body of undo() and redo(): a sliced paste as a whole, else one step of the document's
    // stack with the cursors of its record.
    void undoOrRedo(bool undo);
    // After an undo (or redo) from stepsBefore to stepsAfter: the cursors the record of that
    // step holds, and a record of before for the way back.
    void restoreCursorRecord(bool undo, int stepsBefore, int stepsAfter,
                             const QList<CursorSpan> &before);
    void onCursorsReplaced();
    // Plain numbers: the cursors themselves would follow the document through an undo.
    static QList<CursorSpan> spansOf(const QList<QTextCursor> &cursors);
    // Cursors at the spans, each place kept inside the document.
    QList<QTextCursor> cursorsAt(const QList<CursorSpan> &spans) const;
    // Indexes into the list from the cursor that starts last in the text to the one that starts
    // first (ties: the later selection end first), so that editing in this order leaves the
    // places of the cursors not yet edited valid. With backspace, a cursor without a selection
    // starts one character before its position.
    static QList<int> endToStartOrder(const QList<QTextCursor> &cursors, bool backspace = false);
    static QString selectedPlainText(const QTextCursor &cursor);
    // Inserts the text of each cursor, in the given order, in slices with the event loop turned
    // in between; a Cancel takes everything back. parts is empty when every cursor gets text.
    void insertInSlices(QList<QTextCursor> &cursors, const QList<int> &order,
                        const QStringList &parts, const QString &text);
    // The sliced paste whose undo (or redo) starts at the document's current step; null when
    // that step is not inside one.
    const SlicedPaste *slicedPasteAt(bool undo) const;
    // Undoes or redoes the steps of a sliced paste in slices with the event loop turned in
    // between; a Cancel leaves the paste as it was before. False when the editor went away.
    bool stepSlicedPaste(const SlicedPaste &paste, bool undo);
    // The end that a sliced paste, its undo and its redo share: the gutter's own width, the
    // cursor in view, and the held input let through.
    void endSlicedEdit(SlicedEditTurns &turns);
    // Drops the records of pastes whose steps above the current one left the stack.
    void forgetSlicedPastesAbove(int steps);

    LineNumberArea *gutter = nullptr;
    FramedTextAttribute *framedAttribute = nullptr;
    SyntaxStyle *currentSyntaxStyle = nullptr;
    StyleSyntaxHighlighter *currentHighlighter = nullptr;
    std::unique_ptr<DeferredHighlighting> deferredHighlighting;
    QFont currentEditorFont;
    bool fontExplicit = false;
    bool inFontUpdate = false;
    bool showWhitespace = false;
    QColor whitespaceColor;
    int lineNumberStart = 1;
    QList<QTextEdit::ExtraSelection> occurrenceSelections;
    QList<QTextEdit::ExtraSelection> externalSelections;
    QBasicTimer caretBlinkTimer;
    bool caretVisible = true;

    QPointer<QCompleter> currentCompleter;
    QString extraWordCharacters;
    int minimumCompletionPrefixLength = 2;
    bool autoIndent = true;
    bool autoPairs = true;
    bool tabToSpaces = true;
    QString tabReplacement = QStringLiteral("    ");
    QString lineCommentPrefix = defaultCommentPrefix();
    bool multiCursorEnabled = false;
    int caretWidth = 1;
    int lastEditKind = NoEdit;
    int lastEditCursorCount = 0;
    QElapsedTimer lastEditTimer;
    QString lastEditKey;
    QList<QTextCursor> extraCursors;
    bool inUndoRedo = false;
    bool pasting = false;
    int lineCountReserve = 0;
    QList<UndoCursorRecord> undoCursorRecords;
    QList<UndoCursorRecord> redoCursorRecords;
    QList<SlicedPaste> slicedPasteSteps;
};
