// Developer probe: loads a file through the storage containers and tells what the load found.

#include "core/utilities_fileparams.h"
#include "table/editabledatacontainer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <string>

namespace {

void appendJsonString(std::string &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    out.push_back('"');
    for (const char c : utf8) {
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
EncodingType effectiveEncoding(const EditableDataContainer &container)
{
    const EncodingType encoding = EncodingType(container.encoding);
    const CharVec &bom = container.bomBytes;
    if (!container.hasBom || bom.empty())
        return encoding;
    const bool bigEndian = bom.front() == '\xFE' || bom.front() == '\0';
    if (encoding == UTF16)
        return bigEndian ? UTF16BE : UTF16LE;
    if (encoding == UTF32)
        return bigEndian ? UTF32BE : UTF32LE;
    return encoding;
}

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

void printJson(const EditableDataContainer &container)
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
                             Utilities::decodeBytes(container.rawCellBytes(r, c), encoding, codec));
        }
        out.push_back(']');
        if (out.size() > (1 << 20)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    out += "]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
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
                         "cell's stored bytes as text.") },
    });
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        std::fprintf(stderr, "usage: zbrx-storage-probe FILE [options]; see --help\n");
        return 2;
    }

    const QString mode = parser.isSet(QStringLiteral("mode"))
        ? parser.value(QStringLiteral("mode")).trimmed().toLower()
        : QStringLiteral("edit");
    FileHandlingModeType handlingMode = EDIT;
    if (mode == QLatin1String("stream") || mode == QLatin1String("readonly")) {
        std::fprintf(stderr, "mode %s: that storage is not built yet\n", qPrintable(mode));
        return 2;
    } else if (mode == QLatin1String("preview")) {
        handlingMode = PREVIEW;
    } else if (mode != QLatin1String("edit")) {
        std::fprintf(stderr, "--mode takes edit, stream, readonly or preview\n");
        return 2;
    }

    QString delimiter = QStringLiteral(",");
    if (parser.isSet(QStringLiteral("delimiter"))) {
        const QString text = parser.value(QStringLiteral("delimiter"));
        if (text.trimmed().compare(QLatin1String("(auto)"), Qt::CaseInsensitive) == 0) {
            std::fprintf(stderr, "delimiter detection is not built yet; name the delimiter\n");
            return 2;
        }
        Utilities::parseDelimiterText(text, delimiter);
    }
    EncodingType encoding = UTF8;
    if (parser.isSet(QStringLiteral("encoding"))) {
        encoding = Utilities::stringToEncodingType(parser.value(QStringLiteral("encoding")));
        if (encoding == NO_ENCODING || encoding == AUTO) {
            std::fprintf(stderr, "%s: name an encoding (detection is not built yet)\n",
                         qPrintable(parser.value(QStringLiteral("encoding"))));
            return 2;
        }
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
    int rowLimit = 2147483647;
    if (parser.isSet(QStringLiteral("row-limit"))) {
        bool ok = false;
        rowLimit = parser.value(QStringLiteral("row-limit")).toInt(&ok);
        if (!ok || rowLimit < 0) {
            std::fprintf(stderr, "--row-limit takes a non-negative row index\n");
            return 2;
        }
    }

    EditableDataContainer container;
    container.fileHandlingMode = handlingMode;
    container.preview = handlingMode == PREVIEW;
    container.rowLimit = rowLimit;
    container.setFilePath(QFileInfo(files.first()).absoluteFilePath());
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

    if (parser.isSet(QStringLiteral("json"))) {
        printJson(container);
        return 0;
    }

    const qint64 rows = container.rowCount();
    const qint64 cols = container.colCount();
    std::printf("file: %s (%lld bytes)\n", qPrintable(files.first()),
                static_cast<long long>(container.fileSize));
    std::printf("mode: %s\n", qPrintable(Utilities::fileHandlingModeTypeToString(handlingMode)));
    std::printf("encoding: %s%s\n", qPrintable(Utilities::encodingTypeToString(encoding)),
                container.hasBom ? ", with byte-order mark" : "");
    std::printf("delimiter: %s\n",
                qPrintable(Utilities::delimiterToDisplayString(container.delimiterOpen)));
    std::printf(
        "standard: %s\n",
        qPrintable(Utilities::parsingStandardToString(ParsingStandard(container.parsingStandard))));
    if (rowLimit == 2147483647)
        std::printf("row limit: none\n");
    else
        std::printf("row limit: %d (keeps %lld rows)\n", rowLimit,
                    static_cast<long long>(rowLimit) + 1);
    std::printf("rows: %lld\ncolumns: %lld\ncells: %lld\n", static_cast<long long>(rows),
                static_cast<long long>(cols), static_cast<long long>(rows * cols));
    std::printf("line endings seen: %s\n",
                qPrintable(lineEndingNames(container.lineEndingsFound())));
    std::printf("partial load: %s\n", container.partialLoad ? "yes" : "no");
    return 0;
}
