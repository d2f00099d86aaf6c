#pragma once

#include "core/extensiondata.h"
#include "fileops/mergefilesresult.h"
#include "settings/settings.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;

// The Merge Files window. It hands a finished merge to its owner once, through
// takeMergeResult after mergeRequestedSignal; the file list and the merge itself arrive with
// the file operations, so this form shows its status and passes on the result it was given.
class MergeFilesWindow : public QWidget
{
    Q_OBJECT

public:
    MergeFilesWindow(const Settings &settings, const QString &defaultFolder,
                     const ExtensionDataVec &extensions, const QStringList &openTablePaths,
                     const QStringList &recentFiles, const QStringList &sideBarFiles,
                     QWidget *parent = nullptr);
    ~MergeFilesWindow() override;

    // False when no result waits; otherwise hands it over and forgets it.
    bool takeMergeResult(MergeFilesResult &result);
    void setStatusText(const QString &text);
    QString statusText() const;
    // The end of a merge: kept for the owner, announced when it ended without cancel or error.
    void finishMerge(const MergeFilesResult &result);
    // Takes the settings with the theme they carry and gives the window its colours.
    void setSettings(const Settings &newSettings);
    const Settings &windowSettings() const { return settings; }

Q_SIGNALS:
    void mergeRequestedSignal();

private:
    Settings settings;
    std::optional<MergeFilesResult> pending;
    QLabel *status = nullptr;
};
