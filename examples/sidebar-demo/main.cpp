// A side bar of its own: three open tables (one never saved) and each sub-folder of the given
// folder as a tree, with the first table active. With --screenshot <file> the picture is saved
// once the trees have listed their files.

#include "commands/commandtable.h"
#include "panes/sidebar/sidebar.h"
#include "panes/sidebar/sidebarfolderproxymodel.h"
#include "panes/sidebar/sidebartreeview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileSystemModel>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

ExtensionData extensionRow(const QString &extension, const QString &delimiter)
{
    ExtensionData row;
    row.extension = extension;
    row.delimiter = delimiter;
    row.saveDelimiter = delimiter;
    return row;
}

// Whether every tree lists the files of its folder's own row.
bool treesLoaded(const SideBar &bar)
{
    for (const SideBarFolderTree &record : bar.folderTreeRecords()) {
        const QModelIndex folder = record.proxy->mapToSource(
            record.tree->model()->index(0, 0, record.tree->rootIndex()));
        if (!folder.isValid() || record.model->canFetchMore(folder)
            || record.model->rowCount(folder) == 0)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the side bar's picture and quit."),
                                        QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("Its sub-folders become the folder trees."));
    parser.process(application);
    const QString root
        = QDir(parser.positionalArguments().value(0, QDir::currentPath())).absolutePath();

    CommandTable commands;
    SideBar bar(commands);
    bar.setStyleSheet(QStringLiteral("SideBar { background: #f6f7f9; }"
                                     "SideBarTreeView { background: #f6f7f9; }"));
    bar.setSelectedIconColor(Qt::white);
    bar.setFileExtensions({ extensionRow(QStringLiteral("csv"), QStringLiteral(",")),
                            extensionRow(QStringLiteral("tsv"), QStringLiteral("tab")),
                            extensionRow(QStringLiteral("psv"), QStringLiteral("|")),
                            extensionRow(QStringLiteral("txt"), QStringLiteral("tab")) });
    bar.applyNameFilters();

    const QStringList folders
        = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QString &folder : folders)
        bar.openFolder(QDir(root).filePath(folder));

    // The tables of the files the first folder holds, and one never saved.
    std::vector<std::unique_ptr<TableView>> tables;
    const QDir first(bar.openFolders().value(0, root));
    QStringList paths;
    for (const QString &name : first.entryList({ QStringLiteral("*.csv"), QStringLiteral("*.tsv") },
                                               QDir::Files, QDir::Name))
        paths << first.filePath(name);
    paths = paths.mid(0, 2);
    paths << QString();
    for (const QString &path : paths) {
        auto *table = new TableView;
        table->setModel(new TableModel(true));
        table->tableModel()->setFilePath(path);
        tables.emplace_back(table);
        bar.addTableView(table);
    }
    bar.resize(300, 420);
    bar.show();
    if (!tables.empty())
        bar.selectTableView(tables.front().get());

    if (!parser.isSet(screenshot))
        return application.exec();

    const QDeadlineTimer deadline(5000);
    while (!treesLoaded(bar) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // One more pass so the trees' heights and the selection are painted.
    if (!tables.empty())
        bar.selectTableView(tables.front().get());
    QCoreApplication::processEvents();
    const bool saved = bar.grab().save(parser.value(screenshot));
    return saved ? 0 : 1;
}
