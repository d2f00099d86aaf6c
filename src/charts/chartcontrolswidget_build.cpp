/*
 * Builds the chart settings form once, in the constructor, and renews its texts when the language
 * changes. The build steps create the controls and store them in ui; later steps read those
 * pointers to set texts, connect signals and arrange layouts, so their order matters. Changes of
 * kind, titles, switches, bins and resets go straight to onConfigChanged(), while edits of the
 * axis limits pass through onRangeFieldChanged() and a half-second timer first. The kind buttons
 * and option pages are indexed by ChartType value.
 */
#include "charts/chartcontrolswidget.h"

#include "charts/rangefields.h"
#include "charts/significantfigurespinbox.h"
#include "core/utilities_fonts.h"
#include "ui/columnlisttablewidget.h"
#include "ui/framelessgroupbox.h"
#include "ui/overlaywidget.h"
#include "ui/textfit.h"
#include "ui/titlefontgroupbox.h"
#include "ui/titlelessgroupbox.h"
#include "ui/togglebutton.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int listWidth = 170;
constexpr int listGroupWidth = 175;
constexpr int generalWidth = 490;
constexpr int optionStackWidth = 260;
// The axis fields accept -1e18 to 1e18; a QDoubleSpinBox left at its own defaults would stop at 0
// and 99.99.
constexpr double rangeLimit = 1e18;

QPushButton *flatButton(QWidget *parent, int width, int height)
{
    auto *button = new QPushButton(parent);
    button->setFlat(true);
    button->setFixedSize(width, height);
    return button;
}

// The text is a blank until applyTexts() sets the translated one. A minimumWidth of 0 leaves the
// switch's own minimum width alone.
ToggleButton *switchOf(QWidget *parent, int minimumWidth = 0)
{
    auto *toggle = new ToggleButton(QStringLiteral(" "), parent);
    if (minimumWidth > 0)
        toggle->setMinimumWidth(minimumWidth);
    return toggle;
}

QLabel *gridLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setMinimumWidth(45);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// Fixed while the interface is English; otherwise at least that wide and as wide as the
// translated texts need.
void setDesignedWidth(QWidget *widget, int width, int hint)
{
    if (isEnglishUiLanguage()) {
        widget->setFixedWidth(width);
        return;
    }
    // With a designed width of 175, a hint of 210 gives a minimum of 210, and a hint of 150 keeps
    // 175. QWIDGETSIZE_MAX is Qt's "no upper limit", so the layout may widen the widget further.
    widget->setMinimumWidth(std::max(width, hint));
    widget->setMaximumWidth(QWIDGETSIZE_MAX);
    widget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
}

} // namespace

ChartControlsWidget::ChartControlsWidget(TableModel *tableModel, QWidget *parent)
    : QWidget(parent)
    , model(tableModel)
{
    // configChangedSignal carries a ChartConfiguration by value, so the type name is registered
    // before anything can connect to this form.
    registerChartConfigurationMetaType();
    buildForm();
}

// Delegates with a null table model, so a form made this way has no table behind it.
ChartControlsWidget::ChartControlsWidget(QWidget *parent)
    : ChartControlsWidget(nullptr, parent)
{ }

// The steps depend on each other: connectControls() needs the finished controls and rangeTimer,
// and layOutForm() takes size hints that count only the texts applyTexts() has already set.
// Connecting after the build steps also keeps starting values, such as 10 bins, from being
// reported as user changes.
void ChartControlsWidget::buildForm()
{
    buildActionButtons();
    buildColumnLists();
    buildKindGroup();
    buildGeneralOptions();
    buildOptionPages();
    applyTexts();
    connectControls();
    layOutForm();
    orderTabs();
    fitTexts();
    // Created last, so it lies above its sibling widgets in the stacking order. It starts hidden,
    // and resizeEvent() keeps it as large as the form.
    overlay = new OverlayWidget(this);
    overlay->setGeometry(rect());
    overlay->move(0, 0);
    overlay->hide();
    // The starting kind matches the ScatterChart of a new configuration. The group's signals are
    // off while it is checked, and the former blocking state is put back afterwards.
    const bool wasBlocked = ui.kindGroup->blockSignals(true);
    ui.kindButtons[ScatterChart]->setChecked(true);
    ui.kindGroup->blockSignals(wasBlocked);
    ui.generalBox->setVisible(true);
}

void ChartControlsWidget::buildActionButtons()
{
    // A screen scale of 1.5 gives int(9 / 1.5) = 6 points, and 1.25 gives 7 after truncation. The
    // lower bound of 1 keeps a very large scale from producing a size of 0.
    const int pointSize = std::max(1, int(9 / Utilities::screenScaleFactor()));
    const QFont font(uiFontFamily(), pointSize);
    // These are the addresses of the pointers in ui, so the loop can store each new button there.
    QPushButton **buttons[] = { &ui.addSelectedColumns, &ui.refreshData, &ui.clearData,
                                &ui.saveAsFile, &ui.copyToClipboard };
    for (QPushButton **button : buttons) {
        *button = flatButton(this, 135, 24);
        (*button)->setFocusPolicy(Qt::ClickFocus);
        (*button)->setFont(font);
    }
    // Each click is passed on as one of the form's own signals; the work behind the button is left
    // to whoever is connected.
    connect(ui.addSelectedColumns, &QPushButton::clicked, this,
            &ChartControlsWidget::addSelectedColumnSignal);
    connect(ui.refreshData, &QPushButton::clicked, this, &ChartControlsWidget::refreshDataSignal);
    connect(ui.clearData, &QPushButton::clicked, this, &ChartControlsWidget::clearChartsSignal);
    connect(ui.saveAsFile, &QPushButton::clicked, this, &ChartControlsWidget::saveAsFileSignal);
    connect(ui.copyToClipboard, &QPushButton::clicked, this,
            &ChartControlsWidget::copyToClipboardSignal);
}

void ChartControlsWidget::buildColumnLists()
{
    ui.xGroup = new FramelessGroupBox(QString(), this);
    ui.yGroup = new FramelessGroupBox(QString(), this);
    ui.dataGroup = new FramelessGroupBox(QString(), this);
    ui.xList = new ColumnListTableWidget(listWidth, ui.xGroup);
    ui.xList->setSingleRow(true);
    ui.yList = new ColumnListTableWidget(listWidth, ui.yGroup);
    ui.yList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui.dataList = new ColumnListTableWidget(listWidth, ui.dataGroup);
    // All three lists report to the same four slots, so a drag that starts in one list and ends in
    // another is followed by this one form.
    for (ColumnListTableWidget *list : { ui.xList, ui.yList, ui.dataList }) {
        connect(list, &ColumnListTableWidget::dragStartedSignal, this,
                &ChartControlsWidget::onDragStarted);
        connect(list, &ColumnListTableWidget::dragMoveSignal, this,
                &ChartControlsWidget::onDragMoved);
        connect(list, &ColumnListTableWidget::itemDroppedSignal, this,
                &ChartControlsWidget::onItemDropped);
        connect(list, &ColumnListTableWidget::dragEndedSignal, this,
                &ChartControlsWidget::onDragEnded);
    }
}

void ChartControlsWidget::buildKindGroup()
{
    ui.kindBox = new TitleFontGroupBox(QString(), this);
    ui.kindGroup = new QButtonGroup(this);
    ui.kindGroup->setExclusive(true);
    // A button's group id is its ChartType value, the same number that indexes the option pages
    // and the kind names, so all of them have to keep one order.
    for (int kind = 0; kind < ChartConfiguration::chartKindCount; ++kind) {
        ui.kindButtons[size_t(kind)] = new QRadioButton(ui.kindBox);
        ui.kindGroup->addButton(ui.kindButtons[size_t(kind)], kind);
    }
}

void ChartControlsWidget::buildGeneralOptions()
{
    ui.generalBox = new TitleFontGroupBox(QString(), this);
    QWidget *box = ui.generalBox;
    ui.titleLabel = new QLabel(box);
    ui.titleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui.titleField = new QLineEdit(box);
    ui.titleField->setFixedHeight(22);
    ui.titleField->setMinimumWidth(240);
    ui.showLegend = switchOf(box);
    for (QLabel **label : { &ui.xTitleLabel, &ui.xMinLabel, &ui.xMaxLabel, &ui.yTitleLabel,
                            &ui.yMinLabel, &ui.yMaxLabel })
        *label = gridLabel(box);
    for (QLineEdit **field : { &ui.xTitleField, &ui.yTitleField }) {
        *field = new QLineEdit(box);
        (*field)->setFixedHeight(22);
    }
    for (SignificantFigureSpinBox **field : { &ui.xMin, &ui.xMax, &ui.yMin, &ui.yMax }) {
        *field = new SignificantFigureSpinBox(box);
        (*field)->setFixedSize(90, 22);
        (*field)->setRange(-rangeLimit, rangeLimit);
        // settings still holds its default value here; setSettings() applies the number format
        // again to the same four fields when the real settings arrive.
        applyNumberFormatLocale(*field, settings.numberFormat());
    }
    for (QDateTimeEdit **field : { &ui.xMinDate, &ui.xMaxDate }) {
        *field = new QDateTimeEdit(box);
        (*field)->setCalendarPopup(true);
        (*field)->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        (*field)->setFixedSize(90, 22);
    }
    // By order of insertion, page 0 of each stack is the number field and page 1 the date field. Y
    // has no stack, since only the X values can be dates.
    ui.xMinStack = new QStackedWidget(box);
    ui.xMinStack->addWidget(ui.xMin);
    ui.xMinStack->addWidget(ui.xMinDate);
    ui.xMaxStack = new QStackedWidget(box);
    ui.xMaxStack->addWidget(ui.xMax);
    ui.xMaxStack->addWidget(ui.xMaxDate);
    for (QStackedWidget *stack : { ui.xMinStack, ui.xMaxStack })
        stack->setFixedSize(90, 22);
    ui.xReset = flatButton(box, 80, 22);
    ui.yReset = flatButton(box, 80, 22);
    for (ToggleButton **toggle : { &ui.xTick, &ui.xGrid, &ui.yTick, &ui.yGrid })
        *toggle = switchOf(box, 80);
    // Each edit of an axis limit restarts this timer, so a burst becomes one change: edits at 0,
    // 200 and 400 ms lead to a single onConfigChanged() at about 900 ms.
    rangeTimer = new QTimer(this);
    rangeTimer->setSingleShot(true);
    rangeTimer->setInterval(500);
}

void ChartControlsWidget::buildOptionPages()
{
    ui.optionStack = new QStackedWidget(this);
    // The loop variable is a reference to the array's pointer, so the new page lands in ui.pages.
    // Adding the pages in array order makes the stack index equal the ChartType value.
    for (TitleFontGroupBox *&page : ui.pages) {
        page = new TitleFontGroupBox(QString(), ui.optionStack);
        page->setFlat(true);
        page->setAlignment(Qt::AlignHCenter);
        ui.optionStack->addWidget(page);
    }
    // Creates the switches of a page as well as laying them out: each entry is the address of a
    // pointer in ui that is filled here. The stretch at the end keeps the switches at the top.
    const auto switchPage = [](QWidget *page, std::initializer_list<ToggleButton **> toggles) {
        auto *layout = new QVBoxLayout(page);
        layout->setSpacing(6);
        for (ToggleButton **toggle : toggles) {
            *toggle = switchOf(page);
            layout->addWidget(*toggle);
        }
        layout->addStretch();
    };
    switchPage(ui.pages[ScatterChart], { &ui.scatterLine, &ui.scatterEquation, &ui.scatterR });
    switchPage(ui.pages[LineChart],
               { &ui.lineDataPoints, &ui.lineLine, &ui.lineEquation, &ui.lineR });
    switchPage(ui.pages[BarChart], { &ui.barStacked });
    switchPage(ui.pages[PieChart],
               { &ui.pieLabels, &ui.pieValue, &ui.piePercentage, &ui.pieSortBySize });

    QWidget *histogram = ui.pages[HistogramChart];
    auto *grid = new QGridLayout(histogram);
    grid->setSpacing(6);
    ui.binWidthLabel = new QLabel(histogram);
    ui.binWidth = new QDoubleSpinBox(histogram);
    ui.binWidth->setRange(0.01, 1000);
    ui.binWidth->setValue(1);
    ui.binCountLabel = new QLabel(histogram);
    ui.binCount = new QSpinBox(histogram);
    // The same 1 to 1000 that applyBinArithmetic() clamps to. An X range of 0 to 100 with a width
    // of 0.01 asks for 10000 bins and becomes 1000, which this field can still show.
    ui.binCount->setRange(1, 1000);
    ui.binCount->setValue(10);
    // Each change recomputes the bins behind a progress dialog that takes the keyboard, so a
    // typed number applies once it is finished (Enter or leaving the field), not per digit.
    ui.binWidth->setKeyboardTracking(false);
    ui.binCount->setKeyboardTracking(false);
    ui.defaultBins = new QPushButton(histogram);
    ui.defaultBins->setFlat(true);
    ui.defaultBins->setMinimumSize(80, 20);
    ui.cumulative = switchOf(histogram);
    grid->addWidget(ui.binWidthLabel, 0, 0);
    grid->addWidget(ui.binWidth, 0, 1);
    grid->addWidget(ui.binCountLabel, 1, 0);
    grid->addWidget(ui.binCount, 1, 1);
    grid->addWidget(ui.defaultBins, 2, 0, 1, 2);
    grid->addWidget(ui.cumulative, 3, 0, 1, 2);
    // Row 4 is empty and takes the spare height, so the rows above it stay together at the top.
    grid->setRowStretch(4, 1);
}

// onConfigChanged() learns from sender() what was changed, so each control is connected directly.
// A new control also needs an entry in recomputesFor() if its change has to recompute the chart.
void ChartControlsWidget::connectControls()
{
    // setChecked() does not emit buttonClicked, so checking a kind from code is not taken for a
    // user's choice.
    connect(ui.kindGroup, &QButtonGroup::buttonClicked, this,
            &ChartControlsWidget::onConfigChanged);
    // textEdited fires for typing but not for setText(), so filling in a stored title does not
    // come back as a change.
    for (QLineEdit *field : { ui.titleField, ui.xTitleField, ui.yTitleField })
        connect(field, &QLineEdit::textEdited, this, &ChartControlsWidget::onConfigChanged);
    for (ToggleButton *toggle :
         { ui.showLegend, ui.xTick, ui.xGrid, ui.yTick, ui.yGrid, ui.scatterLine,
           ui.scatterEquation, ui.scatterR, ui.lineDataPoints, ui.lineLine, ui.lineEquation,
           ui.lineR, ui.cumulative, ui.barStacked, ui.pieLabels, ui.pieValue, ui.piePercentage,
           ui.pieSortBySize })
        connect(toggle, &ToggleButton::toggledSignal, this, &ChartControlsWidget::onConfigChanged);
    for (QPushButton *button : { ui.xReset, ui.yReset, ui.defaultBins })
        connect(button, &QPushButton::clicked, this, &ChartControlsWidget::onConfigChanged);
    // Here sender() is the timer, so onConfigChanged() takes the edited field from
    // pendingRangeField instead.
    connect(rangeTimer, &QTimer::timeout, this, &ChartControlsWidget::onConfigChanged);
    // Unlike textEdited, valueChanged and dateTimeChanged also fire when code sets a value;
    // onRangeFieldChanged() ignores them while loading is set.
    for (SignificantFigureSpinBox *field : { ui.xMin, ui.xMax, ui.yMin, ui.yMax })
        connect(field, &QDoubleSpinBox::valueChanged, this,
                &ChartControlsWidget::onRangeFieldChanged);
    for (QDateTimeEdit *field : { ui.xMinDate, ui.xMaxDate })
        connect(field, &QDateTimeEdit::dateTimeChanged, this,
                &ChartControlsWidget::onRangeFieldChanged);
    // Width and count drive each other in applyBinArithmetic(): over an X range of 0 to 100, a
    // count of 20 gives a width of 5, and a width of 7 gives 15 bins, as 14.3 is rounded up.
    connect(ui.binWidth, &QDoubleSpinBox::valueChanged, this,
            &ChartControlsWidget::onConfigChanged);
    connect(ui.binCount, &QSpinBox::valueChanged, this, &ChartControlsWidget::onConfigChanged);
}

void ChartControlsWidget::layOutForm()
{
    auto *form = new QHBoxLayout(this);
    form->setSpacing(6);
    form->setContentsMargins(0, 0, 0, 0);

    auto *actions = new TitlelessGroupBox(this);
    actions->setFlat(true);
    auto *actionColumn = new QVBoxLayout(actions);
    actionColumn->setSpacing(6);
    actionColumn->setContentsMargins(6, 0, 6, 0);
    // The buttons were created as children of the form; adding them to this layout makes the
    // actions box their parent.
    for (QPushButton *button :
         { ui.addSelectedColumns, ui.refreshData, ui.clearData, ui.saveAsFile, ui.copyToClipboard })
        actionColumn->addWidget(button);
    form->addWidget(actions);

    auto *lists = new QVBoxLayout;
    lists->setSpacing(0);
    const std::pair<FramelessGroupBox *, ColumnListTableWidget *> listGroups[]
        = { { ui.xGroup, ui.xList }, { ui.yGroup, ui.yList }, { ui.dataGroup, ui.dataList } };
    for (const auto &[group, list] : listGroups) {
        group->setFlat(true);
        group->setAlignment(Qt::AlignLeft);
        auto *inner = new QVBoxLayout(group);
        inner->setSpacing(0);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->addWidget(list);
        // The hint is read once the list is in the group's layout; taken before that, it would not
        // count the list.
        setDesignedWidth(group, listGroupWidth, group->sizeHint().width());
        lists->addWidget(group);
    }
    ui.dataGroup->hide();
    form->addLayout(lists);

    ui.kindBox->setFlat(true);
    ui.kindBox->setAlignment(Qt::AlignHCenter);
    auto *kinds = new QVBoxLayout(ui.kindBox);
    kinds->setSpacing(5);
    for (QRadioButton *button : ui.kindButtons)
        kinds->addWidget(button);
    form->addWidget(ui.kindBox);

    ui.generalBox->setFlat(true);
    ui.generalBox->setAlignment(Qt::AlignHCenter);
    auto *general = new QVBoxLayout(ui.generalBox);
    general->setSpacing(5);
    general->setContentsMargins(5, 8, 5, 8);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    titleRow->addWidget(ui.titleLabel);
    titleRow->addSpacing(2);
    titleRow->addWidget(ui.titleField, 1);
    titleRow->addWidget(ui.showLegend);
    general->addLayout(titleRow);
    auto *rangeRow = new QHBoxLayout;
    rangeRow->setSpacing(5);
    // Both axes share this grid: labels in column 0, fields in column 1, switches in column 2,
    // with the title field across the last two. The limit fields come in as plain QWidget pointers
    // because X passes its stacks and Y its spin boxes.
    const auto axisGrid = [](QLabel *titleLabel, QLineEdit *titleField, QLabel *minLabel,
                             QWidget *minField, ToggleButton *tick, QLabel *maxLabel,
                             QWidget *maxField, ToggleButton *grid, QPushButton *reset) {
        auto *layout = new QGridLayout;
        layout->addWidget(titleLabel, 0, 0);
        layout->addWidget(titleField, 0, 1, 1, 2);
        layout->addWidget(minLabel, 1, 0);
        layout->addWidget(minField, 1, 1);
        layout->addWidget(tick, 1, 2);
        layout->addWidget(maxLabel, 2, 0);
        layout->addWidget(maxField, 2, 1);
        layout->addWidget(grid, 2, 2);
        layout->addWidget(reset, 3, 1);
        return layout;
    };
    rangeRow->addLayout(axisGrid(ui.xTitleLabel, ui.xTitleField, ui.xMinLabel, ui.xMinStack,
                                 ui.xTick, ui.xMaxLabel, ui.xMaxStack, ui.xGrid, ui.xReset));
    auto *line = new QFrame(ui.generalBox);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    rangeRow->addWidget(line);
    rangeRow->addLayout(axisGrid(ui.yTitleLabel, ui.yTitleField, ui.yMinLabel, ui.yMin, ui.yTick,
                                 ui.yMaxLabel, ui.yMax, ui.yGrid, ui.yReset));
    rangeRow->addStretch();
    general->addLayout(rangeRow);
    // Measured only now that the title row and both axis grids are in place, since an earlier hint
    // would miss them.
    setDesignedWidth(ui.generalBox, generalWidth, ui.generalBox->sizeHint().width());
    form->addWidget(ui.generalBox);

    // The stack shows one page at a time but is sized for the widest. If the widest translated
    // page needs 310, the stack gets at least 310 instead of the designed 260.
    int widestPage = 0;
    for (const TitleFontGroupBox *page : ui.pages)
        widestPage = std::max(widestPage, page->minimumSizeHint().width());
    setDesignedWidth(ui.optionStack, optionStackWidth, widestPage);
    form->addWidget(ui.optionStack);
    form->addStretch();
}

void ChartControlsWidget::orderTabs()
{
    // The focus stops on a switch's button, not on its label container; both fields of a
    // range stack are in the chain, and tabbing skips the one not shown.
    QWidget *const order[] = { ui.titleField,
                               ui.showLegend->switchButton,
                               ui.xTitleField,
                               ui.xMin,
                               ui.xMinDate,
                               ui.xMax,
                               ui.xMaxDate,
                               ui.xReset,
                               ui.xTick->switchButton,
                               ui.xGrid->switchButton,
                               ui.yTitleField,
                               ui.yMin,
                               ui.yMax,
                               ui.yReset,
                               ui.yTick->switchButton,
                               ui.yGrid->switchButton,
                               ui.titleField };
    // setTabOrder() puts the second widget after the first, so the pairs are linked front to back,
    // each building on the place the pair before it gave. The bound i + 1 keeps the last pair
    // inside the array.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

// Measures the texts now on the controls, so both buildForm() and retranslateUi() run applyTexts()
// before it.
void ChartControlsWidget::fitTexts()
{
    fitLabelWidthsToText({ ui.titleLabel, ui.xTitleLabel, ui.xMinLabel, ui.xMaxLabel,
                           ui.yTitleLabel, ui.yMinLabel, ui.yMaxLabel, ui.binWidthLabel,
                           ui.binCountLabel });
    for (QRadioButton *button : ui.kindButtons)
        fitButtonWidthToText(button);
    // Outside English each switch grows to its size hint; in English this loop changes nothing.
    for (ToggleButton *toggle :
         { ui.showLegend, ui.xTick, ui.xGrid, ui.yTick, ui.yGrid, ui.scatterLine,
           ui.scatterEquation, ui.scatterR, ui.lineDataPoints, ui.lineLine, ui.lineEquation,
           ui.lineR, ui.cumulative, ui.barStacked, ui.pieLabels, ui.pieValue, ui.piePercentage,
           ui.pieSortBySize })
        if (!isEnglishUiLanguage())
            growWidgetWidth(toggle, toggle->sizeHint().width());
    fitButtonWidthsToText({ ui.xReset, ui.yReset, ui.defaultBins });
    equalizeButtonWidths(
        { ui.addSelectedColumns, ui.refreshData, ui.clearData, ui.saveAsFile, ui.copyToClipboard });
}

// Sets only translatable texts and leaves the title fields and values alone, so it can run again
// at a language change without losing what the user entered.
void ChartControlsWidget::applyTexts()
{
    ui.addSelectedColumns->setText(tr("Add Selected Columns"));
    ui.refreshData->setText(tr("Refresh Data"));
    ui.clearData->setText(tr("Clear Data"));
    ui.saveAsFile->setText(tr("Save as File"));
    ui.copyToClipboard->setText(tr("Copy to Clipboard"));
    ui.xGroup->setTitle(tr("Horizontal (X) Axis"));
    ui.yGroup->setTitle(tr("Vertical (Y) Axis"));
    ui.dataGroup->setTitle(tr("Data"));
    ui.kindBox->setTitle(tr("Chart Type"));
    // In ChartType order, because the index below picks both the radio button and the option page
    // that get the name.
    const QString kindNames[] = { tr("Scatter Plot"), tr("Line Chart"), tr("Histogram"),
                                  tr("Bar Chart"), tr("Pie Chart") };
    for (size_t kind = 0; kind < ui.kindButtons.size(); ++kind) {
        ui.kindButtons[kind]->setText(kindNames[kind]);
        ui.pages[kind]->setTitle(kindNames[kind]);
    }
    ui.generalBox->setTitle(tr("General Options"));
    ui.titleLabel->setText(tr("Title:"));
    ui.showLegend->setText(tr("Show Legend"));
    ui.xTitleLabel->setText(tr("X Title:"));
    ui.xMinLabel->setText(tr("X Min:"));
    ui.xMaxLabel->setText(tr("X Max:"));
    ui.yTitleLabel->setText(tr("Y Title:"));
    ui.yMinLabel->setText(tr("Y Min:"));
    ui.yMaxLabel->setText(tr("Y Max:"));
    ui.xReset->setText(tr("X Reset"));
    ui.yReset->setText(tr("Y Reset"));
    ui.xTick->setText(tr("X Tick"));
    ui.xGrid->setText(tr("X Grid"));
    ui.yTick->setText(tr("Y Tick"));
    ui.yGrid->setText(tr("Y Grid"));
    for (ToggleButton *toggle : { ui.scatterLine, ui.lineLine })
        toggle->setText(tr("Line"));
    for (ToggleButton *toggle : { ui.scatterEquation, ui.lineEquation })
        toggle->setText(tr("Equation and R²"));
    for (ToggleButton *toggle : { ui.scatterR, ui.lineR })
        toggle->setText(tr("R"));
    ui.lineDataPoints->setText(tr("Show Data Points"));
    // An empty tooltip means the notice does not apply at the moment, so only one that is already
    // set is translated again.
    if (!ui.lineDataPoints->toolTip().isEmpty())
        ui.lineDataPoints->setToolTip(tr("Too many data points to display efficiently."));
    ui.binWidthLabel->setText(tr("Bin Width:"));
    ui.binCountLabel->setText(tr("Number of Bins:"));
    ui.defaultBins->setText(tr("Default"));
    ui.cumulative->setText(tr("Cumulative Histogram"));
    ui.barStacked->setText(tr("Stack Y Variables"));
    ui.pieLabels->setText(tr("Show Labels Next to Slices"));
    ui.pieValue->setText(tr("Show Value"));
    ui.piePercentage->setText(tr("Show Percentage"));
    ui.pieSortBySize->setText(tr("Sort by Size"));
}

void ChartControlsWidget::retranslateUi()
{
    applyTexts();
    fitTexts();
    for (QWidget *widget :
         { static_cast<QWidget *>(ui.kindBox), static_cast<QWidget *>(ui.optionStack) }) {
        // layOutForm() fixes the option stack's width while the interface is English, which also
        // caps it. The cap is lifted first so that the new minimum can follow longer texts.
        widget->setMaximumWidth(QWIDGETSIZE_MAX);
        widget->setMinimumWidth(widget->minimumSizeHint().width());
    }
}
