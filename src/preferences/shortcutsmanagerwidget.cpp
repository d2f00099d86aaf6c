/*
 * Shows the commands in a searchable table where shortcuts are edited, and tracks which of them
 * clash. The page edits its own copy of the command table, while the model's rows hold the texts
 * as shown. A recording, a reset or new data first goes through setRowShortcut or rebuildRows,
 * then through refreshConflicts, which recomputes the clashes from the rows and ends in
 * applySearch to choose, style and measure what is visible. Edits leave the page through
 * shortcutUpdatedSignal and updateSignal. The orders, the pinned set and the conflicts hold
 * command indexes and are valid only for the current command list.
 */
#include "preferences/shortcutsmanagerwidget.h"

#include "commands/commandnametranslation.h"
#include "preferences/preferencedisplay.h"
#include "preferences/preferencepage.h"
#include "preferences/recordedshortcut.h"
#include "preferences/shortcutrows.h"
#include "preferences/shortcutsearch.h"
#include "preferences/shortcutstabledelegate.h"
#include "preferences/shortcutstablemodel.h"
#include "preferences/shortcutstableview.h"
#include "ui/msgbox.h"
#include "ui/searchedit.h"
#include "ui/shortcutkeys.h"
#include "ui/shortcutrecorderwidget.h"
#include "ui/textfit.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The table's height and the scroll position in openShortcutConflictEditor are computed as a row
// number times this, so all rows must keep the same height.
constexpr int RowHeight = ShortcutsTableDelegate::RowHeight;

} // namespace

ShortcutsManagerWidget::ShortcutsManagerWidget(const Settings &settings,
                                               const CommandTable &commands, QWidget *parent)
    : QWidget(parent)
    , settings(settings)
    , commands(commands)
{
    // Needed before buildTable, which hands this order to the model. The member is named through
    // this because the parameter of the same name hides it.
    commandOrder = commandRowOrder(this->commands.commands);

    scroll = new QScrollArea(this);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    searchEdit = new SearchEdit(this);
    searchEdit->setPlaceholderText(tr("Search"));
    connect(searchEdit, &QLineEdit::textChanged, this,
            &ShortcutsManagerWidget::onSearchTextChanged);

    conflictsFilterButton = new QPushButton(this);
    conflictsFilterButton->setProperty("isShortcutConflictFilterButton", true);
    conflictsFilterButton->setFlat(true);
    conflictsFilterButton->setCheckable(true);
    conflictsFilterButton->setFixedHeight(25);
    conflictsFilterButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // clicked is emitted for the user's clicks and not by setChecked, so updateConflictsButton can
    // set the state without switching the list again.
    connect(conflictsFilterButton, &QPushButton::clicked, this,
            &ShortcutsManagerWidget::onConflictsButtonClicked);

    buildTable();
    // Scrolling moves the rows under a mouse that stays still, which sends the view no mouse move
    // of its own.
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, view,
            &ShortcutsTableView::refreshHoveredRow);

    auto *title = new QLabel(tr("Shortcuts"));
    title->setFont(preferencePageFont(13, 600));
    auto *hint = new QLabel(
        tr("Edit by clicking on a shortcut. Add more with the \"+\" button. Delete with \"x\"."));
    hint->setFont(preferencePageFont(11, 400));

    restoreDefaultsButton = new QPushButton(tr("Restore Default Shortcuts"));
    restoreDefaultsButton->setFlat(true);
    restoreDefaultsButton->setFixedSize(200, 25);
    fitButtonWidthToText(restoreDefaultsButton);
    connect(restoreDefaultsButton, &QPushButton::clicked, this,
            &ShortcutsManagerWidget::onRestoreDefaultsButtonClicked);

    content = new QWidget;
    auto *column = new QVBoxLayout;
    column->addSpacing(10);
    column->addWidget(title);
    column->addWidget(hint);
    column->addSpacing(20);
    column->addWidget(view);
    column->addStretch();
    column->addSpacing(10);
    auto *restoreRow = new QHBoxLayout;
    restoreRow->addStretch();
    restoreRow->addWidget(restoreDefaultsButton);
    restoreRow->addStretch();
    column->addLayout(restoreRow);
    auto *contentLayout = new QHBoxLayout(content);
    contentLayout->addLayout(column);
    contentLayout->addStretch();
    // QScrollArea needs the layout to be in place before it gets the widget, and takes ownership
    // of it. It does not resize its widget by default, which is why fitTableToRows sets the height
    // of content.
    scroll->setWidget(content);
    // Room for the content, a vertical scroll bar and both frame edges. With the horizontal bar
    // switched off, anything wider would be cut off out of reach.
    scroll->setMinimumWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                            + content->sizeHint().width() + 2 * scroll->frameWidth());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(10);
    auto *top = new QVBoxLayout;
    top->setContentsMargins(10, 0, 10, 0);
    top->addWidget(searchEdit);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(conflictsFilterButton);
    buttonRow->addStretch();
    top->addLayout(buttonRow);
    layout->addLayout(top);
    layout->addWidget(scroll, 1);

    // The height of everything around the table. It must be measured once the column is complete
    // and before the next fitTableToRows, which adds it to the table's height.
    extraHeight = content->sizeHint().height() - view->height();
    // Comes last, as it uses the search field, the button, the model and the view.
    refreshConflicts();
}

// Editors hold callbacks into the page; they must go before the page's members do.
ShortcutsManagerWidget::~ShortcutsManagerWidget()
{
    delete view;
    // Functions that check the view, such as applySearch and recorderForCommand, return early if
    // they are still called during the rest of the destruction.
    view = nullptr;
}

// Runs before content exists and relies on commandOrder being set. The rows are filled in before
// the view is made, since the column widths are measured from them.
void ShortcutsManagerWidget::buildTable()
{
    model = new ShortcutsTableModel(this);
    rebuildRows();
    view = new ShortcutsTableView(this);
    delegate = new ShortcutsTableDelegate(this, model, view);
    delegate->setThemeColors(settings);
    view->setModel(model);
    view->setItemDelegate(delegate);
    view->setShowGrid(false);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(RowHeight);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::NoFocus);
    // The view is always as high as its rows and never scrolls itself; the scroll area around it
    // does that for the whole page.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The model has to be set by now for the columns to exist, and the widths must be known before
    // fitTableToRows adds them up.
    fitColumnWidths();
    fitTableToRows();
}

// The new rows carry no search or conflict marks, so a call must be followed by refreshConflicts
// or applySearch.
void ShortcutsManagerWidget::rebuildRows()
{
    model->setRows(shortcutRowsFor(commands.commands), commandOrder);
}

// Besides checking single indexes, this is the end condition of the loops that count commands up
// from 0. The sign is tested first, because a negative number cast to size_t would be huge.
bool ShortcutsManagerWidget::isCommandIndex(int command) const
{
    return command >= 0 && std::size_t(command) < commands.commands.size();
}

void ShortcutsManagerWidget::setTextColor(const QColor &color)
{
    m_textColor = color;
    applySearch(searchEdit->text());
}

void ShortcutsManagerWidget::setHighlightedTextColor(const QColor &color)
{
    // Open editors were handed the former colour by styleRowEditors; applySearch runs that again
    // for each of them.
    m_highlightedTextColor = color;
    applySearch(searchEdit->text());
}

QColor ShortcutsManagerWidget::effectiveTextColor() const
{
    return colorOrPaletteRole(m_textColor, *this, QPalette::WindowText);
}

QColor ShortcutsManagerWidget::effectiveHighlightColor() const
{
    return colorOrPaletteRole(m_highlightedTextColor, *this, QPalette::Highlight);
}

// An invalid colour is what styleRowEditors passes for a row without conflict, so a theme that
// sets none needs the fallback for its conflicts to be told apart.
QColor ShortcutsManagerWidget::conflictColor() const
{
    const QColor color = settings.theme().role(Theme::HighlightedCellColor);
    return color.isValid() ? color : palette().color(QPalette::Highlight);
}

void ShortcutsManagerWidget::onSearchTextChanged(const QString &text)
{
    applySearch(text);
}

// The single place that decides which rows are visible, run again after each change of text,
// conflicts, colours or filter. It takes the conflicts and orders as they are, so they must be up
// to date before the call.
void ShortcutsManagerWidget::applySearch(const QString &text)
{
    if (!view || !model || !delegate)
        return;
    delegate->setHighlightTerms(text.isEmpty() ? QStringList() : searchHighlightTerms(text));
    // Called just for its separators; the list itself goes by conflictOrder, which also holds
    // resolved and pinned commands. The full list draws no separator lines.
    QSet<int> separators;
    if (conflictsOnly)
        conflictRowsInGroupOrder(conflicts, &separators);
    const std::vector<int> shown = searchShortcutRows(
        commands.commands, model->allRows(), conflictsOnly ? conflictOrder : commandOrder, text,
        conflicts, separators, conflictsOnly ? &pinnedCommands : nullptr);
    model->setShownCommands(shown);
    // Comes after setShownCommands, because the same command may now sit in another row, or the
    // same row may have gained or lost its conflict tint.
    for (int row : view->openRows())
        styleRowEditors(row);
    fitTableToRows();
}

// Clashes are judged by what the user sees in the rows, not by the stored texts. A command without
// a row gets an empty shortcut and so cannot clash.
std::vector<Command> ShortcutsManagerWidget::shownCommandList() const
{
    std::vector<Command> shown = commands.commands;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ShortcutRow *row = model ? model->row(int(i)) : nullptr;
        shown[i].shortcut = row ? row->shortcut : QString();
    }
    return shown;
}

// The steps build on one another: the conflict order needs the new conflicts, the button needs
// their count, and applySearch needs both the conflicts and the order. Rows must hold their new
// text before the call.
void ShortcutsManagerWidget::refreshConflicts()
{
    conflicts = findShortcutConflicts(shownCommandList());
    if (conflictsOnly)
        rebuildConflictOrder();
    updateConflictsButton();
    applySearch(searchEdit->text());
}

void ShortcutsManagerWidget::updateConflictsButton()
{
    const int count = int(conflicts.conflictingCommands.size());
    const QSignalBlocker blocker(conflictsFilterButton);
    if (count == 0)
        conflictsFilterButton->setText(tr("No conflicts"));
    else if (conflictsOnly)
        conflictsFilterButton->setText(tr("Showing Conflicts (%1)").arg(count));
    else
        conflictsFilterButton->setText(tr("Show Conflicts (%1)").arg(count));
    fitButtonWidthToText(conflictsFilterButton);
    // A click has already toggled the button by itself, so its state is set again here from the
    // page's own. When the last conflict is resolved in the conflicts list, the button is
    // unchecked yet stays enabled, as it is the way back to the full list.
    conflictsFilterButton->setChecked(conflictsOnly && count > 0);
    conflictsFilterButton->setEnabled(conflictsOnly || count > 0);
    conflictsFilterButton->updateGeometry();
    if (count > 0)
        conflictsFilterButton->setToolTip(tr("Show only commands with shortcut conflicts."));
    else if (conflictsOnly)
        conflictsFilterButton->setToolTip(
            tr("No shortcut conflicts found. Click to return to the full shortcuts list."));
    else
        conflictsFilterButton->setToolTip(tr("No shortcut conflicts found."));
}

void ShortcutsManagerWidget::onConflictsButtonClicked()
{
    // Goes by the page's flag and not by the button's checked state, which is off while the
    // conflicts list is open with no conflict left.
    setConflictsOnly(!conflictsOnly);
}

// Switching either way forgets the pinned commands, and leaving the conflicts list also empties
// its order. The next opening therefore starts with plain group order, without commands resolved
// earlier. Setting the current state again merely refreshes the display.
void ShortcutsManagerWidget::setConflictsOnly(bool on)
{
    if (on != conflictsOnly) {
        conflictsOnly = on;
        pinnedCommands.clear();
        if (on)
            rebuildConflictOrder();
        else
            conflictOrder.clear();
    }
    updateConflictsButton();
    applySearch(searchEdit->text());
}

void ShortcutsManagerWidget::rebuildConflictOrder()
{
    if (!conflictsOnly) {
        conflictOrder.clear();
        return;
    }
    // The leading :: reaches the free function, which this member would otherwise hide. The old
    // order goes in as the previous one, so that resolved rows keep their places, and
    // pinnedCommands grows by the commands in conflict.
    conflictOrder
        = ::rebuildConflictOrder(commands.commands, conflicts, pinnedCommands, conflictOrder);
}

void ShortcutsManagerWidget::publish(const Command &command)
{
    Q_EMIT shortcutUpdatedSignal(command);
}

// A recording ends in one of three ways: keys that can be pressed are stored, an emptied field
// removes the shortcut, and text that yields no keys is refused. A refusal puts the old text back
// and tells no one, so conflicts need no refresh. An index outside the list is ignored.
void ShortcutsManagerWidget::onRecordedShortcutChanged(int command, const QString &text)
{
    if (!isCommandIndex(command))
        return;
    Command &target = commands.commands[std::size_t(command)];
    const QString norm = normalizeRecordedShortcut(text);
    ShortcutRecorderWidget *recorder = recorderForCommand(command);
    if (norm.isEmpty() && !text.trimmed().isEmpty()) {
        // Nothing of the recording can be pressed: storing it would leave the command without
        // a working key while the row showed one, so the previous shortcut stays.
        setRowShortcut(command, target.shortcut);
        if (recorder)
            recorder->setToolTip(tr("Not a valid shortcut: %1").arg(text.trimmed()));
        return;
    }
    if (recorder)
        recorder->setToolTip(QString());
    // Clearing the shortcut of a command with the default "ctrl+s" stores "(none)", which keeps
    // the removal apart from a command that has no shortcut to begin with. Without a default, the
    // empty text is stored.
    target.shortcut
        = norm.isEmpty() && !target.defaultShortcut.isEmpty() ? QStringLiteral("(none)") : norm;
    target.userShortcutSet = true;
    // The row comes before refreshConflicts, which reads the rows and not the stored commands.
    setRowShortcut(command, norm);
    refreshConflicts();
    // A copy, so that listeners get the plain empty text for a removed shortcut while the page's
    // own entry keeps "(none)".
    Command published = target;
    published.shortcut = norm;
    publish(published);
    Q_EMIT updateSignal();
}

// Brings the row and its open editor, if there is one, to the given text; the stored command is
// left to the caller. The two are compared separately, because after a refused recording the row
// is still right while the editor shows the refused text.
void ShortcutsManagerWidget::setRowShortcut(int command, const QString &text)
{
    const QString clean = cleanShortcutText(text);
    ShortcutRow *row = model ? model->row(command) : nullptr;
    if (row && row->shortcut != clean) {
        row->shortcut = clean;
        model->commandRowChanged(command);
    }
    ShortcutRecorderWidget *recorder = recorderForCommand(command);
    if (recorder && recorder->shortcutsText() != clean) {
        // Without the blocker, the editor could report this text as a new recording and lead back
        // into onRecordedShortcutChanged.
        const QSignalBlocker blocker(recorder);
        recorder->setShortcuts(clean);
    }
}

// Null when the command is filtered out or its row has no open editor; qobject_cast passes a null
// widget through as null.
ShortcutRecorderWidget *ShortcutsManagerWidget::recorderForCommand(int command) const
{
    if (!model || !view)
        return nullptr;
    const int row = model->rowOfCommand(command);
    if (row < 0)
        return nullptr;
    return qobject_cast<ShortcutRecorderWidget *>(
        view->indexWidget(model->index(row, ShortcutsTableModel::ShortcutColumn)));
}

// Resets the stored command and its row, and returns whether that changed anything. Refreshing the
// conflicts and publishing are left to the callers, so that a reset of all commands does the
// refresh once. The index must be valid.
bool ShortcutsManagerWidget::restoreDefault(int command)
{
    Command &target = commands.commands[std::size_t(command)];
    // Worked out before the fields are overwritten. A shortcut the user set counts as a change
    // even if its text equals the default, since the mark itself goes away.
    const bool changed = target.userShortcutSet
        || cleanShortcutText(target.shortcut) != cleanShortcutText(target.defaultShortcut);
    target.shortcut = target.defaultShortcut;
    target.userShortcutSet = false;
    setRowShortcut(command, target.defaultShortcut);
    return changed;
}

void ShortcutsManagerWidget::resetCommandShortcut(int command)
{
    if (!isCommandIndex(command))
        return;
    restoreDefault(command);
    refreshConflicts();
    // Published like a recording, so that the application keeps the default too.
    publish(commands.commands[std::size_t(command)]);
    Q_EMIT updateSignal();
}

void ShortcutsManagerWidget::onRestoreDefaultsButtonClicked()
{
    if (!confirmRestoreDefaults(this, settings.theme(),
                                tr("Restore the default shortcuts of all commands?"),
                                tr("&Restore"), tr("&Cancel")))
        return;
    // All commands are reset before the conflicts are refreshed and anything is published. The
    // first listener thus already finds the page in its final state, and updateSignal is sent once
    // at the end rather than per command.
    std::vector<int> changed;
    for (int command = 0; isCommandIndex(command); ++command) {
        if (restoreDefault(command))
            changed.push_back(command);
    }
    refreshConflicts();
    for (int command : changed)
        publish(commands.commands[std::size_t(command)]);
    if (!changed.empty())
        Q_EMIT updateSignal();
}

// Opens the conflicts list with the named command in it, even if that command has no conflict.
// When no command matches, the list opens all the same and no row is edited.
void ShortcutsManagerWidget::openShortcutConflictEditor(const QString &owner,
                                                        const QString &stableId,
                                                        const QString &commandName)
{
    const int command = findCommand(commands.commands, owner, stableId, commandName);
    refreshConflicts();
    // Set directly, since setConflictsOnly would clear the pinned commands and build the order
    // before this one is added.
    conflictsOnly = true;
    if (command >= 0)
        pinnedCommands.insert(command);
    if (!searchEdit->text().isEmpty()) {
        // The search is emptied because it might hide the wanted row. Its signal is held back, as
        // the list should be filtered after the order has been rebuilt, which the explicit
        // applySearch below does.
        const QSignalBlocker blocker(searchEdit);
        searchEdit->clear();
    }
    rebuildConflictOrder();
    updateConflictsButton();
    applySearch(QString());
    const int row = command >= 0 ? model->rowOfCommand(command) : -1;
    if (row < 0)
        return;
    // applySearch has just changed the table's size, and a layout normally acts on that later,
    // from the event loop. The position is needed now, so the layout is applied at once.
    content->layout()->activate();
    const int y = view->mapTo(content, QPoint(0, row * RowHeight)).y();
    // The middle of the row with a margin of half the viewport brings the row to the centre, as
    // far as the ends of the page allow.
    scroll->ensureVisible(0, y + RowHeight / 2, 0, scroll->viewport()->height() / 2);
    // Opened before recorderForCommand asks for the editor, which finds none in a row that is
    // still closed.
    view->openRowEditors(row);
    if (ShortcutRecorderWidget *recorder = recorderForCommand(command))
        recorder->setFocus(Qt::OtherFocusReason);
}

// True means the page may close: at once without clashes, else by the user's answer. The refresh
// also brings the page up to date for a user who stays.
bool ShortcutsManagerWidget::confirmCloseWithConflicts()
{
    refreshConflicts();
    // The message is made from the same list as the groups, because their members are indexes into
    // it.
    const std::vector<Command> shown = shownCommandList();
    const ShortcutConflicts current = findShortcutConflicts(shown);
    if (current.groups.empty())
        return true;
    const QString message = tr("The following shortcuts appear on multiple commands.")
        + QStringLiteral("<br><br>") + conflictListText(shown, current)
        + tr("If left unresolved, these shortcuts won't work on any of the commands.")
        + tr("<br>Would you like to close anyway or stay and fix them?");
    MsgBox box(this);
    box.applyTheme(settings.theme());
    box.setStyledText(message);
    QPushButton *stay = box.addStyledButton(tr("&Stay and Fix"), QMessageBox::RejectRole);
    QPushButton *close = box.addStyledButton(tr("&Close"), QMessageBox::DestructiveRole);
    box.styleButtons();
    box.setDefaultButton(close);
    box.exec();
    // Every answer but the stay button lets the page close. That button has the reject role, which
    // QMessageBox ties to Escape when it is the only one of its kind.
    return box.clickedButton() != stay;
}

// Takes over new settings and commands. If each index still means the same command, just the
// shortcut texts are changed in place and the rows are kept; otherwise the table is filled anew.
// The comparison has to come before the members are overwritten.
void ShortcutsManagerWidget::updateData(const Settings &newSettings,
                                        const CommandTable &newCommands)
{
    const std::vector<int> newOrder = commandRowOrder(newCommands.commands);
    // Rows are kept by command index, so the same rows also need every command at its old index.
    bool sameRows = model && newOrder == commandOrder;
    for (std::size_t i = 0; sameRows && i < newOrder.size(); ++i) {
        // Equal orders have equal lengths, so the indexes fit both lists, and as an order names
        // every command once, the loop compares them all.
        const Command &before = commands.commands[std::size_t(commandOrder[i])];
        const Command &after = newCommands.commands[std::size_t(newOrder[i])];
        sameRows = before.name == after.name && before.source == after.source
            && before.stableId == after.stableId;
    }
    settings = newSettings;
    commands = newCommands;
    commandOrder = newOrder;
    delegate->setThemeColors(settings);
    if (sameRows) {
        for (int i = 0; isCommandIndex(i); ++i)
            setRowShortcut(i, commands.commands[std::size_t(i)].shortcut);
        refreshConflicts();
        return;
    }
    // The command indexes mean other commands now; the lists built on them start again.
    pinnedCommands.clear();
    // The filter itself stays on. With both lists empty, refreshConflicts builds the order from
    // the new conflicts alone instead of moving rows by old indexes.
    if (conflictsOnly)
        conflictOrder.clear();
    // Uses the new commandOrder and must precede fitColumnWidths, which reads a row for every
    // command.
    rebuildRows();
    fitColumnWidths();
    refreshConflicts();
    searchEdit->setFocus();
}

void ShortcutsManagerWidget::updateSettings(const Settings &newSettings)
{
    settings = newSettings;
    delegate->setThemeColors(settings);
    applySearch(searchEdit->text());
    // Cells without an editor are painted by the delegate, so new colours show there only after a
    // repaint; applySearch has restyled the open editors.
    view->viewport()->update();
}

// The argument is a row as shown, which is first turned into a command index, as the model files
// its rows by command. It has to run again whenever the shown rows change.
void ShortcutsManagerWidget::styleRowEditors(int modelRow)
{
    if (!view || !model || !delegate)
        return;
    const ShortcutRow *row = model->row(model->commandAt(modelRow));
    if (!row)
        return;
    // An editor lies on top of its cell, so it gives up its own background and border where the
    // row has a tint or a separator line to show.
    const QString sheet = row->inConflict || row->separatorAbove
        ? QStringLiteral("* { background: transparent; border: none; }")
        : QString();
    if (auto *recorder = qobject_cast<ShortcutRecorderWidget *>(
            view->indexWidget(model->index(modelRow, ShortcutsTableModel::ShortcutColumn)))) {
        recorder->setHighlightColor(effectiveHighlightColor());
        recorder->setHighlightTerms(delegate->searchHighlightTerms());
        recorder->setBackgroundColors(row->inConflict ? conflictColor() : QColor(), QColor(), 0);
        // Setting a style sheet makes Qt restyle the widget even when the text is the same, and
        // this runs on each keystroke in the search field.
        if (recorder->styleSheet() != sheet)
            recorder->setStyleSheet(sheet);
    }
    if (QWidget *button
        = view->indexWidget(model->index(modelRow, ShortcutsTableModel::DefaultColumn))) {
        if (button->styleSheet() != sheet)
            button->setStyleSheet(sheet);
    }
}

// English keeps the fixed widths; other languages may widen a column but never make it narrower.
// All commands are measured and not just the shown ones, so the columns do not jump during a
// search. The model must hold a row for every command by now.
void ShortcutsManagerWidget::fitColumnWidths()
{
    int widths[] = { 420, 300, 75 };
    if (!isEnglishUiLanguage()) {
        const QFontMetrics metrics(font());
        const QFontMetrics keyMetrics(ShortcutsTableDelegate::smallerFont(font()));
        widths[2] = std::max(widths[2], metrics.horizontalAdvance(tr("Default")) + 20);
        for (int command = 0; isCommandIndex(command); ++command) {
            const ShortcutRow &row = *model->row(command);
            // A title of 200 pixels with an owner label of 230 needs 200 + 230 + 26 = 456, which
            // widens the first column from 420.
            const int nameWidth = metrics.horizontalAdvance(row.name)
                + (row.ownerLabel.isEmpty() ? 8 : metrics.horizontalAdvance(row.ownerLabel) + 26);
            widths[0] = std::max(widths[0], nameWidth);
            int shortcutWidth = 22;
            bool first = true;
            for (const QString &part : row.shortcut.split(QLatin1Char('|'))) {
                if (part.trimmed().isEmpty())
                    continue;
                // Two alternatives with keys 90 and 60 pixels wide need 22 + (90 + 32) + (60 + 47)
                // + 8 = 259, so the column stays at 300. Blank alternatives count for nothing, and
                // the first one that is not blank takes the smaller extra.
                shortcutWidth
                    += shortcutKeysSize(part.trimmed(), keyMetrics).width() + (first ? 32 : 47);
                first = false;
            }
            if (!first)
                shortcutWidth += 8;
            widths[1] = std::max(widths[1], shortcutWidth);
        }
    }
    // The array above has three entries, so a further column in the model needs a width there too.
    for (int column = 0; column < ShortcutsTableModel::ColumnCount; ++column)
        view->setColumnWidth(column, widths[column]);
}

// Has to run after each change of the shown rows or column widths, because the table has a fixed
// size and no scroll bars: rows beyond its height could not be reached.
void ShortcutsManagerWidget::fitTableToRows()
{
    int width = 1;
    for (int column = 0; column < ShortcutsTableModel::ColumnCount; ++column)
        width += view->columnWidth(column);
    view->setFixedSize(width, 1 + RowHeight * model->rowCount());
    // On the first call, from buildTable, content does not exist yet and extraHeight has not been
    // measured.
    if (content)
        content->setFixedHeight(view->height() + extraHeight);
}
