/*
 * Asks one question in a popup and turns typing, list clicks, scripted answers and Esc into
 * signals for the host. Typed text filters the option list, whose ranking may come later, and the
 * resulting selection is reported at once or after a pause. One routine fits the height to the
 * content and remembers the host's offset and limit, so a later change can repeat the fit. Answers
 * and dismissals meet in a close step that runs once and defers deletion. Receivers may delete the
 * popup while a signal runs, so the answer and close paths check a guarded pointer before touching
 * members again.
 */
#include "launcher/launcher.h"

#include "core/utilities_fonts.h"
#include "core/utilities_fuzzy.h"
#include "launcher/optionlistwidget.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOption>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Bounds the list alone, in pixels; the launcher's own height limit can only lower it further.
constexpr int maxOptionListHeight = 420;
// Quiet time after the latest change, not a reporting interval, because each change restarts the
// timer.
constexpr int selectionDelayMs = 1000;
constexpr int pageStep = 5;

QFont launcherFont(int points)
{
    QFont font(uiFontFamily());
    font.setPointSize(points);
    return font;
}

// The modifiers must be exactly none, so Shift+Escape passes on to normal handling.
bool isPlainEscape(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
}

} // namespace

// An unset property reads as an empty list, so the first answer creates it; answers "3" and then
// "A" leave both in that order. The list read is a copy, hence the write back. A null object is
// ignored.
void appendMacroResponseHistory(QObject *object, const QString &answer)
{
    if (!object)
        return;
    QStringList history = object->property(macroResponseHistoryProperty).toStringList();
    history.append(answer);
    object->setProperty(macroResponseHistoryProperty, history);
}

Launcher::Launcher(Settings settings, QWidget *parent)
    : QWidget(parent)
    , questionFont(launcherFont(13))
    , descriptionFont(launcherFont(10))
    , editorFont(launcherFont(13))
    , feedbackFont(launcherFont(12))
{
    setObjectName(QStringLiteral("launcher"));
    // Covers a close() from elsewhere; closeLauncher() itself hides the widget and calls
    // deleteLater().
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    // Without a theme rule for the launcher the table would show through its rows.
    setAutoFillBackground(true);
    column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    question = new QLabel(this);
    question->setObjectName(QStringLiteral("launcher_prompt_label"));
    question->setFixedHeight(20);
    question->setFont(questionFont);
    column->addWidget(question);
    editor = new QLineEdit(this);
    editor->setObjectName(QStringLiteral("launcher_prompt_editor"));
    editor->setFixedHeight(28);
    editor->setFont(editorFont);
    editor->setAttribute(Qt::WA_MacShowFocusRect, false);
    column->addWidget(editor);
    resize(1, 430);
    // Filtering the whole application lets Escape be caught while the focus is in another widget
    // of the same window.
    qApp->installEventFilter(this);
    // With both filters installed, a key for the editor passes eventFilter() twice unless the
    // first pass consumes it, so filterEditorKey() must change nothing when it returns false.
    editor->installEventFilter(this);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &Launcher::cancel);
    // If another active shortcut also claims Escape, Qt emits the ambiguous signal instead of the
    // normal one, so both have to cancel.
    connect(escape, &QShortcut::activatedAmbiguously, this, &Launcher::cancel);
    propagateSettings(std::move(settings));
}

Launcher::~Launcher()
{
    qApp->removeEventFilter(this);
}

QString Launcher::promptText() const
{
    return question->text();
}

void Launcher::setPromptText(const QString &text)
{
    question->setText(text);
}

int Launcher::contentWidth() const
{
    const QMargins margins = column->contentsMargins();
    return std::max(1, width() - margins.left() - margins.right());
}

// Converts from the stored source on each call, so a colour change can restyle the bold parts even
// though the displayed text no longer contains the bold tags.
void Launcher::renderDescription(int width)
{
    if (!description)
        return;
    description->setText(formatPromptHtml(descriptionHtml));
    description->setFixedHeight(requiredDescriptionHeight(std::max(1, width)));
}

void Launcher::setPromptDescription(const QString &html)
{
    descriptionHtml = html;
    if (!description) {
        description = new QLabel(this);
        description->setObjectName(QStringLiteral("launcher_description_label"));
        description->setTextFormat(Qt::RichText);
        description->setWordWrap(true);
        description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        description->setMargin(0);
        description->setIndent(0);
        description->setFont(descriptionFont);
        // Index 1 lies between the question at 0 and the answer line, which moves to 2.
        column->insertWidget(1, description);
    }
    // Before the first layout this width is provisional; showing the launcher or changing its
    // width measures the text again.
    renderDescription(description->width());
}

// An empty vector leaves a plain text prompt, where Enter answers with the typed text.
void Launcher::setOptions(std::vector<OptionData> newOptions)
{
    if (newOptions.empty())
        return;
    options = std::move(newOptions);
    list = new OptionListWidget(options, launcherSettings);
    list->setObjectName(QStringLiteral("launcher_option_list"));
    // The list goes below everything present: index 4 with description and feedback, 3 with one of
    // them, 2 with neither.
    column->insertWidget(4 - (description ? 0 : 1) - (feedback ? 0 : 1), list);
    list->setFixedHeight(list->heightForMaximum(maxOptionListHeight));
    list->installEventFilter(this);
    // Unlike textEdited, textChanged also fires for text set by the program, so setEditorText()
    // after this point filters the list too.
    connect(editor, &QLineEdit::textChanged, this, &Launcher::onPromptTextChanged);
    connect(list, &OptionListWidget::itemClickedSignal, this,
            &Launcher::returnOptionResponseString);
    connect(list, &OptionListWidget::rankingReadySignal, this, &Launcher::onRankingReady);
    // Scrolling the list never takes the focus from the answer line.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &Launcher::putFocusInPromptEditor);
}

QLabel *Launcher::ensureFeedbackLabel()
{
    if (feedback)
        return feedback;
    feedback = new QLabel(this);
    feedback->setObjectName(QStringLiteral("launcher_feedback_label"));
    feedback->setFont(feedbackFont);
    // Feedback quotes what the user typed and names from the table.
    feedback->setTextFormat(Qt::PlainText);
    // Directly below the answer line, at 3 with a description and 2 without; a list already there
    // moves down.
    column->insertWidget(description ? 3 : 2, feedback);
    return feedback;
}

// Returning when the label exists keeps a second call from connecting again, which would emit
// promptEditedSignal twice for each edit.
void Launcher::setUseEntryFeedback()
{
    if (feedback)
        return;
    ensureFeedbackLabel();
    connect(editor, &QLineEdit::textEdited, this, &Launcher::promptEditedSignal);
}

// The note is kept as well as shown, so that onPromptTextChanged() can tell it from feedback set
// by the host and remove just the note.
void Launcher::showNoMatch()
{
    noMatchNote = tr("No choice matches \"%1\".").arg(editor->text());
    ensureFeedbackLabel()->setText(noMatchNote);
    reapplyHeight();
}

// Without a feedback label the text is dropped; no label is created here.
void Launcher::setFeedbackText(const QString &text)
{
    if (feedback)
        feedback->setText(text);
}

// The list's own changes are forwarded only if setOptions() ran before this call. The flag covers
// changes caused by typing, through reportCurrentSelection().
void Launcher::setUseImmediateSelectionFeedback()
{
    immediateSelectionFeedback = true;
    if (list)
        connect(list, &OptionListWidget::selectionChangedSignal, this,
                &Launcher::selectionChangedSignal, Qt::UniqueConnection);
}

void Launcher::setUseDelayedSelectionFeedback()
{
    if (!selectionTimer) {
        selectionTimer = new QTimer(this);
        selectionTimer->setSingleShot(true);
        selectionTimer->setInterval(selectionDelayMs);
        // An empty pending text is looked up when the timer fires. The field is cleared before the
        // signal, so receivers already see no selection pending.
        connect(selectionTimer, &QTimer::timeout, this, [this] {
            const QString text
                = pendingSelection.isEmpty() ? getCurrentOptionResponseString() : pendingSelection;
            pendingSelection.clear();
            Q_EMIT selectionChangedSignal(text);
        });
        // Connections to lambdas cannot be made unique, so this one is made just once, along with
        // the timer. Without a list it still starts the timer, which then reports an empty string.
        connect(editor, &QLineEdit::textEdited, this,
                [this] { startDelayedSelectionFeedback(getCurrentOptionResponseString()); });
    }
    if (list)
        connect(list, &OptionListWidget::selectionChangedSignal, this,
                &Launcher::startDelayedSelectionFeedback, Qt::UniqueConnection);
}

// Does nothing until the timer exists, which lets reportCurrentSelection() call it whether or not
// delayed feedback was asked for.
void Launcher::startDelayedSelectionFeedback(const QString &response)
{
    if (!selectionTimer)
        return;
    pendingSelection = response.isEmpty() ? getCurrentOptionResponseString() : response;
    // Starting a running timer restarts it: changes at 0 ms and 600 ms give one report at 1600 ms,
    // with the later response.
    selectionTimer->start(selectionDelayMs);
}

void Launcher::setEditorText(const QString &text)
{
    editor->setText(text);
}

void Launcher::setCursorPosition(int position)
{
    editor->setCursorPosition(position);
}

void Launcher::setEditorSelection(int start, int length)
{
    editor->setSelection(start, length);
}

// Adds up the parts that do not scroll, takes any excess from the description first, then gives
// the list what is left. A limit of zero or less, such as the initial -1, means no limit.
void Launcher::adjustHeight(int offset, int newMaxHeight)
{
    heightOffset = offset;
    maxHeight = newMaxHeight;
    column->activate();
    const QMargins margins = column->contentsMargins();
    if (description)
        description->setFixedHeight(requiredDescriptionHeight(
            std::max(1, width() - margins.left() - margins.right())));
    // There is one gap fewer than there are parts: question, editor and list make two gaps of 6,
    // so 12.
    int parts = 0;
    for (const QWidget *part : { static_cast<QWidget *>(question), static_cast<QWidget *>(description),
                                 static_cast<QWidget *>(editor), static_cast<QWidget *>(feedback),
                                 static_cast<QWidget *>(list) })
        parts += part ? 1 : 0;
    const int spacing = column->spacing() * std::max(0, parts - 1);
    const int descriptionHeight = description ? description->height() : 0;
    // With a list but no description or feedback this is 20 + 28 + 10 + 10 + 12 = 80, plus the
    // offset.
    int base = question->height() + descriptionHeight + editor->height()
        + (feedback ? feedback->sizeHint().height() : 0) + margins.top() + margins.bottom()
        + spacing + offset;
    if (description && maxHeight > 0 && base > maxHeight) {
        // The description gives up exactly the excess, down to zero: with limit 200, description
        // 150 and base 230 it shrinks to 120 and base becomes 200.
        const int shrunk = std::max(0, maxHeight + descriptionHeight - base);
        description->setFixedHeight(shrunk);
        base += shrunk - descriptionHeight;
    }
    int listHeight = 0;
    if (list) {
        // A base of 80 under a limit of 300 leaves the list at most 220; without a limit the bound
        // is 420.
        const int bound = maxHeight > 0 ? std::min(std::max(0, maxHeight - base), maxOptionListHeight)
                                        : maxOptionListHeight;
        listHeight = list->heightForMaximum(bound);
        list->setFixedHeight(listHeight);
    }
    int total = base + listHeight;
    // The fixed parts alone can exceed the limit even with the description at zero, so the total
    // is cut as well.
    if (maxHeight > 0 && total > maxHeight)
        total = maxHeight;
    setFixedHeight(std::max(0, total));
}

void Launcher::adjustHeight(int offset)
{
    adjustHeight(offset, maxHeight);
}

// Repeats the fit with the host's last offset and limit, for callers that changed the content but
// know neither value.
void Launcher::reapplyHeight()
{
    adjustHeight(heightOffset, maxHeight);
}

void Launcher::adjustMaxHeight(int newMaxHeight)
{
    adjustHeight(heightOffset, newMaxHeight);
}

void Launcher::propagateSettings(Settings settings)
{
    launcherSettings = std::move(settings);
    // Replaces a colour set earlier through setHighlightedTextColor().
    const QColor color = launcherSettings.theme().fuzzySearchHighlightedTextColor();
    highlightColor = color;
    highlightStartTag = color.isValid() ? Utilities::highlightStartTag(color.name()) : QString();
    renderDescription(description ? description->width() : 1);
    if (list)
        list->propagateSettings(launcherSettings);
}

void Launcher::setHighlightedTextColor(const QColor &color)
{
    highlightColor = color;
    highlightStartTag = color.isValid() ? Utilities::highlightStartTag(color.name()) : QString();
    if (description)
        renderDescription(description->width());
}

// The stored tag is tested only for being empty, which it is for an invalid colour; bold text then
// stays as written. Bold tags match in lower case and without attributes.
QString Launcher::formatPromptHtml(const QString &text) const
{
    if (highlightStartTag.isEmpty())
        return text;
    QString html = text;
    html.replace(QLatin1String("<b>"),
                 QStringLiteral("<span style=\"font-weight:600; color:%1;\">")
                     .arg(highlightColor.name()));
    html.replace(QLatin1String("</b>"), QLatin1String("</span>"));
    return html;
}

// Measures in a separate document with the label's font and no margin, matching the label's zero
// margin and indent. Rounding up keeps the last line whole: 31.2 becomes 32.
int Launcher::requiredDescriptionHeight(int width) const
{
    if (!description)
        return 0;
    QTextDocument document;
    document.setDefaultFont(descriptionFont);
    document.setDocumentMargin(0);
    document.setHtml(formatPromptHtml(descriptionHtml));
    document.setTextWidth(std::max(1, width));
    return std::max(1, int(std::ceil(document.size().height())));
}

void Launcher::selectOption(const QString &text)
{
    if (!list || list->optionCount() == 0) {
        editor->setText(text);
        returnPromptText();
        return;
    }
    QString answer = text;
    // Responses are matched before display texts. For a choice "Sum" with response "3", both "3"
    // and "Sum" answer "3", while an unknown "x" is passed on unchanged.
    const bool isResponse = std::any_of(options.begin(), options.end(), [&text](const OptionData &o) {
        return o.response == text;
    });
    if (!isResponse) {
        const auto named = std::find_if(options.begin(), options.end(),
                                        [&text](const OptionData &o) { return o.text == text; });
        if (named != options.end())
            answer = named->response.isEmpty() ? named->text : named->response;
    }
    returnOptionResponseString(answer);
}

QString Launcher::getCurrentOptionResponseString() const
{
    return list ? list->currentOptionResponseString() : QString();
}

void Launcher::onCurrentFileChanged(const QString &path)
{
    if (!list)
        return;
    list->setCurrentFile(path);
    reapplyHeight();
}

void Launcher::returnOptionResponseString(const QString &response)
{
    // A selection report still waiting must not arrive after the answer.
    pendingSelection.clear();
    if (selectionTimer)
        selectionTimer->stop();
    // Read before the signal, so a receiver that changes the setting does not affect this answer.
    const bool closeAfter = closeOnResponse;
    QPointer<Launcher> self(this);
    // Recorded before the signal, so receivers already find the answer in the history.
    appendMacroResponseHistory(this, response);
    answering = true;
    Q_EMIT launcherResponseSignal(response);
    if (!self)
        return;
    answering = false;
    if (closeAfter)
        closeLauncher();
}

void Launcher::returnPromptText()
{
    pendingSelection.clear();
    if (selectionTimer)
        selectionTimer->stop();
    const QString text = editor->text();
    // Cursor and selection are read before the first signal, since its receivers may change the
    // editor; the second signal must describe the moment of answering. Without a selection the
    // start is -1 and the length 0.
    const int selectionStart = editor->selectionStart();
    const int selectionLength = int(editor->selectedText().size());
    const int cursor = editor->cursorPosition();
    const bool closeAfter = closeOnResponse;
    QPointer<Launcher> self(this);
    appendMacroResponseHistory(this, text);
    answering = true;
    Q_EMIT launcherResponseSignal(text);
    if (!self)
        return;
    Q_EMIT launcherResponseWithStateSignal(text, selectionStart, selectionLength, cursor);
    if (!self)
        return;
    answering = false;
    if (closeAfter)
        closeLauncher();
}

void Launcher::putFocusInPromptEditor()
{
    // A call queued while the prompt was shown must not pull the keyboard into it once it ends.
    if (closing)
        return;
    editor->setFocus(Qt::OtherFocusReason);
}

void Launcher::onPromptTextChanged(const QString &text)
{
    // The note goes with the text it named, unless the prompt's own feedback replaced it.
    if (!noMatchNote.isEmpty()) {
        // The label exists here, because the note is set only in showNoMatch(), which creates the
        // label.
        if (feedback->text() == noMatchNote)
            feedback->clear();
        noMatchNote.clear();
    }
    if (list) {
        // Selection changes made while the list refilters are held back, so one edit gives one
        // report, below. The earlier blocking state is put back rather than assumed to be off.
        const bool blocked = list->blockSignals(true);
        list->updateOptionList(text);
        list->blockSignals(blocked);
        reapplyHeight();
        // The answer to report is the one of the ranking still to come.
        if (list->isRankingPending())
            return;
    }
    reportCurrentSelection();
}

// Reached from the list's signal and from Enter in filterEditorKey(). If no ranking was shown,
// height and reported selection stay as they are.
void Launcher::onRankingReady()
{
    const bool blocked = list->blockSignals(true);
    const bool shown = list->showReadyRanking();
    list->blockSignals(blocked);
    if (!shown)
        return;
    reapplyHeight();
    reportCurrentSelection();
}

// Immediate feedback wins when both kinds are on; with neither, the delayed call finds no timer
// and returns.
void Launcher::reportCurrentSelection()
{
    if (immediateSelectionFeedback)
        Q_EMIT selectionChangedSignal(getCurrentOptionResponseString());
    else
        startDelayedSelectionFeedback(getCurrentOptionResponseString());
}

// One Escape may arrive through the filter, the shortcut or keyPressEvent(); once closeLauncher()
// has hidden the widget, further calls do nothing.
void Launcher::cancel()
{
    if (isVisible())
        dismiss();
}

// launcherClosedSignal comes before launcherAboutToCloseSignal. An answer emits only the latter,
// which lets receivers tell giving up from answering.
void Launcher::dismiss()
{
    QPointer<Launcher> self(this);
    Q_EMIT launcherClosedSignal();
    if (self)
        closeLauncher();
}

void Launcher::closeLauncher()
{
    if (closing)
        return;
    // Set before the signal, so a receiver that calls back into closeLauncher() returns at the
    // check above.
    closing = true;
    pendingSelection.clear();
    if (selectionTimer)
        selectionTimer->stop();
    QPointer<Launcher> self(this);
    Q_EMIT launcherAboutToCloseSignal();
    if (!self)
        return;
    hide();
    // Deletion waits for the event loop, so key handlers still on the call stack return into a
    // live object.
    deleteLater();
}

void Launcher::closeLauncherAggresively()
{
    closeLauncher();
}

bool Launcher::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (isPlainEscape(key) && isVisible()) {
        // The application filter also sees events sent to objects that are not widgets, and to
        // other windows; Escape there is left alone.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == window()) {
            // Accepting the override makes Qt deliver Escape as a key press instead of running a
            // shortcut, and that press does the cancelling.
            event->accept();
            if (type == QEvent::KeyPress)
                cancel();
            return true;
        }
    }
    if (watched == editor && type == QEvent::KeyPress && filterEditorKey(key))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool Launcher::filterEditorKey(QKeyEvent *event)
{
    // macOS marks arrow keys as keypad keys, which would make a plain Left or Right look modified.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter answers for what was typed, so the newest text's ranking is waited for.
        if (list && list->isRankingPending()) {
            list->waitForRanking();
            // Called directly so that the selection read next comes from the new ranking, whenever
            // the list's signal is delivered.
            onRankingReady();
        }
        // If 12 choices are all filtered out, a launcher that requires a choice stays open with a
        // note; otherwise the list's current response is the answer, and without choices the typed
        // text is.
        if (choiceRequired && list && list->optionCount() > 0 && list->visibleRowCount() == 0)
            showNoMatch();
        else if (list && list->optionCount() > 0)
            returnOptionResponseString(list->currentOptionResponseString());
        else
            returnPromptText();
        return true;
    case Qt::Key_Up:
        if (list)
            list->moveUp();
        return true;
    case Qt::Key_Down:
        if (list)
            list->moveDown();
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        for (int step = 0; list && step < pageStep; ++step) {
            if (event->key() == Qt::Key_PageUp)
                list->moveUp();
            else
                list->moveDown();
        }
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Collapses a selection to one edge: with "234" selected in "12345", Left puts the cursor
        // at 1 and Right at 4. Modified keys, such as Shift to extend, stay with the editor.
        if (modifiers != Qt::NoModifier || !editor->hasSelectedText())
            return false;
        {
            const int start = editor->selectionStart();
            const int end = start + int(editor->selectedText().size());
            editor->deselect();
            editor->setCursorPosition(event->key() == Qt::Key_Left ? start : end);
        }
        return true;
    case Qt::Key_Minus:
        // A plain minus must reach the editor, since answers such as "3-5" contain one.
        if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) {
            Q_EMIT goBackSignal();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void Launcher::keyPressEvent(QKeyEvent *event)
{
    if (isPlainEscape(event)) {
        if (isVisible())
            cancel();
        // Accepted even when hidden, so that Escape does not travel on to the parent.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// A QWidget subclass has to draw this primitive itself for a style sheet's background and border
// to appear.
void Launcher::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void Launcher::resizeEvent(QResizeEvent *event)
{
    const bool widthChanged = event->size().width() != event->oldSize().width();
    QWidget::resizeEvent(event);
    // Only a new width rewraps the description. Reacting to height as well would run the fit again
    // from its own setFixedHeight().
    if (description && widthChanged)
        reapplyHeight();
}

void Launcher::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Setters such as setFeedbackText() and setPromptDescription() do not refit the launcher, so
    // what they changed before showing is counted here.
    reapplyHeight();
}

void restoreScrollOnLauncherCancel(Launcher *launcher, QAbstractScrollArea *view)
{
    if (!launcher || !view)
        return;
    const int horizontal = view->horizontalScrollBar()->value();
    const int vertical = view->verticalScrollBar()->value();
    QPointer<QAbstractScrollArea> guarded(view);
    const QMetaObject::Connection restore
        = QObject::connect(launcher, &Launcher::launcherAboutToCloseSignal, view,
                           [guarded, horizontal, vertical] {
                               if (!guarded)
                                   return;
                               guarded->horizontalScrollBar()->setValue(horizontal);
                               guarded->verticalScrollBar()->setValue(vertical);
                           });
    // An answer is emitted before the launcher closes, so removing the connection here keeps the
    // scroll position the answer led to. This holds from the first answer on, even if the launcher
    // stays open.
    QObject::connect(launcher, &Launcher::launcherResponseSignal, launcher,
                     [restore] { QObject::disconnect(restore); });
}
