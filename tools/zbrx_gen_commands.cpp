// Turns the command definitions (one tab-separated line per built-in command, in declaration
// order) and the older command names into the X-macro lists the command table, the main
// window's slots and the tests expand. Plain standard C++, so sanitizer builds run it as is.
//
//   zbrx-gen-commands DEFINITIONS.tsv LEGACY.tsv OUTPUT.h
//   zbrx-gen-commands --slot-stubs DEFINITIONS.tsv
//   zbrx-gen-commands --translation-source DEFINITIONS.tsv OUTPUT.cpp
//
// A line it cannot take stops it with the file, the line number and the reason, and no output
// is written, so the build fails where the mistake is.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Marks the errors this program reports itself. main catches only this type, so other exceptions
// are not disguised as a mistake in the data.
struct Failure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// One command as read from the definitions. The last two fields are derived: name is the menu text
// without its "&", and id is the rank of the stable id, known only after all lines are read. An
// empty scope marks a main-window command, any other an editor command.
struct Row
{
    std::string menuText;
    std::string category;
    std::string stableId;
    std::string shortcut;
    std::string required;
    std::string excluded;
    std::string setting;
    bool inLauncher = true;
    std::string scope;
    // Set when the command's own name is also a key of the older configuration; readLegacy then
    // adds the pair by itself.
    bool legacy = false;
    std::string name;
    int id = 0;
};

// The place in an input file that an error message points to. Because fail never returns, a check
// can call it and the code after it may rely on the condition.
struct Source
{
    std::string path;
    int line = 0;

    [[noreturn]] void fail(const std::string &why) const
    {
        throw Failure(path + ":" + std::to_string(line) + ": " + why);
    }
};

// The scopes readDefinitions accepts. A new editor scope in the data needs an entry here first.
const std::map<std::string, std::string> &editorScopes()
{
    static const std::map<std::string, std::string> scopes = {
        { "abstract_text_editor_widget", "AbstractTextEditorWidget" },
        { "sql_filter_editor_widget", "SqlFilterEditorWidget" },
        { "sql_query_editor_widget", "SqlQueryEditorWidget" },
    };
    return scopes;
}

// Gives one cell more than there are tabs and keeps empty ones: "a", two tabs and "b" make three
// cells, the middle one empty. The column counts checked by the callers depend on this.
std::vector<std::string> splitTabs(const std::string &line)
{
    std::vector<std::string> cells;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        // For the last cell tab is npos and the length is far too large, which substr cuts to the
        // end of the line.
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return cells;
        start = tab + 1;
    }
}

// Data lines of a file: comment lines (starting with "#") and blank lines are skipped.
template<typename Take> void readLines(const std::string &path, Take take)
{
    // Binary mode keeps carriage returns visible on every platform, so the check below gives the
    // same answer everywhere.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure(path + ": cannot be read");
    Source source { path, 0 };
    std::string line;
    while (std::getline(in, line)) {
        // Counted before anything is skipped, so the number matches what an editor shows.
        ++source.line;
        if (!line.empty() && line.back() == '\r')
            source.fail("carriage return at the end of the line");
        // Blank means empty: a line holding only spaces or tabs goes on to the callback and is
        // judged by its columns.
        if (line.empty() || line.front() == '#')
            continue;
        take(source, splitTabs(line));
    }
}

// Accepts an upper-case letter followed by letters and digits, without underscores, because stable
// ids become parts of C++ names. The casts to unsigned char are needed since the character
// functions are undefined for negative values.
bool isIdentifier(const std::string &text)
{
    if (text.empty() || !std::isupper(static_cast<unsigned char>(text.front())))
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Accepts "0", or "0x" with one to eight lower-case hex digits, thus at most 32 bits: "0x1f"
// passes, "0x1F" does not. The accepted text is copied into the header as a C++ literal.
bool isMask(const std::string &text, bool allowAlways)
{
    if (allowAlways && text == "always")
        return true;
    if (text == "0")
        return true;
    if (text.size() < 3 || text.size() > 10 || text.compare(0, 2, "0x") != 0)
        return false;
    return std::all_of(text.begin() + 2, text.end(),
                       [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

bool yesNo(const Source &source, const std::string &text, const char *column)
{
    if (text == "yes")
        return true;
    if (text == "no")
        return false;
    source.fail(std::string(column) + " is neither \"yes\" nor \"no\": \"" + text + "\"");
}

// Reads and checks all commands in file order, which is also the order of the generated lists. The
// writers do no checks of their own and rely on the ones made here.
std::vector<Row> readDefinitions(const std::string &path)
{
    std::vector<Row> rows;
    std::set<std::string> stableIds;
    // Keyed by scope and name together, so two editors may each have a command of the same name.
    std::set<std::pair<std::string, std::string>> names;
    bool editorSeen = false;
    readLines(path, [&](const Source &source, const std::vector<std::string> &cells) {
        if (cells.size() != 10)
            source.fail(std::to_string(cells.size()) + " columns instead of 10");
        Row row;
        row.menuText = cells[0];
        row.category = cells[1];
        row.stableId = cells[2];
        row.shortcut = cells[3];
        row.required = cells[4];
        row.excluded = cells[5];
        row.setting = cells[6];
        row.inLauncher = yesNo(source, cells[7], "the launcher flag");
        row.scope = cells[8];
        row.legacy = yesNo(source, cells[9], "the legacy flag");

        if (row.menuText.empty())
            source.fail("empty menu text");
        if (row.menuText.find("&&") != std::string::npos
            || std::count(row.menuText.begin(), row.menuText.end(), '&') > 1)
            source.fail("a menu text holds at most one \"&\"");
        // The "&" only marks the access key in the menu: "&Go to Filter" is named "Go to Filter".
        for (char c : row.menuText) {
            if (c != '&')
                row.name += c;
        }
        if (row.category.empty())
            source.fail("empty category");
        // The length test comes before compare, whose start position would otherwise wrap around
        // for a short id. It also refuses "Command" alone, so slotStem always has something left.
        if (!isIdentifier(row.stableId) || row.stableId.size() <= 7
            || row.stableId.compare(row.stableId.size() - 7, 7, "Command") != 0)
            source.fail("stable id \"" + row.stableId + "\" is not a name ending in \"Command\"");
        if (!stableIds.insert(row.stableId).second)
            source.fail("stable id \"" + row.stableId + "\" declared twice");
        if (!isMask(row.required, true))
            source.fail("required mask is neither \"always\" nor hex: \"" + row.required + "\"");
        if (!isMask(row.excluded, false))
            source.fail("excluded mask is not hex: \"" + row.excluded + "\"");
        if (!row.setting.empty()
            && !std::all_of(row.setting.begin(), row.setting.end(), [](unsigned char c) {
                   return std::isupper(c) || std::isdigit(c) || c == '_';
               }))
            source.fail("setting \"" + row.setting + "\" is no setting stable id");
        if (!row.scope.empty()) {
            if (!editorScopes().count(row.scope))
                source.fail("unknown scope \"" + row.scope + "\"");
            if (!row.setting.empty())
                source.fail("an editor command is bound to no setting");
            if (row.legacy)
                source.fail("an editor command is no older-configuration key");
            // From here on a line without a scope is an error, which keeps the main-window
            // commands together at the front.
            editorSeen = true;
        } else if (editorSeen) {
            source.fail("main-window commands are declared before the editor commands");
        }
        if (!names.insert({ row.scope, row.name }).second)
            source.fail("\"" + row.name + "\" declared twice in one scope");
        rows.push_back(std::move(row));
    });
    if (rows.empty())
        throw Failure(path + ": no command declared");

    // A set iterates in sorted order, which lower_bound needs. Ids are ranks starting at 1: with
    // BCommand declared before ACommand, B gets 2 and A gets 1. Adding a command therefore shifts
    // the id of each one sorting after it, so the number is not a lasting key; the stable id is.
    std::vector<std::string> sorted(stableIds.begin(), stableIds.end());
    for (Row &row : rows)
        row.id = int(std::lower_bound(sorted.begin(), sorted.end(), row.stableId) - sorted.begin())
            + 1;
    return rows;
}

// Pairs each older name with the stable id that replaces it. The commands flagged as legacy come
// first, in declaration order, then the lines of the legacy file.
std::vector<std::pair<std::string, std::string>> readLegacy(const std::string &path,
                                                            const std::vector<Row> &rows)
{
    std::set<std::string> stableIds;
    std::set<std::string> mainNames;
    for (const Row &row : rows) {
        stableIds.insert(row.stableId);
        if (row.scope.empty())
            mainNames.insert(row.name);
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    std::set<std::string> keys;
    for (const Row &row : rows) {
        if (row.legacy) {
            pairs.emplace_back(row.name, row.stableId);
            // No duplicate check is needed here: flagged commands have no scope, and names are
            // already unique within a scope.
            keys.insert(row.name);
        }
    }
    readLines(path, [&](const Source &source, const std::vector<std::string> &cells) {
        if (cells.size() != 2)
            source.fail(std::to_string(cells.size()) + " columns instead of 2");
        if (cells[0].empty())
            source.fail("empty older name");
        // An empty second cell is allowed and means that the older name has no successor.
        if (!cells[1].empty() && !stableIds.count(cells[1]))
            source.fail("stable id \"" + cells[1] + "\" names no command");
        // Also catches a name that a flagged command has already contributed, so a key never maps
        // to two commands.
        if (!keys.insert(cells[0]).second)
            source.fail("\"" + cells[0] + "\" is already an older-configuration key");
        pairs.emplace_back(cells[0], cells[1]);
    });
    return pairs;
}

// Escapes quotes and backslashes and copies other bytes as they are. Tabs and line feeds cannot
// occur, since the input was split at them.
std::string literal(const std::string &text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// The text must not be empty; stable ids have passed isIdentifier.
std::string lowerFirst(std::string text)
{
    text.front() = char(std::tolower(static_cast<unsigned char>(text.front())));
    return text;
}

// Cuts the seven characters of "Command", whose presence readDefinitions has checked:
// "OpenFileCommand" gives "OpenFile".
std::string slotStem(const Row &row)
{
    return row.stableId.substr(0, row.stableId.size() - 7);
}

// The editor's own slot is named after the command's words: "Go to Filter" is GoToFilter.
std::string editorSlotStem(const Row &row)
{
    std::string stem;
    bool wordStart = true;
    for (char c : row.name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            wordStart = true;
            continue;
        }
        // Only the first letter of a word is changed, so "SQL query 2" becomes "SQLQuery2".
        stem += wordStart ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return stem;
}

// "always" becomes -1, which has every bit set; other masks are already valid literals.
std::string maskValue(const std::string &text)
{
    return text == "always" ? "-1" : text;
}

// Writes the macro lists. The order of the arguments in each X(...) is a contract with the code
// that expands it, so a change here, including to the comment written above the list, must be
// matched at every expansion.
void writeHeader(std::ostream &out, const std::vector<Row> &rows,
                 const std::vector<std::pair<std::string, std::string>> &legacy)
{
    int mainCount = 0;
    for (const Row &row : rows)
        mainCount += row.scope.empty() ? 1 : 0;

    out << "// Generated by zbrx-gen-commands from src/commands/commanddefinitions.tsv and\n"
           "// src/commands/legacycommandnames.tsv; edit those files, not this one.\n"
           "#pragma once\n\n"
           "// clang-format off\n\n"
        << "#define ZBRX_BUILTIN_COMMAND_COUNT " << rows.size() << "\n"
        << "#define ZBRX_MAIN_WINDOW_COMMAND_COUNT " << mainCount << "\n\n";

    out << "// The main-window commands in declaration order:\n"
           "// X(member, slot stem, id, menu text, name, category, stable id, shortcut,\n"
           "//   required, excluded, setting stable id, in launcher)\n"
           "#define ZBRX_MAIN_WINDOW_COMMANDS(X)";
    for (const Row &row : rows) {
        if (!row.scope.empty())
            continue;
        // The line continuation is written before each entry and not after it, so the last entry
        // ends the macro cleanly and a list without entries is still a valid definition.
        out << " \\\n    X(" << lowerFirst(row.stableId) << ", " << slotStem(row) << ", " << row.id
            << ", " << literal(row.menuText) << ", " << literal(row.name) << ", "
            << literal(row.category) << ", " << literal(row.stableId) << ", "
            << literal(row.shortcut) << ", " << maskValue(row.required) << ", "
            << maskValue(row.excluded) << ", " << literal(row.setting) << ", "
            << (row.inLauncher ? "true" : "false") << ")";
    }
    out << "\n\n// The editor commands in declaration order:\n"
           "// X(editor slot stem, id, menu text, name, category, stable id, shortcut,\n"
           "//   required, excluded, in launcher, scope)\n"
           "#define ZBRX_EDITOR_COMMANDS(X)";
    for (const Row &row : rows) {
        if (row.scope.empty())
            continue;
        out << " \\\n    X(" << editorSlotStem(row) << ", " << row.id << ", "
            << literal(row.menuText) << ", " << literal(row.name) << ", " << literal(row.category)
            << ", " << literal(row.stableId) << ", " << literal(row.shortcut) << ", "
            << maskValue(row.required) << ", " << maskValue(row.excluded) << ", "
            << (row.inLauncher ? "true" : "false") << ", " << literal(row.scope) << ")";
    }

    // Must sort the same way as the ranking in readDefinitions, because the position in this list
    // stands for the id.
    std::vector<std::string> sorted;
    for (const Row &row : rows)
        sorted.push_back(row.stableId);
    std::sort(sorted.begin(), sorted.end());
    out << "\n\n// Every built-in stable id in rank order: the first is the id 1.\n"
           "#define ZBRX_COMMAND_STABLE_IDS(X)";
    for (const std::string &stableId : sorted)
        out << " \\\n    X(" << literal(stableId) << ")";

    out << "\n\n// The names of the older configuration's shortcut file: X(name, stable id), the\n"
           "// stable id empty for a command without successor.\n"
           "#define ZBRX_LEGACY_COMMAND_NAMES(X)";
    for (const auto &[name, stableId] : legacy)
        out << " \\\n    X(" << literal(name) << ", " << literal(stableId) << ")";
    out << "\n\n// clang-format on\n";
}

// Prints one member function returning false for each main-window command, such as commandOpenFile
// for "OpenFileCommand". Editor commands get none.
void writeSlotStubs(std::ostream &out, const std::vector<Row> &rows)
{
    for (const Row &row : rows) {
        if (row.scope.empty())
            out << "    bool command" << slotStem(row) << "() { return false; }\n";
    }
}

// The names and categories come from data, so the translation tools never see them in the
// code; this source, never compiled, lists them as CommandTable::retranslate looks them up.
void writeTranslationSource(std::ostream &out, const std::vector<Row> &rows)
{
    // The vector keeps the order of first appearance while the set drops repeats, so a category
    // that equals a name is listed once.
    std::vector<std::string> texts;
    std::set<std::string> seen;
    auto add = [&](const std::string &text) {
        if (seen.insert(text).second)
            texts.push_back(text);
    };
    for (const Row &row : rows)
        add(row.name);
    for (const Row &row : rows) {
        // The category "-" is left out of the texts to translate.
        if (row.category != "-")
            add(row.category);
    }
    out << "// Generated by zbrx-gen-commands from src/commands/commanddefinitions.tsv; edit that\n"
           "// file, not this one. Read by lupdate only.\n"
           "// clang-format off\n"
           "static const char *const commandTexts[] = {\n";
    for (const std::string &text : texts)
        out << "    QT_TRANSLATE_NOOP(\"Commands\", " << literal(text) << "),\n";
    out << "};\n// clang-format on\n";
}

// An unchanged text leaves the file's time alone, so touching the data files rebuilds nothing
// that includes it. It is written through a temporary file, so a failed run never leaves half a
// file that a later build would take as up to date.
void writeIfChanged(const std::string &path, const std::string &text)
{
    {
        // The inner block closes the file before it is replaced further down. A file that does not
        // exist yet simply falls through to the writing.
        std::ifstream existing(path, std::ios::binary);
        if (existing) {
            std::ostringstream old;
            old << existing.rdbuf();
            if (old.str() == text)
                return;
        }
    }
    // Placed next to the target, so that the rename stays within one directory.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing forces buffered bytes out while the error can still be noticed, for example on
        // a full disk. The target has not been touched at this point.
        if (!out.flush())
            throw Failure(temporary + ": cannot be written");
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        throw Failure(path + ": cannot be replaced");
}

// Picks the mode from the number of arguments and the first word. Returns 0 on success and 2 for
// wrong usage; errors in the data leave as a Failure.
int run(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--slot-stubs") {
        writeSlotStubs(std::cout, readDefinitions(args[1]));
        return 0;
    }
    if (args.size() == 3 && args[0] == "--translation-source") {
        std::ostringstream text;
        writeTranslationSource(text, readDefinitions(args[1]));
        writeIfChanged(args[2], text.str());
        return 0;
    }
    if (args.size() != 3) {
        std::cerr << "usage: zbrx-gen-commands DEFINITIONS.tsv LEGACY.tsv OUTPUT.h\n"
                     "       zbrx-gen-commands --slot-stubs DEFINITIONS.tsv\n"
                     "       zbrx-gen-commands --translation-source DEFINITIONS.tsv OUTPUT.cpp\n";
        return 2;
    }
    const std::vector<Row> rows = readDefinitions(args[0]);
    const auto legacy = readLegacy(args[1], rows);
    // The text is built in memory after both inputs have been checked, so a mistake in either
    // leaves the previous header in place.
    std::ostringstream text;
    writeHeader(text, rows, legacy);
    writeIfChanged(args[2], text.str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return run(argc, argv);
    } catch (const Failure &failure) {
        std::cerr << "zbrx-gen-commands: " << failure.what() << "\n";
        return 1;
    }
}
