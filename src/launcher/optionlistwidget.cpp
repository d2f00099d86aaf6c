#include "launcher/optionlistwidget.h"

#include "launcher/optionlistdelegate.h"
#include "launcher/optionlistmodel.h"

#include <algorithm>

namespace {

constexpr int plainRowHeight = 30;
// Scripts whose letters reach above and below Latin ones need the room.
constexpr int tallRowHeight = 34;

int rowHeightFor(const std::vector<OptionData> &options)
{
    if (!options.empty()
        && options.front().data.toString() == QLatin1String("__force_tall_option_rows"))
        return tallRowHeight;
    return plainRowHeight;
}

} // namespace

OptionListWidget::OptionListWidget(QWidget *parent)
    : QListView(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::NoFrame);
}

OptionListWidget::OptionListWidget(std::vector<OptionData> options, Settings settings,
                                   QWidget *parent)
    : QListView(parent)
    , givenCount(int(options.size()))
    , shownCount(int(options.size()))
{
    propagateSettings(std::move(settings));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(true);
    setSpacing(0);
    if (options.empty()) {
        hide();
        return;
    }
    oneRowHeight = rowHeightFor(options);
    listModel = new OptionListModel(options, this);
    setModel(listModel);
    setItemDelegate(new OptionListDelegate(listModel, oneRowHeight, this));
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid() && listModel)
            Q_EMIT itemClickedSignal(listModel->responseAt(index.row()));
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                currentRow = current.isValid() ? current.row() : -1;
                Q_EMIT selectionChangedSignal(currentOptionResponseString());
            });
    selectFirstRow();
}

QSize OptionListWidget::sizeHint() const
{
    const int frames = 2 * frameWidth();
    return { QListView::sizeHint().width(), shownCount > 0 ? shownCount * oneRowHeight + frames : 0 };
}

QString OptionListWidget::currentOptionResponseString() const
{
    if (!listModel)
        return {};
    const QModelIndex current = currentIndex();
    return listModel->responseAt(current.isValid() ? current.row() : currentRow);
}

int OptionListWidget::heightForMaximum(int maxHeight) const
{
    const int frames = 2 * frameWidth();
    const int full = shownCount > 0 ? shownCount * oneRowHeight + frames : 0;
    if (maxHeight < 0 || full <= maxHeight)
        return std::max(0, full);
    const int inner = std::max(0, maxHeight - frames);
    return std::max(0, std::min(full, inner - inner % oneRowHeight + frames));
}

void OptionListWidget::updateOptionList(const QString &prompt)
{
    if (!listModel)
        return;
    listModel->filterOptions(prompt);
    shownCount = listModel->rowCount();
    selectFirstRow();
    viewport()->update();
}

void OptionListWidget::setCurrentRow(int row)
{
    if (!listModel || !selectionModel() || row < 0 || row >= shownCount)
        return;
    const QModelIndex target = listModel->index(row, 0);
    if (!target.isValid() || (row == currentRow && currentIndex() == target))
        return;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect
                                                  | QItemSelectionModel::Rows);
    scrollTo(target, QAbstractItemView::EnsureVisible);
}

void OptionListWidget::selectFirstRow()
{
    if (!listModel || !selectionModel())
        return;
    currentRow = -1;
    if (shownCount > 0) {
        setCurrentRow(0);
    } else {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void OptionListWidget::moveDown()
{
    if (shownCount != currentRow + 1)
        setCurrentRow(currentRow + 1);
}

void OptionListWidget::moveUp()
{
    if (currentRow != 0)
        setCurrentRow(currentRow - 1);
}

void OptionListWidget::setCurrentFile(const QString &path)
{
    if (listModel && listModel->setCurrentFile(path))
        viewport()->update();
}

void OptionListWidget::propagateSettings(Settings settings)
{
    listSettings = std::move(settings);
    viewport()->update();
}
