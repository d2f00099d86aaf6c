// The macro lines of large records: setCellsMacroCode of a side x side "set_cells" record with one
// value (the block form) and with differing values (the list form), each also at half the side
// to show the growth with the cell count, and macroCodeForOperation of a compound of 10,000 small
// records. The records are built before the clock starts. Single-threaded by design: the
// recorder writes on the GUI thread.
// Usage: zbrx_bench_macro_writers [--side N]

#include "benchsupport.h"
#include "scripting/macrorecorder/macrooperations.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>

namespace {

QJsonObject setCellsRecord(int side, bool uniform)
{
    QJsonArray cells;
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col)
            cells.append(QJsonObject {
                { "row", row },
                { "col", col },
                { "value", uniform ? QJsonValue(QString()) : QJsonValue(row * side + col) } });
    return QJsonObject { { "op", "set_cells" }, { "cells", cells } };
}

QJsonObject compoundRecord(int count)
{
    QJsonArray operations;
    for (int at = 0; at < count; ++at) {
        const QJsonArray ranges { QJsonObject { { "type", "row" }, { "row", at } } };
        operations.append(
            at % 2 == 0
                ? QJsonObject { { "op", "insert_rows" },
                                { "ranges", ranges },
                                { "count", 2 },
                                { "before", false } }
                : QJsonObject { { "op", "set_cells" },
                                { "cells",
                                  QJsonArray { QJsonObject {
                                      { "row", at }, { "col", 1 }, { "value", "v" } } } } });
    }
    return QJsonObject { { "op", "compound" }, { "operations", operations } };
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int side = BenchSupport::intOption(QCoreApplication::arguments(),
                                             QStringLiteral("--side"), 1000, 2, 3000);

    qint64 peak = 0;
    bool ok = true;
    for (const int size : { side / 2, side }) {
        for (const bool uniform : { true, false }) {
            const QJsonObject record = setCellsRecord(size, uniform);
            QString line;
            const QByteArray name
                = QStringLiteral("setCellsMacroCode %1 x %1, %2")
                      .arg(size)
                      .arg(uniform ? QStringLiteral("uniform") : QStringLiteral("differing"))
                      .toUtf8();
            BenchSupport::timedStep(
                name.constData(), [&] { line = setCellsMacroCode(record); }, peak);
            std::printf("  line length %lld\n", static_cast<long long>(line.size()));
            ok = ok && !line.isEmpty();
        }
    }
    const QJsonObject compound = compoundRecord(10000);
    QString code;
    BenchSupport::timedStep(
        "macroCodeForOperation, compound of 10,000",
        [&] { code = macroCodeForOperation(compound); }, peak);
    std::printf("  text length %lld, lines %lld\n", static_cast<long long>(code.size()),
                static_cast<long long>(code.count(QLatin1Char('\n')) + 1));
    ok = ok && !code.isEmpty();
    return ok ? 0 : 1;
}
