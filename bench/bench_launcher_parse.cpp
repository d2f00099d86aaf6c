// The place readers of the launcher prompts per keystroke on a table of 100,000 columns: a
// range list typed one character at a time, and a quoted column name looked up among the
// header texts as it is typed. Both run on the GUI thread while the user types.

#include "launcher/launcherinput.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>

namespace {

constexpr int columnCount = 100000;
constexpr int rowCount = 20;
constexpr int repeats = 5;

bool writeWideTable(const QString &path)
{
    QByteArray header;
    QByteArray row;
    header.reserve(columnCount * 12);
    row.reserve(columnCount * 4);
    for (int col = 0; col < columnCount; ++col) {
        if (col > 0) {
            header += ',';
            row += ',';
        }
        header += "col_" + QByteArray::number(col);
        row += QByteArray::number(col % 97);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(header + '\n');
    for (int r = 0; r < rowCount; ++r)
        file.write(row + '\n');
    return file.error() == QFile::NoError;
}

// The slowest and the total time of one prompt's keystrokes, best of the repeats.
void timeKeystrokes(const char *name, const QString &typed,
                    const std::function<bool(const QString &)> &parse)
{
    double bestTotal = 1e300;
    double bestSlowest = 0;
    bool lastOk = false;
    for (int run = 0; run < repeats; ++run) {
        double total = 0;
        double slowest = 0;
        for (qsizetype length = 1; length <= typed.size(); ++length) {
            const QString prefix = typed.left(length);
            QElapsedTimer timer;
            timer.start();
            lastOk = parse(prefix);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            total += ms;
            slowest = std::max(slowest, ms);
        }
        if (total < bestTotal) {
            bestTotal = total;
            bestSlowest = slowest;
        }
    }
    std::printf("  %s: %lld keystrokes, %.3f ms per keystroke on average, slowest %.3f ms, "
                "last answer %s\n",
                name, static_cast<long long>(typed.size()), bestTotal / double(typed.size()),
                bestSlowest, lastOk ? "accepted" : "refused");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("wide.csv"));
    if (!dir.isValid() || !writeWideTable(path)) {
        std::fprintf(stderr, "cannot write the table\n");
        return 1;
    }
    TableModel model(true);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    model.numHeaderRows = 1;
    model.setMainCell(Range(2, 1, 1));
    std::printf("%d columns, %d rows, %lld header texts\n", model.tableData.getVisibleColCount(),
                model.tableData.getVisibleRowCount(),
                static_cast<long long>(model.getAllColumnNames().size()));
    std::printf("one thread (the readers run on the GUI thread while the answer is typed)\n");

    const Range main = model.mainCell;
    for (const bool letters : { true, false }) {
        model.columnLetters = letters;
        model.colNumberOffset = letters ? 0 : 1;
        model.rowNumberOffset = 1;
        std::printf("%s\n", letters ? "columns as letters" : "numbered columns");
        const QString rangeList = letters
            ? QStringLiteral("A7-C9, 12, \"col_99998\"5, EKZ-cinf, 3-7 B-E")
            : QStringLiteral("r7c3-r9c5, 12, \"col_99998\"5, c3000-cinf, 3-7 c2-5");
        timeKeystrokes("range list", rangeList, [&](const QString &text) {
            return parseLauncherRangeListInput(text, letters, &model, main).ok;
        });
        timeKeystrokes("quoted name, last column", QStringLiteral("'col_99999'"),
                       [&](const QString &text) {
                           int user = INT_MIN;
                           int visible = -1;
                           QString feedback;
                           QString error;
                           return parseLauncherSingleColumnInput(text, &model, letters, user,
                                                                 visible, feedback, error);
                       });
    }
    return 0;
}
