#pragma once

#include "columntools/comparecolumnsconfig.h"
#include "core/extensiondata.h"
#include "core/fileparams.h"
#include "settings/settings.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class TableModel;

// The Compare and Reconcile Columns window: one column of table A against one column of table
// B, with the values only in A, in both and only in B. It never edits a table; each action is
// a request the main window carries out. This form compares the chosen columns and offers the
// undo buttons; the source pickers and result lists come with the column tools.
class CompareColumnsWindow : public QWidget
{
    Q_OBJECT

public:
    CompareColumnsWindow(const Settings &settings, const QString &defaultFolder,
                         const ExtensionDataVec &extensions, const QStringList &openTablePaths,
                         const QStringList &recentFiles, const QStringList &sideBarFiles,
                         const QString &activeTablePath, QWidget *parent = nullptr);

    CompareColumnsConfig config() const { return configuration; }
    void setConfig(const CompareColumnsConfig &config);
    // A negative request id matches the side by its file path.
    void setLoadedModel(bool isA, TableModel *model, int requestId);
    bool usesFile(const QString &path) const;
    void onSourceFileClosed(const QString &path);
    void watchModelLoad(bool isA, TableModel *model, const QString &path, int requestId);
    // Reads both sources again and compares them when both have a table and a column in it;
    // otherwise the lists are empty.
    void refreshSourcesAndCompare();
    // Takes the settings with the theme they carry and gives the window its colours.
    void setSettings(const Settings &newSettings);
    const Settings &windowSettings() const { return settings; }
    void setUndoButtonsEnabled(bool lastChange, bool allChanges);

    const QStringList &aOnlyValues() const { return onlyA; }
    const QStringList &bothValues() const { return inBoth; }
    const QStringList &bOnlyValues() const { return onlyB; }
    int compareCount() const { return comparisons; }
    QPushButton *undoLastChangeButton() const { return undoLastButton; }
    QPushButton *undoAllChangesButton() const { return undoAllButton; }

Q_SIGNALS:
    void removeRowsRequestedSignal(bool fromA, QStringList values);
    void selectCellsRequestedSignal(bool inA, QStringList values);
    void addValuesRequestedSignal(bool toA, QStringList values, bool mergeColumns,
                                  bool addMissingColumns);
    void mergeColumnsRequestedSignal(bool fromAToB, QStringList values, bool addMissingColumns);
    void openFileRequestedSignal(bool isA, QString path, int requestId);
    void reloadFileRequestedSignal(bool isA, QString path, QString delimiter,
                                   EncodingType encoding, ParsingStandard standard,
                                   int requestId);
    void undoLastChangeRequestedSignal();
    void undoAllChangesRequestedSignal();

private:
    // A source is set when it has a table and its column lies inside it.
    static bool isSet(const CompareColumnSource &source);
    void showCounts();

    Settings settings;
    CompareColumnsConfig configuration;
    QStringList onlyA;
    QStringList inBoth;
    QStringList onlyB;
    int comparisons = 0;
    QLabel *summary = nullptr;
    QPushButton *undoLastButton = nullptr;
    QPushButton *undoAllButton = nullptr;
};
