// Throughput of the lenient JSON reader and the writer on a generated document with comments
// and nesting. Run by hand: zbrx_bench_json [MiB]
#include "core/jsonitemtree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstdio>

namespace {

QString generateDocument(qsizetype targetChars)
{
    // The fixed seed gives the same text for the same target, so the times of separate runs can be
    // compared.
    QRandomGenerator random(64);
    QString text;
    text.reserve(targetChars + 4096);
    text += u"// generated records\n[\n"_qs;
    int record = 0;
    // The size is tested before each record, so the text runs past the target by up to one record
    // and the closing bracket; the 4096 spare characters reserved above take that without a
    // reallocation.
    while (text.size() < targetChars) {
        if (record > 0)
            text += u",\n"_qs;
        text += u"  /* record "_qs + QString::number(record) + u" */\n  {\n"_qs;
        text += u"    id: "_qs + QString::number(record) + u", // unquoted key\n"_qs;
        // The doubled backslashes reach the document as JSON escapes, which the reader has to
        // decode.
        text += u"    \"name\": \"Name \\\"quoted\\\" \\u00e9 "_qs
            + QString::number(random.generate(), 36) + u"\",\n"_qs;
        // Draws 0 to 999,999 and divides by 100, so 123456 becomes 1234.56.
        text += u"    \"amount\": "_qs + QString::number(random.bounded(1000000) / 100.0, 'f', 2)
            + u",\n"_qs;
        text += u"    \"flags\": [true, false, null, 1e3, -0.5],\n"_qs;
        text += u"    \"address\": {\n      // nested object\n      \"street\": \"Main\\tStreet "_qs
            + QString::number(record % 997)
            + u"\",\n      \"lines\": [\"a\", \"b\\nc\", \"d\",],\n"_qs
            + u"      \"geo\": {\"lat\": 52.5, \"lon\": 13.4}\n    }\n  }"_qs;
        ++record;
    }
    text += u"\n]\n"_qs;
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int mebibytes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 64;
    // An argument that is no number reads as 0 and is raised to 1 here. The cast comes before the
    // multiplication because 2048 * 1024 * 1024 would overflow an int.
    const qsizetype target = qsizetype(qMax(1, mebibytes)) * 1024 * 1024;

    QElapsedTimer timer;
    timer.start();
    const QString text = generateDocument(target);
    const qint64 generateMs = timer.elapsed();
    const double mib = double(text.size()) / (1024.0 * 1024.0);
    std::printf("document: %.1f Mi characters, generated in %lld ms\n", mib,
                static_cast<long long>(generateMs));

    JsonItemTree tree(text);
    // -1 stands for no run yet, since 0 ms is a possible time.
    qint64 bestParse = -1;
    for (int run = 0; run < 3; ++run) {
        tree.clear(); // freeing the previous run's items is not part of the parse
        timer.restart();
        int reports = 0;
        const bool ok = tree.parse(-1, [&](float) {
            ++reports;
            return true;
        });
        const qint64 ms = timer.elapsed();
        if (!ok) {
            std::printf("parse failed\n");
            return 1;
        }
        if (bestParse < 0 || ms < bestParse)
            bestParse = ms;
        std::printf("parse run %d: %lld ms, %d progress reports\n", run + 1,
                    static_cast<long long>(ms), reports);
    }
    // 64 Mi characters in 800 ms give 80.0 Mi a second; the floor of 1 ms avoids a division by
    // zero on a small document.
    std::printf("parse: %d items, best %lld ms, %.1f Mi chars/s\n", tree.itemCount(),
                static_cast<long long>(bestParse),
                mib * 1000.0 / double(qMax<qint64>(1, bestParse)));

    // Both forms are written from the items the last parse left in the tree, so the tree must not
    // be cleared before this loop ends.
    for (const bool indent : { false, true }) {
        qint64 best = -1;
        qsizetype size = 0;
        for (int run = 0; run < 3; ++run) {
            // A new array for each run, so no run profits from a buffer grown by the one before;
            // it is freed after the time is read.
            QByteArray out;
            timer.restart();
            tree.writeJson(out, indent, true);
            const qint64 ms = timer.elapsed();
            size = out.size();
            if (best < 0 || ms < best)
                best = ms;
        }
        const double outMib = double(size) / (1024.0 * 1024.0);
        std::printf("writeJson %s: %.1f MiB out, best %lld ms, %.1f MiB/s\n",
                    indent ? "indented" : "compact", outMib, static_cast<long long>(best),
                    outMib * 1000.0 / double(qMax<qint64>(1, best)));
    }

    timer.restart();
    tree.clear();
    std::printf("clear: %lld ms\n", static_cast<long long>(timer.elapsed()));
    return 0;
}
