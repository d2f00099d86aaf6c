#pragma once

#include "core/configkey.h"
#include "core/printoptions.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>

// The window layout and remembered options: produced by the main window when its state
// changes, stored by the application shell in its INI file under settingsKeys().
struct MainWindowConfig
{
    QByteArray windowGeometry;
    int windowState = -1;
    bool showSideBar = true;
    bool showSideBarOpenFiles = true;
    bool showSideBarFolders = true;
    bool showUtilitiesPanel = false;
    bool showCellEditorPanel = false;
    bool showConsolePanel = false;
    bool showTextEditorPanel = false;
    bool showDataAnalysisPanel = false;
    int sideBarShowWidth = 250;
    int utilitiesPanelShowWidth = 450;
    int cellEditorPanelShowHeight = 80;
    int consolePanelShowHeight = 250;
    int textEditorPanelShowWidth = 630;
    int dataAnalysisPanelShowHeight = 0;
    QSize consoleWindowSize { 960, 420 };
    QSize textEditorWindowSize { 1060, 760 };
    QSize dataAnalysisWindowSize { 800, 600 };
    QString defaultOpenFolderPath;
    QStringList sidebarFolderPaths;
    QStringList recentFilePaths;
    bool hasDefaultOpenFolderPath = false;
    bool hasSidebarFolderPaths = false;
    bool hasRecentFilePaths = false;
    bool useThousandsSeparator = true;
    bool pivotTableGrandTotal = false;
    bool hideColsWithNoData = false;
    bool excludeEmptyCells = false;
    QString importExtension;
    // Both delimiters are read from one key; only the save delimiter is written back.
    QString importDelimiter = QStringLiteral(",");
    QString importSaveDelimiter = QStringLiteral(",");
    int importLineEnding = 0;
    int importEncoding = 0;
    int importParsingStandard = 0;
    bool importSaveLocalInOriginatingDir = true;
    bool importOpenFilesAfterImport = true;
    bool importPreserveStructure = true;
    PrintOptions printOptions; // keys: PrintOptions::settingsKeys()

    MainWindowConfig() = default;
    MainWindowConfig(const MainWindowConfig &) = default;
    MainWindowConfig(MainWindowConfig &&) noexcept = default;
    MainWindowConfig &operator=(const MainWindowConfig &) = default;
    // Leaves `other` as a move construction would (texts and lists empty, scalars kept), not
    // holding this record's old lists as Qt's swapping move assignments would.
    MainWindowConfig &operator=(MainWindowConfig &&other) noexcept
    {
        MainWindowConfig taken(std::move(other));
        *this = std::as_const(taken);
        return *this;
    }

    bool operator==(const MainWindowConfig &) const = default;

    // Every member in order with its key, printOptions excepted.
    static const QList<ConfigKey> &settingsKeys();
};

Q_DECLARE_METATYPE(MainWindowConfig)

// Registers the name "MainWindowConfig"; safe to call any number of times.
int registerMainWindowConfigMetaType();
