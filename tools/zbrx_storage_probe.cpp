// Developer probe: loads a file through the storage containers and tells what the load found;
// edits and saves named on the command line run in their order.

#include "core/gziputils.h"
#include "core/utilities_detection.h"
#include "core/utilities_fileparams.h"
#include "table/document/tabledata.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

// Loads one table file, runs the requested edits and saves on it in command-line order, and then
// prints either the whole table as JSON or a text report of the load. main checks the options
// first, then loads through a storage container directly, or through the table document for packed
// files and encoding changes. The actions and the report work on the container behind that choice,
// and an optional last step moves the table between storages and compares the cells. Exit code 2
// stands for a request that is malformed or not accepted, 1 for an operation that failed, and the
// first of either ends the run.
void appendJsonString(std::string &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    out.push_back('"');
    for (const char c : utf8) {
        // char may be signed, so a UTF-8 byte such as 0xC3 could be negative and fall under the
        // 0x20 test below; the unsigned copy keeps it at 195.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
                out += escaped;
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}

// A UTF-16 or UTF-32 file opened without a byte order takes it from its byte-order mark.
EncodingType effectiveEncoding(const AbstractDataContainer &container)
{
    const EncodingType encoding = EncodingType(container.encoding);
    const CharVec &bom = container.bomBytes;
    if (!container.hasBom || bom.empty())
        return encoding;
    // The big-endian marks are FE FF for UTF-16 and 00 00 FE FF for UTF-32, and the little-endian
    // ones both start with FF, so the first byte is enough to tell the order.
    const bool bigEndian = bom.front() == '\xFE' || bom.front() == '\0';
    if (encoding == UTF16)
        return bigEndian ? UTF16BE : UTF16LE;
    if (encoding == UTF32)
        return bigEndian ? UTF32BE : UTF32LE;
    return encoding;
}

// Names the endings in list order, joined by commas. An ending that is neither WINDOWS nor
// RECORD_SEPARATOR is shown as "CR or LF", and an empty list gives "none".
QString lineEndingNames(const QList<LineEndingType> &endings)
{
    QStringList names;
    for (const LineEndingType ending : endings) {
        names << (ending == WINDOWS                ? QStringLiteral("CR LF")
                      : ending == RECORD_SEPARATOR ? QStringLiteral("RS")
                                                   : QStringLiteral("CR or LF"));
    }
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

// Writes the table as one JSON object on one line, decoding each cell with the byte order settled
// by effectiveEncoding. One row with the cells a and b gives
// {"rows":1,"cols":2,"cells":[["a","b"]]}, and a table without rows gives an empty cells array.
void printJson(const AbstractDataContainer &container)
{
    const EncodingType encoding = effectiveEncoding(container);
    QTextCodec *codec = Utilities::codecForEncoding(encoding);
    const int rows = container.rowCount();
    const int cols = container.colCount();
    std::string out;
    out.reserve(1 << 20);
    out += "{\"rows\":" + std::to_string(rows) + ",\"cols\":" + std::to_string(cols)
        + ",\"cells\":[";
    for (int r = 0; r < rows; ++r) {
        out += r > 0 ? ",[" : "[";
        for (int c = 0; c < cols; ++c) {
            if (c > 0)
                out.push_back(',');
            appendJsonString(out,
                             Utilities::decodeBytes(container.cellBytes(r, c), encoding, codec));
        }
        out.push_back(']');
        // Flushing once the buffer passes 1 MiB keeps a large table from being held in memory as
        // text. The check runs after a whole row, so the buffer can exceed the mark by the length
        // of one row.
        if (out.size() > (1 << 20)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    out += "]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// Edits and saves run after the load, in the order they stand on the command line, which
// QCommandLineParser does not keep.
struct Action
{
    QString name;
    QString value;
};

// Walks the raw arguments a second time and picks out the options that act after the load,
// accepting both --name=value and --name value. For "--set 0,0=x --save --set 0,0=y" it yields
// set, save, set, so the save holds x and not y.
QList<Action> orderedActions(const QStringList &arguments)
{
    // "standard" is both a load option and an action: main loads with its value, and the action
    // sets the value on the container again at its place in the list. Any other option has to be
    // listed here to run as an action.
    static const QStringList names {
        QStringLiteral("set"),           QStringLiteral("insert-rows"),
        QStringLiteral("standard"),      QStringLiteral("save-delimiter"),
        QStringLiteral("save-encoding"), QStringLiteral("save-standard"),
        QStringLiteral("save-as"),       QStringLiteral("save")
    };
    QList<Action> actions;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // A bare "--" ends the options, so whatever follows is a positional argument even if it
        // looks like an option.
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1String("--")))
            continue;
        const QString body = argument.mid(2);
        const qsizetype equals = body.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? body : body.left(equals);
        if (!names.contains(name))
            continue;
        // save is the one action without a value, so it must not consume the argument after it.
        if (name == QLatin1String("save"))
            actions.append({ name, QString() });
        else if (equals >= 0)
            actions.append({ name, body.mid(equals + 1) });
        else if (i + 1 < arguments.size())
            actions.append({ name, arguments.at(++i) });
    }
    return actions;
}

// "R,C=TEXT" with 0-based indexes.
bool parseSet(const QString &value, int &row, int &col, QString &text)
{
    const qsizetype equals = value.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    const QStringList place = value.left(equals).split(QLatin1Char(','));
    bool rowOk = false;
    bool colOk = false;
    if (place.size() == 2) {
        row = place.at(0).trimmed().toInt(&rowOk);
        col = place.at(1).trimmed().toInt(&colOk);
    }
    text = value.mid(equals + 1);
    return rowOk && colOk && row >= 0 && col >= 0;
}

// "P:N": N rows inserted before position P.
bool parseInsert(const QString &value, int &position, int &count)
{
    const QStringList parts = value.split(QLatin1Char(':'));
    bool positionOk = false;
    bool countOk = false;
    if (parts.size() == 2) {
        position = parts.at(0).trimmed().toInt(&positionOk);
        count = parts.at(1).trimmed().toInt(&countOk);
    }
    return positionOk && countOk && position >= 0 && count >= 0;
}

// Where a stream-edit table reads its unedited cells from; nothing for the other storages.
// On standard error when standard output carries only the JSON object.
bool sourceToStandardError = false;

void printSource(const AbstractDataContainer &container, const char *label)
{
    const auto *stream = qobject_cast<const StreamEditDataContainer *>(&container);
    if (!stream)
        return;
    const QString path = stream->sourceFilePath();
    // The file's identity as well as its name: a save over its own path puts a new file there.
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    FILE *out = sourceToStandardError ? stderr : stdout;
    // When stat fails, the path is still printed, just without the file number.
    if (::stat(native.constData(), &info) == 0)
        std::fprintf(out, "%s: %s (file %llu)\n", label, qPrintable(path),
                     static_cast<unsigned long long>(info.st_ino));
    else
        std::fprintf(out, "%s: %s\n", label, qPrintable(path));
}

using CellGrid = std::vector<std::vector<CharVec>>;

// Copies the raw bytes of every cell, so a comparison of two grids does not depend on the encoding
// or on decoding. The copy holds the whole table in memory.
CellGrid cellGrid(const AbstractDataContainer &container)
{
    CellGrid grid(size_t(container.rowCount()));
    for (int r = 0; r < container.rowCount(); ++r) {
        for (int c = 0; c < container.colCount(); ++c)
            grid[size_t(r)].push_back(container.cellBytes(r, c));
    }
    return grid;
}

// Moves the table through the listed storages (edit or stream) with adoptState, checking
// after each step that every cell reads as before the first. The exit code, 0 when all kept.
int runSwitches(std::unique_ptr<AbstractDataContainer> &storage, const QStringList &steps)
{
    // Taken once, before the first step, so each step is compared with the starting table and not
    // merely with the step before it.
    const CellGrid before = cellGrid(*storage);
    const int rows = storage->rowCount();
    const int cols = storage->colCount();
    for (const QString &rawStep : steps) {
        // Each step is checked only when its turn comes, so in "stream,foo" the switch to stream
        // has already run when the second word is refused.
        const QString step = rawStep.trimmed().toLower();
        const bool toStream = step == QLatin1String("stream");
        if (!toStream && step != QLatin1String("edit")) {
            std::fprintf(stderr, "--switch takes a list of edit and stream\n");
            return 2;
        }
        // The stream storage derives from the editable one, so this cast accepts both and yields
        // null for a read-only table. The next cast is what tells the two apart.
        auto *current = qobject_cast<EditableDataContainer *>(storage.get());
        if (!current) {
            std::fprintf(stderr, "--switch: a read-only table cannot switch\n");
            return 2;
        }
        const bool isStream = qobject_cast<StreamEditDataContainer *>(current) != nullptr;
        // A step naming the storage already in use does nothing and prints nothing: from edit,
        // "edit,stream" reports one switch.
        if (isStream == toStream)
            continue;
        std::unique_ptr<EditableDataContainer> next;
        if (toStream)
            next = std::make_unique<StreamEditDataContainer>();
        else
            next = std::make_unique<EditableDataContainer>();
        // The new storage takes the state over from the old one, so the old one has to stay alive
        // through this call.
        if (!next->adoptState(*current, toStream ? STREAM_EDIT : EDIT)) {
            std::fprintf(stderr, "switch to %s: the storage could not take over the table\n",
                         qPrintable(step));
            return 1;
        }
        // Destroys the old storage, so current dangles from here on, as does any other pointer or
        // reference to that container. main fetches its own pointer again after this function
        // returns.
        storage = std::move(next);
        // The two sizes are compared first, which spares building a second grid when the shape
        // already differs.
        if (storage->rowCount() != rows || storage->colCount() != cols
            || cellGrid(*storage) != before) {
            std::printf("switch to %s: cells changed\n", qPrintable(step));
            return 1;
        }
        // The cast applies to rows before the multiplication, so the cell count is computed in 64
        // bits.
        std::printf("switch to %s: every cell kept (%lld cells)\n", qPrintable(step),
                    static_cast<long long>(rows) * cols);
        printSource(*storage, "source");
    }
    return 0;
}

// The table the actions work on: its storage, and the document that loaded it when the file
// is packed (the document unpacks it, and packs the saves of a .gz path again).
struct Table
{
    AbstractDataContainer &container;
    TableData *document = nullptr;
};

// An empty path means the table's own file, any other path a save under that name. The document
// comes first when there is one, because a direct save of the container would bypass its packing.
bool saveTable(Table &table, const QString &path)
{
    if (table.document) {
        const bool ok = path.isEmpty() ? table.document->saveCurrentFile(false, false)
                                       : table.document->save(path, false, false);
        // Callers print the container's errorText whichever way the save went, so the document's
        // message is copied there.
        if (!ok)
            table.container.errorText = table.document->saveError;
        return ok;
    }
    return path.isEmpty() ? table.container.save(false, false, {}, {})
                          : table.container.saveAs(path, false, false, {}, {});
}

// Applies the actions; returns the exit code (0 when all succeeded).
int runActions(Table &table, const QList<Action> &actions)
{
    AbstractDataContainer &container = table.container;
    for (const Action &action : actions) {
        if (action.name == QLatin1String("set")) {
            int row = 0;
            int col = 0;
            QString text;
            if (!parseSet(action.value, row, col, text)) {
                std::fprintf(stderr, "--set takes ROW,COL=TEXT\n");
                return 2;
            }
            // encodeText reports how many characters the encoding cannot hold. Checking that
            // before the write leaves the cell unchanged instead of storing a lossy text.
            qsizetype unheld = 0;
            const CharVec bytes = container.encodeText(text, unheld);
            if (unheld > 0) {
                std::fprintf(stderr,
                             "--set %s: the file's encoding cannot hold %lld of its characters\n",
                             qPrintable(action.value), static_cast<long long>(unheld));
                return 1;
            }
            if (!container.setCellBytes(row, col, bytes)) {
                std::fprintf(stderr, "--set %s: the cell could not be written\n",
                             qPrintable(action.value));
                return 1;
            }
        } else if (action.name == QLatin1String("insert-rows")) {
            int position = 0;
            int count = 0;
            if (!parseInsert(action.value, position, count)) {
                std::fprintf(stderr, "--insert-rows takes POSITION:COUNT\n");
                return 2;
            }
            if (!container.insertRows(position, count)) {
                std::fprintf(stderr, "--insert-rows %s: the rows could not be inserted\n",
                             qPrintable(action.value));
                return 1;
            }
        } else if (action.name == QLatin1String("standard")) {
            const ParsingStandard standard = Utilities::stringToParsingStandard(action.value);
            // NO_STANDARD is the answer for an unknown name, so it is refused before it can reach
            // the container.
            if (standard == NO_STANDARD) {
                std::fprintf(stderr, "unknown parsing standard: %s\n", qPrintable(action.value));
                return 2;
            }
            container.setParsingStandard(standard);
        } else if (action.name == QLatin1String("save-delimiter")) {
            QString delimiter;
            Utilities::parseDelimiterText(action.value, delimiter);
            // delimiterOpen is handed back unchanged, so the action replaces only the other
            // delimiter. The document, when present, has to receive the setting because it is the
            // one that saves.
            if (table.document)
                table.document->setDelimiters(container.delimiterOpen, delimiter);
            else
                container.setDelimiters(container.delimiterOpen, delimiter);
        } else if (action.name == QLatin1String("save-encoding")) {
            const EncodingType encoding = Utilities::stringToEncodingType(action.value);
            // AUTO is a valid choice when opening a file, where there are bytes to detect from,
            // but it names no encoding to convert the cells to.
            if (encoding == NO_ENCODING || encoding == AUTO) {
                std::fprintf(stderr, "unknown save encoding: %s\n", qPrintable(action.value));
                return 2;
            }
            const bool usable = table.document ? table.document->setEncoding(encoding, true)
                                               : container.setEncoding(encoding);
            if (!usable) {
                std::fprintf(stderr, "--save-encoding %s: not available here\n",
                             qPrintable(action.value));
                return 1;
            }
        } else if (action.name == QLatin1String("save-standard")) {
            const ParsingStandard standard = Utilities::stringToParsingStandard(action.value);
            if (standard == NO_STANDARD) {
                std::fprintf(stderr, "unknown parsing standard: %s\n", qPrintable(action.value));
                return 2;
            }
            if (table.document)
                table.document->setParsingStandard(standard);
            else
                container.setParsingStandard(standard);
        } else if (action.name == QLatin1String("save-as")) {
            // Made absolute against the current directory, as main does with the input file. This
            // also means that saveTable does not receive an empty path here, which it would take
            // for the table's own file.
            const QString path = QFileInfo(action.value).absoluteFilePath();
            if (!saveTable(table, path)) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(action.value),
                             qPrintable(container.errorText));
                return 1;
            }
            // Printed after the save so that it can be compared with the line from the load: for a
            // stream-edit table it shows which file the unedited cells are read from now.
            printSource(container, "source after save");
        } else if (action.name == QLatin1String("save")) {
            if (!saveTable(table, QString())) {
                std::fprintf(stderr, "--save: %s\n", qPrintable(container.errorText));
                return 1;
            }
            printSource(container, "source after save");
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zbrx-storage-probe"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Loads a file through the storage containers and prints what the "
                       "load found."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The file to load."));
    parser.addOptions({
        { QStringLiteral("mode"),
          QStringLiteral("edit, stream, readonly or preview (default edit)."),
          QStringLiteral("M") },
        { QStringLiteral("delimiter"), QStringLiteral("Delimiter text (default ,)."),
          QStringLiteral("D") },
        { QStringLiteral("encoding"), QStringLiteral("Encoding name (default UTF-8)."),
          QStringLiteral("E") },
        { QStringLiteral("standard"), QStringLiteral("Parsing standard name (default RFC 4180)."),
          QStringLiteral("S") },
        { QStringLiteral("row-limit"), QStringLiteral("Keep rows 0 .. N, that is N + 1 rows."),
          QStringLiteral("N") },
        { QStringLiteral("json"),
          QStringLiteral("Print {\"rows\":R,\"cols\":C,\"cells\":[[...],...]} with every "
                         "cell as text.") },
        { QStringLiteral("set"), QStringLiteral("After the load: write TEXT into cell R,C."),
          QStringLiteral("R,C=TEXT") },
        { QStringLiteral("insert-rows"),
          QStringLiteral("After the load: insert N empty rows before row P."),
          QStringLiteral("P:N") },
        { QStringLiteral("save-delimiter"),
          QStringLiteral("For the saves that follow: write with delimiter D."),
          QStringLiteral("D") },
        { QStringLiteral("save-encoding"),
          QStringLiteral("For the saves that follow: convert the cells to encoding E."),
          QStringLiteral("E") },
        { QStringLiteral("save-standard"),
          QStringLiteral("For the saves that follow: quote by parsing standard S."),
          QStringLiteral("S") },
        { QStringLiteral("save-as"),
          QStringLiteral("After the load: save the table to FILE (a .gz name is packed)."),
          QStringLiteral("FILE") },
        { QStringLiteral("save"),
          QStringLiteral("After the load: save the table to its own file (a .gz file is "
                         "packed again).") },
        { QStringLiteral("switch"),
          QStringLiteral("After the edits: move the table through these storages (edit, "
                         "stream) in order, checking that every cell is kept."),
          QStringLiteral("LIST") },
    });
    // Ends the process by itself for --help and for an unknown option, so the code below sees only
    // options declared above.
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        std::fprintf(stderr, "usage: zbrx-storage-probe FILE [options]; see --help\n");
        return 2;
    }

    // The mode is trimmed and lowercased, so " Stream " is accepted; without the option it is
    // edit.
    const QString mode = parser.isSet(QStringLiteral("mode"))
        ? parser.value(QStringLiteral("mode")).trimmed().toLower()
        : QStringLiteral("edit");
    FileHandlingModeType handlingMode = EDIT;
    if (mode == QLatin1String("stream")) {
        handlingMode = STREAM_EDIT;
    } else if (mode == QLatin1String("readonly")) {
        handlingMode = READ_ONLY;
    } else if (mode == QLatin1String("preview")) {
        handlingMode = PREVIEW;
    } else if (mode != QLatin1String("edit")) {
        std::fprintf(stderr, "--mode takes edit, stream, readonly or preview\n");
        return 2;
    }

    const QList<Action> actions = orderedActions(app.arguments());
    // Refused before the load, so a long read is not spent on a request that has to fail. Saves
    // and changes of the saving options remain allowed in this mode.
    if (handlingMode == READ_ONLY) {
        for (const Action &action : actions) {
            if (action.name == QLatin1String("set")
                || action.name == QLatin1String("insert-rows")) {
                std::fprintf(stderr, "--%s: a table opened read-only accepts no edit\n",
                             qPrintable(action.name));
                return 2;
            }
        }
    }

    const QString path = QFileInfo(files.first()).absoluteFilePath();
    QString delimiter = QStringLiteral(",");
    if (parser.isSet(QStringLiteral("delimiter"))) {
        const QString text = parser.value(QStringLiteral("delimiter"));
        // "(auto)" in any letter case has the delimiter detected from the file; any other text
        // goes through parseDelimiterText, the same function that --save-delimiter uses.
        if (text.trimmed().compare(QLatin1String("(auto)"), Qt::CaseInsensitive) == 0)
            delimiter = Utilities::detectDelimiter(path);
        else
            Utilities::parseDelimiterText(text, delimiter);
    }
    EncodingType encoding = UTF8;
    if (parser.isSet(QStringLiteral("encoding"))) {
        encoding = Utilities::stringToEncodingType(parser.value(QStringLiteral("encoding")));
        if (encoding == NO_ENCODING) {
            std::fprintf(stderr, "unknown encoding: %s\n",
                         qPrintable(parser.value(QStringLiteral("encoding"))));
            return 2;
        }
        // Detection replaces AUTO at once, so the load and the report below both work with the
        // encoding that was found.
        if (encoding == AUTO)
            encoding = Utilities::detectFileEncoding(path);
    }
    ParsingStandard standard = RFC_4180;
    if (parser.isSet(QStringLiteral("standard"))) {
        standard = Utilities::stringToParsingStandard(parser.value(QStringLiteral("standard")));
        if (standard == NO_STANDARD) {
            std::fprintf(stderr, "unknown parsing standard: %s\n",
                         qPrintable(parser.value(QStringLiteral("standard"))));
            return 2;
        }
    }
    // The largest int stands for no limit, and the report tests for the same number. The limit is
    // the index of the last row kept: 0 keeps one row and 9 keeps ten.
    int rowLimit = 2147483647;
    if (parser.isSet(QStringLiteral("row-limit"))) {
        bool ok = false;
        rowLimit = parser.value(QStringLiteral("row-limit")).toInt(&ok);
        if (!ok || rowLimit < 0) {
            std::fprintf(stderr, "--row-limit takes a non-negative row index\n");
            return 2;
        }
    }

    // A packed file, and a save in another encoding, go through the table document: it
    // unpacks the file and packs the saves of a .gz path again, and it converts the cells.
    bool viaDocument = GzipUtils::isGzipFile(path);
    // The route is chosen before the load, so a single save-encoding anywhere in the list sends
    // the whole run through the document, including the actions that stand before it.
    for (const Action &action : actions)
        viaDocument = viaDocument || action.name == QLatin1String("save-encoding");
    // The document route leaves storage null, and runSwitches dereferences it at once, so the two
    // must not be combined.
    if (viaDocument && parser.isSet(QStringLiteral("switch"))) {
        std::fprintf(stderr, "--switch works on plain files saved in their own encoding\n");
        return 2;
    }
    // Has to be set before the first printSource call, which comes right after the load.
    sourceToStandardError = parser.isSet(QStringLiteral("json"));

    std::unique_ptr<TableData> document;
    std::unique_ptr<AbstractDataContainer> storage;
    // Does not own its target: the container belongs to the document or to storage, depending on
    // the route, and the pointer has to be fetched again whenever the owner may hold another one.
    AbstractDataContainer *loaded = nullptr;
    if (viaDocument) {
        document = std::make_unique<TableData>();
        // The same delimiter is given for opening and for saving, so a save writes the delimiter
        // it was read with unless --save-delimiter changes it.
        document->load(path, false, handlingMode == READ_ONLY, delimiter, delimiter, encoding,
                       standard, rowLimit, handlingMode == PREVIEW, handlingMode);
        // Both conditions are needed, because the container is dereferenced right below. The error
        // line prefers the detailed reason and falls back to the general one.
        if (document->loadResult != TableData::LoadResult::Ok || !document->container) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(files.first()),
                         qPrintable(document->loadErrorDetail.isEmpty()
                                        ? document->loadError
                                        : document->loadErrorDetail));
            return 1;
        }
        loaded = document->container;
    } else {
        // Preview has no class of its own: it uses the editable storage with the preview flag set
        // below.
        if (handlingMode == READ_ONLY)
            storage = std::make_unique<ReadOnlyDataContainer>();
        else if (handlingMode == STREAM_EDIT)
            storage = std::make_unique<StreamEditDataContainer>();
        else
            storage = std::make_unique<EditableDataContainer>();
        // loadCSV takes no arguments and works from what the container holds, so path, limit,
        // delimiters, encoding and standard are all set before it is called.
        AbstractDataContainer &container = *storage;
        container.fileHandlingMode = handlingMode;
        container.preview = handlingMode == PREVIEW;
        container.rowLimit = rowLimit;
        container.setFilePath(path);
        container.setDelimiters(delimiter, delimiter);
        container.setEncoding(encoding);
        container.setParsingStandard(standard);
        if (!container.loadCSV()) {
            const QString reason = container.loadErrorText.isEmpty()
                ? QStringLiteral("the load failed without a reason")
                : container.loadErrorText;
            std::fprintf(stderr, "%s: %s\n", qPrintable(files.first()), qPrintable(reason));
            return 1;
        }
        loaded = storage.get();
    }

    printSource(*loaded, "source");
    Table target { *loaded, document.get() };
    if (const int code = runActions(target, actions); code != 0)
        return code;
    if (parser.isSet(QStringLiteral("switch"))) {
        const QStringList steps
            = parser.value(QStringLiteral("switch")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Runs after the actions, so the comparison covers the edited cells too. From here on
        // target refers to a container that may have been destroyed and must not be used.
        if (const int code = runSwitches(storage, steps); code != 0)
            return code;
        loaded = storage.get();
    }
    // Asks the document again, so that the output describes the container it holds after the
    // actions rather than the one noted at the load.
    if (document)
        loaded = document->container;
    // The report relies on one of these casts succeeding: the file size is read through editable
    // whenever readOnly is null.
    const auto *readOnly = qobject_cast<const ReadOnlyDataContainer *>(loaded);
    const auto *editable = qobject_cast<const EditableDataContainer *>(loaded);
    const AbstractDataContainer &table = *loaded;

    // Replaces the text report altogether. The JSON shows the table as it stands after the edits
    // and switches, not as it was loaded.
    if (parser.isSet(QStringLiteral("json"))) {
        printJson(table);
        return 0;
    }

    // Widened to 64 bits for the product below: 100,000 rows of 30,000 columns make 3,000,000,000
    // cells, more than an int holds.
    const qint64 rows = table.rowCount();
    const qint64 cols = table.colCount();
    std::printf("file: %s (%lld bytes)\n", qPrintable(files.first()),
                static_cast<long long>(readOnly ? readOnly->fileSize : editable->fileSize));
    std::printf("mode: %s\n", qPrintable(Utilities::fileHandlingModeTypeToString(handlingMode)));
    // This is the encoding the load was started with, so --save-encoding does not change the line.
    // The delimiter and the standard below are read from the container instead.
    std::printf("encoding: %s%s\n", qPrintable(Utilities::encodingTypeToString(encoding)),
                table.hasBom ? ", with byte-order mark" : "");
    std::printf("delimiter: %s\n",
                qPrintable(Utilities::delimiterToDisplayString(table.delimiterOpen)));
    std::printf(
        "standard: %s\n",
        qPrintable(Utilities::parsingStandardToString(ParsingStandard(table.parsingStandard))));
    if (rowLimit == 2147483647)
        std::printf("row limit: none\n");
    else if (readOnly)
        std::printf("row limit: %d, not applied: the read-only storage indexes the whole file\n",
                    rowLimit);
    else
        std::printf("row limit: %d (keeps %lld rows)\n", rowLimit,
                    static_cast<long long>(rowLimit) + 1);
    std::printf("rows: %lld\ncolumns: %lld\ncells: %lld\n", static_cast<long long>(rows),
                static_cast<long long>(cols), static_cast<long long>(rows * cols));
    std::printf("line endings seen: %s\n", qPrintable(lineEndingNames(table.lineEndingsFound())));
    std::printf("partial load: %s\n", table.partialLoad ? "yes" : "no");
    if (readOnly)
        std::printf("checkpoints: %lld\n", static_cast<long long>(readOnly->checkpointCount()));
    return 0;
}
