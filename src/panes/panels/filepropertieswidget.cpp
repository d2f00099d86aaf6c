/*
 * Builds a scrolling panel of three groups (file properties, load parameters, save parameters) and
 * fills it from the current table model. setupUi creates the controls once; updateFromModel then
 * copies the model's values into them, and setContext decides which of them are enabled. Selector
 * items carry untranslated names as data, or follow the order of a value list, so retranslateUi
 * can rename them in place without losing the selection. While values or texts are being
 * refreshed, the refreshing flag is set and the panel's signals are blocked, so that a refresh
 * does not look like a user's edit. Methods that fill single groups of fields mostly expect a
 * model to be present.
 */
#include "panes/panels/filepropertieswidget.h"

#include "core/filepathinfo.h"
#include "core/utilities_detection.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_folders.h"
#include "core/utilities_fonts.h"
#include "core/utilities_numbers.h"
#include "core/utilities_settingenums.h"
#include "preferences/delimitercombo.h"
#include "table/model/tablemodel.h"
#include "ui/textfit.h"
#include "ui/togglebutton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleOption>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// File names and folders can be long: they wrap instead of widening the panel, and keep the
// height of all their lines.
class CompactFileTextLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override { return QLabel::sizeHint(); }
    // A minimum width of 0 lets the panel become narrower than the longest word of a name; the
    // height hint stays as QLabel computes it.
    QSize minimumSizeHint() const override
    {
        QSize hint = QLabel::minimumSizeHint();
        hint.setWidth(0);
        return hint;
    }

protected:
    // Ties the minimum height to the current width, so the grid row grows with the wrapped lines
    // and shrinks again. With lines of 16 pixels, a path that wraps to three lines asks for 48,
    // and for 16 once the panel is wide enough for one.
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        if (!wordWrap())
            return;
        const int height = heightForWidth(width());
        // A label whose height does not depend on its width gives a negative value here. Setting
        // the height only when it differs keeps one resize from causing another without end.
        if (height > 0 && height != minimumHeight())
            setMinimumHeight(height);
    }
};

// The position in this array is the row in the File Properties grid: index 4, "File Handling
// Mode:", labels row 4, where setupUi puts the mode selector. A text added or moved here needs the
// same change in the row numbers there.
constexpr std::array<const char *, 13> fileRowTexts {
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "File Name:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Folder Path:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "File Size:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "File Dimensions:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "File Handling Mode:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Header Rows:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Header Columns:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Auto-Fit:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Min Size (px):"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Max Size (px):"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "First Index:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Number Format:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Date Ordering:"),
};

// Used for both parameter grids. The order has to match the order in which setupUi hands the value
// widgets to parameterGrid, since label and value are paired by position.
constexpr std::array<const char *, 5> parameterRowTexts {
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Delimiter:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Line Ending:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Encoding:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Parsing Standard:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "BOM:"),
};

// Item texts of the three File Properties selectors, indexed by the enum value; the item data
// is the Utilities name of the same value.
constexpr std::array<const char *, 4> modeTexts {
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Edit Mode"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Stream Edit Mode"),
    nullptr,
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Read-Only Mode"),
};
constexpr std::array<const char *, 2> numberFormatTexts {
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Dot Decimal"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Comma Decimal"),
};
constexpr std::array<const char *, 3> dateOrderingTexts {
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Month Day Year"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Day Month Year"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Year Month Day"),
};

// These stay in the source language and go through trPanel at each use, so the same constants
// serve every language change.
const char *const autoFitRowsText = QT_TRANSLATE_NOOP("FilePropertiesWidget", "Rows");
const char *const autoFitColsText = QT_TRANSLATE_NOOP("FilePropertiesWidget", "Columns");
const char *const freezeText = QT_TRANSLATE_NOOP("FilePropertiesWidget", "Freeze");
const char *const highlightText = QT_TRANSLATE_NOOP("FilePropertiesWidget", "Highlight");
const char *const rowText = QT_TRANSLATE_NOOP("FilePropertiesWidget", "Row");
const char *const columnText = QT_TRANSLATE_NOOP("FilePropertiesWidget", "Column");
const char *const notApplicableText = QT_TRANSLATE_NOOP("FilePropertiesWidget", "(not applicable)");
const char *const noneText = QT_TRANSLATE_NOOP("FilePropertiesWidget", "(none)");

// The context has to be the one named in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
// and returns the source text.
QString trPanel(const char *text)
{
    return QCoreApplication::translate("FilePropertiesWidget", text);
}

// The save line-ending selector names the record separator by its descriptive name.
QString lineEndingText(LineEndingType type, bool translate)
{
    return type == RECORD_SEPARATOR ? Utilities::lineEndingTypeToName(type, false, translate)
                                    : Utilities::lineEndingTypeToDisplayString(type, translate);
}

// Created without a parent; the widget whose layout receives the selector takes it over. The fixed
// size is a starting value, as the selectors are passed to fitComboBoxWidthsToText once they have
// items.
QComboBox *makeSelector(const QFont &font)
{
    auto *combo = new QComboBox;
    combo->setFixedSize(190, 24);
    combo->setFont(font);
    return combo;
}

// QSpinBox clamps what it is given to this range, so a model value outside it shows as the nearest
// limit.
QSpinBox *makeSpinBox(int minimum, int maximum, const QFont &font)
{
    auto *spin = new QSpinBox;
    spin->setRange(minimum, maximum);
    spin->setFixedSize(50, 22);
    spin->setFont(font);
    return spin;
}

QHBoxLayout *makeBox()
{
    auto *box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);
    return box;
}

QGroupBox *makeGroup(const QFont &font)
{
    auto *group = new QGroupBox;
    group->setFlat(true);
    group->setAlignment(Qt::AlignLeft);
    group->setFont(font);
    return group;
}

} // namespace

// Tries the units from the largest down and takes the first one the size reaches. In an English
// locale 1536 gives 1536 / 1024 = "1.5 KB (1,536 bytes)", while 1023 reaches no unit and gives
// "1,023 bytes". One byte less than a megabyte is still shown in KB, rounded to 1,024.0.
QString fileSizeText(qint64 size, const QLocale &locale)
{
    struct Unit
    {
        qint64 bytes;
        const char *format;
    };
    static constexpr std::array<Unit, 4> units { {
        { Q_INT64_C(1) << 40, QT_TRANSLATE_NOOP("FilePropertiesWidget", "%L1 TB (%L2 bytes)") },
        { Q_INT64_C(1) << 30, QT_TRANSLATE_NOOP("FilePropertiesWidget", "%L1 GB (%L2 bytes)") },
        { Q_INT64_C(1) << 20, QT_TRANSLATE_NOOP("FilePropertiesWidget", "%L1 MB (%L2 bytes)") },
        { Q_INT64_C(1) << 10, QT_TRANSLATE_NOOP("FilePropertiesWidget", "%L1 KB (%L2 bytes)") },
    } };
    for (const Unit &unit : units) {
        // The numbers are already formatted by the given locale when they are inserted as strings,
        // so the L in the pattern has no further effect on them.
        if (size >= unit.bytes)
            return trPanel(unit.format)
                .arg(locale.toString(double(size) / double(unit.bytes), 'f', 1),
                     locale.toString(size));
    }
    return trPanel(QT_TRANSLATE_NOOP("FilePropertiesWidget", "%L1 bytes"))
        .arg(locale.toString(size));
}

// Compares the item data and not the visible text, so the result does not depend on the language.
// The first match is selected; without a match, or with a null selector, the selection stays and
// the result is false.
bool selectComboItemByData(QComboBox *comboBox, const QString &data)
{
    if (!comboBox)
        return false;
    for (int i = 0; i < comboBox->count(); ++i) {
        if (comboBox->itemData(i).toString() == data) {
            comboBox->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

FilePropertiesWidget::FilePropertiesWidget(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("file_properties_widget"));
    setupUi();
}

// The narrow minimum lets the user shrink the panel below the width of its content, which can then
// be scrolled sideways.
QSize FilePropertiesWidget::minimumSizeHint() const
{
    QSize hint = QScrollArea::minimumSizeHint();
    hint.setWidth(80);
    return hint;
}

// The order here is the order of the selector rows, and other methods turn a list position into a
// row index. The load list has AUTO in front of the save list, so an encoding sits one row lower
// there: UTF8 is row 0 for saving and row 1 for loading.
void FilePropertiesWidget::initEncodingLists()
{
    saveEncodings = { UTF8, UTF16BE, UTF16LE, UTF32LE, UTF32BE };
    // Takes each enum value from ISO8859_1 to ISO_2022_JP, so a value added between those two
    // appears in both selectors without a change here.
    for (int value = ISO8859_1; value <= ISO_2022_JP; ++value)
        saveEncodings << EncodingType(value);
    saveEncodings << SHIFT_JIS << BIG5 << BIG5_HKSCS << GB18030 << KOI8_U << KOI8_R;
    loadEncodings = QList<EncodingType> { AUTO } + saveEncodings;
}

// The order of the steps matters. Labels need their texts and selectors their items before widths
// are measured, the grids must exist before their columns are matched, and the controls are
// connected at the very end.
void FilePropertiesWidget::setupUi()
{
    // 1. The scroll area.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setAttribute(Qt::WA_TranslucentBackground);

    // 2. Fonts, scaled so that the panel reads the same on a high-density screen.
    const int n = int(10 / Utilities::screenScaleFactor());
    // The division is cut to a whole number: a scale factor of 1 gives 10 points, and 1.25 gives
    // 8, with group titles one point larger.
    const QFont buttonFont(uiFontFamily(), n, QFont::Normal);
    const QFont titleFont(uiFontFamily(), n + 1, QFont::Bold);
    QFont labelFont;
    labelFont.setPointSize(n);
    labelFont.setWeight(QFont::Bold);
    QFont valueFont;
    valueFont.setPointSize(n);
    valueFont.setWeight(QFont::Normal);

    // 3. The widgets and the value lists.
    initEncodingLists();
    // The rows of the line-ending and parsing selectors follow these two lists; retranslateUi
    // renames the items by position, so items and lists must keep the same order.
    lineEndings = { WINDOWS, UNIX, RECORD_SEPARATOR };
    parsingStandards = { RFC_4180, DELIMITER, ALL_QUOTES, SPARSE_QUOTES, ASCII_SEPARATED };

    filePropertiesGroup = makeGroup(titleFont);
    loadParametersGroup = makeGroup(titleFont);
    saveParametersGroup = makeGroup(titleFont);

    auto makeLabel = [](const QFont &font) {
        auto *label = new QLabel;
        label->setFont(font);
        return label;
    };
    for (size_t i = 0; i < fileRowTexts.size(); ++i)
        fileRowLabels << makeLabel(labelFont);
    // Three lines of two labels each: even positions say "Row" and odd ones "Column", as
    // retranslateTexts fills them.
    for (int i = 0; i < 6; ++i)
        rowColumnLabels << makeLabel(valueFont);
    for (size_t i = 0; i < parameterRowTexts.size(); ++i) {
        loadRowLabels << makeLabel(labelFont);
        saveRowLabels << makeLabel(labelFont);
    }

    auto makeFileLabel = [&](const QString &text) {
        QLabel *label = new CompactFileTextLabel(text);
        label->setFont(valueFont);
        // A file name may contain characters that QLabel would otherwise take for rich text; as
        // plain text it shows exactly as it is.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        label->setMinimumWidth(0);
        return label;
    };
    fileNameLabel = makeFileLabel(tr("(untitled)"));
    folderPathLabel = makeFileLabel(QStringLiteral("-"));
    auto makeFactLabel = [&] {
        QLabel *label = makeLabel(valueFont);
        label->setText(QStringLiteral("-"));
        label->setFixedHeight(22);
        label->setWordWrap(true);
        return label;
    };
    fileSizeLabel = makeFactLabel();
    fileDimensionsLabel = makeFactLabel();

    auto makeButton = [&](QSize size) {
        auto *button = new QPushButton;
        button->setFlat(true);
        button->setFixedSize(size);
        button->setFont(buttonFont);
        return button;
    };
    renameButton = makeButton(QSize(55, 22));
    moveButton = makeButton(QSize(55, 22));
    reloadButton = makeButton(QSize(190, 25));
    saveButton = makeButton(QSize(190, 25));
    // Without a focus policy, clicking either button leaves the keyboard focus where it was.
    reloadButton->setFocusPolicy(Qt::NoFocus);
    saveButton->setFocusPolicy(Qt::NoFocus);

    fileHandlingModeCombo = makeSelector(valueFont);
    numberFormatCombo = makeSelector(valueFont);
    dateOrderingCombo = makeSelector(valueFont);

    // Zero is allowed, as a table may have no header rows or columns.
    numHeaderRowsSpin = makeSpinBox(0, 100, valueFont);
    numHeaderColsSpin = makeSpinBox(0, 100, valueFont);
    minRowSizeSpin = makeSpinBox(1, 10000, valueFont);
    minColSizeSpin = makeSpinBox(1, 10000, valueFont);
    maxRowSizeSpin = makeSpinBox(1, 10000, valueFont);
    maxColSizeSpin = makeSpinBox(1, 10000, valueFont);
    firstRowIndexSpin = makeSpinBox(-1000, 1000, valueFont);
    firstColIndexSpin = makeSpinBox(-1000, 1000, valueFont);

    auto makeToggle = [&](const char *text) {
        // Only the BOM switch passes a null text: its row label already says what it switches.
        auto *toggle = text ? new ToggleButton(trPanel(text)) : new ToggleButton;
        toggle->setFont(valueFont);
        return toggle;
    };
    headerRowsFrozenToggle = makeToggle(freezeText);
    headerRowsHighlightedToggle = makeToggle(highlightText);
    headerColsFrozenToggle = makeToggle(freezeText);
    headerColsHighlightedToggle = makeToggle(highlightText);
    autoFitRowsToggle = makeToggle(autoFitRowsText);
    autoFitColsToggle = makeToggle(autoFitColsText);
    writeBomToggle = makeToggle(nullptr);
    writeBomToggle->setMinimumWidth(190);

    loadDelimiterCombo = makeSelector(valueFont);
    loadEncodingCombo = makeSelector(valueFont);
    loadParsingStandardCombo = makeSelector(valueFont);
    saveDelimiterCombo = makeSelector(valueFont);
    saveLineEndingCombo = makeSelector(valueFont);
    saveEncodingCombo = makeSelector(valueFont);
    saveParsingStandardCombo = makeSelector(valueFont);

    auto makeParameterLabel = [&](const char *text) {
        QLabel *label = makeLabel(valueFont);
        label->setText(trPanel(text));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    };
    // Both labels get a first text here because the column fitting below already measures them or
    // sets their width.
    lineEndingsLabel = makeParameterLabel(noneText);
    bomLabel = makeParameterLabel("-");

    // The texts come before anything is fitted to them.
    retranslateTexts();

    // 4. The File Properties selectors' items; their data is the untranslated name.
    for (const FileHandlingModeType mode : { EDIT, STREAM_EDIT, READ_ONLY })
        fileHandlingModeCombo->addItem(trPanel(modeTexts[mode]),
                                       Utilities::fileHandlingModeTypeToString(mode));
    for (const NumberFormatType format : { DOT_DECIMAL, COMMA_DECIMAL })
        numberFormatCombo->addItem(trPanel(numberFormatTexts[format]),
                                   Utilities::numberFormatTypeToString(format));
    for (const DateOrderingType ordering : { MDY, DMY, YMD })
        dateOrderingCombo->addItem(trPanel(dateOrderingTexts[ordering]),
                                   Utilities::dateOrderingTypeToString(ordering));
    // Runs after the items were added, since their texts decide the width.
    fitComboBoxWidthsToText({ fileHandlingModeCombo, numberFormatCombo, dateOrderingCombo });
    equalizeButtonWidths({ renameButton, moveButton });

    // 5. The File Properties grid.
    fileGrid = new QGridLayout(filePropertiesGroup);
    fileGrid->setContentsMargins(6, 6, 6, 6);
    fileGrid->setSpacing(6);
    fileGrid->setSizeConstraint(QLayout::SetMinimumSize);
    // Column 1 takes the spare width. The values span columns 1 to 4, so long names and folders
    // get all the room the labels leave.
    fileGrid->setColumnStretch(1, 1);
    for (int column = 2; column <= 4; ++column)
        fileGrid->setColumnStretch(column, 0);
    for (int row = 0; row < fileRowLabels.size(); ++row)
        fileGrid->addWidget(fileRowLabels[row], row, 0);

    // The label gets the stretch and the button keeps its size at the top right, so it stays
    // beside the first line when the name wraps.
    auto fileLine = [](QLabel *label, QPushButton *button) {
        QHBoxLayout *box = makeBox();
        box->addWidget(label, 1);
        box->addSpacing(12);
        box->addWidget(button, 0, Qt::AlignRight | Qt::AlignTop);
        return box;
    };
    fileGrid->addLayout(fileLine(fileNameLabel, renameButton), 0, 1, 1, 4);
    fileGrid->addLayout(fileLine(folderPathLabel, moveButton), 1, 1, 1, 4);
    fileGrid->addWidget(fileSizeLabel, 2, 1, 1, 4);
    fileGrid->addWidget(fileDimensionsLabel, 3, 1, 1, 4);
    fileGrid->addWidget(fileHandlingModeCombo, 4, 1, 1, 4, Qt::AlignLeft);

    // The stretch at the end takes up the free width and keeps the controls together on the left.
    auto widgetLine = [](std::initializer_list<QWidget *> widgets) {
        QHBoxLayout *box = makeBox();
        for (QWidget *widget : widgets)
            box->addWidget(widget);
        box->addStretch();
        return box;
    };
    fileGrid->addLayout(
        widgetLine({ numHeaderRowsSpin, headerRowsFrozenToggle, headerRowsHighlightedToggle }), 5,
        1, 1, 4);
    fileGrid->addLayout(
        widgetLine({ numHeaderColsSpin, headerColsFrozenToggle, headerColsHighlightedToggle }), 6,
        1, 1, 4);
    fileGrid->addLayout(widgetLine({ autoFitRowsToggle, autoFitColsToggle }), 7, 1, 1, 4);
    const std::array<std::array<QSpinBox *, 2>, 3> sizePairs { {
        { minRowSizeSpin, minColSizeSpin },
        { maxRowSizeSpin, maxColSizeSpin },
        { firstRowIndexSpin, firstColIndexSpin },
    } };
    for (int line = 0; line < 3; ++line) {
        QLabel *rowLabel = rowColumnLabels[2 * line];
        QLabel *columnLabel = rowColumnLabels[2 * line + 1];
        fileGrid->addLayout(
            widgetLine({ sizePairs[line][0], rowLabel, sizePairs[line][1], columnLabel }), 8 + line,
            1, 1, 4);
    }
    fileGrid->addLayout(widgetLine({ numberFormatCombo }), 11, 1, 1, 4);
    fileGrid->addWidget(dateOrderingCombo, 12, 1, 1, 4, Qt::AlignLeft);

    // The parameter grids: labels in column 0, values in column 1, everything aligned left.
    auto parameterGrid = [](QGroupBox *group, const QList<QLabel *> &labels,
                            std::initializer_list<QWidget *> values, QPushButton *button) {
        // Pairs labels[row] with the value of the same position, so there must be at least as many
        // labels as values. With five values the button lands in row 5, in the value column.
        auto *grid = new QGridLayout(group);
        grid->setContentsMargins(6, 6, 6, 6);
        grid->setAlignment(Qt::AlignLeft);
        grid->setSizeConstraint(QLayout::SetMinimumSize);
        int row = 0;
        for (QWidget *value : values) {
            grid->addWidget(labels[row], row, 0, Qt::AlignLeft);
            grid->addWidget(value, row, 1, Qt::AlignLeft);
            ++row;
        }
        grid->addWidget(button, row, 1, Qt::AlignLeft);
        return grid;
    };
    loadGrid = parameterGrid(loadParametersGroup, loadRowLabels,
                             { loadDelimiterCombo, lineEndingsLabel, loadEncodingCombo,
                               loadParsingStandardCombo, bomLabel },
                             reloadButton);
    saveGrid = parameterGrid(saveParametersGroup, saveRowLabels,
                             { saveDelimiterCombo, saveLineEndingCombo, saveEncodingCombo,
                               saveParsingStandardCombo, writeBomToggle },
                             saveButton);

    // 6. The parameter selectors' items.
    loadDelimiterCombo->setEditable(true);
    // An editable selector can hold a delimiter that is not in the list.
    saveDelimiterCombo->setEditable(true);
    // The first key of the list that includes the automatic option is taken as the automatic key.
    // It is added to the load selector only, as saving needs a definite delimiter.
    const QString autoKey = Utilities::delimiterOptionKeys(true).constFirst();
    loadDelimiterCombo->addItem(Utilities::delimiterToDisplayName(autoKey), autoKey);
    for (const QString &key : Utilities::delimiterOptionKeys(false)) {
        loadDelimiterCombo->addItem(Utilities::delimiterToDisplayName(key), key);
        saveDelimiterCombo->addItem(Utilities::delimiterToDisplayName(key), key);
    }
    // Calls the name function twice per value: the translated result is what the user sees, the
    // untranslated one is the data that lookups compare.
    auto addItems = [](QComboBox *combo, const auto &values, auto name) {
        for (const auto value : values) {
            combo->addItem(name(value, true));
            combo->setItemData(combo->count() - 1, name(value, false));
        }
    };
    auto encodingName = [](EncodingType type, bool translate) {
        return Utilities::encodingTypeToString(type, translate);
    };
    auto standardName = [](ParsingStandard standard, bool translate) {
        return Utilities::parsingStandardToString(standard, translate);
    };
    addItems(loadEncodingCombo, loadEncodings, encodingName);
    addItems(saveEncodingCombo, saveEncodings, encodingName);
    addItems(loadParsingStandardCombo, parsingStandards, standardName);
    addItems(saveParsingStandardCombo, parsingStandards, standardName);
    addItems(saveLineEndingCombo, lineEndings, lineEndingText);

    // 7. Widths for the texts of other languages.
    fitComboBoxWidthsToText({ loadDelimiterCombo, loadEncodingCombo, loadParsingStandardCombo,
                              saveDelimiterCombo, saveLineEndingCombo, saveEncodingCombo,
                              saveParsingStandardCombo });
    equalizeButtonWidths({ reloadButton, saveButton });
    // Comes after the buttons were made equally wide, because the groups are fitted to that width.
    fitGroupBoxWidthToButtons(loadParametersGroup, loadGrid, { reloadButton });
    fitGroupBoxWidthToButtons(saveParametersGroup, saveGrid, { saveButton });
    // The helper centres the buttons; in these grids they line up with the selectors.
    loadGrid->setAlignment(reloadButton, Qt::AlignLeft);
    saveGrid->setAlignment(saveButton, Qt::AlignLeft);

    // 8. Both parameter grids share their column widths.
    fitParameterColumns();

    // 9. The content widget.
    for (QGroupBox *group : { filePropertiesGroup, loadParametersGroup, saveParametersGroup }) {
        // The groups fill the panel's width, while their vertical policy stays as it was.
        QSizePolicy policy = group->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
        group->setSizePolicy(policy);
    }
    contentWidget = new QWidget;
    contentLayout = new QVBoxLayout(contentWidget);
    contentLayout->setSpacing(10);
    contentLayout->addWidget(filePropertiesGroup);
    contentLayout->addWidget(loadParametersGroup);
    contentLayout->addWidget(saveParametersGroup);
    // Takes the height left over, so the groups stay at the top of a tall panel.
    contentLayout->addStretch();
    // The scroll area takes ownership of the content widget.
    setWidget(contentWidget);

    // 10.
    setSettings(Settings(settings));
    // Runs after the selectors are filled, so what it connects does not see items being added.
    connectControls();
}

// Gives both parameter grids the same two column widths, so that load and save values line up
// under each other. If the widest value asks for 230, both value columns become at least 230; with
// nothing wider than 190 they stay at 190.
void FilePropertiesWidget::fitParameterColumns()
{
    int labelWidth = 0;
    for (const QLabel *label : loadRowLabels + saveRowLabels)
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    int valueWidth = 190;
    // The minimum width counts besides the size hint, because a control may have been given a
    // minimum larger than its hint. The line-endings label is not measured: its text can list
    // several endings, and it takes the width found here.
    for (const QWidget *widget : std::initializer_list<const QWidget *> {
             loadDelimiterCombo, loadEncodingCombo, loadParsingStandardCombo, bomLabel,
             saveDelimiterCombo, saveLineEndingCombo, saveEncodingCombo, saveParsingStandardCombo,
             writeBomToggle })
        valueWidth = std::max({ valueWidth, widget->sizeHint().width(), widget->minimumWidth() });
    for (QGridLayout *grid : { loadGrid, saveGrid }) {
        grid->setColumnMinimumWidth(0, labelWidth);
        grid->setColumnMinimumWidth(1, valueWidth);
    }
    lineEndingsLabel->setFixedWidth(valueWidth);
    bomLabel->setFixedWidth(valueWidth);
    fitLabelWidthsToText({ lineEndingsLabel, bomLabel });
}

// Sets the texts that are the same for any table. Texts that depend on the model, such as sizes
// and BOM state, come from the update methods instead.
void FilePropertiesWidget::retranslateTexts()
{
    filePropertiesGroup->setTitle(tr("File Properties"));
    loadParametersGroup->setTitle(tr("Load Parameters"));
    saveParametersGroup->setTitle(tr("Save Parameters"));
    for (int i = 0; i < fileRowLabels.size(); ++i)
        fileRowLabels[i]->setText(trPanel(fileRowTexts[i]));
    for (int i = 0; i < rowColumnLabels.size(); ++i)
        rowColumnLabels[i]->setText(trPanel(i % 2 ? columnText : rowText));
    for (int i = 0; i < loadRowLabels.size(); ++i) {
        loadRowLabels[i]->setText(trPanel(parameterRowTexts[i]));
        saveRowLabels[i]->setText(trPanel(parameterRowTexts[i]));
    }
    headerRowsFrozenToggle->setText(trPanel(freezeText));
    headerColsFrozenToggle->setText(trPanel(freezeText));
    headerRowsHighlightedToggle->setText(trPanel(highlightText));
    headerColsHighlightedToggle->setText(trPanel(highlightText));
    autoFitRowsToggle->setText(trPanel(autoFitRowsText));
    autoFitColsToggle->setText(trPanel(autoFitColsText));
    renameButton->setText(tr("Rename"));
    moveButton->setText(tr("Move"));
    reloadButton->setText(tr("Reload File"));
    saveButton->setText(tr("Save File"));
}

// Renames items in place instead of filling the selectors again, which keeps the current
// selections. The model's own texts are rewritten at the end through updateFromModel.
void FilePropertiesWidget::retranslateUi()
{
    // There is nothing to rename until setupUi has created the groups.
    if (!filePropertiesGroup)
        return;
    // Renaming the current item of an editable selector changes its text, which would reach
    // the window as an edit of the same value (an undo step of its own).
    const QScopedValueRollback<bool> mirroring(refreshing, true);
    // Blocks only the panel's own signals; the controls still emit theirs, which is why the flag
    // is set as well. Both guards put back the state they found, so the nested updateFromModel
    // below does not lift them early.
    const QSignalBlocker quiet(this);

    retranslateTexts();
    // Finds each item by its untranslated data and takes the new text from the array at the enum
    // value. The mode table holds a null entry, which is never read because the list of values
    // passed in leaves that mode out.
    auto renameByData = [](QComboBox *combo, const auto &values, const auto &texts, auto name) {
        for (const auto value : values) {
            const int index = combo->findData(name(value, false));
            if (index >= 0)
                combo->setItemText(index, trPanel(texts[value]));
        }
    };
    renameByData(fileHandlingModeCombo, std::array { EDIT, STREAM_EDIT, READ_ONLY }, modeTexts,
                 Utilities::fileHandlingModeTypeToString);
    renameByData(dateOrderingCombo, std::array { MDY, DMY, YMD }, dateOrderingTexts,
                 Utilities::dateOrderingTypeToString);
    renameByData(numberFormatCombo, std::array { DOT_DECIMAL, COMMA_DECIMAL }, numberFormatTexts,
                 Utilities::numberFormatTypeToString);
    equalizeButtonWidths({ renameButton, moveButton });
    equalizeButtonWidths({ reloadButton, saveButton });

    // Matters for a panel without a table, where the updateFromModel at the end is skipped.
    updateLineEndingFields();

    for (QComboBox *combo : { loadDelimiterCombo, saveDelimiterCombo }) {
        for (int i = 0; i < combo->count(); ++i) {
            const QString key = combo->itemData(i).toString();
            // An item without a key has no name to look up and keeps its text.
            if (!key.isEmpty())
                combo->setItemText(i, Utilities::delimiterToDisplayName(key));
        }
    }
    // These items are renamed by position, which works because the rows were added in list order.
    // Checking both sizes keeps the index inside the list if a selector ever has more rows than
    // it.
    for (int i = 0; i < loadEncodingCombo->count() && i < loadEncodings.size(); ++i)
        loadEncodingCombo->setItemText(i, Utilities::encodingTypeToString(loadEncodings[i], true));
    for (int i = 0; i < saveEncodingCombo->count() && i < saveEncodings.size(); ++i)
        saveEncodingCombo->setItemText(i, Utilities::encodingTypeToString(saveEncodings[i], true));
    for (QComboBox *combo : { loadParsingStandardCombo, saveParsingStandardCombo }) {
        for (int i = 0; i < combo->count() && i < parsingStandards.size(); ++i)
            combo->setItemText(i, Utilities::parsingStandardToString(parsingStandards[i], true));
    }
    for (int i = 0; i < saveLineEndingCombo->count() && i < lineEndings.size(); ++i)
        saveLineEndingCombo->setItemText(i, lineEndingText(lineEndings[i], true));

    // The new texts may be longer or shorter than those the widths were fitted to.
    fitComboBoxWidthsToText({ fileHandlingModeCombo, numberFormatCombo, dateOrderingCombo,
                              loadDelimiterCombo, loadEncodingCombo, loadParsingStandardCombo,
                              saveDelimiterCombo, saveLineEndingCombo, saveEncodingCombo,
                              saveParsingStandardCombo });
    fitLabelWidthsToText({ lineEndingsLabel, bomLabel });

    // Counts, sizes and BOM texts are composed in the current language, so they have to be written
    // anew.
    if (model)
        updateFromModel();
}

void FilePropertiesWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QScrollArea::changeEvent(event);
}

void FilePropertiesWidget::paintEvent(QPaintEvent *event)
{
    QScrollArea::paintEvent(event);
    // A style-sheet background of the panel shows behind the groups.
    QStyleOption option;
    // In a scroll area the paint event belongs to the viewport, so the option, the painter and the
    // drawing all have to use the viewport and not the panel itself.
    option.initFrom(viewport());
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, viewport());
}

// Only stores the values; no control changes here. Passing the stored settings themselves is
// harmless and skips the copy.
void FilePropertiesWidget::setSettings(const Settings &newSettings)
{
    if (&newSettings != &settings)
        settings = newSettings;
}

// Enables three areas separately. A new table without a file leaves the panel on but the file
// fields off, a read-only context turns off the save group, and without a table the whole panel is
// off.
void FilePropertiesWidget::setContext(Context word)
{
    // Remembered so that updateFromModel can apply the same context to another table or file path.
    lastContext = word;
    const bool tablePresent
        = (word & (TABLE_ACTIVE_CONTEXT | TEXT_EDITOR_FOCUS_CONTEXT)) != 0 && model;
    // tablePresent is false for a null model, so the path is not asked for in that case.
    const bool filePresent = tablePresent && !model->filePath().isEmpty();
    setFileFieldsEnabled(filePresent);
    saveParametersGroup->setEnabled((word & READ_ONLY_CONTEXT) == 0);
    setEnabled(tablePresent);
}

// Enabling, wrapping and new texts can change the content's size; the scroll area has to learn of
// it to set its scroll range.
void FilePropertiesWidget::adjustContentGeometry()
{
    contentWidget->adjustSize();
    contentWidget->updateGeometry();
    updateGeometry();
}

void FilePropertiesWidget::updateFromModel()
{
    // The panel mirrors the table: nothing the controls' slots emit meanwhile may leave it,
    // and the save selectors' coupling must not move them off the table's values.
    const QScopedValueRollback<bool> mirroring(refreshing, true);
    const QSignalBlocker quiet(this);
    // Without a model the controls keep their last values and only the line-endings text is reset;
    // applying the context below then disables the panel.
    if (model) {
        // Comes before the line-ending and BOM updates because, for a table without a file, it
        // overwrites their labels with placeholders that those methods then replace.
        updateFileInfoFields();
        updateTableSettingFields();
        updateDelimiterFields();
        updateLineEndingFields();
        // An encoding missing from the lists gives -1 and falls back to row 0, which is AUTO for
        // loading and UTF8 for saving. UTF16LE gives row 3 in the load selector and row 2 in the
        // save selector.
        loadEncodingCombo->setCurrentIndex(
            std::max<qsizetype>(0, loadEncodings.indexOf(model->encoding)));
        saveEncodingCombo->setCurrentIndex(
            std::max<qsizetype>(0, saveEncodings.indexOf(model->encoding)));
        // One index serves both selectors, as both were filled from parsingStandards; an unknown
        // standard gives row 0.
        const int standard
            = std::max<qsizetype>(0, parsingStandards.indexOf(model->parsingStandard));
        loadParsingStandardCombo->setCurrentIndex(standard);
        saveParsingStandardCombo->setCurrentIndex(standard);
        updateBomFields();
    } else {
        updateLineEndingFields();
    }
    // Applied again because it depends on the model and its path, which may have changed. It comes
    // after the fields are filled, since it may replace their texts with placeholders. Before the
    // first setContext call there is nothing to apply.
    if (lastContext)
        setContext(*lastContext);
    adjustContentGeometry();
}

// A table without a path shows placeholders in all four file fields, dimensions included, since
// setFileFieldsEnabled writes them before the early return.
void FilePropertiesWidget::updateFileInfoFields()
{
    const QString path = model->filePath();
    if (path.isEmpty()) {
        setFileFieldsEnabled(false);
        return;
    }
    setFileFieldsEnabled(true);
    const FilePathInfo info = Utilities::filePathInfo(path);
    fileNameLabel->setText(info.fileName);
    folderPathLabel->setText(info.folderPath);
    // A path that no longer names a file has no size to tell.
    fileSizeLabel->setText(info.fileName.isEmpty() ? QStringLiteral("-")
                                                   : fileSizeText(info.size, QLocale()));
    // Rows and columns are translated separately so that each gets its own plural form, and are
    // then joined in an order the translation can change. With an English locale, 1200 rows and 3
    // columns give "1,200 rows x 3 columns".
    fileDimensionsLabel->setText(
        tr("%1 x %2", "rows by columns")
            .arg(tr("%L1 rows", nullptr, Utilities::pluralCount(model->fileRowCount))
                     .arg(model->fileRowCount),
                 tr("%L1 columns", nullptr, Utilities::pluralCount(model->fileColCount))
                     .arg(model->fileColCount)));
}

void FilePropertiesWidget::updateTableSettingFields()
{
    // The three selectors are matched by untranslated name; a value without an item leaves the
    // selection where it was.
    selectComboItemByData(fileHandlingModeCombo,
                          Utilities::fileHandlingModeTypeToString(model->fileHandlingMode));
    selectComboItemByData(numberFormatCombo,
                          Utilities::numberFormatTypeToString(model->numberFormat));
    selectComboItemByData(dateOrderingCombo,
                          Utilities::dateOrderingTypeToString(model->dateOrdering));
    numHeaderRowsSpin->setValue(model->numHeaderRows);
    numHeaderColsSpin->setValue(model->numHeaderCols);
    const std::array<std::pair<ToggleButton *, bool>, 6> switches { {
        { headerRowsFrozenToggle, model->freezeHeaderRows },
        { headerColsFrozenToggle, model->freezeHeaderColumns },
        { headerRowsHighlightedToggle, model->highlightHeaderRows },
        { headerColsHighlightedToggle, model->highlightHeaderCols },
        { autoFitRowsToggle, model->autoFitRowHeight },
        { autoFitColsToggle, model->autoFitColWidth },
    } };
    for (const auto &[toggle, on] : switches)
        toggle->switchButton->setCheckedWithoutAnimation(on);
    // The spin boxes limit what they show: a minimum size of 0 in the model appears as 1.
    minRowSizeSpin->setValue(model->minAutoFitRowHeight);
    minColSizeSpin->setValue(model->minAutoFitColWidth);
    maxRowSizeSpin->setValue(model->maxAutoFitRowHeight);
    maxColSizeSpin->setValue(model->maxAutoFitColWidth);
    firstRowIndexSpin->setValue(model->rowNumberOffset);
    firstColIndexSpin->setValue(model->colNumberOffset);
}

// Tries the model's delimiter as it is first. If the selector does not take it, the automatic key
// is replaced by the delimiter detected in the file, and any other value by its display form.
void FilePropertiesWidget::updateDelimiterFields()
{
    const QString autoKey = Utilities::delimiterOptionKeys(true).constFirst();
    auto show = [&](QComboBox *combo, const QString &delimiter) {
        if (setDelimiterComboValue(combo, delimiter))
            return;
        setDelimiterComboValue(combo,
                               delimiter == autoKey
                                   ? Utilities::detectDelimiter(model->filePath())
                                   : Utilities::delimiterToDisplayString(delimiter));
    };
    // The two selectors are set from separate model values, so a file can be opened with one
    // delimiter and saved with another.
    show(loadDelimiterCombo, model->openDelimiter);
    show(saveDelimiterCombo, model->saveDelimiter);
}

// Reduces the table's line ending to one the save selector offers: RECORD_SEPARATOR and WINDOWS
// stay, and everything else becomes UNIX. The name has to be untranslated, because it is compared
// with the item data that addItems stored.
QString FilePropertiesWidget::tableLineEndingData() const
{
    const LineEndingType type = model->lineEnding;
    return lineEndingText(
        type == RECORD_SEPARATOR ? RECORD_SEPARATOR : (type == WINDOWS ? WINDOWS : UNIX), false);
}

// Lists the line endings found in the file in the order of lineEndings, not in the order found: a
// file with UNIX and WINDOWS endings names WINDOWS first. Types outside that list are not named,
// and if none remains the label says "(none)".
void FilePropertiesWidget::updateLineEndingFields()
{
    const QSignalBlocker quiet(this);
    if (!model) {
        lineEndingsLabel->setText(trPanel(noneText));
    } else if (model->filePath().isEmpty()) {
        lineEndingsLabel->setText(trPanel(notApplicableText));
    } else {
        const std::vector<int> found = model->tableData.getLineEndingsFound();
        QStringList names;
        for (const LineEndingType type : std::as_const(lineEndings)) {
            if (std::find(found.begin(), found.end(), int(type)) != found.end())
                names << lineEndingText(type, true);
        }
        lineEndingsLabel->setText(names.isEmpty() ? trPanel(noneText)
                                                  : names.join(QStringLiteral(", ")));
        // The label tells what the file contains, while the selector tells what saving will use,
        // so the two can differ.
        selectComboItemByData(saveLineEndingCombo, tableLineEndingData());
    }
    fitLabelWidthToText(lineEndingsLabel);
}

// Needs a model. The label describes the file as it was loaded, whereas the switch depends on the
// present encoding: after a change from ISO8859_1 to UTF8 the label still says "(not applicable)"
// while the switch becomes available.
void FilePropertiesWidget::updateBomFields()
{
    const QSignalBlocker quiet(this);
    if (!model->loadedFromFile) {
        bomLabel->setText(trPanel(notApplicableText));
        bomLabel->setToolTip(tr("Only applies to existing files."));
    } else if (!model->unicodeEncodingAtLoad) {
        // The encoding at load counts here, so changing the encoding later does not alter what is
        // said about the file.
        bomLabel->setText(trPanel(notApplicableText));
        bomLabel->setToolTip(tr("Only applies to Unicode files."));
    } else {
        bomLabel->setText(model->bomAtLoad ? tr("Has BOM.") : tr("Does not have BOM."));
        bomLabel->setToolTip(QString());
    }
    // Set even when the switch is disabled below, so it shows the model's choice in either state.
    writeBomToggle->switchButton->setCheckedWithoutAnimation(model->writeBom);
    const bool unicode = Utilities::isUnicodeEncoding(model->encoding);
    writeBomToggle->setEnabled(unicode);
    writeBomToggle->setToolTip(unicode ? QString() : tr("Only applies to Unicode."));
    fitLabelWidthToText(bomLabel);
}

// Turning the fields off also replaces their texts with placeholders. Turning them on does not
// bring the texts back: updateFileInfoFields, updateLineEndingFields and updateBomFields write
// them from the model.
void FilePropertiesWidget::setFileFieldsEnabled(bool enabled)
{
    // These controls need a file on disk to act on or describe. The table settings and the save
    // group are left alone, as they also apply to a table that was never saved.
    for (QWidget *widget : std::initializer_list<QWidget *> {
             renameButton, moveButton, loadDelimiterCombo, lineEndingsLabel, loadEncodingCombo,
             loadParsingStandardCombo, reloadButton, bomLabel })
        widget->setEnabled(enabled);
    if (!enabled) {
        fileNameLabel->setText(tr("(unsaved)"));
        folderPathLabel->setText(QStringLiteral("-"));
        fileSizeLabel->setText(QStringLiteral("-"));
        fileDimensionsLabel->setText(QStringLiteral("-"));
        lineEndingsLabel->setText(trPanel(notApplicableText));
        bomLabel->setText(trPanel(notApplicableText));
        // The placeholder differs in length from the text it replaced, so the labels are fitted
        // again before the content is measured.
        fitLabelWidthsToText({ lineEndingsLabel, bomLabel });
    }
    adjustContentGeometry();
}
