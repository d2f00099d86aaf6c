/*
 * Builds the widget tree of the column tools: a title, then sections of flat buttons, then the
 * filter area and a Cancel and OK row. buildLayout drives the rest and measures the shared
 * buttonWidth first, because the filter area and its page switcher read it. The mode and the
 * column type choose the parts: quick filter mode leaves out the Analysis and Sort sections and
 * the two filter commands, and a column that isn't numeric gets the values list without a
 * histogram page. The helpers return widgets without a parent, which join the tree when they are
 * added to a layout that belongs to a widget.
 */
#include "columntools/columntoolshost.h"
#include "columntools/columntoolsvaluelist.h"
#include "columntools/columntoolswidget.h"
#include "ui/segmentedcontrol.h"
#include "ui/titlelessgroupbox.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int smallestButtonWidth = 112;
constexpr int buttonHeight = 26;
constexpr int labelPadding = 24;

// Returns one width that fits the longest label plus padding, but no less than atLeast. With a
// floor of 112, a text of 80 px needs 104 and leaves the result at 112, while a text of 100 px
// raises it to 124. An empty list gives the floor.
int widestLabel(const QFontMetrics &metrics, const QStringList &labels, int atLeast)
{
    int width = atLeast;
    for (const QString &label : labels)
        width = std::max(width, metrics.horizontalAdvance(label) + labelPadding);
    return width;
}

} // namespace

void ColumnToolsWidget::markTransparentContainer(QWidget *widget)
{
    // The style sheet also reaches child widgets, so its selector asks for this property and
    // leaves unmarked children such as buttons with their own background.
    widget->setProperty("columnToolsTransparentContainer", true);
    // A plain QWidget paints a style sheet background only with this attribute set.
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral(
        "QWidget[columnToolsTransparentContainer=\"true\"] { background-color: transparent; }"));
}

// The size is fixed, so the button doesn't grow with its text. Callers must pass a width that
// already fits the caption in the current language.
QPushButton *ColumnToolsWidget::makeFlatButton(const QString &text, int width)
{
    auto *button = new QPushButton(text);
    button->setFlat(true);
    button->setFixedSize(width, buttonHeight);
    return button;
}

void ColumnToolsWidget::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // These captions serve only for measuring and must match the ones passed to the grids and the
    // switcher below; a longer caption missing here would make its own grid wider than the others.
    // In quick filter mode a column that isn't numeric has no such buttons, so the list stays
    // empty and the width is 112.
    QStringList labels;
    if (!quickFilterMode)
        labels = { tr("Pattern Filter"), tr("SQL Filter"), tr("Statistics"), tr("Column Analysis"),
                   tr("Unique Values"),  tr("Histogram"),  tr("Ascending"),  tr("Descending") };
    else if (isNumeric)
        labels = { tr("Values List"), tr("Histogram") };
    buttonWidth = widestLabel(fontMetrics(), labels, smallestButtonWidth);

    layout->addWidget(makeTitle());
    if (!quickFilterMode) {
        QList<QPushButton *> analysis;
        QWidget *analysisGrid = makeButtonGrid(
            { tr("Statistics"), tr("Column Analysis"), tr("Unique Values"), tr("Histogram") }, 2,
            buttonWidth, &analysis);
        using Slot = bool (ColumnToolsHost::*)(const QString &);
        // Paired with the analysis buttons by index, so the entries must keep the order of the
        // captions passed to makeButtonGrid above.
        const Slot analysisSlots[] = { &ColumnToolsHost::statisticsSelectedColumns,
                                       &ColumnToolsHost::columnAnalysisSelectedColumns,
                                       &ColumnToolsHost::uniqueValuesSelectedColumn,
                                       &ColumnToolsHost::histogramChartSelectedColumns };
        for (int i = 0; i < analysis.size(); ++i) {
            // Copied into the lambda by value, because analysisSlots is gone by the time a button
            // is clicked.
            const Slot slot = analysisSlots[i];
            connect(analysis[i], &QPushButton::clicked, this,
                    [this, slot] { runMainWindowCommand(slot); });
        }
        layout->addWidget(makeSection(tr("Analysis"), analysisGrid));
        layout->addWidget(makeSection(
            tr("Sort"),
            makeButtonGrid({ tr("Ascending"), tr("Descending") }, 2, buttonWidth, &sortButtons)));
        // The index doubles as the sort order: button 0 is Ascending and button 1 is Descending,
        // and sortColumn takes 1 as descending.
        for (int order = 0; order < sortButtons.size(); ++order)
            connect(sortButtons[order], &QPushButton::clicked, this,
                    [this, order] { sortColumn(order); });
    }
    // An empty title makes makeSection use the box without a title, since the filter is the only
    // section in quick filter mode.
    layout->addWidget(makeSection(quickFilterMode ? QString() : tr("Filter"), makeFilterSection()));
    layout->addWidget(makeButtonRow());
}

QWidget *ColumnToolsWidget::makeTitle()
{
    auto *title = new QWidget;
    auto *outer = new QVBoxLayout(title);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *inner = new QWidget;
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(8, 7, 8, 7);
    innerLayout->setSpacing(0);
    const QString text = columnTitle();
    auto *label = new QLabel(text);
    // Column titles come from the table, so a title such as <b>x</b> must appear as typed and not
    // as formatted text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setToolTip(text);
    QFont font = label->font();
    font.setWeight(QFont::Weight(700));
    label->setFont(font);
    innerLayout->addWidget(label);
    outer->addWidget(inner);
    return title;
}

// Wraps content in a group box with outer margins. The content is marked transparent here as well,
// so callers may pass a widget they haven't marked.
QWidget *ColumnToolsWidget::makeSection(const QString &title, QWidget *content)
{
    auto *section = new QWidget;
    markTransparentContainer(section);
    auto *layout = new QHBoxLayout(section);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(0);
    QGroupBox *box
        = title.isEmpty() ? new TitlelessGroupBox(section) : new QGroupBox(title, section);
    box->setFlat(false);
    markTransparentContainer(content);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(8, 8, 8, 8);
    boxLayout->setSpacing(6);
    boxLayout->addWidget(content);
    layout->addWidget(box);
    return section;
}

// Fills the grid row by row and gives all buttons the same width. If buttons is not null, the new
// buttons are appended in label order, which callers rely on when they connect by index. columns
// must be above zero, as it is a divisor.
QWidget *ColumnToolsWidget::makeButtonGrid(const QStringList &labels, int columns, int minimumWidth,
                                           QList<QPushButton *> *buttons)
{
    auto *grid = new QWidget;
    markTransparentContainer(grid);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(6);
    const int width = widestLabel(fontMetrics(), labels, minimumWidth);
    for (int i = 0; i < labels.size(); ++i) {
        QPushButton *button = makeFlatButton(labels[i], width);
        // With four labels and two columns, index 2 lands in row 1, column 0 and index 3 in row 1,
        // column 1.
        layout->addWidget(button, i / columns, i % columns);
        if (buttons)
            buttons->append(button);
    }
    return grid;
}

QWidget *ColumnToolsWidget::makeFilterSection()
{
    auto *section = new QWidget;
    markTransparentContainer(section);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    if (!quickFilterMode) {
        QList<QPushButton *> filters;
        // buildLayout has already set buttonWidth to at least 112, so the fallback matters only if
        // this method runs before that.
        layout->addWidget(makeButtonGrid({ tr("Pattern Filter"), tr("SQL Filter") }, 2,
                                         buttonWidth > 0 ? buttonWidth : smallestButtonWidth,
                                         &filters));
        connect(filters[0], &QPushButton::clicked, this,
                [this] { runMainWindowCommand(&ColumnToolsHost::filterSelectedColumn); });
        connect(filters[1], &QPushButton::clicked, this,
                [this] { runMainWindowCommand(&ColumnToolsHost::newSqlFilter); });
        layout->addSpacing(8);
    }
    // Without a histogram there is nothing to switch between, so this path creates no stack,
    // switcher or page buttons. Code that uses them must allow for that.
    if (!isNumeric) {
        layout->addWidget(makeValuesListPage());
        return section;
    }
    layout->addWidget(makePageSwitcher());
    layout->addSpacing(8);
    pages = new QStackedWidget;
    markTransparentContainer(pages);
    // The order of these two calls sets the page indexes, which must equal the button ids in
    // makePageSwitcher: 0 for the values list, 1 for the histogram.
    pages->addWidget(makeValuesListPage());
    pages->addWidget(makeHistogramPage());
    layout->addWidget(pages);
    // Checking a button in code doesn't emit idClicked, so the page is shown by a call of its own.
    // Both lines must name the same page.
    histogramButton->setChecked(true);
    showPage(1);
    return section;
}

QWidget *ColumnToolsWidget::makePageSwitcher()
{
    auto *switcher = new QWidget;
    markTransparentContainer(switcher);
    auto *layout = new QHBoxLayout(switcher);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QPushButton *valuesButton = createSegmentedControlButton(tr("Values List"));
    QPushButton *histogram = createSegmentedControlButton(tr("Histogram"));
    for (QPushButton *button : { valuesButton, histogram }) {
        button->setFixedSize(buttonWidth, buttonHeight);
        // The button group alone decides which button is checked.
        button->setAutoExclusive(false);
    }
    valuesListButton = valuesButton;
    histogramButton = histogram;
    // The stretches on both sides keep the control centred when the section is wider than its two
    // buttons.
    layout->addStretch();
    layout->addWidget(createSegmentedControl({ valuesButton, histogram }, switcher));
    layout->addStretch();
    pageGroup = new QButtonGroup(this);
    pageGroup->setExclusive(true);
    pageGroup->addButton(valuesButton, 0);
    pageGroup->addButton(histogram, 1);
    connect(pageGroup, &QButtonGroup::idClicked, this,
            [this](int id) { showPage(id == 1 ? 1 : 0); });
    return switcher;
}

QWidget *ColumnToolsWidget::makeButtonRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(6);
    layout->addStretch();
    QPushButton *cancel = makeFlatButton(tr("Cancel"), 88);
    QPushButton *ok = makeFlatButton(tr("OK"), 88);
    // In a dialog the default button is the one that Enter presses.
    ok->setDefault(true);
    layout->addWidget(cancel);
    layout->addWidget(ok);
    connect(cancel, &QPushButton::clicked, this, &ColumnToolsWidget::onCancel);
    connect(ok, &QPushButton::clicked, this, &ColumnToolsWidget::closeAsOk);
    return row;
}
