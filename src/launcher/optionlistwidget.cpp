/*
 * Shows the choices as rows of one height, ranks them as the prompt changes and reports the answer
 * of the current row. A prompt enters through updateOptionList and is either ranked on the spot or
 * handed to ranker, whose result comes back through onRankingReady; both ways end in
 * showCurrentRanking, which takes over the new row count and selects the first row. The selection
 * model holds the current index, and its currentChanged handler copies it to currentRow and emits
 * the answer. Without choices listModel stays null, and the entry points that need it do nothing
 * or return an empty answer.
 */
#include "launcher/optionlistwidget.h"

#include "launcher/optionlistdelegate.h"
#include "launcher/optionlistmodel.h"
#include "launcher/optionlistranker.h"

#include <QFontMetrics>

#include <algorithm>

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
    // Fills listSettings from a copy, since the row height and the theme colours below are read
    // from it and settings itself is moved into the delegate later. listDelegate is still null
    // here, so nothing is forwarded.
    propagateSettings(settings);
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::NoFrame);
    // The launcher's background shows through.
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
    oneRowHeight = rowHeightForOptions(options);
    const Theme theme = listSettings.theme();
    text = theme.textColor();
    highlighted = theme.fuzzySearchHighlightedTextColor();
    selected = theme.selectedItemColor();

    listModel = new OptionListModel(options, this);
    listDelegate = new OptionListDelegate(std::move(settings), oneRowHeight, this);
    listDelegate->setTextColor(text);
    listDelegate->setHighlightedTextColor(highlighted);
    listDelegate->setSelectedItemColor(selected);
    setModel(listModel);
    setItemDelegate(listDelegate);
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid() && index.row() >= 0 && index.column() >= 0 && listModel)
            Q_EMIT itemClickedSignal(listModel->responseAt(index.row()));
    });
    // Connected after setModel, because setModel gives the view a new selection model. The
    // selection model already holds the new index when it emits, so currentOptionResponseString
    // reads the new row.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                currentRow = current.isValid() ? current.row() : -1;
                Q_EMIT selectionChangedSignal(currentOptionResponseString());
            });
    if (givenCount >= backgroundRankingChoices)
        ranker = std::make_unique<OptionListRanker>(listModel->optionTexts(), this,
                                                    [this] { onRankingReady(); });
    // Nobody outside can be connected during construction, so the first answer has to be read with
    // currentOptionResponseString.
    selectFirstRow();
}

// The ranker joins its thread first, while the list it posts to still exists.
OptionListWidget::~OptionListWidget() = default;

int OptionListWidget::rowHeightForOptions(const std::vector<OptionData> &options) const
{
    // field is a pointer to member, so one lambda can ask of different text fields whether at
    // least one choice fills them.
    const auto any = [&options](auto field) {
        return std::any_of(options.cbegin(), options.cend(),
                           [field](const OptionData &o) { return !(o.*field).isEmpty(); });
    };
    // An untrimmed test: a state of blanks draws no pill but still makes the rows as tall.
    const bool hasState = any(&OptionData::valueText);
    const bool hasKeystroke = any(&OptionData::shortcut);
    const bool hasDescription = any(&OptionData::detail);

    // The title, the state and the key caps share a line, so the tallest counts, while a
    // description adds a line of its own. With font heights of 20 (size 11), 16 (size 9) and 14
    // (size 8) and all parts present: max(20, 20, 22) + 8 = 30, plus 18 for the description gives
    // 48, and a language other than English makes it 54.
    int h = std::max(QFontMetrics(OptionListDelegate::rowFont(11, true)).height(),
                     QFontMetrics(OptionListDelegate::rowFont(11)).height());
    if (hasState)
        h = std::max(h, QFontMetrics(OptionListDelegate::rowFont(9)).height() + 4);
    if (hasKeystroke)
        h = std::max(h, QFontMetrics(OptionListDelegate::rowFont(8)).height() + 8);
    h += 8;
    if (hasDescription)
        h += QFontMetrics(OptionListDelegate::rowFont(8)).height() + 4;
    // Language names in other scripts reach further above and below the line; the language
    // prompt asks for the room even in English.
    const bool forceTall = !options.empty()
        && options.front().data.toString() == QLatin1String("__force_tall_option_rows");
    if (listSettings.language() != ENGLISH || forceTall)
        h += hasDescription ? 6 : 4;
    return std::max(h, hasDescription ? 45 : 30);
}

QSize OptionListWidget::sizeHint() const
{
    const int frames = 2 * frameWidth();
    return { QListView::sizeHint().width(),
             shownCount > 0 ? shownCount * oneRowHeight + frames : 0 };
}

QString OptionListWidget::currentOptionResponseString() const
{
    if (!listModel)
        return {};
    const QModelIndex current = currentIndex();
    // If the view has no current index, currentRow stands in; at -1 the model finds no row and the
    // answer is empty.
    return listModel->responseAt(current.isValid() ? current.row() : currentRow);
}

int OptionListWidget::heightForMaximum(int maxHeight) const
{
    const int frames = 2 * frameWidth();
    const int full = shownCount > 0 ? shownCount * oneRowHeight + frames : 0;
    if (maxHeight < 0 || full <= maxHeight)
        return std::max(0, full);
    const int inner = std::max(0, maxHeight - frames);
    // Cuts the space down to whole rows: with rows of 30, no frame and a maximum of 100, inner %
    // 30 is 10, so the height is 90 for three rows. A maximum below one row gives 0. oneRowHeight
    // is at least 30, so the remainder is always defined.
    return std::max(0, std::min(full, inner - inner % oneRowHeight + frames));
}

void OptionListWidget::updateOptionList(const QString &prompt)
{
    if (!listModel)
        return;
    if (ranker) {
        // Returns at once; the old rows and their current row stay usable until the new ranking
        // arrives.
        ranker->request(prompt);
        return;
    }
    listModel->filterOptions(prompt);
    showCurrentRanking();
}

void OptionListWidget::showCurrentRanking()
{
    // Must come before selectFirstRow, because setCurrentRow checks its row against shownCount.
    shownCount = listModel->rowCount();
    selectFirstRow();
    viewport()->update();
}

bool OptionListWidget::isRankingPending() const
{
    return ranker && ranker->isPending();
}

bool OptionListWidget::showReadyRanking()
{
    if (!ranker)
        return false;
    // takeReady hands a ranking out once and gives nothing for a superseded prompt, so a late or
    // repeated call leaves the list as it is.
    std::optional<OptionRanking> ranking = ranker->takeReady();
    if (!ranking)
        return false;
    listModel->showRanking(std::move(*ranking));
    showCurrentRanking();
    return true;
}

void OptionListWidget::waitForRanking()
{
    if (ranker)
        ranker->waitForReady();
}

void OptionListWidget::onRankingReady()
{
    // A receiver may call showReadyRanking from this signal; the call below then finds nothing to
    // take and does not reset the model a second time.
    Q_EMIT rankingReadySignal();
    showReadyRanking();
}

void OptionListWidget::setCurrentRow(int row)
{
    if (!listModel || !selectionModel() || row < 0 || row >= shownCount)
        return;
    const QModelIndex target = listModel->index(row, 0);
    if (!target.isValid() || (row == currentRow && currentIndex() == target))
        return;
    // currentRow is not set here: the currentChanged handler does that and emits the answer.
    selectionModel()->setCurrentIndex(
        target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(target, QAbstractItemView::EnsureVisible);
}

void OptionListWidget::selectFirstRow()
{
    if (!listModel || !selectionModel())
        return;
    // After a reset currentRow still holds the number from the old ranking. Clearing it keeps
    // setCurrentRow from taking row 0 for the one already current.
    currentRow = -1;
    if (shownCount > 0) {
        setCurrentRow(0);
    } else {
        // A reset already dropped the current index without a signal; listeners would keep
        // the answer of a row that is gone.
        const bool reported = currentIndex().isValid();
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        if (!reported)
            Q_EMIT selectionChangedSignal(QString());
    }
}

void OptionListWidget::moveDown()
{
    // Stops at the last row without wrapping: with three rows shown and currentRow 2, nothing
    // happens. An empty list, with 0 rows and currentRow -1, stops here too.
    if (shownCount != currentRow + 1)
        setCurrentRow(currentRow + 1);
}

void OptionListWidget::moveUp()
{
    // At -1 this asks for row -2, which setCurrentRow rejects.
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
    selected = listSettings.theme().selectedItemColor();
    if (listDelegate) {
        listDelegate->setSettings(listSettings);
        listDelegate->setSelectedItemColor(selected);
    }
    viewport()->update();
}

void OptionListWidget::setTextColor(const QColor &color)
{
    // Kept here as well as in the delegate, so the property reads back correctly even for a list
    // that has no delegate.
    text = color;
    if (listDelegate)
        listDelegate->setTextColor(color);
    viewport()->update();
}

void OptionListWidget::setHighlightedTextColor(const QColor &color)
{
    highlighted = color;
    if (listDelegate)
        listDelegate->setHighlightedTextColor(color);
    viewport()->update();
}

void OptionListWidget::setSelectedItemColor(const QColor &color)
{
    selected = color;
    if (listDelegate)
        listDelegate->setSelectedItemColor(color);
    viewport()->update();
}
