/*
 * Drives the find bar, the results list and the command keys of one code editor. The bar's signals
 * carry a query to the handlers: stepping, replacing and listing go through the document's own
 * find, while counting and highlighting read block texts through BlockMatcher. The last query and
 * the block range already coloured are kept, so that scrolling and resizing can extend the
 * highlights until clearSearchHighlights drops both. Keys arrive through an event filter on the
 * application and end in executeCommand, which handles an id itself or calls a slot by name on the
 * owner widget, then on the fallback receiver.
 */
#include "texteditor/texteditortools.h"

#include "commands/command.h"
#include "commands/commandnametranslation.h"
#include "commands/commandtable.h"
#include "core/utilities_numbers.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/codeeditor.h"
#include "texteditor/pluginfindreplacewidget.h"
#include "texteditor/pluginfindresultswidget.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <array>
#include <optional>

namespace {

// The window commands whose keys act on the text while a code editor has the focus.
struct ForwardedCommand
{
    // The id is what executeCommand accepts; commandName is the key for the lookup in the command
    // table.
    const char *id;
    const char *commandName;
};
constexpr std::array<ForwardedCommand, 1> forwardedCommands = { {
    { "find_all", "Find All Matches" },
} };

// A launcher entry for use without a command table. The label is only marked for translation here
// and is translated in the "Commands" context when commandOptions runs, so a language change is
// picked up by the next call.
struct StandardLauncherRow
{
    const char *id;
    const char *label;
    QKeySequence::StandardKey key;
};
constexpr std::array<StandardLauncherRow, 4> standardLauncherRows = { {
    { "cut", QT_TRANSLATE_NOOP("Commands", "Cut"), QKeySequence::Cut },
    { "copy", QT_TRANSLATE_NOOP("Commands", "Copy"), QKeySequence::Copy },
    { "paste", QT_TRANSLATE_NOOP("Commands", "Paste"), QKeySequence::Paste },
    { "select_all", QT_TRANSLATE_NOOP("Commands", "Select All"), QKeySequence::SelectAll },
} };

// The editor commands that end in the owner's command slots.
const QHash<QString, QByteArray> &commandSlotMap()
{
    // Built once, on the first call. The values are bare slot names without parentheses, the form
    // QMetaObject::invokeMethod takes, and each slot has to be callable without arguments and
    // return a bool.
    static const QHash<QString, QByteArray> map = {
        { QStringLiteral("set_behavior_when_file_is_changed_externally"),
          "commandSetBehaviorWhenFileIsChangedExternally" },
        { QStringLiteral("move_line_up"), "commandMoveLineUp" },
        { QStringLiteral("move_line_down"), "commandMoveLineDown" },
        { QStringLiteral("insert_line_below"), "commandInsertLineBelow" },
        { QStringLiteral("insert_line_above"), "commandInsertLineAbove" },
        { QStringLiteral("delete_line"), "commandDeleteLine" },
        { QStringLiteral("delete_to_end_of_line"), "commandDeleteToEndOfLine" },
        { QStringLiteral("duplicate_line"), "commandDuplicateLine" },
        { QStringLiteral("join_line_below"), "commandJoinLineBelow" },
        { QStringLiteral("comment_line"), "commandCommentLine" },
        { QStringLiteral("indent_line"), "commandIndentLine" },
        { QStringLiteral("outdent_line"), "commandOutdentLine" },
        { QStringLiteral("select_current_line"), "commandSelectCurrentLine" },
        { QStringLiteral("select_up"), "commandSelectUp" },
        { QStringLiteral("select_down"), "commandSelectDown" },
        { QStringLiteral("select_word"), "commandSelectWord" },
        { QStringLiteral("select_all_words"), "commandSelectAllWords" },
    };
    return map;
}

// True only when the object has the slot and it answered true.
bool invokeBoolSlot(QObject *receiver, const QByteArray &slot)
{
    // The direct connection is needed because a queued call cannot hand back a return value. The
    // order of the && chain matters too: result is read only after the call has had its chance to
    // fill it in.
    bool result = false;
    return receiver
        && QMetaObject::invokeMethod(receiver, slot.constData(), Qt::DirectConnection,
                                     Q_RETURN_ARG(bool, result))
        && result;
}

OptionData launcherOption(const QString &label, const QString &shortcut, const QString &id)
{
    OptionData option;
    option.text = label;
    option.shortcut = shortcut;
    option.response = id;
    return option;
}

QRegularExpression::PatternOptions patternOptions(const PluginFindQuery &query)
{
    // Without the multiline option ^ and $ stand for the ends of the subject, which in
    // BlockMatcher is the text of one block, so they work as line start and line end.
    return query.caseSensitive ? QRegularExpression::NoPatternOption
                               : QRegularExpression::CaseInsensitiveOption;
}

// The query's expression, anchored to the whole subject or not; none for an invalid pattern.
// The group keeps an alternation inside the word bounds and the anchors ("a|bc" must not become
// "\ba|bc\b"), and the text is checked alone first, since the wrapping would otherwise close a
// group the text leaves open ("a)|(b").
std::optional<QRegularExpression> queryExpression(const PluginFindQuery &query, bool anchored)
{
    if (!QRegularExpression(query.findText).isValid())
        return std::nullopt;
    // With whole words on, "a|bc" becomes \b(?:a|bc)\b. Anchoring then wraps that once more, so
    // that a match has to cover the subject from end to end.
    QString pattern
        = query.wholeWord ? QStringLiteral("\\b(?:%1)\\b").arg(query.findText) : query.findText;
    if (anchored)
        pattern = QRegularExpression::anchoredPattern(pattern);
    QRegularExpression expression(pattern, patternOptions(query));
    // A text that is valid alone can still break once wrapped: \Qa quotes everything after it,
    // including the added closing bracket, and leaves the group open.
    if (!expression.isValid())
        return std::nullopt;
    return expression;
}

// The matches of one block's text, found as the document's own find finds them (no-break
// spaces read as spaces, the same whole-word test, an empty match stepped over), but without a
// cursor per match: counting and highlighting then cost no more than reading the text.
class BlockMatcher
{
public:
    // The whole-word test by neighbouring characters is kept for plain text, since a regular
    // expression already carries its \b bounds. Callers have to ask isUsable() first: an empty
    // text would match at every position, and an invalid pattern leaves no expression, so next()
    // would search for the pattern as plain text.
    explicit BlockMatcher(const PluginFindQuery &query)
        : text(query.findText)
        , sensitivity(query.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive)
        , wholeWord(query.wholeWord && !query.regex)
    {
        if (query.regex)
            expression = queryExpression(query, false);
        usable = !text.isEmpty() && (!query.regex || expression);
    }

    bool isUsable() const { return usable; }

    // Calls found(start, length) for each match of the block in order.
    template<typename Found> void forEachMatch(const QTextBlock &block, Found found) const
    {
        QString blockText = block.text();
        // One character replaces one character, so the offsets found here are also valid in the
        // block itself.
        blockText.replace(QChar::Nbsp, QLatin1Char(' '));
        qsizetype offset = 0;
        qsizetype start = 0;
        qsizetype length = 0;
        while (next(blockText, offset, start, length)) {
            found(int(start), int(length));
            // Matches do not overlap: "aa" in "aaaa" is reported at 0 and 2. An empty match moves
            // on by one, so x* on "ab" gives 0, 1 and 2, and the offset 3 then ends the loop.
            offset = start + length + (length == 0 ? 1 : 0);
        }
    }

private:
    bool next(const QString &subject, qsizetype offset, qsizetype &start, qsizetype &length) const
    {
        // An offset equal to the size is still searched, because an empty match can stand at the
        // end of a block or in an empty block.
        while (offset >= 0 && offset <= subject.size()) {
            if (expression) {
                QRegularExpressionMatch match;
                start = subject.indexOf(*expression, offset, &match);
                length = match.capturedLength();
            } else {
                start = subject.indexOf(text, offset, sensitivity);
                length = text.size();
            }
            if (start < 0)
                return false;
            const qsizetype end = start + length;
            // Searching "cat" in "concat cat" first hits 3, which is rejected for the n before it,
            // and goes on from 7, where the second word is accepted. An underscore is neither
            // letter nor number, so "cat" in "my_cat" passes here, while the \b of a regular
            // expression rejects it.
            if (wholeWord
                && ((start != 0 && subject.at(start - 1).isLetterOrNumber())
                    || (end != subject.size() && subject.at(end).isLetterOrNumber()))) {
                // The document's find goes on one character past the rejected match.
                offset = end + 1;
                continue;
            }
            return true;
        }
        return false;
    }

    QString text;
    std::optional<QRegularExpression> expression;
    Qt::CaseSensitivity sensitivity;
    bool wholeWord;
    bool usable = false;
};

// Gives the key in the form of QKeyCombination::toCombined(), so it can be compared with the parts
// of a key sequence. The keypad modifier is masked out, which lets a keypad key match the same
// shortcut as its twin. Zero means no usable key, and pendingChordKey uses zero for no chord in
// the same way.
int keyCombination(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_unknown)
        return 0;
    const Qt::KeyboardModifiers modifiers = event->modifiers()
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return int(modifiers) | event->key();
}

} // namespace

TextEditorTools::TextEditorTools(const Settings &settings, CodeEditor *editor,
                                 QObject *fallbackReceiver, const CommandTable *commandTable,
                                 QWidget *ownerWidget, QObject *parent)
    : QObject(parent)
    , settings(settings)
    , editor(editor)
    , fallbackReceiver(fallbackReceiver)
    , commandTable(commandTable)
    , ownerWidget(ownerWidget)
{
    // Both widgets are children of the owner widget, which deletes them, and they stay hidden
    // until a command or a search shows them.
    findBar = new PluginFindReplaceWidget(QString(), ownerWidget);
    resultsWidget = new PluginFindResultsWidget(ownerWidget);
    findBar->hide();
    resultsWidget->hide();
    connectSignals();
    // Only the blocks around the view are coloured, so scrolling has to fetch more. Passing false
    // lets the refresh return early while the view is still inside the coloured range.
    if (editor)
        connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this] { refreshVisibleHighlights(false); });
    // The filter sits on the application, not on the editor, so it sees a key before the widget or
    // window it is sent to can act on it.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

TextEditorTools::~TextEditorTools()
{
    // The instance is null once the application object is gone, and there is then no filter to
    // remove.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void TextEditorTools::connectSignals()
{
    // This runs once, from the constructor, after both widgets exist; a second call would connect
    // each signal twice and run each handler twice.
    connect(findBar, &PluginFindReplaceWidget::findNextSignal, this, &TextEditorTools::onFindNext);
    connect(findBar, &PluginFindReplaceWidget::findPrevSignal, this,
            &TextEditorTools::onFindPrevious);
    connect(findBar, &PluginFindReplaceWidget::findAllSignal, this, &TextEditorTools::onFindAll);
    connect(findBar, &PluginFindReplaceWidget::replaceNextSignal, this,
            &TextEditorTools::onReplaceNext);
    connect(findBar, &PluginFindReplaceWidget::replacePrevSignal, this,
            &TextEditorTools::onReplacePrevious);
    connect(findBar, &PluginFindReplaceWidget::replaceAllSignal, this,
            &TextEditorTools::onReplaceAll);
    connect(findBar, &PluginFindReplaceWidget::queryChangedSignal, this,
            &TextEditorTools::onQueryChanged);
    // Hiding the bar alone would leave the stored query in force, and the next scroll would go on
    // colouring matches.
    connect(findBar, &PluginFindReplaceWidget::closeButtonClickedSignal, this, [this] {
        findBar->hide();
        clearSearchHighlights();
    });
    connect(resultsWidget, &PluginFindResultsWidget::resultClickedSignal, this,
            &TextEditorTools::onResultClicked);
}

// Commands

bool TextEditorTools::executeCommand(const QString &commandId)
{
    // Ids are compared without regard to case or outer spaces, so " Find_All " runs find_all.
    const QString id = commandId.trimmed().toLower();
    if (id.isEmpty())
        return false;
    if (id == QLatin1String("find")) {
        showFindReplace(false);
        return true;
    }
    if (id == QLatin1String("replace")) {
        showFindReplace(true);
        return true;
    }
    if (id == QLatin1String("find_all")) {
        // The bar is opened before the query is built, because showFindReplace first copies a
        // selection into the find text.
        showFindReplace(false);
        onFindAll(findBar->buildQuery());
        return true;
    }
    // Closing comes before the editor test, so it works without an editor, and it counts as
    // handled even when no owner is left.
    if (id == QLatin1String("close")) {
        if (ownerWidget)
            ownerWidget->close();
        return true;
    }
    if (!editor)
        return false;

    if (id == QLatin1String("undo"))
        editor->undo();
    else if (id == QLatin1String("redo"))
        editor->redo();
    else if (id == QLatin1String("cut"))
        editor->cut();
    else if (id == QLatin1String("copy"))
        editor->copy();
    else if (id == QLatin1String("paste"))
        editor->paste();
    else if (id == QLatin1String("select_all"))
        editor->selectAll();
    else {
        const auto slot = commandSlotMap().constFind(id);
        if (slot == commandSlotMap().constEnd())
            return false;
        // The editor gets the focus before the slot runs, whether or not a receiver then answers.
        // The fallback receiver is tried when the owner lacks the slot and also when the owner's
        // slot returns false.
        editor->setFocus(Qt::OtherFocusReason);
        return invokeBoolSlot(ownerWidget, slot.value())
            || invokeBoolSlot(fallbackReceiver, slot.value());
    }
    return true;
}

QString TextEditorTools::shortcutText(const QList<QKeySequence> &sequences)
{
    // Two sequences, Ctrl+F and F3, become "ctrl+f|f3". Portable text keeps the result the same
    // across platforms and languages, and empty sequences are skipped so that no stray separator
    // appears.
    QStringList texts;
    for (const QKeySequence &sequence : sequences) {
        const QString text = sequence.toString(QKeySequence::PortableText).trimmed().toLower();
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(QLatin1Char('|'));
}

std::vector<OptionData> TextEditorTools::commandOptions() const
{
    std::vector<OptionData> options;
    // The two lists differ: with a table it is the forwarded commands found there plus Select All,
    // without one it is the four standard rows plus Close. A forwarded command that the table
    // lacks is left out, not shown without a key.
    if (commandTable) {
        for (const ForwardedCommand &row : forwardedCommands) {
            const Command *command = commandTable->find(QLatin1String(row.commandName));
            if (!command)
                continue;
            const QString label = command->translatedName.isEmpty() ? translateCommandName(*command)
                                                                    : command->translatedName;
            options.push_back(launcherOption(label, shortcutText(forwardedShortcuts(*command)),
                                             QLatin1String(row.id)));
        }
        options.push_back(
            launcherOption(QCoreApplication::translate("Commands", "Select All"),
                           shortcutText(QKeySequence::keyBindings(QKeySequence::SelectAll)),
                           QStringLiteral("select_all")));
        return options;
    }
    for (const StandardLauncherRow &row : standardLauncherRows) {
        options.push_back(launcherOption(QCoreApplication::translate("Commands", row.label),
                                         shortcutText(QKeySequence::keyBindings(row.key)),
                                         QLatin1String(row.id)));
    }
    options.push_back(launcherOption(tr("Close"), QStringLiteral("esc"), QStringLiteral("close")));
    return options;
}

QList<QKeySequence> TextEditorTools::forwardedShortcuts(const Command &command) const
{
    return AbstractTextEditorWidget::commandShortcuts(command);
}

// Shortcut forwarding

bool TextEditorTools::belongsToOwner(QObject *watched) const
{
    // A widget counts when it is the owner, lies inside it, or sits in a window that is the owner
    // itself.
    if (auto *widget = qobject_cast<QWidget *>(watched))
        return widget == ownerWidget || ownerWidget->isAncestorOf(widget)
            || widget->window() == ownerWidget;
    // Key events also pass through objects that are not widgets, such as the native window object.
    // They have no widget parent to follow, so the active window decides for them.
    const QWidget *active = QApplication::activeWindow();
    return active && (active == ownerWidget || active == ownerWidget->window());
}

bool TextEditorTools::focusIsInEditor() const
{
    // The walk starts at the focus widget and goes up, so focus on a child of the editor counts as
    // well. It stops at the owner, which means that keys typed in the find bar are not taken for
    // editor keys.
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (widget == editor)
            return true;
        if (widget == ownerWidget)
            return false;
    }
    return false;
}

bool TextEditorTools::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the process passes here: the cheap tests go first.
    if (!event || !ownerWidget)
        return false;
    const QEvent::Type type = event->type();
    // A taller view can show blocks beyond the coloured range. The event is only observed:
    // returning false lets the viewport handle its resize as usual.
    if (type == QEvent::Resize) {
        if (highlightQuery && editor && watched == editor->viewport())
            refreshVisibleHighlights(false);
        return false;
    }
    // Qt sends ShortcutOverride before KeyPress. Accepting the first makes Qt deliver the key as a
    // plain press instead of triggering a shortcut bound elsewhere, and the press is then what
    // runs the command, so both types have to pass.
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    if (!ownerWidget->isVisible() || !belongsToOwner(watched))
        return false;
    return handleShortcutKey(static_cast<QKeyEvent *>(event), type == QEvent::KeyPress);
}

void TextEditorTools::endChord()
{
    pendingChordKey = 0;
    // The new generation disarms the timer of the chord that just ended; otherwise that timer
    // could cut short a chord begun soon after.
    ++chordGeneration;
}

bool TextEditorTools::handleShortcutKey(QKeyEvent *event, bool isKeyPress)
{
    // The key is tried in three passes: as the second key of a pending chord, as a complete
    // shortcut, and as the first key of a chord. A one-key shortcut therefore wins over a chord
    // that begins with the same key. During ShortcutOverride the event is only accepted and no
    // state changes, since the same key comes again as a press.
    if (!commandTable || !editor || !ownerWidget->isVisible() || !focusIsInEditor())
        return false;
    const int combination = keyCombination(event);
    if (combination == 0)
        return false;

    struct Row
    {
        QString id;
        QList<QKeySequence> sequences;
    };
    // The rows are read from the table for each key, so a changed shortcut applies at the next
    // press.
    std::vector<Row> rows;
    for (const ForwardedCommand &row : forwardedCommands) {
        if (const Command *command = commandTable->find(QLatin1String(row.commandName)))
            rows.push_back({ QLatin1String(row.id), forwardedShortcuts(*command) });
    }

    if (pendingChordKey != 0) {
        for (const Row &row : rows) {
            for (const QKeySequence &sequence : row.sequences) {
                if (sequence.count() == 2 && sequence[0].toCombined() == pendingChordKey
                    && sequence[1].toCombined() == combination) {
                    event->accept();
                    if (isKeyPress) {
                        // The chord is closed before the command runs, so that keys handled while
                        // the command is at work do not meet a stale first key.
                        endChord();
                        executeCommand(row.id);
                    }
                    return true;
                }
            }
        }
        // A second key that fits no chord ends the wait and is then tried below as a shortcut of
        // its own. The override leaves the chord alone, because the press that follows still needs
        // it.
        if (isKeyPress)
            endChord();
    }

    for (const Row &row : rows) {
        for (const QKeySequence &sequence : row.sequences) {
            if (sequence.count() == 1 && sequence[0].toCombined() == combination) {
                event->accept();
                if (isKeyPress)
                    executeCommand(row.id);
                return true;
            }
        }
    }

    for (const Row &row : rows) {
        for (const QKeySequence &sequence : row.sequences) {
            if (sequence.count() >= 2 && sequence[0].toCombined() == combination) {
                event->accept();
                if (!isKeyPress)
                    return true;
                pendingChordKey = combination;
                // The timer remembers the generation it was started for. If the chord gets number
                // 5 and ends in time, endChord makes it 6, and the timer finds a different number
                // and does nothing.
                const int generation = ++chordGeneration;
                QTimer::singleShot(chordTimeoutMs, this, [this, generation] {
                    if (chordGeneration == generation)
                        pendingChordKey = 0;
                });
                return true;
            }
        }
    }
    return false;
}

// Finding

void TextEditorTools::showFindReplace(bool replaceMode)
{
    if (!findBar || !editor)
        return;
    if (replaceMode)
        findBar->setReplaceMode();
    else
        findBar->setFindMode();
    const QTextCursor cursor = editor->textCursor();
    // Without a selection the bar keeps its earlier find text, so a repeated find command goes on
    // with the last search.
    if (cursor.hasSelection())
        findBar->setFindText(cursor.selectedText());
    findBar->show();
    findBar->focusFindField();
}

QTextCursor TextEditorTools::find(const PluginFindQuery &query, const QTextCursor &from,
                                  bool backward) const
{
    // A null cursor is the one answer for no match, an empty text and an invalid pattern, so
    // callers test isNull() and need not tell them apart.
    if (!editor || query.findText.isEmpty())
        return QTextCursor();
    QTextDocument::FindFlags flags;
    if (backward)
        flags |= QTextDocument::FindBackward;
    // This flag is set for both kinds of search, because QTextDocument::find takes the case rule
    // from it even when it is given an expression with options of its own.
    if (query.caseSensitive)
        flags |= QTextDocument::FindCaseSensitively;
    // In a regular expression the word bounds are already part of the pattern built by
    // queryExpression.
    if (query.wholeWord && !query.regex)
        flags |= QTextDocument::FindWholeWords;
    QTextDocument *document = editor->document();
    if (!query.regex)
        return document->find(query.findText, from, flags);
    const std::optional<QRegularExpression> expression = queryExpression(query, false);
    if (!expression)
        return QTextCursor();
    return document->find(*expression, from, flags);
}

PluginFindResults TextEditorTools::collectMatches(const PluginFindQuery &query) const
{
    PluginFindResults matches;
    if (!editor || query.findText.isEmpty())
        return matches;
    QTextDocument *document = editor->document();
    // The character count includes the final block separator, so the last valid cursor position is
    // one less. An empty document has a count of 1 and is still searched at position 0.
    const int lastPosition = document->characterCount() - 1;
    QTextCursor from(document);
    int position = 0;
    while (position <= lastPosition) {
        from.setPosition(position);
        const QTextCursor match = find(query, from, false);
        if (match.isNull())
            break;
        const QTextBlock block = document->findBlock(match.selectionStart());
        PluginFindResult result;
        result.blockNumber = block.blockNumber();
        // Places are stored as block number and column, not as document positions. onReplaceAll
        // and onResultClicked turn them back into positions against the document as it is then.
        result.column = match.selectionStart() - block.position();
        result.length = match.selectionEnd() - match.selectionStart();
        result.lineNumber = result.blockNumber + editor->firstLineNumber();
        result.lineText = block.text();
        matches.append(result);
        // The document finds an empty match again where it stands, so the scan steps over it
        // (from a block's end into the next block).
        position = match.selectionEnd() + (result.length == 0 ? 1 : 0);
    }
    return matches;
}

void TextEditorTools::findAndSelect(const PluginFindQuery &query, bool backward)
{
    QTextDocument *document = editor->document();
    QTextCursor from = editor->textCursor();
    // With a match selected from 4 to 7, a backward search has to start at 4 or it could find the
    // same match again. A forward search needs no such step, since the document's find starts at
    // the end of the cursor's selection.
    if (backward)
        from.setPosition(from.selectionStart());
    QTextCursor match = find(query, from, backward);
    if (!backward && !match.isNull() && !match.hasSelection() && !from.hasSelection()
        && match.position() == from.position()) {
        // The empty match the caret already stands on: the next one lies at least a character
        // further.
        const int next = from.position() + 1;
        match = QTextCursor();
        if (next < document->characterCount()) {
            QTextCursor further(document);
            further.setPosition(next);
            match = find(query, further, false);
        }
    }
    // Nothing was found up to the end of the document, so one more search runs from the opposite
    // end. A sole match that is already selected is found again this way; if this search fails
    // too, the caret stays where it is.
    if (match.isNull()) {
        QTextCursor wrapped(document);
        wrapped.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        match = find(query, wrapped, backward);
    }
    if (match.isNull()) {
        if (findBar)
            findBar->setStatusText(tr("No results"));
        return;
    }
    editor->setTextCursor(match);
    editor->centerCursor();
    // The status comes after the caret has moved, because the number of the match is worked out
    // from the start of the selection.
    updateMatchStatus(query);
}

void TextEditorTools::onFindNext(const PluginFindQuery &query)
{
    if (editor && !query.findText.isEmpty())
        findAndSelect(query, false);
}

void TextEditorTools::onFindPrevious(const PluginFindQuery &query)
{
    if (editor && !query.findText.isEmpty())
        findAndSelect(query, true);
}

bool TextEditorTools::selectionMatchesQuery(const QTextCursor &cursor,
                                            const PluginFindQuery &query) const
{
    const QString selected = cursor.selectedText();
    if (!query.regex)
        return selected.compare(query.findText,
                                query.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive)
            == 0;
    // The anchored form makes the pattern cover the whole selection: with a+ the selection "aa"
    // matches and "aab" does not.
    const std::optional<QRegularExpression> expression = queryExpression(query, true);
    return expression && expression->match(selected).hasMatch();
}

void TextEditorTools::replaceSelectionIfMatching(const PluginFindQuery &query)
{
    QTextCursor cursor = editor->textCursor();
    // Replacing needs a match to be selected already, so the first press may merely find one and
    // the next press replaces it. Callers have made sure that the editor exists.
    if (!cursor.hasSelection() || !selectionMatchesQuery(cursor, query))
        return;
    cursor.beginEditBlock();
    // The text goes in literally, so a \1 in it is not expanded to a captured group. The cursor
    // ends up behind the insertion, so a following forward search does not enter it: "a" replaced
    // by "aa" is not matched again at once.
    cursor.insertText(query.replaceText);
    cursor.endEditBlock();
    editor->setTextCursor(cursor);
}

void TextEditorTools::onReplaceNext(const PluginFindQuery &query)
{
    if (!editor || query.findText.isEmpty())
        return;
    replaceSelectionIfMatching(query);
    onFindNext(query);
}

void TextEditorTools::onReplacePrevious(const PluginFindQuery &query)
{
    if (!editor || query.findText.isEmpty())
        return;
    replaceSelectionIfMatching(query);
    onFindPrevious(query);
}

void TextEditorTools::onReplaceAll(const PluginFindQuery &query)
{
    if (!editor || query.findText.isEmpty() || !findBar)
        return;
    const PluginFindResults matches = collectMatches(query);
    if (matches.isEmpty()) {
        findBar->setStatusText(tr("No results"));
        return;
    }
    QTextDocument *document = editor->document();
    QTextCursor cursor(document);
    // One edit block makes the whole run a single undo step.
    cursor.beginEditBlock();
    // From the last match back, so the positions of those still to come stay where they were.
    for (auto match = matches.crbegin(); match != matches.crend(); ++match) {
        // The block is looked up by number each time, since a replacement with line breaks can add
        // blocks. They appear at or behind the place just edited, so the numbers and columns of
        // the remaining matches hold.
        const QTextBlock block = document->findBlockByNumber(match->blockNumber);
        cursor.setPosition(block.position() + match->column);
        cursor.setPosition(block.position() + match->column + match->length,
                           QTextCursor::KeepAnchor);
        cursor.insertText(query.replaceText);
    }
    cursor.endEditBlock();
    findBar->setStatusText(tr("%1 replaced").arg(matches.size()));
    // Only the highlights are renewed here; updateMatchStatus would overwrite the message with the
    // number of replacements.
    updateMatchHighlights(query);
}

void TextEditorTools::onFindAll(const PluginFindQuery &query)
{
    if (!resultsWidget || !findBar)
        return;
    // An empty text yields an empty list, so the results of an earlier search are replaced and "No
    // results" is shown.
    const PluginFindResults matches = collectMatches(query);
    resultsWidget->setResults(matches);
    resultsWidget->show();
    findBar->setStatusText(matches.isEmpty()
                               ? tr("No results")
                               : tr("%1 matches", nullptr, Utilities::pluralCount(matches.size()))
                                     .arg(matches.size()));
}

void TextEditorTools::onQueryChanged(const PluginFindQuery &query)
{
    if (query.findText.isEmpty()) {
        clearSearchHighlights();
        if (findBar)
            findBar->setStatusText(QString());
        return;
    }
    updateMatchHighlights(query);
    updateMatchStatus(query);
}

void TextEditorTools::updateMatchHighlights(const PluginFindQuery &query)
{
    if (!editor)
        return;
    // The query is stored first because the refresh reads it from there. The refresh is forced, as
    // the view may lie in the coloured range while the matches in it are those of the old query.
    highlightQuery = query;
    refreshVisibleHighlights(true);
}

void TextEditorTools::refreshVisibleHighlights(bool force)
{
    if (!editor || !highlightQuery)
        return;
    QTextDocument *document = editor->document();
    // Every block is at least one line high, so this many lines cover the view.
    const int lineSpacing = std::max(1, editor->fontMetrics().lineSpacing());
    // A view 600 pixels high with lines of 15 gives 600 / 15 + 1 = 41, the extra line covering one
    // that is cut off at an edge.
    const int viewLines = editor->viewport()->height() / lineSpacing + 1;
    const int firstVisible = editor->firstVisibleTextBlock().blockNumber();
    const int lastVisible = firstVisible + viewLines;
    // A first block of -1 marks that nothing is coloured yet. The last visible block is capped at
    // the end of the document: with 100 blocks, a view from 80 to 121 is compared as 99, or it
    // could never lie inside the range and each scroll step would search again.
    if (!force && highlightedFirst >= 0 && firstVisible >= highlightedFirst
        && std::min(lastVisible, document->blockCount() - 1) <= highlightedLast)
        return;
    // The margin is at least one view high on both sides, so short scrolls stay inside the range
    // and cost no search.
    const int margin = std::max(highlightMarginBlocks, viewLines);
    highlightedFirst = std::max(0, firstVisible - margin);
    highlightedLast = std::min(document->blockCount() - 1, lastVisible + margin);

    QList<QTextEdit::ExtraSelection> selections;
    const BlockMatcher matcher(*highlightQuery);
    if (matcher.isUsable()) {
        const QColor background(255, 255, 0, 80);
        for (QTextBlock block = document->findBlockByNumber(highlightedFirst);
             block.isValid() && block.blockNumber() <= highlightedLast; block = block.next()) {
            const int blockStart = block.position();
            matcher.forEachMatch(block, [&](int start, int length) {
                // An empty match has nothing to colour.
                if (length == 0)
                    return;
                QTextEdit::ExtraSelection selection;
                selection.cursor = QTextCursor(document);
                selection.cursor.setPosition(blockStart + start);
                selection.cursor.setPosition(blockStart + start + length, QTextCursor::KeepAnchor);
                selection.format.setBackground(background);
                selections.append(selection);
            });
        }
    }
    // The list is passed on even when it is empty, as with an invalid pattern, so that the
    // selections of the previous query are not left in place.
    editor->setExternalSelections(selections);
}

TextEditorTools::MatchCount TextEditorTools::countMatches(const PluginFindQuery &query,
                                                          int position) const
{
    MatchCount count;
    if (!editor)
        return count;
    const BlockMatcher matcher(query);
    if (!matcher.isUsable())
        return count;
    // The whole document is read, not just the view, since the status needs the full total. With
    // matches at 3, 10 and 20 and a position of 10, total is 3 and upTo is 2.
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next()) {
        const int blockStart = block.position();
        matcher.forEachMatch(block, [&](int start, int) {
            ++count.total;
            if (blockStart + start <= position)
                ++count.upTo;
        });
    }
    return count;
}

void TextEditorTools::updateMatchStatus(const PluginFindQuery &query)
{
    if (!findBar)
        return;
    if (query.findText.isEmpty() || !editor) {
        findBar->setStatusText(QString());
        return;
    }
    // After a find step the start of the selection is the start of the match, so upTo is that
    // match's own number. With the caret before the first match the text reads "0 of 3".
    const MatchCount count = countMatches(query, editor->textCursor().selectionStart());
    if (count.total == 0) {
        findBar->setStatusText(tr("No results"));
        return;
    }
    findBar->setStatusText(QString::number(count.upTo) + tr(" of ") + QString::number(count.total));
}

void TextEditorTools::clearSearchHighlights()
{
    // Without a query the scroll and resize handlers return at once, and the range of -1 makes the
    // next search colour afresh.
    highlightQuery.reset();
    highlightedFirst = -1;
    highlightedLast = -1;
    if (editor)
        editor->setExternalSelections({});
    if (resultsWidget) {
        resultsWidget->clearResults();
        resultsWidget->hide();
    }
}

void TextEditorTools::onResultClicked(int blockNumber, int column, int length)
{
    if (!editor)
        return;
    const QTextBlock block = editor->document()->findBlockByNumber(blockNumber);
    // A block number beyond the present end of the document means that the line of the result is
    // gone, and the caret then stays put.
    if (!block.isValid())
        return;
    // The text may have changed since the search: the selection stays inside the document.
    const int last = editor->document()->characterCount() - 1;
    QTextCursor cursor(editor->document());
    // With a last position of 10, a result at column 1 of a block starting at 8 with length 5
    // would reach from 9 to 14 and is cut to 9 to 10. QTextCursor refuses a position out of range,
    // so each end is limited separately.
    cursor.setPosition(std::min(block.position() + column, last));
    cursor.setPosition(std::min(block.position() + column + length, last), QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    editor->setFocus(Qt::OtherFocusReason);
}
