#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <random>

// Random tables for the tests that run a job on one thread and on several and compare the
// results: integers and decimals with repeats (equal sort keys), words in two cases, codes
// with leading zeros, texts with commas, quotes and non-ASCII letters, empty cells and a
// column of dates. Every cell with a comma or a quote is quoted, and some others as well.
namespace RandomTable {

inline QString randomCell(std::mt19937 &random, int col)
{
    static const QStringList words
        = { "apple", "Apple", "banana", "cherry", "date", "Éclair", "fig", "grape",
            "kiwi",  "lemon", "mango",  "qz",     "a qz", "x2",     "x10", "x9" };
    const unsigned pick = random() % 100;
    if (pick < 8)
        return QString();
    if (col == 4)
        return QStringLiteral("%1/%2/20%3")
            .arg(1 + random() % 12)
            .arg(1 + random() % 28)
            .arg(10 + random() % 15, 2, 10, QLatin1Char('0'));
    if (pick < 30)
        return QString::number(int(random() % 41) - 20);
    if (pick < 42)
        return QStringLiteral("%1.%2").arg(int(random() % 2000) - 1000).arg(random() % 100);
    if (pick < 47)
        return QStringLiteral("00%1").arg(random() % 10);
    if (pick < 52)
        return QStringLiteral("1,%1").arg(100 + random() % 900);
    if (pick < 57)
        return QStringLiteral("say \"%1\", then").arg(words[int(random() % words.size())]);
    if (pick < 62)
        return QStringLiteral("  ") + words[int(random() % words.size())];
    return words[int(random() % words.size())];
}

// rows x 5 cells; the rows of the returned list are the table's rows.
inline QList<QStringList> randomCells(quint32 seed, int rows)
{
    std::mt19937 random(seed);
    QList<QStringList> table;
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < 5; ++c)
            row << randomCell(random, c);
        table << row;
    }
    return table;
}

inline QByteArray toCsv(const QList<QStringList> &table, quint32 seed)
{
    std::mt19937 random(seed ^ 0x5bd1e995u);
    QByteArray csv;
    for (const QStringList &row : table) {
        for (int c = 0; c < row.size(); ++c) {
            QString cell = row[c];
            if (c)
                csv += ',';
            if (cell.contains(u',') || cell.contains(u'"') || random() % 5 == 0)
                cell = u'"' + cell.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
            csv += cell.toUtf8();
        }
        csv += '\n';
    }
    return csv;
}

} // namespace RandomTable
