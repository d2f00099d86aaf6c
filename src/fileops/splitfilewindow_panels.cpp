/*
 * Builds the widgets of the split window and keeps them consistent while the user works. Small
 * helpers make the repeated controls, and each page method assembles one panel and stores the
 * controls that are read later. Captions are registered with a shared text store that is used
 * again when the language changes. connectSignals then routes clicks and value changes to update
 * methods, which enable or hide controls, and to sync methods, which derive one of two linked spin
 * boxes from the other. Guard flags stop such a pair from answering each other, and signals are
 * blocked where combos are refilled.
 */
#include "fileops/splitfilewindow.h"

#include "core/utilities_fileparams.h"
#include "fileops/splitfileexecutor.h"
#include "table/model/tablemodel.h"
#include "ui/retranslatedtexts.h"
#include "ui/segmentedcontrol.h"
#include "ui/stylemarks.h"
#include "ui/textfit.h"
#include "ui/togglebutton.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Caps only the minimum height that buildLayout derives from the pages, so one tall page cannot
// force the whole window to grow.
constexpr int maxStackHeight = 210;
constexpr int compactWidth = 78;
constexpr int compactHeight = 24;
constexpr int equalSpinWidth = 130;
constexpr int groupSpinWidth = 120;
// An upper limit for the combos in English, but a lower limit in other languages, where longer
// entries may need more room.
constexpr int paramComboWidth = 190;
constexpr int panelIndent = 20;

// The range is set before the value because a spin box clamps to its current range. Under Qt's
// default of 0 to 99, an initial 1000 would be cut to 99. The widget has no parent until a layout
// places it.
QSpinBox *makeSpin(const QString &name, int low, int high, int value, int width)
{
    auto *spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(low, high);
    spin->setValue(value);
    spin->setFixedWidth(width);
    return spin;
}

// The id is what checkedId() later returns, so it has to be the constant that buildSplitConfig and
// the update methods compare with.
QRadioButton *addRadio(RetranslatedTexts &texts, QButtonGroup *group, const char *source, int id,
                       bool checked = false)
{
    auto *radio = texts.bind(new QRadioButton, &QAbstractButton::setText, source);
    group->addButton(radio, id);
    radio->setChecked(checked);
    return radio;
}

// The buttons of a bar in their order on screen, each with its id in the group.
QWidget *makeBar(RetranslatedTexts &texts, QButtonGroup *group,
                 const QList<std::pair<const char *, int>> &buttons, int checkedId,
                 const QStringList &names = {})
{
    QList<QPushButton *> list;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QPushButton *button = texts.bind(createSegmentedControlButton(QString()),
                                         &QAbstractButton::setText, buttons[i].first);
        button->setCheckable(true);
        // Object names are optional and may be fewer than the buttons; the remaining buttons stay
        // unnamed.
        if (i < names.size())
            button->setObjectName(names[i]);
        group->addButton(button, buttons[i].second);
        // The id is compared rather than the position, so a bar may list its buttons in an order
        // of its own.
        button->setChecked(buttons[i].second == checkedId);
        list << button;
    }
    group->setExclusive(true);
    QWidget *bar = createSegmentedControl(list);
    setTransparentBackground(bar);
    return bar;
}

// The panel takes ownership of the layout, and setLayout gives the widgets already placed in it
// the panel as parent. Showing or hiding the panel therefore affects the whole group of options.
QWidget *indented(QLayout *layout)
{
    auto *panel = new QWidget;
    layout->setContentsMargins(panelIndent, 0, 0, 0);
    panel->setLayout(layout);
    setTransparentBackground(panel);
    return panel;
}

// Shows a picked column and cannot be typed into. Its text comes from setGroupColumn or
// setSeparatorColumn, presses are handled in eventFilter, and the placeholder appears while no
// column is chosen.
QLineEdit *makeColumnField(RetranslatedTexts &texts, const QString &name)
{
    auto *field = texts.bind(new QLineEdit, &QLineEdit::setPlaceholderText,
                             QT_TRANSLATE_NOOP("SplitFileWindow", "(None)"));
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setCursor(Qt::PointingHandCursor);
    return field;
}

QPushButton *makeCompactButton(RetranslatedTexts &texts, const char *source)
{
    auto *button = texts.bind(new QPushButton, &QAbstractButton::setText, source);
    button->setObjectName(QStringLiteral("compact_button"));
    button->setFlat(true);
    button->setFixedSize(compactWidth, compactHeight);
    // Comes after the fixed size, so the width fitted to the caption is the last one applied.
    fitButtonWidthToText(button);
    return button;
}

// The placeholder joins two translated lines, which a single bound source text cannot express, so
// a callback builds it. The callback keeps a pointer to texts, which must therefore outlive it;
// here that is a member of the window.
QPlainTextEdit *makeStartsEdit(RetranslatedTexts &texts, const QString &name)
{
    auto *edit = new QPlainTextEdit;
    edit->setObjectName(name);
    edit->setFixedHeight(68);
    const RetranslatedTexts *source = &texts;
    texts.add(edit, [edit, source] {
        edit->setPlaceholderText(
            source->translated(QT_TRANSLATE_NOOP("SplitFileWindow", "Example: 20, 31, 47, 70"))
            + u'\n'
            + source->translated(
                QT_TRANSLATE_NOOP("SplitFileWindow", "0 Is Assumed If Not Explicitly Listed.")));
    });
    return edit;
}

// The position of an entry is its meaning: buildSplitConfig uses the combo index to look up an
// untranslated key. Reordering or inserting an entry here requires the same change in
// separatorKeys.
QStringList separatorEntries()
{
    return { QStringLiteral(" - "),
             QStringLiteral("-"),
             QStringLiteral("_"),
             QStringLiteral("."),
             SplitFileWindow::tr("(Space)"),
             SplitFileWindow::tr("(Enclosed In Parentheses)") };
}

// Swaps translated entries while keeping the choice by position, since the old text may not exist
// in the new language. The index is read first because clear() resets it to -1. An index that no
// longer fits becomes 0.
void fillCombo(QComboBox *combo, const QStringList &entries)
{
    const int index = combo->currentIndex();
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

// Takes the list by value, so the caller's list is not changed. It must not be empty, because
// removeFirst() requires an element.
template<typename T> QStringList withoutFirst(T list)
{
    list.removeFirst();
    return list;
}

} // namespace

// Creates the widget tree without connecting the option controls. The options sit in a scroll area
// while Cancel and Split lie below it, so both buttons stay visible however small the window is.
void SplitFileWindow::buildLayout()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    setTransparentBackground(content);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(10);
    auto *axes = new QHBoxLayout;
    axes->setSpacing(12);

    rowsGroup = texts.bind(new QGroupBox, &QGroupBox::setTitle, QT_TR_NOOP("Rows"));
    rowsGroup->setObjectName(QStringLiteral("split_rows_group"));
    rowsGroup->setCheckable(true);
    rowsGroup->setChecked(true);
    rowsGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    rowsModeGroup = new QButtonGroup(this);
    // The bar shows Ranges before Groups, but the stack below adds Groups before Ranges. That
    // works because the click handler goes by button id, not by position in the bar.
    QWidget *rowsBar = makeBar(texts, rowsModeGroup,
                               { { QT_TR_NOOP("Equal Split"), SplitEqualSplit },
                                 { QT_TR_NOOP("Ranges"), SplitRanges },
                                 { QT_TR_NOOP("Groups"), SplitGroups },
                                 { QT_TR_NOOP("Separators"), SplitSeparators } },
                               SplitEqualSplit,
                               { "rows_mode_equal_radio", "rows_mode_ranges_radio",
                                 "rows_mode_groups_radio", "rows_mode_separators_radio" });
    rowsStack = new QStackedWidget;
    rowsStack->setObjectName(QStringLiteral("rows_mode_stack"));
    // Pages must be added in the order of the mode ids, because connectSignals passes the clicked
    // id straight to setCurrentIndex. A page in the wrong place would show the options of another
    // mode.
    rowsStack->addWidget(buildRowsEqualPage());
    rowsStack->addWidget(buildRowsGroupsPage());
    rowsStack->addWidget(buildRowsRangesPage());
    rowsStack->addWidget(buildRowsSeparatorsPage());
    auto *rowsLayout = new QVBoxLayout(rowsGroup);
    rowsLayout->addWidget(rowsBar, 0, Qt::AlignLeft);
    rowsLayout->addWidget(rowsStack);

    columnsGroup = texts.bind(new QGroupBox, &QGroupBox::setTitle, QT_TR_NOOP("Columns"));
    columnsGroup->setObjectName(QStringLiteral("split_cols_group"));
    columnsGroup->setCheckable(true);
    columnsGroup->setChecked(false);
    columnsModeGroup = new QButtonGroup(this);
    QWidget *columnsBar
        = makeBar(texts, columnsModeGroup,
                  { { QT_TR_NOOP("Equal Split"), SplitColumnEqualSplit },
                    { QT_TR_NOOP("Ranges"), SplitColumnRanges } },
                  SplitColumnEqualSplit, { "cols_mode_equal_radio", "cols_mode_ranges_radio" });
    columnsStack = new QStackedWidget;
    columnsStack->setObjectName(QStringLiteral("cols_mode_stack"));
    // The same rule holds here: the column mode ids serve directly as page indexes.
    columnsStack->addWidget(buildColumnsEqualPage());
    columnsStack->addWidget(buildColumnsRangesPage());
    auto *columnsLayout = new QVBoxLayout(columnsGroup);
    columnsLayout->addWidget(columnsBar, 0, Qt::AlignLeft);
    columnsLayout->addWidget(columnsStack);

    // All pages have to be in place before this loop, since it asks each for its size hint. If the
    // tallest needs 180 pixels, 180 becomes the minimum; one needing 300 is limited to 210.
    for (QStackedWidget *stack : { rowsStack, columnsStack }) {
        int tallest = 0;
        for (int page = 0; page < stack->count(); ++page)
            tallest = std::max(tallest, stack->widget(page)->sizeHint().height());
        stack->setMinimumHeight(std::min(tallest, maxStackHeight));
    }
    // Both boxes get the wider of the two hints as minimum width, and with equal stretch factors
    // they share the row evenly.
    const int groupWidth
        = std::max(rowsGroup->sizeHint().width(), columnsGroup->sizeHint().width());
    rowsGroup->setMinimumWidth(groupWidth);
    columnsGroup->setMinimumWidth(groupWidth);

    axes->addWidget(rowsGroup, 1);
    axes->addWidget(columnsGroup, 1);
    layout->addLayout(axes);
    layout->addWidget(buildOptionsGroup());
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->setSpacing(8);
    buttons->addStretch();
    auto *cancel = texts.bind(new QPushButton, &QAbstractButton::setText, QT_TR_NOOP("Cancel"));
    splitButton = texts.bind(new QPushButton, &QAbstractButton::setText, QT_TR_NOOP("Split"));
    splitButton->setDefault(true);
    // A caption 60 pixels wide gives 88 and is raised to 100, while one of 120 pixels gives a
    // minimum of 148.
    for (QPushButton *button : { cancel, splitButton }) {
        button->setFlat(true);
        button->setMinimumSize(
            std::max(100, button->fontMetrics().horizontalAdvance(button->text()) + 28), 30);
        buttons->addWidget(button);
    }
    // Cancel only asks the window to close. What that does during a running split is decided by
    // the close handling.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(splitButton, &QPushButton::clicked, this, &SplitFileWindow::startSplit);
    outer->addLayout(buttons);
}

QWidget *SplitFileWindow::buildRowsEqualPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    rowsEqualGroup = new QButtonGroup(this);
    rowsFileCountRadio
        = addRadio(texts, rowsEqualGroup, QT_TR_NOOP("Number of Files"), SplitNumberOfFiles, true);
    QRadioButton *perFile
        = addRadio(texts, rowsEqualGroup, QT_TR_NOOP("Rows per File"), SplitItemsPerFile);
    // The initial 2 files lead; the 1000 rows per file given below are replaced when
    // runInitialRules calls syncRowsPerFile for the actual table.
    rowsFileCountSpin
        = makeSpin(QStringLiteral("rows_file_count_spin"), 1, 1000000, 2, equalSpinWidth);
    rowsPerFileSpin
        = makeSpin(QStringLiteral("rows_per_file_spin"), 1, 1000000000, 1000, equalSpinWidth);
    grid->addWidget(rowsFileCountRadio, 0, 0);
    grid->addWidget(rowsFileCountSpin, 0, 1);
    grid->addWidget(perFile, 1, 0);
    grid->addWidget(rowsPerFileSpin, 1, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(2, 1);
    setTransparentBackground(page);
    return page;
}

// Mirrors the page for rows, except that the two column spin boxes are not linked: no handler
// derives one from the other.
QWidget *SplitFileWindow::buildColumnsEqualPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    columnsEqualGroup = new QButtonGroup(this);
    columnsFileCountRadio = addRadio(texts, columnsEqualGroup, QT_TR_NOOP("Number of Files"),
                                     SplitNumberOfFiles, true);
    QRadioButton *perFile
        = addRadio(texts, columnsEqualGroup, QT_TR_NOOP("Columns per File"), SplitItemsPerFile);
    columnsFileCountSpin
        = makeSpin(QStringLiteral("cols_file_count_spin"), 1, 1000000, 2, equalSpinWidth);
    columnsPerFileSpin
        = makeSpin(QStringLiteral("cols_per_file_spin"), 1, 1000000000, 10, equalSpinWidth);
    grid->addWidget(columnsFileCountRadio, 0, 0);
    grid->addWidget(columnsFileCountSpin, 0, 1);
    grid->addWidget(perFile, 1, 0);
    grid->addWidget(columnsPerFileSpin, 1, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(2, 1);
    setTransparentBackground(page);
    return page;
}

// Builds the three option panels together. They share the page, and updateGroupPanels shows the
// one that matches the checked grouping.
QWidget *SplitFileWindow::buildRowsGroupsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *columnRow = new QHBoxLayout;
    auto *columnLabel = texts.bind(new QLabel, &QLabel::setText, QT_TR_NOOP("Column to Evaluate:"));
    setTransparentBackground(columnLabel);
    groupColumnField = makeColumnField(texts, QStringLiteral("group_column_field"));
    groupPickButton = makeCompactButton(texts, QT_TR_NOOP("Pick..."));
    columnRow->addWidget(columnLabel);
    columnRow->addWidget(groupColumnField, 1);
    columnRow->addWidget(groupPickButton);
    layout->addLayout(columnRow);

    auto *byRow = new QHBoxLayout;
    auto *byLabel = texts.bind(new QLabel, &QLabel::setText, QT_TR_NOOP("Group by:"));
    setTransparentBackground(byLabel);
    groupByGroup = new QButtonGroup(this);
    byRow->addWidget(byLabel);
    byRow->addWidget(makeBar(texts, groupByGroup,
                             { { QT_TR_NOOP("Value"), SplitByValue },
                               { QT_TR_NOOP("Starting Letter"), SplitByStartingLetter },
                               { QT_TR_NOOP("Numerical Value"), SplitByNumericalValue } },
                             SplitByValue));
    byRow->addStretch();
    layout->addLayout(byRow);

    valueGroupingGroup = new QButtonGroup(this);
    auto *valueLayout = new QVBoxLayout;
    valueLayout->addWidget(addRadio(texts, valueGroupingGroup, QT_TR_NOOP("Every Time It Changes"),
                                    SplitEveryChange, true));
    valueLayout->addWidget(addRadio(texts, valueGroupingGroup,
                                    QT_TR_NOOP("Combine Entries With the Same Value"),
                                    SplitCombineSameValues));
    valuePanel = indented(valueLayout);

    letterGroupingGroup = new QButtonGroup(this);
    auto *letterLayout = new QGridLayout;
    letterLayout->addWidget(addRadio(texts, letterGroupingGroup,
                                     QT_TR_NOOP("Explicitly Define (Separate by Space or Comma)"),
                                     SplitLettersExplicit, true),
                            0, 0, 1, 2);
    letterStartsEdit = new QPlainTextEdit;
    letterStartsEdit->setObjectName(QStringLiteral("letter_starts_edit"));
    letterStartsEdit->setFixedHeight(60);
    letterLayout->addWidget(letterStartsEdit, 1, 0, 1, 2);
    lettersPerGroupSpin
        = makeSpin(QStringLiteral("letters_per_group_spin"), 1, 1000000, 1, groupSpinWidth);
    letterDivisionsSpin
        = makeSpin(QStringLiteral("letter_divisions_spin"), 1, 1000000, 2, groupSpinWidth);
    letterLayout->addWidget(addRadio(texts, letterGroupingGroup,
                                     QT_TR_NOOP("Number of Letters per Group"),
                                     SplitLettersPerGroup),
                            2, 0);
    letterLayout->addWidget(lettersPerGroupSpin, 2, 1);
    letterLayout->addWidget(addRadio(texts, letterGroupingGroup, QT_TR_NOOP("Number of Divisions"),
                                     SplitLetterDivisions),
                            3, 0);
    letterLayout->addWidget(letterDivisionsSpin, 3, 1);
    letterLayout->setColumnStretch(2, 1);
    letterPanel = indented(letterLayout);

    numericGroupingGroup = new QButtonGroup(this);
    auto *numericLayout = new QGridLayout;
    intervalSpin = new QDoubleSpinBox;
    intervalSpin->setObjectName(QStringLiteral("interval_spin"));
    // The spin box rounds to three decimals, so a computed interval of 3.33333 is stored as 3.333.
    // syncInterval and syncNumericDivisions work with that rounded value.
    intervalSpin->setDecimals(3);
    intervalSpin->setRange(0.000001, 1000000000.0);
    intervalSpin->setValue(1.0);
    intervalSpin->setSingleStep(0.1);
    intervalSpin->setFixedWidth(groupSpinWidth);
    numericDivisionsSpin
        = makeSpin(QStringLiteral("numeric_divisions_spin"), 1, 1000000, 2, groupSpinWidth);
    numericLayout->addWidget(
        addRadio(texts, numericGroupingGroup, QT_TR_NOOP("Interval"), SplitNumericInterval, true),
        0, 0);
    numericLayout->addWidget(intervalSpin, 0, 1);
    numericLayout->addWidget(addRadio(texts, numericGroupingGroup,
                                      QT_TR_NOOP("Number of Divisions"), SplitNumericDivisions),
                             1, 0);
    numericLayout->addWidget(numericDivisionsSpin, 1, 1);
    numericLayout->setColumnStretch(2, 1);
    numericPanel = indented(numericLayout);

    layout->addWidget(valuePanel);
    layout->addWidget(letterPanel);
    layout->addWidget(numericPanel);
    layout->addStretch();
    setTransparentBackground(page);
    return page;
}

QWidget *SplitFileWindow::buildRowsRangesPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *label = texts.bind(new QLabel, &QLabel::setText,
                             QT_TR_NOOP("Start Rows (Separate by Space or Comma):"));
    setTransparentBackground(label);
    rowStartsEdit = makeStartsEdit(texts, QStringLiteral("row_starts_edit"));
    // The button fills the edit above through fillStartsFromSelection, whose argument chooses
    // between rows and columns.
    auto *use
        = texts.bind(new QPushButton, &QAbstractButton::setText, QT_TR_NOOP("Use Selected Rows"));
    connect(use, &QPushButton::clicked, this, [this] { fillStartsFromSelection(false); });
    layout->addWidget(label);
    layout->addWidget(rowStartsEdit);
    layout->addWidget(use, 0, Qt::AlignLeft);
    layout->addStretch();
    setTransparentBackground(page);
    return page;
}

QWidget *SplitFileWindow::buildColumnsRangesPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *label = texts.bind(new QLabel, &QLabel::setText,
                             QT_TR_NOOP("Start Columns (Separate by Space or Comma):"));
    setTransparentBackground(label);
    columnStartsEdit = makeStartsEdit(texts, QStringLiteral("column_starts_edit"));
    auto *use = texts.bind(new QPushButton, &QAbstractButton::setText,
                           QT_TR_NOOP("Use Selected Columns"));
    connect(use, &QPushButton::clicked, this, [this] { fillStartsFromSelection(true); });
    layout->addWidget(label);
    layout->addWidget(columnStartsEdit);
    layout->addWidget(use, 0, Qt::AlignLeft);
    layout->addStretch();
    setTransparentBackground(page);
    return page;
}

QWidget *SplitFileWindow::buildRowsSeparatorsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *conditions = texts.bind(new QGroupBox, &QGroupBox::setTitle, QT_TR_NOOP("Conditions"));
    auto *conditionsLayout = new QVBoxLayout(conditions);
    separatorKindGroup = new QButtonGroup(this);
    conditionsLayout->addWidget(makeBar(texts, separatorKindGroup,
                                        { { QT_TR_NOOP("Blank Rows"), SplitBlankRows },
                                          { QT_TR_NOOP("Rule"), SplitSeparatorByRule } },
                                        SplitBlankRows),
                                0, Qt::AlignLeft);

    // The rule controls go into a panel of their own, which updateSeparatorEnabling hides while
    // blank rows are the separator.
    auto *ruleLayout = new QGridLayout;
    auto *columnLabel = texts.bind(new QLabel, &QLabel::setText, QT_TR_NOOP("Column:"));
    setTransparentBackground(columnLabel);
    separatorColumnField = makeColumnField(texts, QStringLiteral("separator_column_field"));
    separatorPickButton = makeCompactButton(texts, QT_TR_NOOP("Pick..."));
    ruleLayout->addWidget(columnLabel, 0, 0);
    auto *columnRow = new QHBoxLayout;
    columnRow->addWidget(separatorColumnField, 1);
    columnRow->addWidget(separatorPickButton);
    ruleLayout->addLayout(columnRow, 0, 1);
    ruleGroup = new QButtonGroup(this);
    const char *const ruleNames[] { QT_TR_NOOP("Equals"), QT_TR_NOOP("Contains"),
                                    QT_TR_NOOP("Regex") };
    const char *fieldNames[] = { "equals_text", "contains_text", "regex_text" };
    // The rule id does four jobs here: button id, index into both name arrays, index into
    // ruleTexts and, plus one, grid row. The ids must therefore run 0, 1, 2. Row 0 holds the
    // column picker, and the check box follows in row 4.
    for (int rule = SplitRuleEquals; rule <= SplitRuleRegex; ++rule) {
        ruleLayout->addWidget(
            addRadio(texts, ruleGroup, ruleNames[rule], rule, rule == SplitRuleEquals), rule + 1,
            0);
        ruleTexts[rule] = new QLineEdit;
        ruleTexts[rule]->setObjectName(QLatin1String(fieldNames[rule]));
        ruleTexts[rule]->setMinimumWidth(180);
        ruleLayout->addWidget(ruleTexts[rule], rule + 1, 1);
    }
    ruleLayout->setColumnStretch(1, 1);
    caseSensitiveCheck
        = texts.bind(new QCheckBox, &QAbstractButton::setText, QT_TR_NOOP("Case-Sensitive"));
    ruleLayout->addWidget(caseSensitiveCheck, 4, 0, 1, 2);
    rulePanel = indented(ruleLayout);
    conditionsLayout->addWidget(rulePanel);
    layout->addWidget(conditions);
    layout->addStretch();
    setTransparentBackground(page);
    return page;
}

// Marks the box with a dynamic property, which code that styles widgets can select on without
// knowing their object names.
void SplitFileWindow::markOptionsPanel(QGroupBox *box)
{
    box->setProperty("splitFileOptionsPanel", true);
}

QGroupBox *SplitFileWindow::buildOptionsGroup()
{
    auto *group = texts.bind(new QGroupBox, &QGroupBox::setTitle, QT_TR_NOOP("Options"));
    group->setObjectName(QStringLiteral("options_group"));
    auto *columns = new QHBoxLayout(group);
    columns->setSpacing(10);
    auto *left = new QVBoxLayout;
    left->addWidget(buildSaveFolderGroup());
    left->addWidget(buildFileNamesGroup());
    left->addWidget(buildAddedTextGroup());
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(buildFileParametersGroup());
    auto *post = texts.bind(new QGroupBox, &QGroupBox::setTitle, QT_TR_NOOP("Post Action"));
    markOptionsPanel(post);
    auto *postLayout = new QVBoxLayout(post);
    // The toggle makes its label only for a text given at construction.
    const char *openFilesText = QT_TR_NOOP("Open Files After Split");
    // The source text is used twice: translated for the constructor and untranslated for the
    // binding, which needs the original to translate again.
    openFilesToggle = texts.bind(new ToggleButton(texts.translated(openFilesText)),
                                 &ToggleButton::setText, openFilesText);
    openFilesToggle->setObjectName(QStringLiteral("open_files_toggle"));
    // Set on the inner switch so that the window opens with the option already on instead of
    // sliding into that state.
    openFilesToggle->switchButton->setCheckedWithoutAnimation(true);
    postLayout->addWidget(openFilesToggle);
    right->addWidget(post);
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    return group;
}

QGroupBox *SplitFileWindow::buildSaveFolderGroup()
{
    auto *box = texts.bind(new QGroupBox, &QGroupBox::setTitle, QT_TR_NOOP("Save Folder"));
    box->setObjectName(QStringLiteral("save_folder_group"));
    markOptionsPanel(box);
    auto *layout = new QHBoxLayout(box);
    saveFolderEdit = new QLineEdit;
    saveFolderEdit->setObjectName(QStringLiteral("save_folder_edit"));
    // The home folder is the fallback for a closed table, a table without a file path and a path
    // for which defaultSplitFolder returns nothing.
    QString folder = QDir::homePath();
    const TableModel *table = model();
    if (table && !table->filePath().isEmpty()) {
        const QString beside = defaultSplitFolder(table->filePath());
        if (!beside.isEmpty())
            folder = beside;
    }
    saveFolderEdit->setText(folder);
    auto *browse = makeCompactButton(texts, QT_TR_NOOP("Browse..."));
    connect(browse, &QPushButton::clicked, this, &SplitFileWindow::chooseSaveFolder);
    layout->addWidget(saveFolderEdit, 1);
    layout->addWidget(browse);
    return box;
}

QGroupBox *SplitFileWindow::buildFileNamesGroup()
{
    auto *box = texts.bind(new QGroupBox, &QGroupBox::setTitle, QT_TR_NOOP("File Names"));
    box->setObjectName(QStringLiteral("names_group"));
    markOptionsPanel(box);
    auto *layout = new QVBoxLayout(box);
    // The buttons By Group and By Row/Column Indexes are not available for every split;
    // updateFileNameOptions enables them to suit the row settings.
    nameStyleGroup = new QButtonGroup(this);
    layout->addWidget(makeBar(texts, nameStyleGroup,
                              { { QT_TR_NOOP("Numbered"), SplitNumbered },
                                { QT_TR_NOOP("By Row/Column Indexes"), SplitByIndexes },
                                { QT_TR_NOOP("By Group"), SplitByGroup } },
                              SplitNumbered),
                      0, Qt::AlignLeft);
    numberOrderGroup = new QButtonGroup(this);
    numberOrderBar = makeBar(texts, numberOrderGroup,
                             { { QT_TR_NOOP("Row-Wise"), SplitRowWise },
                               { QT_TR_NOOP("Column-Wise"), SplitColumnWise } },
                             SplitRowWise);
    layout->addWidget(numberOrderBar, 0, Qt::AlignLeft);
    return box;
}

QGroupBox *SplitFileWindow::buildAddedTextGroup()
{
    auto *box
        = texts.bind(new QGroupBox, &QGroupBox::setTitle, QT_TR_NOOP("Where to Put Added Text"));
    box->setObjectName(QStringLiteral("added_text_options_group"));
    markOptionsPanel(box);
    auto *layout = new QHBoxLayout(box);
    textPositionGroup = new QButtonGroup(this);
    layout->addWidget(
        makeBar(texts, textPositionGroup,
                { { QT_TR_NOOP("Prefix"), SplitPrefix }, { QT_TR_NOOP("Suffix"), SplitSuffix } },
                SplitSuffix));
    auto *label = texts.bind(new QLabel, &QLabel::setText, QT_TR_NOOP("Separator:"));
    setTransparentBackground(label);
    separatorCombo = new QComboBox;
    separatorCombo->setObjectName(QStringLiteral("separator_combo"));
    // The entries are fixed because the choice is read by index, and a free text would have no
    // index of its own.
    separatorCombo->setEditable(false);
    separatorCombo->addItems(separatorEntries());
    layout->addWidget(label);
    layout->addWidget(separatorCombo);
    layout->addStretch();
    return box;
}

QGroupBox *SplitFileWindow::buildFileParametersGroup()
{
    auto *box = texts.bind(new QGroupBox, &QGroupBox::setTitle, QT_TR_NOOP("File Parameters"));
    box->setObjectName(QStringLiteral("file_params_group"));
    markOptionsPanel(box);
    auto *grid = new QGridLayout(box);
    inheritCheck = texts.bind(new QCheckBox, &QAbstractButton::setText,
                              QT_TR_NOOP("Inherit Original File Parameters"));
    // Ticked by default, and it stays ticked while the combos are filled below, since the handlers
    // that clear it are connected only later in connectSignals.
    inheritCheck->setChecked(true);
    grid->addWidget(inheritCheck, 0, 0, 1, 2);

    delimiterCombo = new QComboBox;
    delimiterCombo->setObjectName(QStringLiteral("delimiter_combo"));
    // Must be set before the combo is filled: fillDelimiterCombo may need setEditText, which has
    // an effect only on an editable combo.
    delimiterCombo->setEditable(true);
    fillDelimiterCombo(QStringLiteral(","));
    encodingCombo = new QComboBox;
    encodingCombo->setObjectName(QStringLiteral("encoding_combo"));
    encodingCombo->addItems(withoutFirst(Utilities::translatedEncodingNames(true)));
    lineEndingCombo = new QComboBox;
    lineEndingCombo->setObjectName(QStringLiteral("line_ending_combo"));
    lineEndingCombo->addItems(withoutFirst(Utilities::lineEndingDisplayNames(true)));
    parsingCombo = new QComboBox;
    parsingCombo->setObjectName(QStringLiteral("parsing_combo"));
    parsingCombo->addItems(Utilities::parsingStandardNames());

    const char *const labels[] { QT_TR_NOOP("Delimiter:"), QT_TR_NOOP("Encoding:"),
                                 QT_TR_NOOP("Line Ending:"), QT_TR_NOOP("Parsing Standard:") };
    const QList<QComboBox *> combos { delimiterCombo, encodingCombo, lineEndingCombo,
                                      parsingCombo };
    // The labels and combos are matched by position, so both lists need the same order and length.
    // Row 0 is taken by the check box, which explains the offset of one.
    for (int i = 0; i < combos.size(); ++i) {
        auto *label = texts.bind(new QLabel, &QLabel::setText, labels[i]);
        setTransparentBackground(label);
        combos[i]->setProperty("splitFileParamCombo", true);
        combos[i]->setCurrentIndex(0);
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(combos[i], i + 1, 1);
    }
    if (isEnglishUiLanguage()) {
        for (QComboBox *combo : combos)
            combo->setMaximumWidth(paramComboWidth);
    } else {
        fitComboBoxWidthsToText(combos);
        for (QComboBox *combo : combos)
            combo->setMinimumWidth(std::max(combo->minimumWidth(), paramComboWidth));
    }
    return box;
}

// Each item shows a display name and carries its key as data, so that selectedDelimiter can fall
// back on the key.
void SplitFileWindow::fillDelimiterCombo(const QString &delimiter)
{
    delimiterCombo->clear();
    for (const QString &key : Utilities::delimiterOptionKeys(false))
        delimiterCombo->addItem(Utilities::delimiterToDisplayName(key), key);
    int match = -1;
    for (int i = 0; i < delimiterCombo->count(); ++i) {
        QString keyText;
        Utilities::parseDelimiterText(delimiterCombo->itemData(i).toString(), keyText);
        // The argument may be a key or the delimiter text it stands for;
        // refreshFileParameterCombos passes the result of selectedDelimiter. Both forms are
        // compared, and the first match wins.
        if (delimiterCombo->itemData(i).toString() == delimiter || keyText == delimiter) {
            match = i;
            break;
        }
    }
    // A delimiter that is not in the list is written into the edit field, which keeps a custom one
    // typed by the user.
    if (match >= 0)
        delimiterCombo->setCurrentIndex(match);
    else
        delimiterCombo->setEditText(delimiter);
}

void SplitFileWindow::refreshFileParameterCombos()
{
    // Without the blockers, each refill would emit currentTextChanged, and the handler from
    // connectSignals would untick the inherit box although the user changed nothing.
    const QSignalBlocker blockDelimiter(delimiterCombo);
    const QSignalBlocker blockEncoding(encodingCombo);
    const QSignalBlocker blockLineEnding(lineEndingCombo);
    const QSignalBlocker blockParsing(parsingCombo);
    // The argument is evaluated before the call, so the current delimiter is read before the combo
    // is cleared.
    fillDelimiterCombo(selectedDelimiter());
    fillCombo(encodingCombo, withoutFirst(Utilities::translatedEncodingNames(true)));
    fillCombo(lineEndingCombo, withoutFirst(Utilities::lineEndingDisplayNames(true)));
    fillCombo(parsingCombo, Utilities::parsingStandardNames());
    const int separator = separatorCombo->currentIndex();
    const QSignalBlocker blockSeparator(separatorCombo);
    separatorCombo->clear();
    separatorCombo->addItems(separatorEntries());
    // An index of -1, meaning no selection, becomes the first entry.
    separatorCombo->setCurrentIndex(std::max(0, separator));
}

// Called once, after buildLayout and before the first rules run. The mode and option groups mostly
// use idClicked, which fires for the user's clicks but not for setChecked(), so code that checks a
// button must call the matching update method itself.
void SplitFileWindow::connectSignals()
{
    connect(rowsModeGroup, &QButtonGroup::idClicked, this, [this](int id) {
        rowsStack->setCurrentIndex(id);
        // The picker for the group column belongs to the Groups page, so it closes when the user
        // leaves that page. A picker opened for the separator column is left alone here.
        if (launcher && launcherTarget == 1 && id != SplitGroups)
            closeColumnLauncher();
        updateFileNameOptions();
    });
    // Covers mode changes made by setChecked(), which idClicked does not report. Both the old and
    // the new button toggle, and the test for on limits this to one run.
    connect(rowsModeGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            updateFileNameOptions();
    });
    connect(columnsModeGroup, &QButtonGroup::idClicked, columnsStack,
            &QStackedWidget::setCurrentIndex);
    connect(rowsEqualGroup, &QButtonGroup::idClicked, this,
            &SplitFileWindow::updateRowsEqualEnabling);
    connect(columnsEqualGroup, &QButtonGroup::idClicked, this,
            &SplitFileWindow::updateColumnsEqualEnabling);
    // The linked pairs are wired crosswise: a change of the file count recomputes the rows per
    // file, and the reverse. The letter and numeric pairs below follow the same pattern.
    connect(rowsFileCountSpin, &QSpinBox::valueChanged, this, &SplitFileWindow::syncRowsPerFile);
    connect(rowsPerFileSpin, &QSpinBox::valueChanged, this, &SplitFileWindow::syncRowFileCount);
    // The panels are switched first; the name options then depend on the new grouping, because
    // combining equal values rules out naming by index.
    connect(groupByGroup, &QButtonGroup::idClicked, this, [this] {
        updateGroupPanels();
        updateFileNameOptions();
    });
    connect(valueGroupingGroup, &QButtonGroup::idClicked, this,
            &SplitFileWindow::updateFileNameOptions);
    connect(letterGroupingGroup, &QButtonGroup::idClicked, this,
            &SplitFileWindow::updateLetterGroupingEnabling);
    connect(numericGroupingGroup, &QButtonGroup::idClicked, this,
            &SplitFileWindow::updateNumericGroupingEnabling);
    connect(lettersPerGroupSpin, &QSpinBox::valueChanged, this,
            &SplitFileWindow::syncLetterDivisions);
    connect(letterDivisionsSpin, &QSpinBox::valueChanged, this,
            &SplitFileWindow::syncLettersPerGroup);
    connect(intervalSpin, &QDoubleSpinBox::valueChanged, this,
            &SplitFileWindow::syncNumericDivisions);
    connect(numericDivisionsSpin, &QSpinBox::valueChanged, this, &SplitFileWindow::syncInterval);
    connect(separatorKindGroup, &QButtonGroup::idClicked, this,
            &SplitFileWindow::updateSeparatorEnabling);
    connect(ruleGroup, &QButtonGroup::idClicked, this, &SplitFileWindow::updateSeparatorEnabling);
    connect(groupPickButton, &QPushButton::clicked, this, [this] { openColumnLauncher(1); });
    connect(separatorPickButton, &QPushButton::clicked, this, [this] { openColumnLauncher(0); });
    connect(nameStyleGroup, &QButtonGroup::idClicked, this,
            &SplitFileWindow::updateFileNameOptions);
    // Switching rows on or off changes the count labels of both axes and also whether naming by
    // group is possible.
    connect(rowsGroup, &QGroupBox::toggled, this, [this] {
        updateFileCountLabels();
        numberOrderBar->setVisible(nameStyleGroup->checkedId() == SplitNumbered);
        updateFileNameOptions();
    });
    connect(columnsGroup, &QGroupBox::toggled, this, [this] {
        updateFileCountLabels();
        numberOrderBar->setVisible(nameStyleGroup->checkedId() == SplitNumbered);
    });
    for (QComboBox *combo : { delimiterCombo, encodingCombo, lineEndingCombo, parsingCombo }) {
        // Changing a parameter by hand means that the source's parameters are no longer wanted, so
        // the inherit box is unticked.
        connect(combo, &QComboBox::currentTextChanged, this, [this] {
            if (inheritCheck->isChecked())
                inheritCheck->setChecked(false);
        });
    }
    // These widgets get the event filter so that entering a field selects the radio button it
    // belongs to. For the two column fields, a press opens the picker instead.
    for (QWidget *widget : std::initializer_list<QWidget *> {
             rowsFileCountSpin, rowsPerFileSpin, columnsFileCountSpin, columnsPerFileSpin,
             letterStartsEdit, lettersPerGroupSpin, letterDivisionsSpin, intervalSpin,
             numericDivisionsSpin, ruleTexts[0], ruleTexts[1], ruleTexts[2], groupColumnField,
             separatorColumnField }) {
        widget->installEventFilter(this);
        // A press on a spin box lands on its inner line edit.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
            if (auto *inner = spin->findChild<QLineEdit *>())
                inner->installEventFilter(this);
        }
    }
    // A text edit receives mouse presses on its viewport but focus on itself, so both are watched.
    // autoSelectOwner accepts either one.
    letterStartsEdit->viewport()->installEventFilter(this);
}

// Brings the derived spin boxes into line with the table after the enabling rules. With 500 data
// rows and the initial 2 files, rows per file becomes 250.
void SplitFileWindow::runInitialRules()
{
    applyEnablingRules();
    syncRowsPerFile();
    syncLettersPerGroup();
}

// Derives the enabled and visible states from the checked buttons. It runs at start and again
// after retranslation. Availability comes before the panels, because it may move the checked
// grouping back to Value.
void SplitFileWindow::applyEnablingRules()
{
    updateFileCountLabels();
    updateRowsEqualEnabling();
    updateColumnsEqualEnabling();
    updateGroupByAvailability();
    updateGroupPanels();
    updateFileNameOptions();
    updateLetterGroupingEnabling();
    updateNumericGroupingEnabling();
    updateSeparatorEnabling();
}

// With both axes on, a count for one axis no longer equals the number of files, so the captions
// speak of divisions. It uses tr() directly, as the text depends on state, and has to run after
// the bound texts are refreshed.
void SplitFileWindow::updateFileCountLabels()
{
    const bool both = rowsGroup->isChecked() && columnsGroup->isChecked();
    rowsFileCountRadio->setText(both ? tr("Number of Row Divisions") : tr("Number of Files"));
    columnsFileCountRadio->setText(both ? tr("Number of Column Divisions") : tr("Number of Files"));
}

// Keeps the naming style possible for the current row split. Naming by group needs the Groups
// mode, and naming by index is ruled out when equal values are combined, since one file may then
// gather rows from separate places.
void SplitFileWindow::updateFileNameOptions()
{
    const bool rowGroups = rowsGroup->isChecked() && rowsModeGroup->checkedId() == SplitGroups;
    QAbstractButton *byGroup = nameStyleGroup->button(SplitByGroup);
    QAbstractButton *byIndexes = nameStyleGroup->button(SplitByIndexes);
    // The button is switched before its state is used: the fallback further down asks
    // byGroup->isEnabled(). A checked By Group that becomes unavailable gives way to Numbered.
    byGroup->setEnabled(rowGroups);
    if (!rowGroups && byGroup->isChecked())
        nameStyleGroup->button(SplitNumbered)->setChecked(true);
    const bool combined = rowGroups && groupByGroup->checkedId() == SplitByValue
        && valueGroupingGroup->checkedId() == SplitCombineSameValues;
    byIndexes->setEnabled(!combined);
    // If By Row/Column Indexes was checked when combining was chosen, the style moves to By Group,
    // which is enabled then because combined implies rowGroups.
    if (combined && byIndexes->isChecked())
        nameStyleGroup->button(byGroup->isEnabled() ? SplitByGroup : SplitNumbered)
            ->setChecked(true);
    // Done last, because the fallbacks above may have changed the style. setChecked() triggers no
    // idClicked, so nothing else would update the bar.
    numberOrderBar->setVisible(nameStyleGroup->checkedId() == SplitNumbered);
}

void SplitFileWindow::updateRowsEqualEnabling()
{
    rowsFileCountSpin->setEnabled(rowsEqualGroup->checkedId() == SplitNumberOfFiles);
    rowsPerFileSpin->setEnabled(rowsEqualGroup->checkedId() == SplitItemsPerFile);
}

void SplitFileWindow::updateColumnsEqualEnabling()
{
    columnsFileCountSpin->setEnabled(columnsEqualGroup->checkedId() == SplitNumberOfFiles);
    columnsPerFileSpin->setEnabled(columnsEqualGroup->checkedId() == SplitItemsPerFile);
}

void SplitFileWindow::updateGroupPanels()
{
    const int by = groupByGroup->checkedId();
    valuePanel->setVisible(by == SplitByValue);
    letterPanel->setVisible(by == SplitByStartingLetter);
    numericPanel->setVisible(by == SplitByNumericalValue);
}

// Decides from the content of the group column which groupings are offered. An all-number column
// allows the numeric one, another valid column the starting letter, and no column leaves only
// Value.
void SplitFileWindow::updateGroupByAvailability()
{
    const bool counts = columnCounts(groupColumnIndex);
    TableModel *table = model();
    // columnCounts is false for a closed table, so the short-circuit also protects the call
    // through the table pointer.
    const bool numeric = counts && table->isColumnAllNumbers(groupColumnIndex);
    QAbstractButton *letter = groupByGroup->button(SplitByStartingLetter);
    QAbstractButton *number = groupByGroup->button(SplitByNumericalValue);
    letter->setEnabled(counts && !numeric);
    number->setEnabled(numeric);
    // A disabled button would otherwise stay checked. Changing from a name column to a number
    // column while Starting Letter is active falls back to Value.
    if ((letter->isChecked() && !letter->isEnabled()) || (number->isChecked() && !numeric))
        groupByGroup->button(SplitByValue)->setChecked(true);
    if (numeric) {
        const double span = groupColumnNumericSpan();
        // Suggests the power of ten nearest, on a logarithmic scale, to a tenth of the span. A
        // span of 500 gives 50, log10 is about 1.7, rounded to 2, so the interval is 100 with
        // steps of 10. A span of 200 gives 20, about 1.3, hence 10. The floors keep log10 away
        // from zero.
        const double v = std::pow(
            10.0, std::round(std::log10(std::max(std::max(span, 0.000001) * 0.1, 0.000001))));
        // Stops the suggested value from running syncNumericDivisions, which would overwrite the
        // number of divisions.
        const QSignalBlocker block(intervalSpin);
        intervalSpin->setValue(std::max(v, 0.000001));
        intervalSpin->setSingleStep(std::max(v / 10, 0.000001));
    }
    // The letter span belongs to the new column, so the letters per group are derived again. The
    // panels and name options follow, because the grouping may have been moved back to Value.
    syncLettersPerGroup();
    updateGroupPanels();
    updateFileNameOptions();
}

// Of the three letter controls, only the one beside the checked radio button accepts input. The
// linked spin box still gets its derived value while disabled.
void SplitFileWindow::updateLetterGroupingEnabling()
{
    const int id = letterGroupingGroup->checkedId();
    letterStartsEdit->setEnabled(id == SplitLettersExplicit);
    lettersPerGroupSpin->setEnabled(id == SplitLettersPerGroup);
    letterDivisionsSpin->setEnabled(id == SplitLetterDivisions);
}

void SplitFileWindow::updateNumericGroupingEnabling()
{
    const int id = numericGroupingGroup->checkedId();
    intervalSpin->setEnabled(id == SplitNumericInterval);
    numericDivisionsSpin->setEnabled(id == SplitNumericDivisions);
}

// A rule's text field is enabled only when rules are in use and its own radio button is checked,
// so one field at most takes input. The values in the others remain.
void SplitFileWindow::updateSeparatorEnabling()
{
    const bool rule = separatorKindGroup->checkedId() == SplitSeparatorByRule;
    rulePanel->setVisible(rule);
    for (QAbstractButton *button : ruleGroup->buttons())
        button->setEnabled(rule);
    caseSensitiveCheck->setEnabled(rule);
    for (int id = SplitRuleEquals; id <= SplitRuleRegex; ++id)
        ruleTexts[id]->setEnabled(rule && ruleGroup->checkedId() == id);
}

// Divides the data rows by the file count, rounding up so that no row is left over: 10 rows in 3
// files give (10 + 2) / 3 = 4. A closed table or one without data rows counts as 1 row.
void SplitFileWindow::syncRowsPerFile()
{
    if (rowsLinkGuard)
        return;
    const TableModel *table = model();
    const int rows
        = table ? std::max(1, table->getVisibleRowCount() - table->visibleHeaderRowCount()) : 1;
    const int files = std::max(1, rowsFileCountSpin->value());
    // setValue emits valueChanged, which would call the opposite method. For 10 rows the user may
    // ask for 6 files; that gives 2 rows per file, and calculating back would turn the 6 into 5.
    // The flag prevents this.
    rowsLinkGuard = true;
    rowsPerFileSpin->setValue(std::max(1, int((qint64(rows) + files - 1) / files)));
    rowsLinkGuard = false;
}

void SplitFileWindow::syncRowFileCount()
{
    if (rowsLinkGuard)
        return;
    const TableModel *table = model();
    const int rows
        = table ? std::max(1, table->getVisibleRowCount() - table->visibleHeaderRowCount()) : 1;
    const int perFile = std::max(1, rowsPerFileSpin->value());
    rowsLinkGuard = true;
    // The sum is taken in 64 bits because rows per file can be 1000000000, and adding a large row
    // count could overflow an int.
    rowsFileCountSpin->setValue(std::max(1, int((qint64(rows) + perFile - 1) / perFile)));
    rowsLinkGuard = false;
}

// Splits the letter span of the group column into the wanted divisions, rounded up. The default
// span of 26 with 4 divisions gives (26 + 3) / 4 = 7 letters per group.
void SplitFileWindow::syncLettersPerGroup()
{
    if (lettersLinkGuard)
        return;
    const int span = std::max(1, groupColumnLetterSpan());
    const int divisions = std::max(1, letterDivisionsSpin->value());
    lettersLinkGuard = true;
    lettersPerGroupSpin->setValue(std::max(1, (span + divisions - 1) / divisions));
    lettersLinkGuard = false;
}

// The reverse calculation: 26 letters at 5 per group give (26 + 4) / 5 = 6 divisions. It shares
// lettersLinkGuard with syncLettersPerGroup, so neither can trigger the other.
void SplitFileWindow::syncLetterDivisions()
{
    if (lettersLinkGuard)
        return;
    const int span = std::max(1, groupColumnLetterSpan());
    const int perGroup = std::max(1, lettersPerGroupSpin->value());
    lettersLinkGuard = true;
    letterDivisionsSpin->setValue(std::max(1, (span + perGroup - 1) / perGroup));
    lettersLinkGuard = false;
}

// Spreads the numeric span evenly: a span of 100 in 4 divisions gives an interval of 25 and arrow
// steps of 2.5.
void SplitFileWindow::syncInterval()
{
    if (numericLinkGuard)
        return;
    const double span = std::max(groupColumnNumericSpan(), 0.000001);
    const double interval = std::max(0.000001, span / std::max(1, numericDivisionsSpin->value()));
    // The rounding in intervalSpin makes the guard necessary. A span of 0.01 in 7 divisions gives
    // about 0.0014, stored as 0.001, and calculating back from that would change the 7 to 10.
    numericLinkGuard = true;
    intervalSpin->setValue(interval);
    intervalSpin->setSingleStep(std::max(0.000001, interval / 10));
    numericLinkGuard = false;
}

// Rounds to the nearest count instead of up: a span of 100 with an interval of 30 gives 3.33,
// hence 3 divisions. The floor on the interval keeps the division below away from zero.
void SplitFileWindow::syncNumericDivisions()
{
    if (numericLinkGuard)
        return;
    const double interval = std::max(intervalSpin->value(), 0.000001);
    const double span = std::max(groupColumnNumericSpan(), 0.000001);
    numericLinkGuard = true;
    intervalSpin->setSingleStep(std::max(0.000001, interval / 10));
    // The clamp is applied while the value is still a double. A span of 1000000000 with an
    // interval of 0.001 gives 10^12, which does not fit an int; it becomes the spin box maximum
    // instead.
    numericDivisionsSpin->setValue(
        int(std::clamp(std::round(span / interval), 1.0, double(numericDivisionsSpin->maximum()))));
    numericLinkGuard = false;
}

// Checks the radio buttons that belong to the field the user has just entered, so a value can be
// typed without choosing its option first. Returns whether any button changed; an unknown widget
// changes nothing.
bool SplitFileWindow::autoSelectOwner(QObject *watched)
{
    // Each button is tested separately, and a disabled or already checked one is skipped. The
    // optional second button is the inner choice, such as the interval inside the numeric
    // grouping.
    auto check = [](QAbstractButton *first, QAbstractButton *second = nullptr) {
        bool changed = false;
        for (QAbstractButton *button : { first, second }) {
            if (button && button->isEnabled() && !button->isChecked()) {
                button->setChecked(true);
                changed = true;
            }
        }
        return changed;
    };
    bool changed = false;
    if (watched == rowsFileCountSpin)
        changed = check(rowsEqualGroup->button(SplitNumberOfFiles));
    else if (watched == rowsPerFileSpin)
        changed = check(rowsEqualGroup->button(SplitItemsPerFile));
    else if (watched == columnsFileCountSpin)
        changed = check(columnsEqualGroup->button(SplitNumberOfFiles));
    else if (watched == columnsPerFileSpin)
        changed = check(columnsEqualGroup->button(SplitItemsPerFile));
    else if (watched == letterStartsEdit || watched == letterStartsEdit->viewport())
        changed = check(groupByGroup->button(SplitByStartingLetter),
                        letterGroupingGroup->button(SplitLettersExplicit));
    else if (watched == lettersPerGroupSpin)
        changed = check(groupByGroup->button(SplitByStartingLetter),
                        letterGroupingGroup->button(SplitLettersPerGroup));
    else if (watched == letterDivisionsSpin)
        changed = check(groupByGroup->button(SplitByStartingLetter),
                        letterGroupingGroup->button(SplitLetterDivisions));
    else if (watched == intervalSpin)
        changed = check(groupByGroup->button(SplitByNumericalValue),
                        numericGroupingGroup->button(SplitNumericInterval));
    else if (watched == numericDivisionsSpin)
        changed = check(groupByGroup->button(SplitByNumericalValue),
                        numericGroupingGroup->button(SplitNumericDivisions));
    else {
        // Here the outer choice is the rule kind and the inner one is the rule whose text field
        // was entered.
        for (int id = SplitRuleEquals; id <= SplitRuleRegex; ++id) {
            if (watched == ruleTexts[id])
                changed = check(separatorKindGroup->button(SplitSeparatorByRule),
                                ruleGroup->button(id));
        }
    }
    // setChecked() emits no idClicked, so the handlers from connectSignals do not run and the
    // enabling has to be refreshed here. When nothing changed, moving the focus costs no update.
    if (changed) {
        updateRowsEqualEnabling();
        updateColumnsEqualEnabling();
        updateGroupPanels();
        updateLetterGroupingEnabling();
        updateNumericGroupingEnabling();
        updateSeparatorEnabling();
    }
    return changed;
}
