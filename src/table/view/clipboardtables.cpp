/*
 * Builds the HTML and Markdown texts for a grid of cell strings by appending to one output string.
 * Both formats escape cell texts so that their content cannot break the table's markup. HTML is
 * written in a single pass, while Markdown needs two: one to escape the cells and find the column
 * widths, one to write padded lines.
 */
#include "table/view/clipboardtables.h"

#include <algorithm>

namespace ClipboardTables {

namespace {

void appendHtmlRow(QString &out, const QStringList &cells, QLatin1StringView open,
                   QLatin1StringView close)
{
    out += QLatin1StringView("<tr>");
    for (const QString &cell : cells) {
        out += open;
        out += cell.toHtmlEscaped();
        out += close;
    }
    out += QLatin1StringView("</tr>\n");
}

QString escapeMarkdownCell(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('|'), QLatin1StringView("\\|"));
    return escaped;
}

void appendMarkdownRow(QString &out, const QStringList &cells, const std::vector<qsizetype> &widths)
{
    out += QLatin1Char('|');
    for (std::size_t c = 0; c < widths.size(); ++c) {
        // A row shorter than the widest one is filled up with blank cells, so every line has the
        // same number of bars.
        const QString cell = c < std::size_t(cells.size()) ? cells.at(qsizetype(c)) : QString();
        out += QLatin1Char(' ');
        out += cell.leftJustified(widths[c], QLatin1Char(' '));
        out += QLatin1StringView(" |");
    }
    out += QLatin1Char('\n');
}

} // namespace

QString toHtml(const std::vector<QStringList> &rows, const QStringList *labels)
{
    QString out = QStringLiteral("<table>\n");
    if (labels)
        appendHtmlRow(out, *labels, QLatin1StringView("<th>"), QLatin1StringView("</th>"));
    for (const QStringList &row : rows)
        appendHtmlRow(out, row, QLatin1StringView("<td>"), QLatin1StringView("</td>"));
    out += QLatin1StringView("</table>");
    return out;
}

QString toMarkdown(const QStringList &header, const std::vector<QStringList> &rows)
{
    std::vector<QStringList> grid;
    grid.reserve(rows.size() + 1);
    grid.push_back(header);
    grid.insert(grid.end(), rows.begin(), rows.end());
    std::vector<qsizetype> widths;
    for (QStringList &row : grid) {
        // Columns first seen in a longer row start at 3, which also gives the separator line at
        // least three dashes.
        if (widths.size() < std::size_t(row.size()))
            widths.resize(std::size_t(row.size()), 3);
        for (qsizetype c = 0; c < row.size(); ++c) {
            // Escaping comes before measuring because the backslash takes up width: "a|b" is
            // written as "a\|b" and counts 4, not 3.
            row[c] = escapeMarkdownCell(row.at(c));
            widths[std::size_t(c)] = std::max(widths[std::size_t(c)], row.at(c).size());
        }
    }
    QString out;
    appendMarkdownRow(out, grid.front(), widths);
    out += QLatin1Char('|');
    for (qsizetype width : widths) {
        out += QLatin1Char(' ');
        out += QString(width, QLatin1Char('-'));
        out += QLatin1StringView(" |");
    }
    out += QLatin1Char('\n');
    for (std::size_t r = 1; r < grid.size(); ++r)
        appendMarkdownRow(out, grid[r], widths);
    // The header and separator lines are always written, so there is a final line feed to remove
    // even without rows.
    out.chop(1);
    return out;
}

} // namespace ClipboardTables
