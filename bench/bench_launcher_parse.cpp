// The place readers of the launcher prompts, as each keystroke runs them: 10,000 typed answers
// of each kind (range lists, single cells, single columns, column lists) on a table of 20,000
// columns whose hidden-row list holds 100,000 rows. The readers touch only the header texts,
// the hidden lists and the main cell, so the table has few data rows.

#include "launcher/launcherinput.h"
#include "core/utilities_references.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>
#include <functional>

namespace {

constexpr int columnCount = 20000;
constexpr int hiddenRowCount = 100000;
constexpr int answersPerKind = 10000;
constexpr quint32 seed = 99;

bool writeWideTable(const QString &path)
{
    QByteArray header;
    QByteArray row;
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
    for (int r = 0; r < 3; ++r)
        file.write(row + '\n');
    return file.error() == QFile::NoError;
}

void timeAnswers(const char *name, const QStringList &answers,
                 const std::function<bool(const QString &)> &parse)
{
    int accepted = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QString &answer : answers)
        accepted += parse(answer) ? 1 : 0;
    const double us = double(timer.nsecsElapsed()) / 1e3 / double(answers.size());
    std::printf("  %-13s %6lld answers, %8.2f us per answer, %d accepted\n", name,
                static_cast<long long>(answers.size()), us, accepted);
}

QString letters(QRandomGenerator &random)
{
    return Utilities::columnNumberToLetters(int(random.bounded(columnCount)));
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
    // Every other row of the first 200,000 hidden: each row lookup searches the full list.
    model.tableData.hiddenRows.clear();
    for (int row = 0; row < hiddenRowCount; ++row)
        model.tableData.hiddenRows.push_back(2 * row + 1);
    model.setMainCell(Range(2, 1, 1));
    std::printf("%d columns, %lld hidden rows, seed %u\n", model.tableData.getVisibleColCount(),
                static_cast<long long>(model.tableData.hiddenRows.size()), seed);
    std::printf("one thread (the readers run on the GUI thread, once per keystroke)\n");

    const Range main = model.mainCell;
    for (const bool asLetters : { true, false }) {
        model.columnLetters = asLetters;
        model.colNumberOffset = asLetters ? 0 : 1;
        model.rowNumberOffset = 1;
        QRandomGenerator random(seed);
        auto row = [&] { return QString::number(2 * random.bounded(hiddenRowCount) + 1); };
        auto col = [&] {
            return asLetters ? letters(random) : QString::number(random.bounded(columnCount) + 1);
        };
        auto cell = [&] {
            return asLetters ? col() + row() : QStringLiteral("r%1c%2").arg(row(), col());
        };
        auto name = [&] { return QStringLiteral("'col_%1'").arg(random.bounded(columnCount)); };
        QStringList ranges;
        QStringList cells;
        QStringList columns;
        QStringList lists;
        for (int i = 0; i < answersPerKind; ++i) {
            ranges << QStringLiteral("%1-%2, %3, %4%5, %6-%7 %8-%9")
                          .arg(cell(), cell(), row(), name(), row(), row(), row(), col(), col());
            cells << (i % 2 ? cell() : name() + row());
            columns << (i % 2 ? col() : name());
            lists << QStringLiteral("%1-%2, %3, %4 %5").arg(col(), col(), name(), col(), col());
        }
        std::printf("%s\n", asLetters ? "columns as letters" : "numbered columns");
        timeAnswers("range list", ranges, [&](const QString &text) {
            return parseLauncherRangeListInput(text, asLetters, &model, main).ok;
        });
        QString feedback;
        QString error;
        timeAnswers("single cell", cells, [&](const QString &text) {
            int r = -1;
            int c = -1;
            return parseLauncherSingleCellInput(text, &model, asLetters, r, c, feedback, error);
        });
        timeAnswers("single column", columns, [&](const QString &text) {
            int user = INT_MIN;
            int visible = -1;
            return parseLauncherSingleColumnInput(text, &model, asLetters, user, visible,
                                                  feedback, error);
        });
        timeAnswers("column list", lists, [&](const QString &text) {
            std::vector<int> cols;
            return parseLauncherColumnListInput(text, &model, asLetters, cols, feedback, error);
        });
    }
    return 0;
}
