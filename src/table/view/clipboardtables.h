#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The HTML and Markdown texts of a copied grid: rows of equally many cells, read by the view
// from its selection. Pure functions over the texts they are given.
namespace ClipboardTables {

// "<table>" and one "<tr>" line per row; a label row of "<th>" cells leads when labels is
// given. No line feed after "</table>".
QString toHtml(const std::vector<QStringList> &rows, const QStringList *labels);

// The header line (blank cells when it is all empty), the separator line and one line per
// row, each column padded to its widest escaped text and at least 3 wide. No final line feed.
QString toMarkdown(const QStringList &header, const std::vector<QStringList> &rows);

} // namespace ClipboardTables
