// JSON and XML documents of generated records turned into CSV files, as the import does, and
// the resulting table (records x 10 columns) written back as JSON and XML, as the export does.
// About 570,000 records make the 125 MB JSON file the import is measured on.
// Run by hand: zbrx_bench_import_convert [--rows N] [--threads N] (--threads 1 runs the pool's
// work on one thread); the thread count is printed with the figures.
#include "benchsupport.h"
#include "core/extensiondata.h"
#include "io/conversion.h"
#include "io/nontablefile.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

constexpr int membersPerRecord = 10;

QString memberValue(qint64 record, int member)
{
    switch (member % 3) {
    case 0:
        return QString::number(record * membersPerRecord + member);
    case 1:
        return QStringLiteral("text %1 of %2").arg(member).arg(record);
    default:
        return QString::number(double(record) / 7.0 + member, 'f', 3);
    }
}

QString jsonDocument(qint64 records)
{
    QString text;
    text.reserve(records * 220);
    text += u"[\n"_qs;
    for (qint64 r = 0; r < records; ++r) {
        text += r ? u",\n  {"_qs : u"  {"_qs;
        for (int m = 0; m < membersPerRecord; ++m) {
            if (m)
                text += u", "_qs;
            const QString value = memberValue(r, m);
            text += QStringLiteral("\"field%1\": ").arg(m)
                + (m % 3 == 1 ? u"\""_qs + value + u"\""_qs : value);
        }
        text += u"}"_qs;
    }
    text += u"\n]\n"_qs;
    return text;
}

QString xmlDocument(qint64 records)
{
    QString text;
    text.reserve(records * 330);
    text += u"<?xml version=\"1.0\"?>\n<records>\n"_qs;
    for (qint64 r = 0; r < records; ++r) {
        text += u"  <record>"_qs;
        for (int m = 0; m < membersPerRecord; ++m)
            text += QStringLiteral("<field%1>%2</field%1>").arg(m).arg(memberValue(r, m));
        text += u"</record>\n"_qs;
    }
    text += u"</records>\n"_qs;
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qint64 records = 100'000;
    if (!BenchSupport::startWithRowsAndThreads(app.arguments().mid(1), 10'000'000,
                                               "zbrx_bench_import_convert", records))
        return 2;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    ExtensionData parameters;
    parameters.extension = QStringLiteral("csv");
    parameters.lineEnding = UNIX;
    qint64 peak = 0;
    bool ok = true;

    // One record of many members, measured first while the heap is still small: what the
    // import holds beyond the text grows with the columns, not the cells.
    {
        constexpr int wideColumns = 90'000;
        NonTableFile wide;
        wide.type = 4;
        wide.contents = u"[{"_qs;
        for (int i = 0; i < wideColumns; ++i)
            wide.contents += QStringLiteral("%1member%2: 1").arg(i ? u", "_qs : QString()).arg(i);
        wide.contents += u"}]"_qs;
        BenchSupport::resetPeakResident();
        const qint64 before = BenchSupport::peakResidentBytes();
        qint64 widePeak = 0;
        BenchSupport::timedStep(
            "JSON of 90,000 columns to CSV",
            [&] {
                QString error;
                ok = Conversion().convertJsonToTable(wide, dir.filePath(u"wide.csv"_qs), parameters,
                                                     false, {}, &error)
                    && ok;
                if (!error.isEmpty())
                    std::fprintf(stderr, "%s\n", qPrintable(error));
            },
            widePeak);
        const double grown = double(BenchSupport::peakResidentBytes() - before);
        std::printf("JSON of 90,000 columns: %.0f bytes a column, %.1f a character, beyond "
                    "the text\n",
                    grown / wideColumns, grown / double(wide.contents.size()));
    }

    NonTableFile json;
    json.type = 4;
    BenchSupport::timedStep(
        "generate JSON", [&] { json.contents = jsonDocument(records); }, peak);
    // What the run holds with the text made, its peak set back to it.
    BenchSupport::resetPeakResident();
    const qint64 withText = BenchSupport::peakResidentBytes();
    const QString jsonTarget = dir.filePath(QStringLiteral("json.csv"));
    BenchSupport::timedStep(
        "JSON to CSV",
        [&] {
            QString error;
            ok = Conversion().convertJsonToTable(json, jsonTarget, parameters, false, {}, &error)
                && ok;
            if (!error.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(error));
        },
        peak);
    const qint64 jsonPeak = BenchSupport::peakResidentBytes();
    std::printf("JSON to CSV: %.2f bytes a character beyond the text\n",
                double(jsonPeak - withText) / double(std::max<qsizetype>(json.contents.size(), 1)));
    std::printf("JSON %lld records, %.1f MiB text, %.1f MiB CSV\n", records,
                BenchSupport::mib(double(json.contents.size()) * 2),
                BenchSupport::mib(double(QFileInfo(jsonTarget).size())));
    // The generated text is ASCII: its length is the size of its file.
    std::printf("JSON to CSV peak %.1f times the %.1f MiB file\n",
                double(jsonPeak) / double(std::max<qsizetype>(json.contents.size(), 1)),
                BenchSupport::mib(double(json.contents.size())));
    json.contents.clear();
    json.contents.squeeze();

    NonTableFile xml;
    xml.type = 8;
    BenchSupport::timedStep(
        "generate XML", [&] { xml.contents = xmlDocument(records); }, peak);
    const QString xmlTarget = dir.filePath(QStringLiteral("xml.csv"));
    BenchSupport::timedStep(
        "XML to CSV",
        [&] {
            QString error;
            ok = Conversion().convertXmlToTable(xml, xmlTarget, parameters, false, {}, &error)
                && ok;
            if (!error.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(error));
        },
        peak);
    std::printf("XML %lld records, %.1f MiB text, %.1f MiB CSV\n", records,
                BenchSupport::mib(double(xml.contents.size()) * 2),
                BenchSupport::mib(double(QFileInfo(xmlTarget).size())));
    xml.contents.clear();
    xml.contents.squeeze();

    // Elements at the bounds of a tag's attributes, where the reader's comparisons of each
    // name with those before it cost the most an import lets them, and one far past them.
    struct WideElement
    {
        const char *step;
        int attributes;
        int nameLength;
    };
    for (const WideElement &element :
         { WideElement { "XML element of 5,000 short attributes to CSV", 5'000, 0 },
           WideElement { "XML element of 1,500 attributes of 1,000 characters", 1'500, 1'000 },
           WideElement { "XML element of 750 attributes of 4,000 characters", 750, 4'000 },
           WideElement { "XML element of 100,000 attributes refused", 100'000, 0 } }) {
        NonTableFile wide;
        wide.type = 8;
        const QString padding(element.nameLength, u'p');
        wide.contents = u"<r"_qs;
        for (int i = 0; i < element.attributes; ++i)
            wide.contents
                += QStringLiteral(" %2a%1=\"%1\"").arg(i, 6, 10, QChar(u'0')).arg(padding);
        wide.contents += u"/>"_qs;
        BenchSupport::timedStep(
            element.step,
            [&] {
                QString error;
                const bool read = Conversion().convertXmlToTable(
                    wide, dir.filePath(QStringLiteral("wide.csv")), parameters, false, {}, &error);
                // Only the element far past the bounds is refused.
                ok = read == (element.attributes < 100'000) && ok;
                if (!error.isEmpty())
                    std::printf("  %s\n", qPrintable(error));
            },
            peak);
    }

    TableModel table(true);
    BenchSupport::timedStep(
        "load table",
        [&] {
            table.loadFile(xmlTarget, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8,
                           RFC_4180, INT_MAX);
        },
        peak);
    const QString jsonExport = dir.filePath(QStringLiteral("table.json"));
    BenchSupport::timedStep(
        "table to JSON",
        [&] { ok = Conversion().tableToJson(&table, jsonExport, UNIX, nullptr) && ok; }, peak);
    const QString xmlExport = dir.filePath(QStringLiteral("table.xml"));
    BenchSupport::timedStep(
        "table to XML",
        [&] { ok = Conversion().tableToXml(&table, xmlExport, UNIX, nullptr) && ok; }, peak);
    std::printf("table %d x %d, %.1f MiB JSON, %.1f MiB XML\n", table.getVisibleRowCount() - 1,
                table.getVisibleColCount(), BenchSupport::mib(double(QFileInfo(jsonExport).size())),
                BenchSupport::mib(double(QFileInfo(xmlExport).size())));
    std::printf("run peak %.1f MiB\n", BenchSupport::mib(double(peak)));
    return ok ? 0 : 1;
}
