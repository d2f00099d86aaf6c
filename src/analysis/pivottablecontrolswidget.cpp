/*
 * Builds and runs the form where the user chooses which table columns become the left headers, top
 * headers and data of a pivot table, along with its measures and options. The three lists are kept
 * in the order left, top, data, and the code that reads or fills them relies on that order. Each
 * list row carries its own state: a tick box, a name item that also stores the model column
 * number, and a delete button. getConfig() turns the rows and boxes into a configuration, and
 * setConfig() refills them from one. User edits, drags and button clicks go out as signals, while
 * changes made by code mostly block this widget's signals so that they are not reported as user
 * input.
 */
#include "analysis/pivottablecontrolswidget.h"

#include "core/utilities_fonts.h"
#include "table/model/tablemodel.h"
#include "ui/columnlisttablewidget.h"
#include "ui/deletebutton.h"
#include "ui/enablecheckbox.h"
#include "ui/framelessgroupbox.h"
#include "ui/overlaywidget.h"
#include "ui/textfit.h"
#include "ui/titlefontgroupbox.h"
#include "ui/titlelessgroupbox.h"
#include "ui/togglebutton.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int listWidth = 170;
// Column 0 of a list holds the tick box and column 2 the delete button. The item in this column
// holds both the shown name and, under Qt::UserRole, the model column number.
constexpr int nameColumn = 1;

} // namespace

PivotTableControlsWidget::PivotTableControlsWidget(TableModel *model, QWidget *parent)
    : QWidget(parent)
    , model(model)
{
    buildForm();
}

// Without a model the form still works, but addColumns() has no source for names and adds nothing.
PivotTableControlsWidget::PivotTableControlsWidget(QWidget *parent)
    : PivotTableControlsWidget(nullptr, parent)
{ }

// The order matters: buttons and boxes are created first, given their texts, then measured, and
// only then placed in group boxes. The overlay comes last and stays outside the layout.
void PivotTableControlsWidget::buildForm()
{
    QFont buttonFont(uiFontFamily());
    // The size shrinks as the screen scale grows and is cut to a whole number: a factor of 1.25
    // gives 7.2, so 7. The lower bound of 1 is there because QFont rejects point sizes of zero or
    // less.
    buttonFont.setPointSize(std::max(1, int(9.0f / Utilities::screenScaleFactor())));
    const auto makeButton = [this, &buttonFont] {
        auto *button = new QPushButton(this);
        button->setFixedSize(135, 24);
        button->setFont(buttonFont);
        // The buttons take focus from a click but are skipped by the Tab key.
        button->setFocusPolicy(Qt::ClickFocus);
        button->setFlat(true);
        return button;
    };
    addButton = makeButton();
    refreshButton = makeButton();
    clearButton = makeButton();
    swapLeftAndTopButton = makeButton();

    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i] = new ColumnListTableWidget(listWidth, this);

    for (QCheckBox *&box : measureBoxes)
        box = new QCheckBox(this);
    // The first of two calls: the size hints read below depend on the check box texts. The group
    // boxes and toggles do not exist yet, so the null checks in retranslate() pass over them.
    retranslate();
    if (isEnglishUiLanguage()) {
        firstMeasureColumnWidth = secondMeasureColumnWidth = 75;
        for (QCheckBox *box : measureBoxes)
            box->setFixedWidth(75);
        measureSpacing = 12;
    } else {
        // Boxes 0 to 2 form the first grid column and 3 to 5 the second, so each column becomes as
        // wide as its widest translated text.
        for (std::size_t i = 0; i < 3; ++i) {
            firstMeasureColumnWidth
                = std::max(firstMeasureColumnWidth, measureBoxes[i]->sizeHint().width());
            secondMeasureColumnWidth
                = std::max(secondMeasureColumnWidth, measureBoxes[i + 3]->sizeHint().width());
        }
        for (std::size_t i = 0; i < measureBoxes.size(); ++i)
            measureBoxes[i]->setMinimumWidth(i < 3 ? firstMeasureColumnWidth
                                                   : secondMeasureColumnWidth);
        measureSpacing = 24;
    }
    // The final 12 covers the grid's left and right margins of 6 each. In English the sum is 75 +
    // 75 + 12 + 12 = 174.
    measuresMinimumWidth = firstMeasureColumnWidth + secondMeasureColumnWidth + measureSpacing + 12;

    buttonsBox = new TitlelessGroupBox(this);
    buttonsBox->setFlat(true);
    buttonsBox->setAlignment(Qt::AlignHCenter);
    auto *buttonsLayout = new QVBoxLayout(buttonsBox);
    buttonsLayout->setSpacing(6);
    buttonsLayout->setContentsMargins(3, 0, 3, 0);
    for (QPushButton *button : { addButton, refreshButton, clearButton, swapLeftAndTopButton })
        buttonsLayout->addWidget(button);
    fitGroupBoxWidthToButtons(buttonsBox, buttonsLayout,
                              { addButton, refreshButton, clearButton, swapLeftAndTopButton });

    for (std::size_t i = 0; i < lists.size(); ++i) {
        auto *box = new FramelessGroupBox(this);
        box->setFlat(true);
        box->setAlignment(Qt::AlignLeft);
        auto *layout = new QVBoxLayout(box);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        lists[i]->setParent(box);
        layout->addWidget(lists[i]);
        listBoxes[i] = box;
    }

    measuresBox = new TitleFontGroupBox(this);
    measuresBox->setFlat(true);
    measuresBox->setAlignment(Qt::AlignHCenter);
    auto *measuresLayout = new QGridLayout(measuresBox);
    measuresLayout->setContentsMargins(6, 6, 6, 6);
    measuresLayout->setVerticalSpacing(6);
    measuresLayout->setHorizontalSpacing(measureSpacing);
    measuresLayout->setColumnMinimumWidth(0, firstMeasureColumnWidth);
    measuresLayout->setColumnMinimumWidth(1, secondMeasureColumnWidth);
    // Fills the grid column by column: index 4 lands in row 1, column 1. This must agree with the
    // split into 0 to 2 and 3 to 5 used for the widths above.
    for (int i = 0; i < 6; ++i)
        measuresLayout->addWidget(measureBoxes[std::size_t(i)], i % 3, i / 3);
    if (measuresMinimumWidth > 0)
        measuresBox->setMinimumWidth(measuresMinimumWidth);

    optionsBox = new TitleFontGroupBox(this);
    optionsBox->setFlat(true);
    optionsBox->setAlignment(Qt::AlignHCenter);
    auto *optionsLayout = new QVBoxLayout(optionsBox);
    optionsLayout->setSpacing(6);
    thousandsSeparatorsButton = new ToggleButton(tr("Use Thousands Separators"), optionsBox);
    grandTotalButton = new ToggleButton(tr("Grand Total"), optionsBox);
    for (ToggleButton *toggle : { thousandsSeparatorsButton, grandTotalButton }) {
        toggle->setFixedHeight(25);
        optionsLayout->addWidget(toggle);
    }
    optionsLayout->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buttonsBox);
    for (QGroupBox *box : listBoxes)
        layout->addWidget(box);
    layout->addWidget(measuresBox);
    layout->addWidget(optionsBox);
    layout->addStretch();

    overlay = new OverlayWidget(this);
    // geometry() is relative to this widget's parent, but the overlay is a child of this widget,
    // so it is moved back to the origin. Only the size is really taken over.
    overlay->setGeometry(geometry());
    overlay->move(0, 0);
    overlay->hide();

    // The second call reaches the group boxes and toggles created since the first one, and sets
    // their titles and widths.
    retranslate();

    connect(addButton, &QPushButton::clicked, this,
            &PivotTableControlsWidget::addSelectedColsSignal);
    connect(refreshButton, &QPushButton::clicked, this, &PivotTableControlsWidget::refreshSignal);
    connect(clearButton, &QPushButton::clicked, this,
            &PivotTableControlsWidget::onClearButtonClicked);
    connect(swapLeftAndTopButton, &QPushButton::clicked, this,
            &PivotTableControlsWidget::onSwapLeftAndTopClicked);
    // Each box reports for itself, so code that changes several boxes has to block this widget's
    // signals or it sends one configChangedSignal per changed box.
    for (QCheckBox *box : measureBoxes)
        connect(box, &QCheckBox::stateChanged, this,
                &PivotTableControlsWidget::configChangedSignal);
    connect(thousandsSeparatorsButton, &ToggleButton::toggledSignal, this,
            &PivotTableControlsWidget::thousandsSeparatorsToggledSignal);
    // One toggle sends two signals, and Qt calls connections in the order they were made:
    // configChangedSignal goes out before grandTotalToggledSignal. The thousands separators toggle
    // sends only its own signal, as getConfig() does not include that option.
    connect(grandTotalButton, &ToggleButton::toggledSignal, this,
            &PivotTableControlsWidget::configChangedSignal);
    connect(grandTotalButton, &ToggleButton::toggledSignal, this,
            &PivotTableControlsWidget::grandTotalToggledSignal);
    for (ColumnListTableWidget *list : lists) {
        connect(list, &ColumnListTableWidget::dragStartedSignal, this,
                &PivotTableControlsWidget::onDragStarted);
        connect(list, &ColumnListTableWidget::dragMoveSignal, this,
                [this](QPoint mouse, QPoint lineStart, int lineWidth, bool) {
                    onDragMoved(mouse, lineStart, lineWidth);
                });
        connect(list, &ColumnListTableWidget::itemDroppedSignal, this,
                &PivotTableControlsWidget::onItemDropped);
    }
}

// Sets every text again and refits the widths to it. It runs twice while the form is being built
// and again on each language change, so it has to cope with group boxes and toggles that are still
// null; the buttons and measure boxes must already exist.
void PivotTableControlsWidget::retranslate()
{
    const QStringList listTitles { tr("Left Headers"), tr("Top Headers"), tr("Data") };
    for (std::size_t i = 0; i < listBoxes.size(); ++i) {
        if (listBoxes[i])
            listBoxes[i]->setTitle(listTitles.at(qsizetype(i)));
    }
    if (measuresBox)
        measuresBox->setTitle(tr("Measures"));
    if (optionsBox)
        optionsBox->setTitle(tr("Options"));
    // One check covers both toggles, because they are created together with no call to this method
    // in between.
    if (thousandsSeparatorsButton) {
        thousandsSeparatorsButton->setText(tr("Use Thousands Separators"));
        grandTotalButton->setText(tr("Grand Total"));
        fitLabelWidthsToText({ thousandsSeparatorsButton->findChild<QLabel *>(),
                               grandTotalButton->findChild<QLabel *>() });
    }
    addButton->setText(tr("Add Selected Columns"));
    refreshButton->setText(tr("Refresh Data"));
    clearButton->setText(tr("Clear Data"));
    swapLeftAndTopButton->setText(tr("Swap Left and Top"));
    // The order here fixes what each index of measureBoxes means. getConfig() and setConfig() use
    // the same order, so a change has to be made in all three.
    const QStringList measureTexts { tr("Sum"),   tr("Mean"),     tr("Median"),
                                     tr("Count"), tr("Variance"), tr("Std Dev") };
    for (std::size_t i = 0; i < measureBoxes.size(); ++i)
        measureBoxes[i]->setText(measureTexts.at(qsizetype(i)));
    fitButtonWidthsToText({ addButton, refreshButton, clearButton, swapLeftAndTopButton });
    for (QCheckBox *box : measureBoxes)
        fitButtonWidthToText(box);
    for (QGroupBox *box : { listBoxes[0], listBoxes[1], listBoxes[2], measuresBox, optionsBox }) {
        if (!box)
            continue;
        // The minimum is computed afresh from the new title and contents, so a box can become
        // narrower as well as wider when the language changes.
        box->setMaximumWidth(QWIDGETSIZE_MAX);
        box->setMinimumWidth(box->minimumSizeHint().width());
    }
}

void PivotTableControlsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Collects the ticked rows in two forms: the model column number, and a running position counted
// across all three lists. With left rows 4 (ticked) and 7 (unticked), top row 2 and data row 9
// ticked, the columns are {4}, {2}, {9} and the positions {0}, {1}, {2}. Unticked rows use up no
// position, and a column present in two lists gets two positions.
PivotTableConfig PivotTableControlsWidget::getConfig() const
{
    PivotTableConfig config;
    const std::array<std::vector<std::int32_t> *, 3> columns { &config.leftHeaderCols,
                                                               &config.topHeaderCols,
                                                               &config.dataCols };
    const std::array<std::vector<std::int32_t> *, 3> positions { &config.leftHeaderModelCols,
                                                                 &config.topHeaderModelCols,
                                                                 &config.dataModelCols };
    std::int32_t position = 0;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        for (int row = 0; row < lists[i]->rowCount(); ++row) {
            if (!isRowEnabled(lists[i], row))
                continue;
            columns[i]->push_back(columnOfRow(lists[i], row));
            positions[i]->push_back(position++);
        }
    }
    config.showSum = measureBoxes[0]->isChecked();
    config.showMean = measureBoxes[1]->isChecked();
    config.showMedian = measureBoxes[2]->isChecked();
    config.showCount = measureBoxes[3]->isChecked();
    config.showVariance = measureBoxes[4]->isChecked();
    config.showStdDev = measureBoxes[5]->isChecked();
    config.showGrandTotal = isGrandTotalChecked();
    return config;
}

// Replaces the lists and measures. All rows come back ticked, because a configuration from
// getConfig() lists only ticked rows; any unticked row present before is gone.
void PivotTableControlsWidget::setConfig(const PivotTableConfig &config)
{
    // Blocks what this widget emits, not its children: the check boxes still fire, but the
    // configChangedSignal they are connected to goes nowhere.
    const QSignalBlocker blocker(this);
    clearLists();
    addColumns(config.leftHeaderCols, config.topHeaderCols, config.dataCols);
    const std::array<bool, 6> flags { config.showSum,   config.showMean,     config.showMedian,
                                      config.showCount, config.showVariance, config.showStdDev };
    for (std::size_t i = 0; i < flags.size(); ++i)
        measureBoxes[i]->setChecked(flags[i]);
}

// Appends ticked rows after those already in the lists, without removing duplicates and without
// emitting a signal. Callers who want a replacement clear the lists first, as setConfig() does.
void PivotTableControlsWidget::addColumns(const std::vector<std::int32_t> &left,
                                          const std::vector<std::int32_t> &top,
                                          const std::vector<std::int32_t> &data)
{
    if (!model)
        return;
    const std::array<const std::vector<std::int32_t> *, 3> columns { &left, &top, &data };
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const std::vector<int> wanted(columns[i]->begin(), columns[i]->end());
        // Names are fetched for a whole list at once and matched by index. value() gives an empty
        // name if the model returns fewer names than were asked for.
        const QStringList names = model->getColumnNames(wanted);
        for (std::size_t j = 0; j < wanted.size(); ++j)
            insertListRow(lists[i], lists[i]->rowCount(), names.value(qsizetype(j)), wanted[j],
                          true);
    }
}

void PivotTableControlsWidget::clearLists()
{
    // Unticking the measure boxes below would otherwise send a configChangedSignal for each one
    // that was ticked. When setConfig() already holds a blocker, this one restores the blocked
    // state on leaving, so nesting is harmless.
    const QSignalBlocker blocker(this);
    for (ColumnListTableWidget *list : lists) {
        list->clearContents();
        list->setRowCount(0);
    }
    for (QCheckBox *box : measureBoxes)
        box->setChecked(false);
}

bool PivotTableControlsWidget::isGrandTotalChecked() const
{
    return grandTotalButton && grandTotalButton->isChecked();
}

// Counts as on while the toggle does not exist, unlike the grand total, which counts as off.
bool PivotTableControlsWidget::isThousandsSeparatorsChecked() const
{
    return !thousandsSeparatorsButton || thousandsSeparatorsButton->isChecked();
}

void PivotTableControlsWidget::setGrandTotal(bool on)
{
    // Keeps a value set by code from being sent on as a user's toggle, which would trigger both
    // grand total signals.
    const QSignalBlocker blocker(this);
    grandTotalButton->switchButton->setCheckedWithoutAnimation(on);
}

void PivotTableControlsWidget::setUseThousandsSeparators(bool on)
{
    const QSignalBlocker blocker(this);
    thousandsSeparatorsButton->switchButton->setCheckedWithoutAnimation(on);
}

void PivotTableControlsWidget::setSettings(const Settings &newSettings)
{
    settings = newSettings;
    QFont font = settings.tableFont();
    // The lists follow the font of the tables but keep a fixed size of 8 points, whatever size the
    // settings hold.
    font.setPointSize(8);
    for (ColumnListTableWidget *list : lists)
        list->setFont(font);
}

QStringList PivotTableControlsWidget::listNames(ListKind kind) const
{
    QStringList names;
    const ColumnListTableWidget *shown = list(kind);
    for (int row = 0; row < shown->rowCount(); ++row) {
        const QTableWidgetItem *item = shown->item(row, nameColumn);
        // A row without an item still adds an empty string, so an index in the result equals the
        // row number. Unticked rows are included too.
        names.append(item ? item->text() : QString());
    }
    return names;
}

int PivotTableControlsWidget::rowOfWidget(const ColumnListTableWidget *list, const QWidget *widget,
                                          int column)
{
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->cellWidget(row, column) == widget)
            return row;
    }
    return -1;
}

// A row with no tick box in column 0 counts as not enabled.
bool PivotTableControlsWidget::isRowEnabled(const ColumnListTableWidget *list, int row)
{
    const auto *box = qobject_cast<const QCheckBox *>(list->cellWidget(row, 0));
    return box && box->isChecked();
}

int PivotTableControlsWidget::columnOfRow(const ColumnListTableWidget *list, int row)
{
    const QTableWidgetItem *item = list->item(row, nameColumn);
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

// Creates a complete row with new widgets, which the table then owns. The position is the row to
// insert before; anything beyond the end is clamped to an append. The box gets its state before it
// is connected, so inserting a row emits nothing.
void PivotTableControlsWidget::insertListRow(ColumnListTableWidget *list, int position,
                                             const QString &name, int column, bool enabled)
{
    position = std::clamp(position, 0, list->rowCount());
    list->insertRow(position);

    auto *box = new EnableCheckBox;
    box->setFixedSize(15, 15);
    box->setChecked(enabled);
    list->setCellWidget(position, 0, box);

    auto *item = new QTableWidgetItem(name);
    item->setData(Qt::UserRole, column);
    list->setItem(position, nameColumn, item);

    auto *remove = new DeleteButton;
    list->setCellWidget(position, 2, remove);

    // The rows are looked up when they fire: rows above may have moved or gone since.
    connect(box, &QCheckBox::stateChanged, this, [this, box] {
        // A box belongs to just one list, so the first match is the right one. The signal carries
        // the row within that list, or -1 if none holds the box any more.
        int row = -1;
        for (const ColumnListTableWidget *each : lists) {
            if ((row = rowOfWidget(each, box, 0)) >= 0)
                break;
        }
        Q_EMIT itemEnabledChangedSignal(row);
    });
    connect(remove, &QPushButton::clicked, this, [this, list, remove] {
        // The number is taken before the removal, since the button cannot be found afterwards. The
        // signal follows the removal, so a receiver that calls getConfig() gets the shortened
        // list, while the row it is given is the old one.
        const int row = rowOfWidget(list, remove, 2);
        if (row < 0)
            return;
        list->removeRow(row);
        list->clearSelection();
        Q_EMIT itemDeletedSignal(row);
    });
}

// Moves a row by rebuilding it at the destination and removing the original. destinationRow names
// the row to insert before, counted before the move, and any value out of range means the end of
// the list. A successful call emits colsChangedSignal; a call with nothing to move returns
// silently.
void PivotTableControlsWidget::moveListRow(ColumnListTableWidget *source, int sourceRow,
                                           ColumnListTableWidget *destination, int destinationRow)
{
    if (sourceRow < 0 || sourceRow > source->rowCount())
        sourceRow = source->rowCount();
    if (destinationRow < 0 || destinationRow > destination->rowCount())
        destinationRow = destination->rowCount();
    if (source == destination && sourceRow == destinationRow)
        return;
    // The end of a list holds no row to take.
    if (sourceRow >= source->rowCount())
        return;
    // Name, column and tick are copied out first, because removing the source row destroys its
    // item and widgets.
    const QTableWidgetItem *item = source->item(sourceRow, nameColumn);
    const QString name = item ? item->text() : QString();
    const int column = columnOfRow(source, sourceRow);
    const bool enabled = isRowEnabled(source, sourceRow);
    // Moving down within one list inserts first, so the removal cannot shift the target: A B C D
    // with 0 to 2 becomes A B A C D, then B A C D. Moving up removes first, as inserting would
    // push the source down: 3 to 1 gives A B C, then A D B C. Between two lists either order would
    // do.
    if (source == destination && sourceRow < destinationRow) {
        insertListRow(destination, destinationRow, name, column, enabled);
        source->removeRow(sourceRow);
    } else {
        source->removeRow(sourceRow);
        insertListRow(destination, destinationRow, name, column, enabled);
    }
    Q_EMIT colsChangedSignal();
}

void PivotTableControlsWidget::swapLeftAndTop()
{
    {
        const QSignalBlocker blocker(this);
        ColumnListTableWidget *left = lists[LeftList];
        ColumnListTableWidget *top = lists[TopList];
        const int leftRows = left->rowCount();
        const int topRows = top->rowCount();
        // With A B on the left and X Y Z on top, the first loop puts the left rows ahead of the
        // others, making top A B X Y Z. The second then takes row 2 three times, since the next
        // row slides into its place, leaving X Y Z on the left and A B on top. Both counts are
        // read beforehand because the moves change them. Order and ticks survive.
        for (int i = 0; i < leftRows; ++i)
            moveListRow(left, 0, top, i);
        for (int i = 0; i < topRows; ++i)
            moveListRow(top, leftRows, left, i);
    }
    // Sent after the inner scope ends, as the blocker there would swallow it. Receivers get this
    // one signal instead of a colsChangedSignal for each moved row.
    Q_EMIT configChangedSignal();
}

void PivotTableControlsWidget::onClearButtonClicked()
{
    // Clearing is silent, so receivers hear only the clearSignal, and by then the lists are empty.
    clearLists();
    Q_EMIT clearSignal();
}

void PivotTableControlsWidget::onSwapLeftAndTopClicked()
{
    swapLeftAndTop();
}

void PivotTableControlsWidget::onDragStarted(const QString &name)
{
    // No layout resizes the overlay, so it is fitted to the widget's current size at the start of
    // each drag and raised above the other children.
    overlay->setGeometry(rect());
    overlay->show();
    overlay->raise();
    overlay->setDragging(true);
    overlay->setDraggedText(name);
}

void PivotTableControlsWidget::onDragMoved(QPoint mousePosition, QPoint lineStart, int lineWidth)
{
    overlay->onDragMoved(mousePosition, lineStart, lineWidth, true);
}

void PivotTableControlsWidget::onItemDropped(QDropEvent *event)
{
    // The overlay is put away before any check, so a rejected drop also ends the drag display.
    overlay->setDragging(false);
    overlay->hide();
    // The list that received the drop is known only through sender(), so this slot has to be
    // reached by a signal from that list; on a direct call the cast gives null and the drop is
    // ignored.
    auto *destination = qobject_cast<ColumnListTableWidget *>(sender());
    if (!destination || !event->mimeData()->hasFormat(ColumnListTableWidget::mimeType)) {
        event->ignore();
        return;
    }
    bool ok = false;
    // The payload is the source row as decimal text. The list it came from is not in the data but
    // is taken from event->source(), which is null for drags from another application, so
    // dropListRow() refuses those.
    const int sourceRow
        = event->mimeData()->data(ColumnListTableWidget::mimeType).trimmed().toInt(&ok);
    if (!ok || !dropListRow(event->source(), sourceRow, destination, event->position().y())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

// Accepts a row only when both ends are among this form's own three lists, which rules out drags
// from a second form. It returns true even if the row is dropped on itself and nothing moves.
bool PivotTableControlsWidget::dropListRow(const QObject *source, int sourceRow,
                                           ColumnListTableWidget *destination, double y)
{
    const auto own = std::find(lists.begin(), lists.end(), source);
    if (own == lists.end() || std::find(lists.begin(), lists.end(), destination) == lists.end())
        return false;
    ColumnListTableWidget *from = *own;
    if (sourceRow < 0 || sourceRow >= from->rowCount())
        return false;
    // rowAt() returns -1 for a point below the last row, which moveListRow() takes as the end, so
    // a drop on empty space appends.
    moveListRow(from, sourceRow, destination, destination->rowAt(int(std::lround(y))));
    return true;
}

void PivotTableControlsWidget::setMouseDragColor(const QColor &color)
{
    dragColor = color;
    overlay->setLabelColor(color);
}

void PivotTableControlsWidget::setHighlightedLineColor(const QColor &color)
{
    lineColor = color;
    overlay->setLineColor(color);
}
