/*
 * Builds the merge option groups and copies what the user chose into config. Most controls lead to
 * updateConfigFromOptions, which rereads the whole set of options and requests a new output
 * preview, so handlers need not pass on what changed. Button ids carry meaning: several are stored
 * in config directly or combined into a number. config.sources and config.keyColumns are filled by
 * separate methods, and the latter also decides whether the three option groups are enabled.
 * Defaults are set before signals are connected, so the builders can run before the other controls
 * exist.
 */
#include "fileops/mergefileswindow.h"

#include "fileops/clicktodeselecttablewidget.h"
#include "ui/segmentedcontrol.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The panels made here share one object name, and modePages uses it as well, so a lookup by that
// name cannot tell them apart.
QWidget *optionsPanel(QWidget *parent = nullptr)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("ColumnConflictsOptionsPanel"));
    return panel;
}

} // namespace

QGroupBox *MergeFilesWindow::buildRecordSelectionGroup()
{
    recordSelectionGroup = new QGroupBox(tr("Record Selection"));
    recordSelectionGroup->setToolTip(tr("Controls which keyed records appear in the merged "
                                        "output. Disabled until at least one key column is "
                                        "checked."));
    recordSelectionGroup->setAttribute(Qt::WA_AlwaysShowToolTips);
    auto *layout = new QVBoxLayout(recordSelectionGroup);
    unionButton = new QRadioButton(tr("Union"));
    unionButton->setToolTip(tr("Include every record whose key appears in any selected file."));
    // Checked before the connections below exist, so the default does not call
    // updateConfigFromOptions from inside the builder.
    unionButton->setChecked(true);
    intersectionButton = new QRadioButton(tr("Intersection"));
    intersectionButton->setToolTip(
        tr("Include only records whose key appears in every selected file."));
    auto *group = new QButtonGroup(recordSelectionGroup);
    group->addButton(unionButton, 0);
    group->addButton(intersectionButton, 1);
    layout->addWidget(unionButton);
    layout->addWidget(intersectionButton);
    layout->addStretch();
    // Switching between the two buttons emits toggled twice, once for the button going off and
    // once for the one going on. Acting on the checked one gives a single config update per
    // switch.
    for (QRadioButton *button : { unionButton, intersectionButton }) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                updateConfigFromOptions();
        });
    }
    return recordSelectionGroup;
}

QGroupBox *MergeFilesWindow::buildRowOrderGroup()
{
    rowOrderGroup = new QGroupBox(tr("Row Order"));
    auto *layout = new QVBoxLayout(rowOrderGroup);
    rowOrderButtons = new QButtonGroup(rowOrderGroup);
    const QStringList texts
        = { tr("By Files as Listed"), tr("Ascending Order"), tr("Descending Order") };
    // The loop index becomes the button id, and updateConfigFromOptions stores that id as
    // config.rowOrder. Reordering the texts would therefore change what a choice means, not just
    // where it appears.
    for (int id = 0; id < texts.size(); ++id) {
        auto *button = new QRadioButton(texts.at(id));
        button->setChecked(id == 0);
        rowOrderButtons->addButton(button, id);
        layout->addWidget(button);
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                updateConfigFromOptions();
        });
    }
    layout->addStretch();
    return rowOrderGroup;
}

// Creates the mode buttons, the option pages and the numeric panel before connecting the handlers,
// because those handlers dereference these widgets without testing most of them.
QGroupBox *MergeFilesWindow::buildColumnConflictsGroup()
{
    columnConflictsGroup = new QGroupBox(tr("Column Conflicts"));
    columnConflictsGroup->setToolTip(tr("Controls how non-key columns with the same name are "
                                        "handled. Disabled until at least one key column is "
                                        "checked."));
    columnConflictsGroup->setAttribute(Qt::WA_AlwaysShowToolTips);
    columnConflictsGroup->setMinimumWidth(860);
    columnConflictsGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *outer = new QHBoxLayout(columnConflictsGroup);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("ColumnConflictsContent"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(12);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(12);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(2, 1);
    contentLayout->addLayout(grid);
    contentLayout->addStretch();
    outer->addWidget(content);

    includeAllButton = createSegmentedControlButton(tr("Include All Columns"));
    includeAllButton->setToolTip(tr("Keep each source column and add a file label so duplicate "
                                    "column names remain separate."));
    combineButton = createSegmentedControlButton(tr("Combine"));
    combineButton->setToolTip(tr("Merge same-named columns into one output column, joining "
                                 "non-empty text values."));
    pickOneButton = createSegmentedControlButton(tr("Pick One"));
    pickOneButton->setToolTip(tr("Merge same-named columns into one output column, taking one "
                                 "non-empty value by the selected rule."));
    auto *modes = new QButtonGroup(columnConflictsGroup);
    modes->setExclusive(true);
    modes->addButton(includeAllButton, 0);
    modes->addButton(combineButton, 1);
    modes->addButton(pickOneButton, 2);
    includeAllButton->setChecked(true);
    QWidget *modeControl
        = createSegmentedControl({ includeAllButton, combineButton, pickOneButton });

    treatNumbersBox = new QCheckBox(tr("Special Handling for Numbers"));
    treatNumbersBox->setChecked(true);
    treatNumbersBox->setToolTip(tr("When all conflicting values are numbers, combine them with "
                                   "the selected numeric calculation instead of text handling."));

    modePages = new QStackedWidget;
    modePages->setObjectName(QStringLiteral("ColumnConflictsOptionsPanel"));
    modePages->setContentsMargins(12, 8, 12, 8);
    // The order of these three calls fixes the page numbers 0, 1 and 2 that
    // onColumnConflictOptionChanged selects.
    modePages->addWidget(buildIncludeAllOptionsPanel());
    modePages->addWidget(buildCombineOptionsPanel());
    modePages->addWidget(buildPickOneOptionsPanel());
    modePages->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Taken after the three pages are in, because the size hint of a stacked widget covers its
    // widest page. The width then stays the same when the mode changes, so the numeric panel
    // beside it does not shift. A page widened later would not enlarge it.
    modePages->setFixedWidth(modePages->sizeHint().width());

    grid->addWidget(modeControl, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(treatNumbersBox, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(modePages, 1, 0, Qt::AlignTop);
    grid->addWidget(buildNumericCalculationPanel(), 1, 1, Qt::AlignTop);

    // A mode switch toggles two buttons, so the handler runs for both. It reads the button states
    // instead of the signal's argument and can be run repeatedly with the same outcome.
    for (QPushButton *button : { includeAllButton, combineButton, pickOneButton })
        connect(button, &QPushButton::toggled, this,
                &MergeFilesWindow::onColumnConflictOptionChanged);
    connect(treatNumbersBox, &QCheckBox::toggled, this,
            &MergeFilesWindow::onTreatNumbersDifferentlyToggled);

    // The check box got its default before its signal was connected, so the panel's enabled state
    // has to be matched by hand.
    numericInnerPanel->setEnabled(treatNumbersBox->isChecked());
    // Takes effect once the record selection and row order groups have been built too; until then
    // updateConfigFromOptions returns without writing config.
    updateConfigFromOptions();
    onColumnConflictOptionChanged();
    return columnConflictsGroup;
}

// Shared by the two separator boxes. Both callers add their items first, so the text change caused
// by the first item happens before the connection and is not reported.
void MergeFilesWindow::styleSeparatorCombo(QComboBox *combo)
{
    // Must come before lineEdit() is asked for, since a combo box that is not editable has no line
    // edit. It also lets the user type a separator that is not among the items.
    combo->setEditable(true);
    combo->setMinimumWidth(80);
    if (QLineEdit *edit = combo->lineEdit()) {
        edit->setFrame(false);
        edit->setAutoFillBackground(true);
        if (delimiterBox)
            edit->setPalette(delimiterBox->palette());
    }
    // Fires while typing as well as on picking an item, so config follows the text with each edit.
    connect(combo, &QComboBox::currentTextChanged, this,
            &MergeFilesWindow::updateConfigFromOptions);
}

QWidget *MergeFilesWindow::buildIncludeAllOptionsPanel()
{
    QWidget *page = optionsPanel();
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(4);

    QPushButton *prefix = createSegmentedControlButton(tr("Prefix"));
    prefix->setToolTip(tr("Place the file label before the original column name."));
    QPushButton *postfix = createSegmentedControlButton(tr("Postfix"));
    postfix->setToolTip(tr("Place the file label after the original column name."));
    QPushButton *fileName = createSegmentedControlButton(tr("File Name"));
    fileName->setToolTip(tr("Use each source file name as the label for duplicate columns."));
    QPushButton *number = createSegmentedControlButton(tr("Number"));
    number->setToolTip(
        tr("Use the source file's list position as the label for duplicate columns."));
    // Position and label are two independent choices, so they need two groups. Their ids are
    // combined into config.fileLabelStyle by updateConfigFromOptions, which makes 0 and 1 part of
    // the stored format.
    positionButtons = new QButtonGroup(page);
    positionButtons->addButton(prefix, 0);
    positionButtons->addButton(postfix, 1);
    labelButtons = new QButtonGroup(page);
    labelButtons->addButton(fileName, 0);
    labelButtons->addButton(number, 1);
    prefix->setChecked(true);
    fileName->setChecked(true);

    auto *separatorLabel = new QLabel(tr("Separate by:"));
    separatorLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelSeparatorBox = new QComboBox;
    // The first item becomes the current one when items are added to an empty box, so the dot is
    // the initial separator.
    labelSeparatorBox->addItems({ QStringLiteral("."), QStringLiteral(" "), QStringLiteral("_"),
                                  QStringLiteral("-") });
    labelSeparatorBox->setToolTip(
        tr("Text inserted between the file label and the original column name."));
    styleSeparatorCombo(labelSeparatorBox);

    grid->addWidget(createSegmentedControl({ prefix, postfix }), 0, 0);
    grid->addWidget(createSegmentedControl({ fileName, number }), 0, 1);
    grid->addWidget(separatorLabel, 0, 2);
    grid->addWidget(labelSeparatorBox, 0, 3);
    // idToggled reports the button going off and the one going on; the test keeps a change to one
    // update.
    for (QButtonGroup *group : { positionButtons, labelButtons }) {
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked)
                updateConfigFromOptions();
        });
    }
    return page;
}

QWidget *MergeFilesWindow::buildCombineOptionsPanel()
{
    QWidget *page = optionsPanel();
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    auto *label = new QLabel(tr("Separate by:"));
    label->setMinimumWidth(100);
    combineSeparatorBox = new QComboBox;
    // The comma is first and so becomes the initial separator.
    combineSeparatorBox->addItems({ QStringLiteral(","), QStringLiteral(" "), QStringLiteral("|"),
                                    QStringLiteral(";") });
    combineSeparatorBox->setToolTip(
        tr("Text used to join multiple non-empty values in a combined column."));
    styleSeparatorCombo(combineSeparatorBox);
    row->addWidget(label);
    row->addWidget(combineSeparatorBox);
    row->addStretch();
    return page;
}

QWidget *MergeFilesWindow::buildPickOneOptionsPanel()
{
    QWidget *page = optionsPanel();
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(8);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    preferredFileButton = new QRadioButton(tr("Preferred file"), page);
    preferredFileButton->setChecked(true);
    preferredFileButton->setToolTip(tr("Use the selected file's value when it is present, then "
                                       "fall back to the first non-empty value."));
    preferredFileBox = new QComboBox;
    preferredFileBox->setToolTip(tr("Preferred source file for Pick One conflicts."));
    preferredFileBox->setMinimumWidth(240);
    preferredFileBox->setEditable(false);
    firstNonEmptyButton = new QRadioButton(tr("First non-empty"), page);
    firstNonEmptyButton->setToolTip(tr("Use the first non-empty value in file-list order."));
    row->addWidget(preferredFileButton);
    row->addWidget(preferredFileBox);
    row->addStretch();
    column->addLayout(row);
    column->addWidget(firstNonEmptyButton);

    // Connected without a checked test, unlike the button below, because switching off must also
    // reach the handler to disable the file box.
    connect(preferredFileButton, &QRadioButton::toggled, this,
            &MergeFilesWindow::onPickPreferredFileToggled);
    connect(firstNonEmptyButton, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            updateConfigFromOptions();
    });
    // Refilling the box would fire this repeatedly; updatePreferredFileCombo blocks the signal for
    // that time.
    connect(preferredFileBox, &QComboBox::currentIndexChanged, this,
            &MergeFilesWindow::updateConfigFromOptions);
    // There are no files in the box yet. updatePreferredFileCombo enables it once there is
    // something to choose and the preferred file rule is checked.
    preferredFileBox->setEnabled(false);
    return page;
}

QWidget *MergeFilesWindow::buildNumericCalculationPanel()
{
    // Two nested panels keep two conditions apart: the outer one is shown or hidden by the
    // conflict mode, the inner one is enabled or disabled by the number handling check box.
    numericPanel = optionsPanel();
    numericPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *outer = new QVBoxLayout(numericPanel);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(6);
    numericInnerPanel = optionsPanel();
    auto *grid = new QGridLayout(numericInnerPanel);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(10);
    numericButtons = new QButtonGroup(numericPanel);
    numericButtons->setExclusive(true);
    struct Place
    {
        const char *text;
        int id;
        int row;
        int column;
    };
    // The id is the value stored in config.numericCalculation and is independent of the grid
    // position: Min sits in row 0, column 1 but has id 3. Buttons can be moved by changing row and
    // column, while changing an id changes the meaning of the setting. QT_TR_NOOP marks the texts
    // for translation, and tr() looks them up when the buttons are made.
    static const Place places[] = {
        { QT_TR_NOOP("Sum"), 0, 0, 0 },    { QT_TR_NOOP("Min"), 3, 0, 1 },
        { QT_TR_NOOP("Mean"), 1, 1, 0 },   { QT_TR_NOOP("Max"), 4, 1, 1 },
        { QT_TR_NOOP("Median"), 5, 2, 0 }, { QT_TR_NOOP("Range"), 2, 2, 1 },
    };
    for (const Place &place : places) {
        auto *button = new QRadioButton(tr(place.text));
        button->setToolTip(tr("Numeric calculation used when all conflicting values are numbers."));
        button->setChecked(place.id == 0);
        numericButtons->addButton(button, place.id);
        grid->addWidget(button, place.row, place.column);
    }
    connect(numericButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            updateConfigFromOptions();
    });
    outer->addWidget(numericInnerPanel);
    return numericPanel;
}

// Rewrites the option fields of config from the widgets as a whole. It requests a preview refresh
// even when the values are the same as before.
void MergeFilesWindow::updateConfigFromOptions()
{
    // Signals and builders can call this while the window is half built. numericButtons is created
    // in the last panel that buildColumnConflictsGroup adds, so once it is set the label,
    // separator and preferred file widgets read below exist as well.
    if (!unionButton || !includeAllButton || !numericButtons || !rowOrderButtons)
        return;
    // Intersection needs its own button on and the other off; every other combination falls back
    // to Union.
    config.recordSelection = intersectionButton->isChecked() && !unionButton->isChecked()
        ? int(MergeRecordSelection::Intersection)
        : int(MergeRecordSelection::Union);
    if (includeAllButton->isChecked())
        config.columnConflictMode = int(MergeColumnConflictMode::IncludeAllColumns);
    else if (combineButton->isChecked())
        config.columnConflictMode = int(MergeColumnConflictMode::Combine);
    else if (pickOneButton->isChecked())
        config.columnConflictMode = int(MergeColumnConflictMode::PickOne);
    else
        config.columnConflictMode = int(MergeColumnConflictMode::IncludeAllColumns);
    // Any id other than 0 counts as 1, including the -1 that a group returns when no button is
    // checked.
    const int position = positionButtons->checkedId() == 0 ? 0 : 1;
    const int label = labelButtons->checkedId() == 0 ? 0 : 1;
    // Packs two choices into 0 to 3: prefix with file name is 0, prefix with number is 1, postfix
    // with file name is 2, and postfix with number is 2 * 1 + 1 = 3.
    config.fileLabelStyle = 2 * position + label;
    // Both separators are taken exactly as entered. Trimming them would destroy the single space
    // that is offered as a choice, and an emptied field gives an empty separator.
    config.fileLabelSeparator = labelSeparatorBox->currentText();
    config.combineSeparator = combineSeparatorBox->currentText();
    if (preferredFileButton->isChecked()) {
        config.pickOneRule = int(MergePickOneRule::PreferredFile);
        // Uses the item data, which is the full path, because two files in different folders can
        // show the same name. An empty box has index -1 and yields an empty path.
        config.preferredFile = preferredFileBox->currentIndex() >= 0
            ? preferredFileBox->currentData().toString()
            : QString();
    } else {
        config.pickOneRule = int(MergePickOneRule::FirstNonEmpty);
        // The path is dropped from config while the other rule is active, but the combo box keeps
        // its choice, so switching back restores it.
        config.preferredFile.clear();
    }
    config.treatNumbersDifferently = treatNumbersBox->isChecked();
    // With no button checked the id is -1 and the earlier calculation is kept.
    if (numericButtons->checkedId() >= 0)
        config.numericCalculation = numericButtons->checkedId();
    const int order = rowOrderButtons->checkedId();
    // Ids 0 to 2 are stored as they are; -1 for no checked button becomes the listed file order.
    config.rowOrder = order >= 0 && order <= 2 ? order : int(MergeRowOrder::FilesAsListed);
    requestOutputPreviewRefresh();
}

void MergeFilesWindow::onColumnConflictOptionChanged()
{
    if (!modePages)
        return;
    // Page 0 is also the fallback when neither of the other modes is checked, in line with the
    // fallback in updateConfigFromOptions.
    const int page = combineButton->isChecked() ? 1 : pickOneButton->isChecked() ? 2 : 0;
    modePages->setCurrentIndex(page);
    const bool includeAll = includeAllButton->isChecked();
    // Number handling applies where same-named columns are merged into one, so its controls are
    // hidden while the columns are kept apart. Hiding does not reset them, and their values are
    // still written to config.
    numericPanel->setVisible(!includeAll);
    treatNumbersBox->setVisible(!includeAll);
    updateConfigFromOptions();
}

void MergeFilesWindow::onPickPreferredFileToggled(bool checked)
{
    // Runs for both directions of the toggle. The count test keeps an empty box disabled even when
    // its rule is checked.
    preferredFileBox->setEnabled(checked && preferredFileBox->count() > 0);
    updateConfigFromOptions();
}

void MergeFilesWindow::onTreatNumbersDifferentlyToggled(bool checked)
{
    // Disables the buttons without unchecking them, so the chosen calculation stays in config and
    // is back when the box is checked again.
    numericInnerPanel->setEnabled(checked);
    updateConfigFromOptions();
}

// Entries without a path are skipped while the order is kept, so positions can differ: with a
// file, a pathless entry and another file, the last one is at 2 in sources but at 1 in
// config.sources.
void MergeFilesWindow::updateConfigSources()
{
    config.sources.clear();
    for (const MergeSource &source : std::as_const(sources)) {
        if (source.path.isEmpty())
            continue;
        MergeFilesSource entry;
        entry.path = source.path;
        entry.extension = source.fileParams.extension;
        entry.delimiter = source.fileParams.delimiter;
        entry.encoding = int(source.fileParams.encoding);
        entry.parsingStandard = int(source.fileParams.parsingStandard);
        entry.headerRows = source.headerRows;
        config.sources.append(entry);
    }
    requestOutputPreviewRefresh();
}

// Reads the check boxes from top to bottom, so the keys end up in list order and not in the order
// they were checked. Names go in with their displayed spelling. Requesting a preview refresh is
// left to the callers.
void MergeFilesWindow::updateCheckedKeyColumns()
{
    config.keyColumns.clear();
    if (!keyColumnList)
        return;
    for (int row = 0; row < keyColumnList->rowCount(); ++row) {
        const auto *box = qobject_cast<QCheckBox *>(keyColumnList->cellWidget(row, 0));
        const QTableWidgetItem *name = keyColumnList->item(row, 1);
        if (box && box->isChecked() && name)
            config.keyColumns.append(name->text());
    }
    // One checked column is enough to enable the three groups, and none disables them. A group
    // that is not built yet is skipped.
    const bool enabled = !config.keyColumns.isEmpty();
    for (QGroupBox *group : { recordSelectionGroup, columnConflictsGroup, rowOrderGroup }) {
        if (group)
            group->setEnabled(enabled);
    }
}

void MergeFilesWindow::updatePreferredFileCombo()
{
    if (!preferredFileBox)
        return;
    // The path is remembered, not the index, because files may have been added, removed or moved.
    // It must be read before clear() below.
    const QString remembered = preferredFileBox->currentData().toString();
    {
        // clear() and the first addItem() change the current index, and without the blocker each
        // change would write a passing preferred file into config. The inner braces end the block
        // before the final update.
        const QSignalBlocker blocker(preferredFileBox);
        preferredFileBox->clear();
        for (const MergeSource &source : std::as_const(sources)) {
            if (!source.path.isEmpty())
                preferredFileBox->addItem(QFileInfo(source.path).fileName(), source.path);
        }
        // With A, B and C listed and B chosen, removing A finds B again at index 0. Removing B
        // instead finds nothing, and the choice falls to the first file. With no files left the
        // index stays -1.
        int index = -1;
        for (int i = 0; i < preferredFileBox->count(); ++i) {
            if (preferredFileBox->itemData(i).toString() == remembered) {
                index = i;
                break;
            }
        }
        if (index < 0 && preferredFileBox->count() > 0)
            index = 0;
        preferredFileBox->setCurrentIndex(index);
    }
    preferredFileBox->setEnabled(preferredFileButton->isChecked() && preferredFileBox->count() > 0);
    // The index change was made with signals blocked, so config has to be brought up to date by
    // this direct call.
    updateConfigFromOptions();
}
