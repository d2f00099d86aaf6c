// The place readers of the launcher prompts, as each keystroke runs them: typed answers of each
// kind (range lists, single cells, single columns, column lists) on two tables, as one table of
// 20,000 columns and 100,000 hidden rows would be billions of cells: a wide one of 20,000 named
// columns (the name and letter lookups; 1,000 answers, each name lookup reads every header) and
// a tall one of 200,000 rows with every other row hidden (the row lookups; 10,000 answers).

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

constexpr quint32 seed = 99;

// One table to generate and the number of answers to time on it. dataRows leaves out the header
// line, which writeTable adds on top.
struct TableShape
{
    const char *name;
    int columns;
    int dataRows;
    bool hideEveryOtherRow;
    int answersPerKind;
};

// Writes a header of col_0, col_1 and so on, then the same prebuilt row dataRows times, so cell
// values depend on the column alone. Write errors are not checked per call but through the file's
// error state at the end.
bool writeTable(const QString &path, const TableShape &shape)
{
    QByteArray header;
    QByteArray row;
    for (int col = 0; col < shape.columns; ++col) {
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
    for (int r = 0; r < shape.dataRows; ++r)
        file.write(row + '\n');
    return file.error() == QFile::NoError;
}

// Runs parse once over each answer and prints the mean time. The accepted count shows how many
// answers took the success path, which matters when comparing times. The list must not be empty,
// since its size is the divisor.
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

// Draws a zero-based column, 0 to columns - 1, unlike the typed numbers in main, which start at 1.
QString letters(QRandomGenerator &random, int columns)
{
    return Utilities::columnNumberToLetters(int(random.bounded(columns)));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a folder\n");
        return 1;
    }
    std::printf("seed %u; one thread (the readers run on the GUI thread, once per keystroke)\n",
                seed);
    const TableShape shapes[] = { { "wide", 20000, 3, false, 1000 },
                                  { "tall", 8, 200000, true, 10000 } };
    for (const TableShape &shape : shapes) {
        const QString path = QDir(dir.path()).filePath(QLatin1String(shape.name) + ".csv");
        if (!writeTable(path, shape)) {
            std::fprintf(stderr, "cannot write the table\n");
            return 1;
        }
        // Scoped to the loop body, so the wide table is released before the tall one is loaded.
        TableModel model(true);
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8,
                       RFC_4180, INT_MAX);
        // Makes the first line a header, which the answers that name a column by 'col_N' depend
        // on. It comes before the counts below are read, as those bound the random rows and
        // columns.
        model.setNumHeaderRows(1);
        if (shape.hideEveryOtherRow) {
            std::vector<int> hidden;
            // For the tall table this lists 2, 4, up to 199,998, which is 99,999 rows. Row 1 is
            // not among them.
            for (int r = 2; r < shape.dataRows; r += 2)
                hidden.push_back(r);
            model.setHiddenRows(std::move(hidden), true);
        }
        model.setMainCell(Range(1, 1, 1));
        const int rows = model.getDataRowCount();
        const int columns = model.getDataColCount();
        std::printf("%s table: %d data rows (%d shown), %d columns, %lld hidden rows\n",
                    shape.name, rows, model.tableData.getVisibleRowCount(), columns,
                    static_cast<long long>(model.hiddenRows.size()));
        const Range main = model.mainCell;
        for (const bool asLetters : { true, false }) {
            // The model's own labelling has to match the way the answers are written: numbered
            // columns count from 1, lettered ones take offset 0, and rows count from 1 in both
            // passes.
            model.columnLetters = asLetters;
            model.colNumberOffset = asLetters ? 0 : 1;
            model.rowNumberOffset = 1;
            // Seeded anew in each pass, so the answers do not depend on how many numbers earlier
            // passes or tables drew.
            QRandomGenerator random(seed);
            auto row = [&] { return QString::number(random.bounded(rows) + 1); };
            auto col = [&] {
                return asLetters ? letters(random, columns)
                                 : QString::number(random.bounded(columns) + 1);
            };
            // With letters, a cell is the column's letters followed by the row number; with
            // numbers, row 7 and column 3 give "r7c3".
            auto cell = [&] {
                return asLetters ? col() + row() : QStringLiteral("r%1c%2").arg(row(), col());
            };
            // No 1 is added here, because the header names start at col_0; each name drawn
            // therefore exists in the table.
            auto name = [&] { return QStringLiteral("'col_%1'").arg(random.bounded(columns)); };
            QStringList ranges;
            QStringList cells;
            QStringList columnAnswers;
            QStringList lists;
            // All answers are made before the first timer starts, so drawing and formatting them
            // is not measured.
            for (int i = 0; i < shape.answersPerKind; ++i) {
                // A numbered answer looks like "r5c2-r9c4, 12, 'col_3'8, 5-9 2-4": a cell range, a
                // whole row, a named column with a row, and a row range with a column range. The
                // ends are drawn independently, so a range may run backwards, as in 9-5.
                ranges << QStringLiteral("%1-%2, %3, %4%5, %6-%7 %8-%9")
                              .arg(cell(), cell(), row(), name(), row(), row(), row(), col(),
                                   col());
                // Even indexes use a header name and odd ones a plain cell, so the mean blends
                // both kinds of lookup.
                cells << (i % 2 ? cell() : name() + row());
                columnAnswers << (i % 2 ? col() : name());
                lists << QStringLiteral("%1-%2, %3, %4 %5").arg(col(), col(), name(), col(), col());
            }
            std::printf("%s\n", asLetters ? "columns as letters" : "numbered columns");
            timeAnswers("range list", ranges, [&](const QString &text) {
                return parseLauncherRangeListInput(text, asLetters, &model, main).ok;
            });
            // Shared by the three readers below and reused between answers; the texts are never
            // printed, only the returned success is counted.
            QString feedback;
            QString error;
            timeAnswers("single cell", cells, [&](const QString &text) {
                int r = -1;
                int c = -1;
                return parseLauncherSingleCellInput(text, &model, asLetters, r, c, feedback,
                                                    error);
            });
            timeAnswers("single column", columnAnswers, [&](const QString &text) {
                int user = INT_MIN;
                int visible = -1;
                return parseLauncherSingleColumnInput(text, &model, asLetters, user, visible,
                                                      feedback, error);
            });
            timeAnswers("column list", lists, [&](const QString &text) {
                // A new vector for each answer keeps columns from carrying over to the next; what
                // it allocates counts towards the time.
                std::vector<int> cols;
                return parseLauncherColumnListInput(text, &model, asLetters, cols, feedback,
                                                    error);
            });
        }
    }
    return 0;
}
