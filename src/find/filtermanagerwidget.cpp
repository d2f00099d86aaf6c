/*
 * Builds a panel of three stacked tables, for current filters, saved filters and hidden ranges,
 * and keeps them in step with one bound table view. setView binds the view and its model and fills
 * the tables, onFiltersChanged refills them, and onViewDestroyed empties them. An event filter on
 * each table and its viewport tracks the hovered row, which is painted by the table subclass and
 * has its action buttons shown. Action buttons are found again by their cell widget and position,
 * so the column numbers and button order used here must match those used when rows are built.
 */
#include "find/filtermanagerwidget.h"

#include "core/utilities_fonts.h"
#include "core/utilities_icons.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/addbutton.h"
#include "ui/closebutton.h"
#include "ui/kiticons.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A table that paints the hovered row's background under its cells.
class HoverRowTableWidget : public QTableWidget
{
    Q_OBJECT
    Q_PROPERTY(int hoverRow MEMBER hoverRow)
    Q_PROPERTY(QColor hoverColor MEMBER hoverColor)

public:
    using QTableWidget::QTableWidget;
    ~HoverRowTableWidget() override = default;

    // -1 means no row. Writing these members does not repaint, so whoever changes them must also
    // update the viewport.
    int hoverRow = -1;
    QColor hoverColor;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The row can outlive the rows it pointed to after a rebuild, hence the upper bound. An
        // invalid colour paints nothing.
        if (hoverRow >= 0 && hoverRow < rowCount() && hoverColor.isValid()) {
            QRect area;
            for (int col = 0; col < columnCount(); ++col)
                area |= visualRect(model()->index(hoverRow, col));
            // This painter must be gone before the base class opens its own on the same viewport,
            // so it lives inside this block.
            QPainter painter(viewport());
            painter.fillRect(area, hoverColor);
        }
        QTableWidget::paintEvent(event);
    }
};

// The cast is unchecked and holds only for tables created by makeTable.
HoverRowTableWidget *hoverTable(QTableWidget *table)
{
    return static_cast<HoverRowTableWidget *>(table);
}

QFont panelFont(bool bold)
{
    QFont font(uiFontFamily());
    // The division is truncated before 1 is added: scale 1 gives 11 points, scale 1.25 gives 9 and
    // scale 1.5 gives 7.
    font.setPointSize(int(10.0f / Utilities::screenScaleFactor()) + 1);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// The list is empty for a cell without a widget, which is normal for hidden ranges not yet
// scrolled into view. The buttons come in the order they were created, and updateIcons depends on
// that.
QList<QToolButton *> actionButtons(QTableWidget *table, int row, int column)
{
    QWidget *cell = table->cellWidget(row, column);
    return cell ? cell->findChildren<QToolButton *>() : QList<QToolButton *>();
}

QPushButton *makeToolbarButton(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setFlat(true);
    button->setIconSize(QSize(17, 17));
    return button;
}

} // namespace

TableView *FilterManagerWidget::view() const
{
    return boundView;
}

FilterManagerWidget::FilterManagerWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("filter_manager_widget"));
    setupUi();
    loadSavedFilters();
}

FilterManagerWidget::~FilterManagerWidget() = default;

// The cast relies on setView storing nothing but a view's table model. Callers test boundModel
// first, as the result is null without one.
TableModel *FilterManagerWidget::model() const
{
    return static_cast<TableModel *>(boundModel.data());
}

QTableWidget *FilterManagerWidget::makeTable(int columns, const char *objectName)
{
    // Has to be the hover subclass, because hoverTable casts every table of the panel to it
    // without a check.
    auto *table = new HoverRowTableWidget(0, columns, this);
    table->setObjectName(QLatin1String(objectName));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(false);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setContentsMargins(1, 1, 1, 1);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setFont(panelFont(false));
    table->verticalHeader()->hide();
    // Without tracking, move events arrive only while a button is pressed and the hover row would
    // not follow the pointer.
    table->setMouseTracking(true);
    table->viewport()->setMouseTracking(true);
    // Both objects are watched: mouse moves reach the viewport, while the table itself reports the
    // window losing activation.
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
    return table;
}

// The section has no parent until the splitter takes it over. The layouts move the title, toolbar
// and table into it, so it owns them from then on. The last section leaves out the gap below.
QWidget *FilterManagerWidget::makeSection(QLabel *title, QWidget *toolbar, QTableWidget *table,
                                          bool last)
{
    auto *section = new QWidget;
    auto *layout = new QVBoxLayout(section);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    title->setFont(panelFont(true));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    layout->addLayout(titleRow);
    auto *box = new QGroupBox(section);
    box->setFlat(true);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    box->setProperty("managerContent", true);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setSpacing(0);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(toolbar);
    boxLayout->addWidget(table);
    layout->addWidget(box);
    if (!last)
        layout->addSpacing(4);
    return section;
}

void FilterManagerWidget::setupUi()
{
    currentFiltersLabel = new QLabel(this);
    filtersTable = makeTable(4, "filtersTable");
    savedFiltersLabel = new QLabel(this);
    savedFiltersTable = makeTable(3, "savedFiltersTable");
    hiddenLabel = new QLabel(this);
    hiddenTable = makeTable(3, "hiddenTable");

    // Buttons are created without a parent and handed to the bar here. The leading stretch pushes
    // them to the right edge. The fixed size set here applies to every toolbar button, whatever
    // its icon size.
    auto toolbar = [](std::initializer_list<QWidget *> buttons) {
        auto *bar = new QWidget;
        auto *row = new QHBoxLayout(bar);
        row->setSpacing(5);
        row->setContentsMargins(0, 5, 0, 5);
        row->addStretch(1);
        for (QWidget *button : buttons) {
            button->setParent(bar);
            button->setFixedSize(30, 25);
            button->setProperty("managerToolbarButton", true);
            row->addWidget(button);
        }
        return bar;
    };
    removeAllFiltersButton = new CloseButton(2);
    removeAllFiltersButton->setProperty("fullSizeCloseSymbol", true);
    refreshFiltersButton = makeToolbarButton(nullptr);
    filterSelectedColumnsButton = makeToolbarButton(nullptr);
    addFilterButton = new AddButton(2);
    addSavedFilterButton = new AddButton(2);
    showAllHiddenButton = new CloseButton(2);
    showAllHiddenButton->setProperty("fullSizeCloseSymbol", true);
    hideSelectedRowsButton = makeToolbarButton(nullptr);
    hideSelectedRowsButton->setIconSize(QSize(20, 20));
    hideSelectedColsButton = makeToolbarButton(nullptr);
    hideSelectedColsButton->setIconSize(QSize(20, 20));
    // The last entry also creates addHiddenRangeButton, so this loop must run before the toolbar
    // of the hidden section is put together.
    for (QPushButton *button : std::initializer_list<QPushButton *> {
             removeAllFiltersButton, addFilterButton, addSavedFilterButton, showAllHiddenButton,
             addHiddenRangeButton = new AddButton(2) })
        button->setFlat(true);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setHandleWidth(5);
    splitter->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(makeSection(currentFiltersLabel,
                                    toolbar({ removeAllFiltersButton, refreshFiltersButton,
                                              filterSelectedColumnsButton, addFilterButton }),
                                    filtersTable, false));
    splitter->addWidget(makeSection(savedFiltersLabel, toolbar({ addSavedFilterButton }),
                                    savedFiltersTable, false));
    splitter->addWidget(makeSection(hiddenLabel,
                                    toolbar({ showAllHiddenButton, hideSelectedRowsButton,
                                              hideSelectedColsButton, addHiddenRangeButton }),
                                    hiddenTable, true));
    // One pass per section: none can be dragged shut, and all grow at the same rate.
    for (int i = 0; i < 3; ++i) {
        splitter->setCollapsible(i, false);
        splitter->setStretchFactor(i, 1);
    }
    // The values act as proportions, not pixels. The delayed repeat uses the splitter as its
    // context, so it is dropped if the splitter is destroyed first.
    splitter->setSizes({ 1, 1, 1 });
    // The sizes only share the height out once the splitter has one.
    QTimer::singleShot(0, splitter, [splitter] { splitter->setSizes({ 1, 1, 1 }); });
    layout->addWidget(splitter, 1);

    QHeaderView *header = filtersTable->horizontalHeader();
    filtersTable->setSelectionMode(QAbstractItemView::SingleSelection);
    filtersTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The call without a section index sets the mode of all sections, so it has to come before the
    // exceptions for columns 1 and 2. The fixed columns 0 and 3 then get their widths by hand.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    filtersTable->setColumnWidth(0, 68);
    filtersTable->setColumnWidth(3, 105);

    header = savedFiltersTable->horizontalHeader();
    savedFiltersTable->setSelectionMode(QAbstractItemView::NoSelection);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    savedFiltersTable->setColumnWidth(2, 112);
    // Selection is off for this table, so the styling also removes what would still mark an item
    // as selected or focused.
    savedFiltersTable->setStyleSheet(
        QStringLiteral("QTableWidget::item:selected { background: transparent; color: "
                       "palette(text); }QTableWidget::item:focus { outline: none; }"));

    header = hiddenTable->horizontalHeader();
    hiddenTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Same order as for the filters table: first every section fixed, then column 1 as the one
    // that stretches.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    hiddenTable->setColumnWidth(0, 68);
    hiddenTable->setColumnWidth(2, 120);

    connect(removeAllFiltersButton, &QAbstractButton::clicked, this,
            &FilterManagerWidget::onRemoveAllFiltersButtonClicked);
    connect(refreshFiltersButton, &QAbstractButton::clicked, this,
            &FilterManagerWidget::onRefreshFiltersButtonClicked);
    connect(filterSelectedColumnsButton, &QAbstractButton::clicked, this,
            &FilterManagerWidget::onFilterSelectedColumnsButtonClicked);
    connect(addFilterButton, &QAbstractButton::clicked, this,
            &FilterManagerWidget::onAddFilterButtonClicked);
    connect(addSavedFilterButton, &QAbstractButton::clicked, this,
            &FilterManagerWidget::onAddSavedFilterButtonClicked);
    connect(showAllHiddenButton, &QAbstractButton::clicked, this,
            &FilterManagerWidget::onShowAllHiddenButtonClicked);
    connect(hideSelectedRowsButton, &QAbstractButton::clicked, this,
            &FilterManagerWidget::onHideSelectedRowsButtonClicked);
    connect(hideSelectedColsButton, &QAbstractButton::clicked, this,
            &FilterManagerWidget::onHideSelectedColsButtonClicked);
    connect(addHiddenRangeButton, &QAbstractButton::clicked, this,
            &FilterManagerWidget::onAddHiddenRangeButtonClicked);

    connect(filtersTable->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &FilterManagerWidget::onFilterHeaderDoubleClicked);
    connect(filtersTable, &QTableWidget::itemDoubleClicked, this,
            &FilterManagerWidget::onFiltersTableItemDoubleClicked);
    connect(filtersTable, &QTableWidget::itemSelectionChanged, this,
            &FilterManagerWidget::onFilterTableRowSelectionChanged);
    connect(filtersTable, &QTableWidget::itemClicked, this,
            &FilterManagerWidget::onFilterTableItemClicked);
    connect(savedFiltersTable, &QTableWidget::itemDoubleClicked, this,
            &FilterManagerWidget::onSavedFiltersTableItemDoubleClicked);
    // A click never leaves a current row behind in a table without selection.
    connect(savedFiltersTable, &QTableWidget::itemClicked, this,
            [this] { savedFiltersTable->setCurrentIndex(QModelIndex()); });
    connect(hiddenTable->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &FilterManagerWidget::onHiddenHeaderDoubleClicked);
    connect(hiddenTable, &QTableWidget::itemSelectionChanged, this,
            &FilterManagerWidget::onHiddenTableRowSelectionChanged);
    connect(hiddenTable, &QTableWidget::itemClicked, this,
            &FilterManagerWidget::onHiddenTableItemClicked);
    // Rows scrolled into view get their check box and buttons at this moment.
    connect(hiddenTable->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &FilterManagerWidget::ensureHiddenRowWidgets);

    // Comes after every label, button and table exists, since it writes to all of them.
    retranslateUi();
    updateIcons();
}

void FilterManagerWidget::setHeaderTexts()
{
    filtersTable->setHorizontalHeaderLabels(
        { tr("Enabled"), tr("Location"), tr("Pattern"), QString() });
    savedFiltersTable->setHorizontalHeaderLabels({ tr("Location"), tr("Pattern"), QString() });
    hiddenTable->setHorizontalHeaderLabels({ tr("Enabled"), tr("Location"), QString() });
    setHeaderItemWidth(filtersTable, 1);
    setHeaderItemWidth(savedFiltersTable, 0);
}

// Gives a header item a width hint of 120 so that a column sized to its contents does not shrink
// to short cell text. The height must stay usable: an item without a hint reports -1, and the
// header's own height is taken instead. With a header 24 high the hint becomes 120 by 24.
void FilterManagerWidget::setHeaderItemWidth(QTableWidget *table, int column)
{
    QTableWidgetItem *item = table->horizontalHeaderItem(column);
    if (!item)
        return;
    int height = item->sizeHint().height();
    if (height < 0)
        height = table->horizontalHeader()->sizeHint().height();
    item->setSizeHint(QSize(120, height));
}

void FilterManagerWidget::retranslateUi()
{
    currentFiltersLabel->setText(tr("Current Filters"));
    savedFiltersLabel->setText(tr("Saved Filters"));
    hiddenLabel->setText(tr("Hidden Rows and Columns"));
    removeAllFiltersButton->setToolTip(tr("Remove All Filters"));
    refreshFiltersButton->setToolTip(tr("Refresh Filters"));
    filterSelectedColumnsButton->setToolTip(
        tr("Filter Selected Column(s) with Selected Cell Contents"));
    addFilterButton->setToolTip(tr("Add Filter"));
    addSavedFilterButton->setToolTip(tr("Add Saved Filter"));
    showAllHiddenButton->setToolTip(tr("Show All Ranges (Clear Hidden Range List)"));
    hideSelectedRowsButton->setToolTip(tr("Hide Selected Rows"));
    hideSelectedColsButton->setToolTip(tr("Hide Selected Columns"));
    addHiddenRangeButton->setToolTip(tr("Add Hidden Range"));
    // Row texts such as "Rows 3-7" are translated when the rows are built, so with a bound model
    // the tables are refilled as well as relabelled.
    setHeaderTexts();
    if (boundModel)
        onFiltersChanged();
}

void FilterManagerWidget::setView(TableView *view)
{
    // Null is ignored and does not unbind; the panel lets go of a view only when that view is
    // destroyed or another one replaces it.
    if (!view)
        return;
    // Otherwise the end of the old view would empty tables that already show the new one. It also
    // keeps a repeated call with the same view from connecting twice.
    if (boundView)
        disconnect(boundView, &QObject::destroyed, this, &FilterManagerWidget::onViewDestroyed);
    // Both pointers are set before the tables are filled, because filling reads the model through
    // them.
    boundView = view;
    boundModel = view->tableModel();
    connect(view, &QObject::destroyed, this, &FilterManagerWidget::onViewDestroyed);
    populateFiltersTable();
    populateSavedFiltersTable();
    populateHiddenTable();
}

void FilterManagerWidget::onViewDestroyed()
{
    // The rows describe a table that is gone; the saved filters stay for the next one.
    boundView = nullptr;
    // Both pointers are cleared before anything else: the signal comes from the QObject
    // destructor, when the TableView part no longer exists and must not be called.
    boundModel = nullptr;
    lastClickedFilterRow = -1;
    lastClickedHiddenRow = -1;
    for (QTableWidget *table : { filtersTable, savedFiltersTable, hiddenTable }) {
        // Keeps the table's selection and click handlers from running while its rows are removed.
        const QSignalBlocker blocker(table);
        table->setRowCount(0);
    }
    resetHoverState(filtersTable, 3);
    resetHoverState(savedFiltersTable, 2);
    resetHoverState(hiddenTable, 2);
}

void FilterManagerWidget::onFiltersChanged()
{
    // A tooltip may belong to a button that the rebuild is about to delete.
    QToolTip::hideText();
    populateFiltersTable();
    populateSavedFiltersTable();
    // The flag is set while a check box in the hidden table is being handled. Rebuilding then
    // would delete the very check box whose signal is still running.
    if (!keepHiddenTable)
        populateHiddenTable();
}

void FilterManagerWidget::clearSelection()
{
    filtersTable->clearSelection();
    savedFiltersTable->clearSelection();
    hiddenTable->clearSelection();
    // The view's highlights are cleared directly too, since a table with nothing selected reports
    // no selection change.
    if (boundView) {
        boundView->clearHighlights();
        boundView->clearHighlightedRows();
        boundView->clearHighlightedColumns();
    }
}

void FilterManagerWidget::setButtonColor(const QColor &color)
{
    // An unchanged colour neither rebuilds the icons nor emits the signal. The member is stored
    // before updateIcons, which reads it.
    if (color == m_buttonColor)
        return;
    m_buttonColor = color;
    updateIcons();
    Q_EMIT buttonColorChangedSignal();
}

void FilterManagerWidget::setHoverRowColor(const QColor &color)
{
    if (color == m_hoverRowColor)
        return;
    m_hoverRowColor = color;
    applyHoverColors();
}

// The colour becomes part of the resource name as six lower-case hex digits. An invalid colour
// counts as #333333, so "Edit" gives ":/images/Edit - 333333.png", with ":/images/Edit -
// 000000.png" passed along as the last argument.
QIcon FilterManagerWidget::makeThemedIcon(const QString &name, const QColor &color)
{
    const QColor used = color.isValid() ? color : QColor(QStringLiteral("#333333"));
    const QString hex = used.name().right(6).toLower();
    return Utilities::makeIcon(QStringLiteral(":/images/%1 - %2.png").arg(name, hex), used,
                               QStringLiteral(":/images/%1 - 000000.png").arg(name));
}

void FilterManagerWidget::updateIcons()
{
    // With no valid colour set, the glyph buttons keep the one they have, while the image icons
    // below fall back to the default of makeThemedIcon.
    if (m_buttonColor.isValid()) {
        for (GlyphButton *button : std::initializer_list<GlyphButton *> {
                 removeAllFiltersButton, addFilterButton, addSavedFilterButton, showAllHiddenButton,
                 addHiddenRangeButton })
            button->setSavedColor(m_buttonColor);
    }
    refreshFiltersButton->setIcon(makeThemedIcon(QStringLiteral("Refresh"), m_buttonColor));
    filterSelectedColumnsButton->setIcon(
        makeThemedIcon(QStringLiteral("Filter Selected Column"), m_buttonColor));
    hideSelectedRowsButton->setIcon(
        makeThemedIcon(QStringLiteral("Hide Selected Rows"), m_buttonColor));
    hideSelectedColsButton->setIcon(
        makeThemedIcon(QStringLiteral("Hide Selected Columns"), m_buttonColor));

    const QIcon edit = makeThemedIcon(QStringLiteral("Edit"), m_buttonColor);
    const QIcon duplicate = makeThemedIcon(QStringLiteral("Duplicate"), m_buttonColor);
    const QIcon remove = makeThemedIcon(QStringLiteral("Remove"), m_buttonColor);
    const QIcon run = makeThemedIcon(QStringLiteral("Run"), m_buttonColor);
    const QIcon save = makeSaveIcon(m_buttonColor);
    // Icons are matched to buttons by position, so each list below has to follow the order in
    // which that table's buttons are created. Rows with too few buttons are skipped; a hidden
    // range without widgets yet has 0 buttons against 2 icons.
    auto apply = [](QTableWidget *table, int column, const QList<QIcon> &icons) {
        for (int row = 0; row < table->rowCount(); ++row) {
            const QList<QToolButton *> buttons = actionButtons(table, row, column);
            if (buttons.size() < icons.size())
                continue;
            for (qsizetype i = 0; i < icons.size(); ++i)
                buttons.at(i)->setIcon(icons.at(i));
        }
    };
    apply(filtersTable, 3, { edit, save, duplicate, remove });
    apply(savedFiltersTable, 2, { run, edit, duplicate, remove });
    apply(hiddenTable, 2, { edit, remove });
}

// Returns a reference so that setHoverRow and resetHoverState can write the row back. Any table
// other than the first two is taken to be the hidden one.
int &FilterManagerWidget::storedHoverRow(QTableWidget *table)
{
    if (table == filtersTable)
        return filtersHoverRow;
    if (table == savedFiltersTable)
        return savedHoverRow;
    return hiddenHoverRow;
}

bool FilterManagerWidget::eventFilter(QObject *watched, QEvent *event)
{
    for (QTableWidget *table : { filtersTable, savedFiltersTable, hiddenTable }) {
        const int actionColumn = table == filtersTable ? 3 : 2;
        if (watched == table->viewport()) {
            // A taller or newly shown viewport can reveal rows that have no widgets yet, without
            // any scrolling to trigger them.
            if (table == hiddenTable
                && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
                ensureHiddenRowWidgets();
            if (event->type() == QEvent::MouseMove) {
                const int y = int(static_cast<QMouseEvent *>(event)->position().y());
                // rowAt gives -1 below the last row, which is also the value for no hover, so
                // moving into empty space clears the highlight.
                setHoverRow(table, actionColumn, storedHoverRow(table), table->rowAt(y));
            } else if (event->type() == QEvent::Leave) {
                setHoverRow(table, actionColumn, storedHoverRow(table), -1);
            }
            break;
        }
        if (watched == table) {
            if (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate)
                setHoverRow(table, actionColumn, storedHoverRow(table), -1);
            break;
        }
    }
    // Events are only observed; nothing is consumed, so the tables still handle them as usual.
    return QWidget::eventFilter(watched, event);
}

// Moves the hover from one row to another. storedRow is a reference to the table's own member, so
// the old row's buttons must be hidden before it is overwritten. Moving from row 2 to row 5 hides
// the buttons of 2, stores 5 and shows the buttons of 5.
void FilterManagerWidget::setHoverRow(QTableWidget *table, int actionColumn, int &storedRow,
                                      int row)
{
    // Mouse moves within one row end here, so they cost no button search and no repaint.
    if (row == storedRow)
        return;
    if (storedRow != -1) {
        for (QToolButton *button : actionButtons(table, storedRow, actionColumn))
            button->hide();
    }
    storedRow = row;
    if (storedRow != -1) {
        for (QToolButton *button : actionButtons(table, storedRow, actionColumn))
            button->show();
    }
    HoverRowTableWidget *hover = hoverTable(table);
    // The table's copies of row and colour are what gets painted, so a repaint is requested only
    // if one of them differs.
    if (hover->hoverColor != m_hoverRowColor || hover->hoverRow != storedRow) {
        hover->hoverColor = m_hoverRowColor;
        hover->hoverRow = storedRow;
        table->viewport()->update();
    }
}

// Unlike setHoverRow, this goes through every row, because freshly built rows have visible buttons
// whatever the stored hover row says. It is therefore called after a rebuild, when the new widgets
// exist.
void FilterManagerWidget::resetHoverState(QTableWidget *table, int actionColumn)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        for (QToolButton *button : actionButtons(table, row, actionColumn))
            button->hide();
    }
    storedHoverRow(table) = -1;
    HoverRowTableWidget *hover = hoverTable(table);
    if (hover->hoverColor != m_hoverRowColor || hover->hoverRow != -1) {
        hover->hoverColor = m_hoverRowColor;
        hover->hoverRow = -1;
        table->viewport()->update();
    }
}

// Copies the current colour and stored row into each table without touching any button, so a
// colour change keeps the hover where it is.
void FilterManagerWidget::applyHoverColors()
{
    for (QTableWidget *table : { filtersTable, savedFiltersTable, hiddenTable }) {
        HoverRowTableWidget *hover = hoverTable(table);
        const int row = storedHoverRow(table);
        if (hover->hoverColor != m_hoverRowColor || hover->hoverRow != row) {
            hover->hoverColor = m_hoverRowColor;
            hover->hoverRow = row;
            table->viewport()->update();
        }
    }
}

void FilterManagerWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The zero delay postpones the reset until control is back in the event loop, after the show
    // has been handled. With this widget as context, the call is dropped if the panel is destroyed
    // before then.
    QTimer::singleShot(0, this, [this] {
        resetHoverState(filtersTable, 3);
        resetHoverState(savedFiltersTable, 2);
        resetHoverState(hiddenTable, 2);
    });
}

void FilterManagerWidget::changeEvent(QEvent *event)
{
    // The cases only add work; the base class gets every event afterwards.
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        applyHoverColors();
        break;
    case QEvent::LanguageChange:
        retranslateUi();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void FilterManagerWidget::onFilterHeaderDoubleClicked(int column)
{
    sortByHeader(column, filtersTable);
}

void FilterManagerWidget::onHiddenHeaderDoubleClicked(int column)
{
    sortByHeader(column, hiddenTable);
}

void FilterManagerWidget::sortByHeader(int column, QTableWidget *table)
{
    // These columns hold check boxes or action buttons and have nothing to sort by.
    if ((table == filtersTable && (column == 0 || column == 3))
        || (table == hiddenTable && column == 2))
        return;
    // The same column again flips the direction and another column starts ascending, so three
    // double clicks on column 1 give ascending, descending, ascending.
    const bool descending = column == lastSortColumn && !lastSortDescending;
    lastSortColumn = column;
    lastSortDescending = descending;
    const QString arrow = descending ? QStringLiteral("\u2BC6") : QStringLiteral("\u2BC5");
    if (table == filtersTable) {
        QStringList texts { QString(), tr("Location"), tr("Pattern"), QString() };
        texts[column] = column == 1 ? tr("Location %1").arg(arrow) : tr("Pattern %1").arg(arrow);
        filtersTable->setHorizontalHeaderLabels(texts);
        setHeaderItemWidth(filtersTable, 1);
        if (boundModel) {
            // Sorting is done on a local list that is handed to the table, so the model's list
            // keeps its order.
            std::vector<FilterData> filters = model()->getFilters();
            if (column == 1) {
                // The stable sort keeps filters that compare equal in their present order.
                std::stable_sort(filters.begin(), filters.end(), FilterData::lessByRow);
            } else {
                std::stable_sort(filters.begin(), filters.end(),
                                 [](const FilterData &a, const FilterData &b) {
                                     return a.pattern.compare(b.pattern, Qt::CaseInsensitive) < 0;
                                 });
            }
            // Reversing also turns round the filters that compare equal: patterns b1, a, b2
            // compared by letter alone give a, b1, b2 and then b2, b1, a.
            if (descending)
                std::reverse(filters.begin(), filters.end());
            populateFiltersTable(filters);
        }
    } else {
        QStringList texts { QString(), tr("Location"), QString() };
        texts[column] = QStringLiteral("%1 %2").arg(texts.at(column), arrow);
        hiddenTable->setHorizontalHeaderLabels(texts);
        populateHiddenTable();
    }
    updateIcons();
}

// Finds the row of the widget whose signal is being handled by looking for its parent among the
// cell widgets of the column. Rows are not stored in the buttons, so nothing goes stale when the
// table changes. It works only inside a slot called by a signal, and only for widgets placed
// directly in the cell widget. Otherwise it returns -1, which callers must check.
int FilterManagerWidget::senderRow(QTableWidget *table, int column) const
{
    const auto *widget = qobject_cast<const QWidget *>(sender());
    if (!widget || !widget->parentWidget())
        return -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->cellWidget(row, column) == widget->parentWidget())
            return row;
    }
    return -1;
}

#include "filtermanagerwidget.moc"
