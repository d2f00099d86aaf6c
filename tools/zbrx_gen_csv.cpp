// Writes a deterministic CSV file for benchmarks and large-file tests.

#include "csvgenerator.h"

#include "core/utilities_fileparams.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

// Turns command-line options into a CsvGeneratorOptions, has a CsvGenerator write the CSV to a
// file or to stdout, then reports the row, cell and byte counts and the speed on stderr. Two
// helpers check the sizes and percentages; they change their out argument only on success, so an
// option that is not given keeps the default already in the options struct. All options must be
// settled before the generator is built from them. The exit code is 2 for a bad option value and 1
// when the generator rejects the options or writing fails.
bool parseSize(const QString &text, qint64 &out)
{
    QString t = text.trimmed().toLower();
    qint64 factor = 1;
    // The byte suffix goes first so that the unit letter ends the text: "1GiB", "1gb" and "1g" all
    // arrive here as "1g", and "512b" becomes "512".
    if (t.endsWith(QLatin1String("ib")))
        t.chop(2);
    else if (t.endsWith(QLatin1Char('b')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('k')))
        factor = qint64(1) << 10;
    else if (t.endsWith(QLatin1Char('m')))
        factor = qint64(1) << 20;
    else if (t.endsWith(QLatin1Char('g')))
        factor = qint64(1) << 30;
    // A factor other than 1 means a unit letter was found, and it has to go before the number is
    // parsed.
    if (factor != 1)
        t.chop(1);
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    // Dividing the limit by the factor tests the product without computing it, so the
    // multiplication below cannot overflow. With G the largest accepted value is 2^50 / 2^30 =
    // 1048576. Zero passes.
    if (!ok || value < 0 || value > (qint64(1) << 50) / factor)
        return false;
    out = value * factor;
    return true;
}

// Reads one percentage option. An absent option counts as success and leaves out alone; a bad one
// prints its own message, so the caller only has to return.
bool parsePercent(const QCommandLineParser &parser, const QString &name, int &out)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < 0 || value > 100) {
        std::fprintf(stderr, "--%s takes a percentage from 0 to 100\n", qPrintable(name));
        return false;
    }
    out = value;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zbrx-gen-csv"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes a deterministic CSV file: the same options always give the same bytes."));
    parser.addHelpOption();
    parser.addOptions({
        { QStringLiteral("seed"), QStringLiteral("Random seed (default 1)."), QStringLiteral("N") },
        { QStringLiteral("size"),
          QStringLiteral("Target size in bytes (suffixes K, M, G); the file ends at the "
                         "first row end at or past it (default 1M)."),
          QStringLiteral("BYTES") },
        { QStringLiteral("columns"), QStringLiteral("Cells per row (default 10)."),
          QStringLiteral("N") },
        { QStringLiteral("quoted"), QStringLiteral("Share of quoted cells (default 20)."),
          QStringLiteral("PERCENT") },
        { QStringLiteral("linebreaks"),
          QStringLiteral("Share of quoted cells holding CR LF or LF (default 0)."),
          QStringLiteral("PERCENT") },
        { QStringLiteral("long"),
          QStringLiteral("Share of long cells, a few hundred bytes and more (default 0)."),
          QStringLiteral("PERCENT") },
        { QStringLiteral("encoding"), QStringLiteral("Encoding name (default UTF-8)."),
          QStringLiteral("NAME") },
        { QStringLiteral("bom"), QStringLiteral("Begin with the byte-order mark.") },
        { QStringLiteral("ascii"), QStringLiteral("Only ASCII words in the cells.") },
        { QStringLiteral("delimiter"),
          QStringLiteral("Delimiter text: a character, a longer text, a word such as "
                         "tab or \"(none)\" (default ,)."),
          QStringLiteral("D") },
        { QStringLiteral("line-ending"), QStringLiteral("crlf, lf or rs (default lf)."),
          QStringLiteral("E") },
        { QStringLiteral("output"), QStringLiteral("File to write (default: stdout)."),
          QStringLiteral("FILE") },
    });
    // Handles --help and unknown options by itself, ending the process, so the code below sees
    // only known options.
    parser.process(app);

    CsvGeneratorOptions options;
    // Shared by the seed and columns conversions; each sets it anew and tests it straight away.
    bool ok = true;
    if (parser.isSet(QStringLiteral("seed"))) {
        options.seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
        if (!ok) {
            std::fprintf(stderr, "--seed takes a non-negative integer\n");
            return 2;
        }
    }
    if (parser.isSet(QStringLiteral("size"))
        && !parseSize(parser.value(QStringLiteral("size")), options.targetBytes)) {
        std::fprintf(stderr, "--size takes a byte count such as 1073741824 or 1G\n");
        return 2;
    }
    if (parser.isSet(QStringLiteral("columns"))) {
        options.columns = parser.value(QStringLiteral("columns")).toInt(&ok);
        if (!ok || options.columns < 1 || options.columns > 100000) {
            std::fprintf(stderr, "--columns takes a count from 1 to 100000\n");
            return 2;
        }
    }
    // The chain stops at the first bad percentage, so just one message is printed.
    if (!parsePercent(parser, QStringLiteral("quoted"), options.quotedPercent)
        || !parsePercent(parser, QStringLiteral("linebreaks"), options.lineBreakPercent)
        || !parsePercent(parser, QStringLiteral("long"), options.longPercent))
        return 2;
    if (parser.isSet(QStringLiteral("encoding"))) {
        const EncodingType encoding
            = Utilities::stringToEncodingType(parser.value(QStringLiteral("encoding")));
        // NO_ENCODING is the result that marks an unknown name here, so it never reaches the
        // options.
        if (encoding == NO_ENCODING) {
            std::fprintf(stderr, "unknown encoding: %s\n",
                         qPrintable(parser.value(QStringLiteral("encoding"))));
            return 2;
        }
        options.encoding = encoding;
    }
    options.bom = parser.isSet(QStringLiteral("bom"));
    options.nonAscii = !parser.isSet(QStringLiteral("ascii"));
    if (parser.isSet(QStringLiteral("delimiter"))) {
        QString delimiter;
        Utilities::parseDelimiterText(parser.value(QStringLiteral("delimiter")), delimiter);
        options.delimiter = delimiter;
    }
    // Has to follow both the --columns and the --delimiter handling, because it overrides the
    // column count: --columns 10 with an empty delimiter still gives 1.
    if (options.delimiter.isEmpty())
        options.columns = 1; // without a delimiter a row is one cell
    if (parser.isSet(QStringLiteral("line-ending"))) {
        // Trimmed and lower-cased, so "CRLF" and "crlf" are the same choice.
        const QString ending = parser.value(QStringLiteral("line-ending")).trimmed().toLower();
        if (ending == QLatin1String("crlf"))
            options.rowEnd = CsvRowEnd::CrLf;
        else if (ending == QLatin1String("lf"))
            options.rowEnd = CsvRowEnd::Lf;
        else if (ending == QLatin1String("rs"))
            options.rowEnd = CsvRowEnd::Rs;
        else {
            std::fprintf(stderr, "--line-ending takes crlf, lf or rs\n");
            return 2;
        }
    }

    CsvGenerator generator(options);
    if (!generator.isValid()) {
        std::fprintf(stderr, "%s\n", qPrintable(generator.errorText()));
        return 1;
    }

    // Started after the generator is built and checked, so the reported time covers opening the
    // output and writing.
    QElapsedTimer timer;
    timer.start();
    QString error;
    const QString output = parser.value(QStringLiteral("output"));
    // An empty --output value also selects stdout.
    if (output.isEmpty()) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || !generator.writeTo(out, &error)) {
            std::fprintf(stderr, "writing failed: %s\n", qPrintable(error));
            return 1;
        }
    } else if (!generator.writeToFile(output, &error)) {
        std::fprintf(stderr, "writing %s failed: %s\n", qPrintable(output), qPrintable(error));
        return 1;
    }
    // At least one millisecond is counted, which keeps the rate below from dividing by zero on
    // small files.
    const double seconds = qMax<qint64>(1, timer.elapsed()) / 1000.0;
    // Goes to stderr because stdout may be carrying the CSV. The rate uses decimal megabytes,
    // unlike the binary --size suffixes: 1048576 bytes in 1 ms print as 0.00 s and 1049 MB/s.
    std::fprintf(stderr, "%lld rows, %lld cells, %lld bytes in %.2f s (%.0f MB/s)\n",
                 static_cast<long long>(generator.rowsGenerated()),
                 static_cast<long long>(generator.cellsGenerated()),
                 static_cast<long long>(generator.bytesGenerated()), seconds,
                 generator.bytesGenerated() / 1e6 / seconds);
    return 0;
}
