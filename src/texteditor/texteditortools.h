#pragma once

#include "core/optiondata.h"
#include "settings/settings.h"
#include "texteditor/pluginfindquery.h"
#include "texteditor/pluginfindresult.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTextCursor>

#include <optional>

#include <vector>

class CodeEditor;
class CommandTable;
class PluginFindReplaceWidget;
class PluginFindResultsWidget;
class QKeyEvent;
class QWidget;
struct Command;

// What one code editor gets besides its text: its named commands, its part of the editor's
// launcher, the few window shortcuts that act on the text while it has the focus, and its find
// bar and find-all results. Every search runs on the editor's document afresh; no match list is
// kept between steps.
class TextEditorTools : public QObject
{
    Q_OBJECT

public:
    // The settings are kept for the editor's sake; the table may be null, and so may the
    // fallback receiver, whose command slots are tried when the owner does not act.
    TextEditorTools(const Settings &settings, CodeEditor *editor, QObject *fallbackReceiver,
                    const CommandTable *commandTable, QWidget *ownerWidget,
                    QObject *parent = nullptr);
    ~TextEditorTools() override;

    PluginFindReplaceWidget *findReplaceWidget() const { return findBar; }
    PluginFindResultsWidget *findResultsWidget() const { return resultsWidget; }

    // True when the id (trimmed, any case) was handled.
    bool executeCommand(const QString &id);
    std::vector<OptionData> commandOptions() const;
    // The portable texts of the sequences, trimmed, lower-cased, joined with "|".
    static QString shortcutText(const QList<QKeySequence> &sequences);

    void showFindReplace(bool replaceMode);
    // The match after (or, backward, before) the cursor's selection; null for none.
    QTextCursor find(const PluginFindQuery &query, const QTextCursor &from, bool backward) const;
    // Every match in document order, empty ones (length 0) included.
    PluginFindResults collectMatches(const PluginFindQuery &query) const;
    struct MatchCount
    {
        qint64 total = 0;
        // Matches that start at or before the position.
        qint64 upTo = 0;
    };
    // The number of matches collectMatches finds, without building them.
    MatchCount countMatches(const PluginFindQuery &query, int position) const;
    bool selectionMatchesQuery(const QTextCursor &cursor, const PluginFindQuery &query) const;

    void onFindNext(const PluginFindQuery &query);
    void onFindPrevious(const PluginFindQuery &query);
    void onReplaceNext(const PluginFindQuery &query);
    void onReplacePrevious(const PluginFindQuery &query);
    void onReplaceAll(const PluginFindQuery &query);
    void onFindAll(const PluginFindQuery &query);
    void onQueryChanged(const PluginFindQuery &query);
    void onResultClicked(int blockNumber, int column, int length);
    void updateMatchHighlights(const PluginFindQuery &query);
    void updateMatchStatus(const PluginFindQuery &query);
    void clearSearchHighlights();
    // The blocks the current highlights cover; -1 for none.
    int firstHighlightedBlock() const { return highlightedFirst; }
    int lastHighlightedBlock() const { return highlightedLast; }
    // Blocks highlighted beyond each edge of the view, so that a short scroll needs no new
    // search.
    static constexpr int highlightMarginBlocks = 100;

    // The first key of a two-key shortcut that was pressed; 0 when no chord is under way.
    int pendingChord() const { return pendingChordKey; }
    // How long a started chord waits for its second key.
    static constexpr int chordTimeoutMs = 1500;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectSignals();
    bool handleShortcutKey(QKeyEvent *event, bool isKeyPress);
    bool belongsToOwner(QObject *watched) const;
    bool focusIsInEditor() const;
    QList<QKeySequence> forwardedShortcuts(const Command &command) const;
    void replaceSelectionIfMatching(const PluginFindQuery &query);
    // The match the editor's cursor moves to, wrapping around; shows it or "No results".
    void findAndSelect(const PluginFindQuery &query, bool backward);
    void endChord();
    // The highlights of the blocks in view and the margin; unless forced, only when the view
    // left the blocks already covered.
    void refreshVisibleHighlights(bool force);

    Settings settings;
    QPointer<CodeEditor> editor;
    QPointer<QObject> fallbackReceiver;
    const CommandTable *commandTable = nullptr;
    QWidget *ownerWidget = nullptr;
    PluginFindReplaceWidget *findBar = nullptr;
    PluginFindResultsWidget *resultsWidget = nullptr;
    int pendingChordKey = 0;
    int chordGeneration = 0;
    std::optional<PluginFindQuery> highlightQuery;
    int highlightedFirst = -1;
    int highlightedLast = -1;
};
