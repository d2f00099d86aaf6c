// Copies a configuration folder into a temporary run root, migrates it and prints the log and
// every resulting file with its SHA-256, then migrates again and shows that nothing changed:
//   migrate-config <folder>
// With --fail a destination of the migration is made unwritable first; the failure box is
// answered by a scripted OK, and --picture saves an image of it:
//   migrate-config --fail <folder> --picture box.png

#include "commands/commandtable.h"
#include "commands/commandtablemigration.h"
#include "settings/settings.h"
#include "support/folderlisting.h"
#include "support/unwritablefile.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <stdexcept>

namespace {

// One stream for the whole program, created at first use. It buffers, so text can appear later
// than the call that wrote it; the exits after the migration flush it, by flush() on failure and
// by Qt::endl at the end.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// A few commands of the kinds the migration distinguishes; the full command set is not here yet.
CommandTable sampleCommands()
{
    CommandTable table;
    const auto add = [&table](const char *stableId, const char *name) {
        Command command;
        command.stableId = QString::fromLatin1(stableId);
        command.name = QString::fromLatin1(name);
        table.commands.push_back(command);
    };
    add("EditSelectedCellsCommand", "Edit Selected Cells");
    add("NewFileCommand", "New File");
    add("OpenFileCommand", "Open File");
    add("UniqueValuesSelectedColumnCommand", "Unique Values - Selected Column");
    return table;
}

// The heading is printed even when the log cannot be opened, so a missing log shows as an empty
// section.
void printLog(const QString &config)
{
    QFile log(config + QStringLiteral("/config-migration.log"));
    out() << "Log:\n";
    if (log.open(QIODevice::ReadOnly))
        out() << QString::fromUtf8(log.readAll());
}

void printFiles(const QStringList &listing)
{
    out() << "Files:\n";
    for (const QString &entry : listing)
        out() << "  " << entry << '\n';
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("The configuration folder to migrate a copy of."));
    const QCommandLineOption fail(QStringLiteral("fail"),
                                  QStringLiteral("Make the INI file unwritable first."));
    const QCommandLineOption picture(QStringLiteral("picture"),
                                     QStringLiteral("Save the failure box as an image."),
                                     QStringLiteral("file"));
    const QCommandLineOption keep(QStringLiteral("keep"),
                                  QStringLiteral("Keep the temporary folder to look at."));
    parser.addOptions({ fail, picture, keep });
    parser.process(app);
    // showHelp() ends the process with status 1 and does not return, so from here on exactly one
    // folder argument exists.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);

    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    // With --keep the folder outlives the program; its path is in the line printed after the copy.
    // Otherwise it goes when root is destroyed at the end of main.
    root.setAutoRemove(!parser.isSet(keep));
    // The migration call below is given no folder, so the run root has to be in the environment
    // before the settings are built and the migration starts.
    qputenv("ZBRX_RUN_ROOT", root.path().toUtf8());
    const QString config = root.path() + QStringLiteral("/config");
    if (!copyFolderFiles(parser.positionalArguments().at(0), config)) {
        out() << "Could not copy " << parser.positionalArguments().at(0) << '\n';
        return 1;
    }
    out() << "Configuration folder: " << config << '\n';

    const CommandTable table = sampleCommands();
    const Settings settings;
    // Declared outside the if so that the block on the file lasts through the migration. Being
    // declared after root, it is destroyed before root removes the folder.
    std::unique_ptr<UnwritableFile> unwritable;
    if (parser.isSet(fail)) {
        const QString ini = config + QStringLiteral("/Zelbrix.ini");
        unwritable = std::make_unique<UnwritableFile>(ini);
        // A block that did not take hold is only reported, and the run goes on; the migration may
        // then get through despite --fail.
        out() << "Made unwritable: " << ini << (unwritable->blocksWrites() ? "" : " (not blocked)")
              << '\n';
        const QString picturePath = parser.value(picture);
        // One OK is scripted, so the box needs no user. The path is captured by value because the
        // callback runs during the migration, after this block and its local picturePath have
        // ended.
        MsgBox::enableTestSeam({ QMessageBox::Ok }, [picturePath](MsgBox &box) {
            if (picturePath.isEmpty())
                return;
            // The box is shown and the pending events handled so that it is laid out and styled
            // before the grab, then hidden again.
            box.show();
            QApplication::processEvents();
            const bool saved = box.grab().save(picturePath);
            box.hide();
            out() << (saved ? "Picture of the box: " : "Could not save the picture: ")
                  << picturePath << '\n';
        });
    }

    try {
        migrateConfigurationIfNeeded(true, settings, table);
    } catch (const std::exception &error) {
        // Prints the boxes recorded during the migration ahead of the error itself. A failure
        // provoked by --fail ends in this handler too, so that run also returns 1.
        for (const MsgBox::Request &box : MsgBox::takeTestRequests())
            out() << "Box \"" << box.title << "\":\n" << box.text << '\n';
        out() << "Migration failed: " << QString::fromUtf8(error.what()) << '\n';
        out() << "Journal kept: "
              << (QFile::exists(config + QStringLiteral("/.config-migration.json")) ? "yes" : "no")
              << '\n';
        out().flush();
        return 1;
    }
    printLog(config);
    // Taken before the second migration, as the reference it is compared with.
    const QStringList first = folderListing(config);
    printFiles(first);

    migrateConfigurationIfNeeded(true, settings, table);
    // The lists are equal only with the same entries in the same order, so an added, removed or
    // altered entry counts as a change.
    const bool unchanged = folderListing(config) == first;
    out() << "Second run: " << (unchanged ? "nothing changed" : "files changed") << Qt::endl;
    return unchanged ? 0 : 1;
}
