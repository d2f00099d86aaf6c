#pragma once

#include "analysis/analysistablemodel.h"
#include "analysis/uniquevalueresult.h"

struct CopyTexts;

#include <atomic>
#include <memory>
#include <vector>

// The Unique Values tab's result grid. A result can hold a million tuples, so its rows are not
// stored as cells: each cell's text, and the bar's fraction, is drawn from the worker's result
// when the view asks for it. Until a result is shown the stored cells of the base serve, as for
// any analysis tab.
class UniqueValuesTableModel : public AnalysisTableModel
{
    Q_OBJECT

public:
    using Results = std::shared_ptr<const std::vector<UniqueValueResult>>;

    // How the Count cells are written: the number format's separators and whether the
    // thousands are grouped.
    struct CountForm
    {
        bool thousands = false;
        QChar decimal = u'.';
        QChar group = u',';
    };

    // How a result's cells are written: the value columns, then Count and Percent.
    struct TextForm
    {
        int valueColumns = 0;
        CountForm count;
        CountForm percent;
        bool generalPercent = false;

        QString cellText(const UniqueValueResult &result, int column) const;
    };

    // The shown result as the Whole Table copy writes it, taken at once, so that a worker can
    // write a million rows while the model moves on.
    struct TextSnapshot
    {
        Results results;
        std::vector<int> order;
        int columns = 0;
        TextForm form;

        // Every shown cell, rows in their shown order, as AnalysisTableView::copyAll writes
        // them; false once stop is set.
        bool write(CopyTexts &out, const std::atomic_bool &stop) const;
    };

    explicit UniqueValuesTableModel(QObject *parent = nullptr);
    ~UniqueValuesTableModel() override;
    // Null results while no result is shown.
    TextSnapshot textSnapshot() const;

    // The result's tuples become the rows in their own order; the first valueColumns columns
    // hold their texts, then Count, Percent and the bar scaled to maxCount. The percents keep
    // the separators of form until a sort; the counts follow setCountForm.
    void showResults(Results shown, int valueColumns, int maxCount, const CountForm &form);
    // Drops the result as well.
    void clear() override;

    const Results &results() const { return shownResults; }
    // The shown rows as indexes into results(); empty while they keep the result's order.
    const std::vector<int> &order() const { return rowOrder; }
    // Shows the rows in this order, a permutation of the result, in place; the rows keep their
    // selection by position, as a view that rewrote its cells would. The percents are then
    // written in the short general form with a point, whatever the number format.
    void setOrder(std::vector<int> order);
    void setCountForm(const CountForm &form);
    // The tuple a shown row holds; row must be below rowCount().
    const UniqueValueResult &resultAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool showsResultCell(const QModelIndex &index) const;
    TextForm textForm() const;
    void notifyColumnsChanged(int first, int last);

    Results shownResults;
    std::vector<int> rowOrder;
    int valueColumnCount = 0;
    int largestCount = 0;
    CountForm countForm;
    CountForm percentForm;
    bool generalPercent = false;
};
