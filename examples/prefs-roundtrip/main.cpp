// Writes the three core preference files from the defaults, reads them back into fresh
// registries, writes them again and prints each path with the SHA-256 of both writes:
// ZBRX_RUN_ROOT=<folder> prefs-roundtrip

#include "commands/commandtable.h"
#include "commands/shortcutsfile.h"
#include "core/runroot.h"
#include "core/utilities_folders.h"
#include "settings/fileextensions.h"
#include "settings/preferencetable.h"
#include "settings/settings.h"
#include "settings/settingsfile.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <functional>

namespace {

// A few commands of the kinds the file distinguishes; the full command set is not here yet.
CommandTable sampleCommands()
{
    CommandTable table;
    const auto add = [&table](const char *stableId, const char *name, const char *shortcut) {
        Command command;
        command.stableId = QString::fromLatin1(stableId);
        command.name = QString::fromLatin1(name);
        // Both fields get the same text, so no command counts as changed from its default. The
        // samples cover a single shortcut, none at all and two joined by a bar.
        command.shortcut = command.defaultShortcut = QString::fromLatin1(shortcut);
        table.commands.push_back(command);
    };
    add("NewFileCommand", "New File", "Ctrl+N");
    add("OpenFileCommand", "Open File", "Ctrl+O");
    add("AboutCommand", "About", "");
    add("EditCellCommand", "Edit Cell", "F2|Enter");
    return table;
}

// One file's two steps, kept as callables so that main() can treat all the files alike. Each
// returns false on failure and leaves the reason in the string passed to it.
struct PreferenceFile
{
    QString path;
    std::function<bool(QString *)> writeDefaults;
    std::function<bool(QString *)> readAndWrite;
};

} // namespace

int main(int argc, char *argv[])
{
    // A tool of the command line: no display is needed for files.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to follow the lines above, because the constructor reads QT_QPA_PLATFORM to choose the
    // platform plug-in. A value set by the caller is kept.
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Checked before a folder or file is created, so without a run root nothing is written. This
    // exit has status 2, while failed writes and differing files give 1.
    if (runRootPath().isEmpty()) {
        err << "prefs-roundtrip writes preference files; set ZBRX_RUN_ROOT to a folder for them\n";
        return 2;
    }
    if (!QDir().mkpath(Utilities::appConfigLocation())) {
        err << "cannot create " << Utilities::appConfigLocation() << '\n';
        return 1;
    }

    // Building the list writes nothing; the lambdas run in the loop below, one file after the
    // other.
    const QList<PreferenceFile> files {
        { Utilities::settingsFilePath(),
          [](QString *error) { return writeSettingsFile(Settings(), error); },
          [](QString *error) {
              Settings settings;
              loadSettingsFile(settings);
              return writeSettingsFile(settings, error);
          } },
        { Utilities::shortcutsFilePath(),
          [](QString *error) { return writeShortcutsFile(sampleCommands(), error); },
          [](QString *error) {
              // Loading starts from the same four commands that were written, not from an empty
              // table.
              CommandTable table = sampleCommands();
              loadShortcutsFile(table);
              return writeShortcutsFile(table, error);
          } },
        { Utilities::fileExtensionsFilePath(),
          [](QString *error) { return writeFileExtensionsFile(defaultExtensionDataVec(), error); },
          [](QString *error) {
              // Starts empty, so whatever is written back came from loading the file and not from
              // the defaults.
              ExtensionDataVec list;
              loadFileExtensionsFile(list);
              return writeFileExtensionsFile(list, error);
          } },
    };

    int status = 0;
    for (const PreferenceFile &file : files) {
        QString error;
        // A failed write ends the program at once, leaving the later files untouched.
        if (!file.writeDefaults(&error)) {
            err << file.path << ": " << error << '\n';
            return 1;
        }
        // The hash must be taken now, because readAndWrite replaces the content at this same path.
        const QString first = fileSha256Hex(file.path);
        if (!file.readAndWrite(&error)) {
            err << file.path << ": " << error << '\n';
            return 1;
        }
        const QString second = fileSha256Hex(file.path);
        const bool same = first == second;
        out << file.path << '\n'
            << "  first:  " << first << '\n'
            << "  second: " << second << (same ? "  (equal)" : "  (DIFFERENT)") << '\n';
        // A difference is only remembered: the remaining files are still checked and printed, and
        // a later equal pair does not reset the status.
        if (!same)
            status = 1;
    }
    return status;
}
