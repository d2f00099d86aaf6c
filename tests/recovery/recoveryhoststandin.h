/*
 * Opens real TableView objects over TableModel data and hands them out through the host interface
 * that the recovery code calls. The views list is the shared state: opening appends to it, while
 * finding and closing search it. Tests set the public fields beforehand to steer an answer, or
 * read them afterwards to see the last request.
 */
#pragma once

#include "core/extensiondata.h"
#include "recovery/recoverymanager.h"
#include "recovery/recoverywindowhostinterface.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/theme.h"

#include <QWidget>

#include <algorithm>
#include <climits>
#include <vector>

// A window that holds real table views, for the restore steps that need one; it records what it
// was asked to open.
class RecoveryHostStandIn : public QWidget, public RecoveryWindowHostInterface
{
public:
    TableView *openTable(const QString &path, FileHandlingModeType mode = EDIT,
                         const ExtensionData &data = ExtensionData())
    {
        auto *view = new TableView(this);
        auto *model = new TableModel(true);
        model->loadFile(path, false, mode, data.delimiter, data.saveDelimiter, data.encoding,
                        data.parsingStandard, INT_MAX);
        view->setModel(model);
        view->fileHandlingMode = mode;
        views.push_back(view);
        return view;
    }

    RecoveryViewInterface *recoveryAddNewFile() override { return openTable(QString()); }
    RecoveryViewInterface *recoveryOpenFileWithParameters(const QString &path,
                                                          FileHandlingModeType mode,
                                                          const ExtensionData &data) override
    {
        // Counts only the openings requested through this method; openTable() and
        // recoveryAddNewFile() leave it and the two recorded values alone.
        ++opened;
        openedMode = mode;
        openedData = data;
        return openTable(path, mode, data);
    }
    RecoveryViewInterface *recoveryFindTableViewByFilePath(const QString &path) const override
    {
        for (TableView *view : views) {
            // A new document has an empty path and must not match. Both sides go through
            // pathKey(), so different spellings of one file's path find the same view.
            const QString open = view->tableModel()->filePath();
            if (!open.isEmpty() && RecoveryManager::pathKey(open) == RecoveryManager::pathKey(path))
                return view;
        }
        return nullptr;
    }
    void recoverySetActiveTable(RecoveryViewInterface *view) override { active = view; }
    bool recoveryCloseFile(RecoveryViewInterface *view) override
    {
        // The comparison converts the TableView pointer to its interface base, so it holds even if
        // the two addresses differ.
        const auto found
            = std::find_if(views.begin(), views.end(), [view](TableView *v) { return v == view; });
        if (!keepsTablesOpen && found != views.end()) {
            delete *found;
            views.erase(found);
            return true;
        }
        return false;
    }
    FileHandlingModeType recoveryFileHandlingMode() const override { return STREAM_EDIT; }
    DateOrderingType recoveryDateOrdering() const override { return YMD; }
    const Theme &recoveryTheme() const override { return theme; }
    QStringList recoveryRecentFiles() const override { return {}; }
    QWidget *recoveryDialogParent() const override
    {
        return const_cast<RecoveryHostStandIn *>(this);
    }

    std::vector<TableView *> views;
    RecoveryViewInterface *active = nullptr;
    int opened = 0;
    FileHandlingModeType openedMode = NO_FILE_HANDLING_MODE;
    ExtensionData openedData;
    // Plays a refused close: recoveryCloseFile() then returns false and the view stays open and
    // listed.
    bool keepsTablesOpen = false;
    Theme theme;
};
