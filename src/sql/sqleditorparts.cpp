/*
 * Holds the widgets and behaviours the SQL editors share: button rows, tab bar, sidebar,
 * completer, text insertion and the question before closing a modified tab. The functions keep no
 * state of their own; what must last between calls sits in the widgets or in variables the caller
 * passes in, such as the tab pressed with the middle button. Closing and saving are left to
 * callbacks. The tab bar sends its events to its owner's event filter, which is where the owner
 * can call handleMiddleClickOnTab.
 */
#include "sql/sqleditorparts.h"

#include "texteditor/codeeditor.h"
#include "ui/closebutton.h"
#include "ui/kiticons.h"
#include "ui/msgbox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSplitter>
#include <QTabBar>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <QToolButton>
#include <algorithm>
#include <utility>
#include <vector>

QString untitledTabKey(qint64 number)
{
    // The prefixes keep the two kinds of key apart, so an untitled tab can never share a key with
    // a saved path.
    return QStringLiteral("untitled:%1").arg(number);
}

QString savedTabKey(const QString &path)
{
    return QStringLiteral("saved:%1").arg(path);
}

QToolButton *makeEditorToolButton(QWidget *parent, const QIcon &icon, const QString &toolTip)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    // The button takes focus from a click but is skipped by the Tab key.
    button->setFocusPolicy(Qt::ClickFocus);
    button->setIcon(icon);
    button->setIconSize(QSize(18, 18));
    button->setToolTip(toolTip);
    button->setFixedSize(30, 28);
    return button;
}

QWidget *makeEditorNameRow(QWidget *owner, int edgeMargin, QHBoxLayout *&layout, QLabel *&label,
                           QLineEdit *&edit)
{
    auto *row = new QWidget(owner);
    // The layout is handed back so the caller can add more to the row. The row owns the label and
    // the edit.
    layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, edgeMargin, 0);
    layout->setSpacing(6);
    label = new QLabel(row);
    edit = new QLineEdit(row);
    layout->addWidget(label, 0);
    layout->addWidget(edit, 1);
    return row;
}

QWidget *makeEditorActionRow(QWidget *owner, int edgeMargin, const QColor &iconColor,
                             const QString &runToolTip, const QString &saveToolTip,
                             QHBoxLayout *&layout, QToolButton *&run, QToolButton *&save)
{
    auto *row = new QWidget(owner);
    layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, edgeMargin, 0);
    layout->setSpacing(6);
    run = makeEditorToolButton(row, makeRunIcon(iconColor), runToolTip);
    save = makeEditorToolButton(row, makeSaveIcon(iconColor), saveToolTip);
    layout->addWidget(run, 0);
    layout->addWidget(save, 0);
    // Keeps the buttons at the left; widgets the caller appends to the layout later land to the
    // right of this gap.
    layout->addStretch();
    return row;
}

void setEditorRunSaveIcons(QToolButton *run, QToolButton *save, const QColor &iconColor)
{
    if (run)
        run->setIcon(makeRunIcon(iconColor));
    if (save)
        save->setIcon(makeSaveIcon(iconColor));
}

QTabBar *makeEditorTabBar(QWidget *owner)
{
    auto *tabBar = new QTabBar(owner);
    tabBar->setAttribute(Qt::WA_StyledBackground);
    tabBar->setDrawBase(false);
    tabBar->setExpanding(false);
    tabBar->setMovable(true);
    tabBar->setTabsClosable(false);
    tabBar->setDocumentMode(true);
    tabBar->setContextMenuPolicy(Qt::CustomContextMenu);
    // The owner's eventFilter then sees the bar's mouse events before the bar does.
    tabBar->installEventFilter(owner);
    tabBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tabBar->setFixedHeight(26);
    return tabBar;
}

void updateEditorTabCloseButton(QTabBar *tabBar, int index, bool saved,
                                const std::function<void(int)> &closeTab)
{
    if (!tabBar || index < 0 || index >= tabBar->count())
        return;
    // An existing close button is reused and just has its saved state updated. Its closeTab stays
    // the one given when the button was made; the one passed on later calls is ignored.
    auto *button = qobject_cast<CloseButton *>(tabBar->tabButton(index, QTabBar::RightSide));
    if (!button) {
        if (QWidget *other = tabBar->tabButton(index, QTabBar::RightSide)) {
            // Detached from the tab first, then deleted later, in case one of its own events is
            // still being handled.
            tabBar->setTabButton(index, QTabBar::RightSide, nullptr);
            other->deleteLater();
        }
        button = new CloseButton(tabBar);
        button->setFixedSize(17, 17);
        tabBar->setTabButton(index, QTabBar::RightSide, button);
        QObject::connect(button, &QAbstractButton::clicked, tabBar, [tabBar, button, closeTab] {
            // Tabs can be dragged, so the index is looked up at the click, not captured: a tab
            // made at 0 and moved to 2 closes as 2.
            for (int i = 0; i < tabBar->count(); ++i) {
                if (tabBar->tabButton(i, QTabBar::RightSide) == button) {
                    closeTab(i);
                    // closeTab may remove the tab and its button, so the loop must not go on.
                    return;
                }
            }
        });
    }
    button->setProperty("fullSizeCloseSymbol", true);
    button->setSaved(saved);
    button->show();
    button->update();
}

bool handleMiddleClickOnTab(QTabBar *tabBar, QEvent *event, int &pressedTab,
                            const std::function<void(int)> &closeTab)
{
    // The type is tested before the cast, because an event filter receives events of other kinds
    // too.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::MiddleButton || mouse->modifiers() != Qt::NoModifier)
        return false;
    const int index = tabBar->tabAt(mouse->position().toPoint());
    if (event->type() == QEvent::MouseButtonPress) {
        // A press off the tabs stores -1, so the release that follows closes nothing.
        pressedTab = index;
        return true;
    }
    const int pressed = pressedTab;
    // Reset before closeTab runs, since that may open a dialog and handle further events.
    pressedTab = -1;
    // Pressing on tab 2 and releasing on tab 2 closes it; releasing over another tab does not. The
    // event is consumed either way.
    if (pressed >= 0 && pressed == index)
        closeTab(index);
    return true;
}

bool consumeEscape(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape)
        return false;
    // Accepting the key stops it from travelling on to a parent widget, where it could close a
    // dialog.
    event->accept();
    return true;
}

void centreOverReference(QWidget *editor)
{
    QWidget *reference
        = editor->parentWidget() ? editor->parentWidget() : QApplication::activeWindow();
    if (!reference || reference == editor)
        return;
    // A child is placed in its parent's own coordinates, whose origin is the parent's corner;
    // only a window of its own is placed by the reference's position on screen.
    QPoint origin;
    if (editor->isWindow())
        origin = reference->isWindow() ? reference->pos() : reference->mapToGlobal(QPoint());
    // A reference 1000 wide and an editor 400 wide give an x of 300 plus the origin. An editor
    // larger than its reference gets a negative offset and overlaps it evenly.
    editor->move((reference->width() - editor->width()) / 2 + origin.x(),
                 (reference->height() - editor->height()) / 2 + origin.y());
}

QWidget *makeEditorSidebar(QWidget *owner, const QString &objectName, QWidget *firstHeading,
                           QWidget *first, QWidget *secondHeading, QWidget *second)
{
    // Made without a parent; adding it to the sidebar's layout below gives it one.
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->setHandleWidth(5);
    splitter->setContentsMargins(0, 0, 0, 0);
    for (const auto &[heading, content] :
         { std::pair<QWidget *, QWidget *>(firstHeading, first), { secondHeading, second } }) {
        auto *pane = new QWidget(splitter);
        auto *layout = new QVBoxLayout(pane);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        heading->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(heading, 0);
        layout->addWidget(content, 1);
        pane->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        splitter->addWidget(pane);
    }
    for (int i = 0; i < 2; ++i) {
        splitter->setCollapsible(i, false);
        splitter->setStretchFactor(i, 1);
    }
    // The sizes act as weights, so 1 and 1 ask for equal halves, not for one pixel each.
    splitter->setSizes({ 1, 1 });
    // Once laid out the sizes mean something; until then both panes are nothing high.
    QTimer::singleShot(0, splitter, [splitter] { splitter->setSizes({ 1, 1 }); });

    auto *sidebar = new QWidget(owner);
    sidebar->setObjectName(objectName);
    auto *layout = new QVBoxLayout(sidebar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(splitter, 1);
    sidebar->setMinimumWidth(160);
    sidebar->setMaximumWidth(370);
    sidebar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return sidebar;
}

void installSqlCompleter(CodeEditor *editor, const QStringList &words)
{
    if (!editor)
        return;
    if (QCompleter *old = editor->completer()) {
        editor->setCompleter(nullptr);
        // Its popup hands the focus on to the editor; deleted so, it would take the editor's
        // focus with it.
        old->setWidget(nullptr);
        // A popup may still be handling the key that led here.
        old->deleteLater();
    }
    // An empty list leaves the editor with no completer, the old one being already removed.
    if (words.isEmpty())
        return;
    auto *completer = new QCompleter(words, editor);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchStartsWith);
    // words must already be sorted ignoring case, as sqlFilterCompletionWords returns them: the
    // completer searches on that assumption and would miss matches in an unsorted list.
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    completer->setWrapAround(false);
    completer->popup()->setObjectName(QStringLiteral("codeEditorAutocompletePopup"));
    // Quoted column names in the list begin with a double quote, so the quote has to belong to the
    // word being typed for them to match.
    editor->setExtraWordCharacters(QStringLiteral(".\""));
    editor->setMinimumCompletionPrefixLength(2);
    editor->setCompleter(completer);
}

void insertTextAtAllCursors(CodeEditor *editor, const QString &text)
{
    if (!editor || text.isEmpty())
        return;
    QList<QTextCursor> cursors = editor->allCursors();
    if (cursors.isEmpty())
        cursors << editor->textCursor();
    std::vector<std::pair<QTextCursor, qsizetype>> order;
    order.reserve(std::size_t(cursors.size()));
    // The original index travels with each cursor so the sorted work can be put back in the
    // editor's own order.
    for (qsizetype i = 0; i < cursors.size(); ++i)
        order.emplace_back(cursors.at(i), i);
    // Later positions first, so the earlier ones have not moved yet when their turn comes.
    std::sort(order.begin(), order.end(), [](const auto &a, const auto &b) {
        if (a.first.selectionStart() != b.first.selectionStart())
            return a.first.selectionStart() > b.first.selectionStart();
        return a.first.selectionEnd() > b.first.selectionEnd();
    });
    QTextCursor block = cursors.last();
    // Groups the edits into one undo step. The block belongs to the document, so opening it on one
    // cursor covers the others.
    block.beginEditBlock();
    QList<QTextCursor> result = cursors;
    for (auto &[cursor, index] : order) {
        // For cursors at 5 and 20, the one at 20 is handled first and 5 still points at the same
        // place. A selection is replaced by the text.
        if (cursor.hasSelection())
            cursor.removeSelectedText();
        cursor.insertText(text);
        // Qt shifts stored cursors along with later edits, so those already placed stay correct
        // while earlier positions are filled.
        result[index] = cursor;
    }
    block.endEditBlock();
    editor->setCursors(result);
    editor->setFocus(Qt::OtherFocusReason);
}

bool confirmCloseOfModifiedTab(QWidget *parent, const QString &title, const QString &question,
                               const std::function<bool()> &save)
{
    const QMessageBox::StandardButton answer = MsgBox::showMessage(
        parent, title, question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
        QMessageBox::Save);
    // True means the tab may close. After Save that depends on the save itself, so a failed one
    // keeps the tab and its text.
    if (answer == QMessageBox::Save)
        return save();
    // Cancel gives false, so the tab stays open and nothing is saved.
    return answer == QMessageBox::Discard;
}
