#pragma once

#include "commands/commandtable.h"
#include "core/context.h"
#include "core/extensiondata.h"
#include "core/fileopenoptions.h"
#include "core/fileparams.h"
#include "core/mainwindowconfig.h"
#include "core/sortkeytypes.h"
#include "settings/settings.h"
#include "table/view/tableviewhostinterface.h"
#include "ui/framedwindowinterface.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class AbstractTableView;
class PaneView;
class TableDelegate;
class TableModel;
class TableView;

// The top-level editor window: its own copies of the settings, the commands and the
// file-extension defaults, one pane of tables, the open-file flow and the title that names the
// active table.
class MainWindow : public QMainWindow, public TableViewHostInterface, public FramedWindowInterface
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    MainWindow(const Settings &settings, const CommandTable &commandTable,
               const ExtensionDataVec &fileExtensions, const MainWindowConfig &config,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    // Makes a table the active one: its pane shows it, the context and the title follow, and
    // an inactive table of the active window gets the focus through its one-shot permit.
    void setActiveTable(TableView *table, bool closeFindBar = false);
    TableView *activeTable() const;
    PaneView *activePaneView() const;
    Context contextWord() const { return context; }
    const MainWindowConfig &mainWindowConfig() const { return config; }

    // Every table the window creates goes through here; null model and delegate mean new ones.
    TableView *createTableView(const Settings &tableSettings, TableModel *model = nullptr,
                               TableDelegate *delegate = nullptr);
    // A file whose parameters come from the file itself.
    TableView *createFileTableView(const QString &path, FileHandlingModeType mode,
                                   bool preferenceFile);
    // A file with given parameters (command-line overrides).
    TableView *createFileTableView(const QString &path, FileHandlingModeType mode,
                                   ExtensionData parameters);
    void addTableViewToActivePane(TableView *view, FileHandlingModeType mode);

    // UTF-16 and UTF-32 without a byte order: the file's mark decides, else a guess from
    // where its zero bytes lie; other encodings, and files that cannot be read, keep theirs.
    static EncodingType resolveUnicodeByteOrder(EncodingType encoding, const QString &path);
    static EncodingType guessUnicodeByteOrder(EncodingType encoding, const QString &path);

    // Files larger than this load in the background.
    static constexpr qint64 backgroundLoadThreshold = 25165824;

    bool senderCommandRecorded() const override;
    bool recordTriggeredCommand() override;

    QWidget *framedWidget() override { return this; }
    bool closeFramedWindow() override { return close(); }
    void releaseWatchers() override { }

    // The property that marks a command action as recorded for the current trigger.
    static const char *const commandRecordedProperty;

    // Pane synchronisation: with it on, the tables the window knows scroll along with the one
    // the user scrolls.
    void addTableView(TableView *table);
    void setSyncPanes(bool on) { syncPanes = on; }
    bool isSyncPanes() const { return syncPanes; }

public Q_SLOTS:
    void onSelectionExpanding(AbstractTableView *view);
    void syncPaneScrollPositions(TableView *source, int row, int col, Axis axis, bool exact);

    void openFile(const QString &path);
    bool openFiles(const QStringList &paths);
    // True when a table was made active.
    bool openFiles(const QStringList &paths, const FileOpenOptions &options);
    void updateWindowTitle();
    // The text as typed in the go-to-cell prompt; false when it names no cell.
    bool onGoToCellPromptResponseReceived(const QString &text);

Q_SIGNALS:
    void setWindowTitleSignal(QString title);
    void openTablesChangedSignal();

protected:
    // The object whose signal runs the current command slot; tests stand in for it.
    virtual QObject *commandTrigger() const;

private:
    // Parameters for a path under overrides: the file's own ones with the given fields replaced.
    ExtensionData parametersWithOverrides(const QString &path,
                                          const FileOpenOptions &options) const;
    void onTableLoadFinished(TableView *view);
    // Starts the load (in the background for a large file) and places the table.
    void loadIntoActivePane(TableView *view, const QString &path, FileHandlingModeType mode);

    Settings settings;
    CommandTable commandTable;
    ExtensionDataVec fileExtensions;
    MainWindowConfig config;
    // Guarded: a caller that replaces the central widget deletes the pane.
    QPointer<PaneView> activePane;
    QPointer<TableView> active;
    Context context = TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT;

    QList<QPointer<TableView>> tables;
    bool syncPanes = false;
    // Set while the other tables follow, so that their own reports do not echo back.
    bool syncingPanes = false;
};
