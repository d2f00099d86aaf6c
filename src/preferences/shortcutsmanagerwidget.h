#pragma once

#include "commands/command.h"
#include "commands/commandtable.h"
#include "preferences/shortcutconflicts.h"
#include "settings/settings.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <set>
#include <vector>

class QPushButton;
class QScrollArea;
class SearchEdit;
class ShortcutRecorderWidget;
class ShortcutsTableDelegate;
class ShortcutsTableModel;
class ShortcutsTableView;

// The Keyboard Shortcuts page: every command with its shortcuts, searched, edited in place and
// checked for conflicts. It works on its own copy of the commands and publishes each change at
// once as a copy of the changed command.
class ShortcutsManagerWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor)

public:
    ShortcutsManagerWidget(const Settings &settings, const CommandTable &commands,
                           QWidget *parent = nullptr);
    ~ShortcutsManagerWidget() override;

    void updateData(const Settings &newSettings, const CommandTable &newCommands);
    void updateSettings(const Settings &newSettings);
    // Shows the conflicts list with the named command pinned in it, scrolled to and focused.
    void openShortcutConflictEditor(const QString &owner, const QString &stableId,
                                    const QString &commandName);
    // Asks whether to close while shortcuts conflict; true to close.
    bool confirmCloseWithConflicts();

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor highlightedTextColor() const { return m_highlightedTextColor; }
    void setHighlightedTextColor(const QColor &color);
    // The properties, or the palette's colours while the style sheet has not set them.
    QColor effectiveTextColor() const;
    QColor effectiveHighlightColor() const;
    QColor conflictColor() const;
    const Settings &pageSettings() const { return settings; }

    // The editors of the command's row report here.
    void onRecordedShortcutChanged(int command, const QString &text);
    void resetCommandShortcut(int command);
    // Lets the open editors of a model row show its tint and the search's key caps.
    void styleRowEditors(int modelRow);
    ShortcutRecorderWidget *recorderForCommand(int command) const;

    const std::vector<Command> &pageCommands() const { return commands.commands; }
    bool isConflictsOnly() const { return conflictsOnly; }
    ShortcutsTableModel *tableModel() const { return model; }
    ShortcutsTableView *tableView() const { return view; }
    SearchEdit *searchField() const { return searchEdit; }
    QPushButton *conflictsButton() const { return conflictsFilterButton; }
    QPushButton *restoreButton() const { return restoreDefaultsButton; }
    QScrollArea *scrollArea() const { return scroll; }

Q_SIGNALS:
    void shortcutUpdatedSignal(Command command);
    void updateSignal();

private:
    void buildTable();
    void rebuildRows();
    void applySearch(const QString &text);
    std::vector<Command> shownCommandList() const;
    void refreshConflicts();
    void updateConflictsButton();
    void setConflictsOnly(bool on);
    void rebuildConflictOrder();
    void setRowShortcut(int command, const QString &text);
    void onSearchTextChanged(const QString &text);
    void onConflictsButtonClicked();
    void onRestoreDefaultsButtonClicked();
    void fitColumnWidths();
    void fitTableToRows();
    bool isCommandIndex(int command) const;
    // Sets the command back to its default; true when that changed what the command stores.
    bool restoreDefault(int command);
    void publish(const Command &command);

    Settings settings;
    CommandTable commands;
    std::vector<int> commandOrder;
    ShortcutConflicts conflicts;
    bool conflictsOnly = false;
    std::set<int> pinnedCommands;
    std::vector<int> conflictOrder;
    QColor m_textColor;
    QColor m_highlightedTextColor;
    int extraHeight = 0;

    SearchEdit *searchEdit = nullptr;
    QPushButton *conflictsFilterButton = nullptr;
    QPushButton *restoreDefaultsButton = nullptr;
    QScrollArea *scroll = nullptr;
    QWidget *content = nullptr;
    ShortcutsTableModel *model = nullptr;
    ShortcutsTableView *view = nullptr;
    ShortcutsTableDelegate *delegate = nullptr;
};
