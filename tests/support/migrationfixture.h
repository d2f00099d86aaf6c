#pragma once

#include "commands/commandtable.h"
#include "support/emptycommandtable.h"
#include "support/fixtures.h"
#include "support/folderlisting.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A run root of its own with one fixture folder of tests/fixtures/migration copied in as its
// configuration folder; the configuration folder is not created without a fixture.
class MigrationRoot
{
public:
    explicit MigrationRoot(const QString &fixture = QString())
        : dir(std::make_unique<QTemporaryDir>())
    {
        qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
        if (!fixture.isEmpty())
            copied = copyFolder(fixtureFolder(fixture), config());
    }
    ~MigrationRoot() { qunsetenv("ZBRX_RUN_ROOT"); }

    static QString fixtureFolder(const QString &fixture)
    {
        return fixturePath("/migration/") + fixture;
    }

    static bool copyFolder(const QString &source, const QString &target)
    {
        return copyFolderFiles(source, target);
    }

    bool isValid() const { return dir->isValid() && copied; }
    QString root() const { return dir->path(); }
    QString config() const { return dir->path() + QStringLiteral("/config"); }
    QString file(const QString &name) const { return config() + QLatin1Char('/') + name; }

    static QStringList listing(const QString &folder) { return folderListing(folder); }
    QStringList listing() const { return listing(root()); }

    // The lines of the migration log with the configuration folder written as "<config>".
    QStringList logLines() const
    {
        QFile log(file(QStringLiteral("config-migration.log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromUtf8(log.readAll());
        text.replace(QDir::cleanPath(config()), QStringLiteral("<config>"));
        QStringList lines = text.split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        return lines;
    }

private:
    std::unique_ptr<QTemporaryDir> dir;
    bool copied = true;
};

// The commands the migration tests name, with the fields the migration reads; the full command
// set is not here yet.
inline CommandTable migrationCommandTable()
{
    CommandTable table = emptyCommandTable();
    const auto add = [&table](const char *stableId, const char *name, const char *scope = "",
                              const char *source = "core", bool external = false) {
        Command command;
        command.stableId = QString::fromLatin1(stableId);
        command.name = QString::fromLatin1(name);
        command.scope = QString::fromLatin1(scope);
        command.source = QString::fromLatin1(source);
        command.external = external;
        table.commands.push_back(command);
    };
    add("AbstractTextEditorWidgetUndoCommand", "Undo", "abstract_text_editor_widget");
    add("EditSelectedCellsCommand", "Edit Selected Cells");
    add("NewFileCommand", "New File");
    add("OpenFileCommand", "Open File");
    add("UndoCommand", "Undo");
    add("UniqueValuesSelectedColumnCommand", "Unique Values - Selected Column");
    // A plug-in command under a core command's name: the conversion never maps onto it.
    add("ToolOpenFileCommand", "Open File", "", "plugin.tool", true);
    return table;
}
