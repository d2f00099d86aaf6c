#pragma once

#include <QString>

#include <memory>

struct ExtensionData;
class TableModel;

// The private, never shown table a document conversion fills and saves: made with a file
// extension's parameters, grown once to its final size without a layout notice per insert,
// and deleted with this object on every way out of the conversion.
class ConvertedTable
{
public:
    explicit ConvertedTable(const ExtensionData &parameters);
    ~ConvertedTable();

    ConvertedTable(const ConvertedTable &) = delete;
    ConvertedTable &operator=(const ConvertedTable &) = delete;

    // Inserts the rows and columns with layout notices held back; false when the model
    // refused them.
    bool allocate(int rows, int columns);
    // False when the encoding cannot hold the text, which a save would lose without a word;
    // refusal() then names the first such cell.
    bool setCell(int row, int column, const QString &text);
    const QString &refusal() const { return refused; }
    // What a conversion says of a cell its target's encoding cannot hold, rows and columns
    // counted from 0 and named as a user reads them.
    static QString unrepresentableCellText(qint64 row, int column, int encoding);
    // Ends the held-back layout with the one notice that covers every insert.
    void finishLayout();
    bool save(const QString &path);

    TableModel &model() { return *table; }

private:
    std::unique_ptr<TableModel> table;
    QString refused;
};
