#include "texteditor/codeeditor.h"

#include "core/utilities_fonts.h"
#include "settings/settings.h"
#include "texteditor/codeeditordocumentlayout.h"
#include "texteditor/deferredhighlighting.h"
#include "texteditor/framedtextattribute.h"
#include "texteditor/jsonhighlighter.h"
#include "texteditor/linenumberarea.h"
#include "texteditor/pythonhighlighter.h"
#include "texteditor/xmlhighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The content types of files whose text has a highlighter of its own.
constexpr int jsonContentType = 4;
constexpr int xmlContentType = 8;
constexpr int pythonContentType = 64;

} // namespace

CodeEditor::CodeEditor(QWidget *parent)
    : QPlainTextEdit(parent)
    , gutter(new LineNumberArea(this))
    , framedAttribute(new FramedTextAttribute(this))
{
    // Before anything holds on to the document the widget made itself.
    auto *text = new QTextDocument(this);
    auto *layout = new CodeEditorDocumentLayout(text);
    layout->setPaintDevice(viewport());
    text->setDocumentLayout(layout);
    setDocument(text);
    document()->documentLayout()->registerHandler(FramedTextAttribute::frameObjectType,
                                                  framedAttribute);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFixedPitch(true);
    font.setPointSize(10);
    setFont(font);

    connect(document(), &QTextDocument::blockCountChanged, this,
            &CodeEditor::updateLineNumberAreaWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeEditor::updateLineNumberArea);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        gutter->update();
        if (!occurrenceSelections.isEmpty()) {
            updateOccurrences();
            updateExtraSelection();
        }
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        updateExtraSelection();
        if (hasFocus() && !isReadOnly())
            restartCaretBlink();
    });
    connect(this, &QPlainTextEdit::selectionChanged, this, &CodeEditor::onSelectionChanged);
    // The records describe steps of this document's stack; once a side of the stack is gone
    // they describe nothing. The editor's own undo and redo pass through an empty side on the
    // way and keep theirs.
    // So do the records of sliced pastes: an empty undo side may have been cleared, which
    // renumbers the steps, and a redo side that goes takes the steps above the current one.
    connect(document(), &QTextDocument::undoAvailable, this, [this](bool available) {
        if (!available && !inUndoRedo) {
            undoCursorRecords.clear();
            slicedPasteSteps.clear();
        }
    });
    connect(document(), &QTextDocument::redoAvailable, this, [this](bool available) {
        if (!available && !inUndoRedo) {
            redoCursorRecords.clear();
            forgetSlicedPastesAbove(document()->availableUndoSteps());
        }
    });

    setEditorFont(makeEditorFont(monospaceFontFamily(), 11));
    // Every caret, the main one included, is the editor's own, so all of them blink together.
    setCursorWidth(0);
    setSyntaxStyle(nullptr);
}

CodeEditor::CodeEditor(const Settings &settings, int contentType, QWidget *parent)
    : CodeEditor(parent)
{
    applyTheme(settings.theme());
    setEditorFont(makeEditorFont(editorFontFamily(settings),
                                 settings.intValue(TEXT_EDITOR_FONT_SIZE_SETTING)));
    setShowWhitespace(settings.boolValue(SHOW_WHITE_SPACE_SETTING));
    StyleSyntaxHighlighter *created = nullptr;
    if (contentType == jsonContentType)
        created = new JSONHighlighter;
    else if (contentType == xmlContentType)
        created = new XMLHighlighter;
    else if (contentType == pythonContentType)
        created = new PythonHighlighter;
    if (created) {
        created->setParent(this);
        setHighlighter(created);
    }
}

CodeEditor::~CodeEditor() = default;

void CodeEditor::setCommentPrefix(const QString &prefix)
{
    lineCommentPrefix = prefix.trimmed().isEmpty() ? defaultCommentPrefix() : prefix;
}

bool CodeEditor::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
        // The editor's own undo, redo and clipboard restore every cursor, so a window shortcut
        // bound to the same keys must not take them first.
        if (keyEvent->matches(QKeySequence::Undo) || keyEvent->matches(QKeySequence::Redo)
            || keyEvent->matches(QKeySequence::Copy) || keyEvent->matches(QKeySequence::Cut)
            || keyEvent->matches(QKeySequence::Paste)
            || (keyEvent->key() == Qt::Key_Y && modifiers == Qt::ControlModifier)) {
            keyEvent->accept();
            return true;
        }
    }
    const QEvent::Type type = event->type();
    if ((type == QEvent::Polish || type == QEvent::FontChange || type == QEvent::StyleChange)
        && fontExplicit && !inFontUpdate) {
        // A style sheet sets its font during these; the editor font wins afterwards.
        const bool result = QPlainTextEdit::event(event);
        reapplyEditorFont();
        return result;
    }
    return QPlainTextEdit::event(event);
}
