/*
 * Turns what the user does in the page's controls into the signals the window acts on. The slots
 * wired up in connectControls translate a combo box index into an enum value or delimiter, or
 * forward a number or switch state as it is. The slots for handling mode, number format and date
 * ordering then read the model back and reselect its value, so they rely on the receiver having
 * applied the change before the emit returns. The save selectors for delimiter, line ending and
 * parsing standard are coupled: changing one can move the other two, which runs their slots in
 * turn.
 */
#include "panes/panels/filepropertieswidget.h"

#include "core/utilities_detection.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_settingenums.h"
#include "preferences/delimitercombo.h"
#include "table/model/tablemodel.h"
#include "ui/togglebutton.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// These three must equal the item data in the save combo boxes character for character, since they
// are both searched for and compared with the current choice.
const QString unitSeparatorKey = QStringLiteral("Unit Separator");
const QString recordSeparatorData = QStringLiteral("Record Separator");
const QString asciiSeparatedData = QStringLiteral("ASCII Separated Values");

} // namespace

// Call it once, after the controls exist: connecting again would run each slot twice per change.
// The three load selectors are not connected, because their values are read when the reload button
// is clicked.
void FilePropertiesWidget::connectControls()
{
    using W = FilePropertiesWidget;
    connect(renameButton, &QPushButton::clicked, this, &W::onRenameFileButtonClicked);
    connect(moveButton, &QPushButton::clicked, this, &W::onMoveFileButtonClicked);
    connect(fileHandlingModeCombo, &QComboBox::currentIndexChanged, this,
            &W::onFileHandlingModeComboChanged);
    connect(numberFormatCombo, &QComboBox::currentIndexChanged, this, &W::onNumberFormatChanged);
    connect(dateOrderingCombo, &QComboBox::currentIndexChanged, this,
            &W::onDateOrderingComboChanged);
    connect(numHeaderRowsSpin, &QSpinBox::valueChanged, this, &W::onNumHeaderRowsSpinChanged);
    connect(numHeaderColsSpin, &QSpinBox::valueChanged, this, &W::onNumHeaderColsSpinChanged);
    connect(headerRowsFrozenToggle, &ToggleButton::toggledSignal, this,
            &W::onHeaderRowsFrozenCheckChanged);
    connect(headerColsFrozenToggle, &ToggleButton::toggledSignal, this,
            &W::onHeaderColsFrozenCheckChanged);
    connect(headerRowsHighlightedToggle, &ToggleButton::toggledSignal, this,
            &W::onHeaderRowsHighlightedCheckChanged);
    connect(headerColsHighlightedToggle, &ToggleButton::toggledSignal, this,
            &W::onHeaderColsHighlightedCheckChanged);
    connect(autoFitRowsToggle, &ToggleButton::toggledSignal, this, &W::onAutoFitRowsChanged);
    connect(autoFitColsToggle, &ToggleButton::toggledSignal, this, &W::onAutoFitColsChanged);
    connect(minRowSizeSpin, &QSpinBox::valueChanged, this, &W::onMinRowSizeChanged);
    connect(minColSizeSpin, &QSpinBox::valueChanged, this, &W::onMinColSizeChanged);
    connect(maxRowSizeSpin, &QSpinBox::valueChanged, this, &W::onMaxRowSizeChanged);
    connect(maxColSizeSpin, &QSpinBox::valueChanged, this, &W::onMaxColSizeChanged);
    connect(firstRowIndexSpin, &QSpinBox::valueChanged, this, &W::onFirstRowIndexChanged);
    connect(firstColIndexSpin, &QSpinBox::valueChanged, this, &W::onFirstColIndexChanged);
    // Listens to the text rather than the index, so that text typed into an editable box counts
    // even when it matches no item.
    connect(saveDelimiterCombo, &QComboBox::currentTextChanged, this,
            &W::onDelimiterSaveComboChanged);
    connect(saveEncodingCombo, &QComboBox::currentIndexChanged, this,
            &W::onEncodingSaveComboChanged);
    connect(saveLineEndingCombo, &QComboBox::currentIndexChanged, this,
            &W::onLineEndingSaveComboChanged);
    connect(saveParsingStandardCombo, &QComboBox::currentIndexChanged, this,
            &W::onParsingStandardSaveComboChanged);
    connect(writeBomToggle, &ToggleButton::toggledSignal, this, &W::onWriteBomSaveToggled);
    connect(reloadButton, &QPushButton::clicked, this, &W::onReloadFileButtonClicked);
    connect(saveButton, &QPushButton::clicked, this, &W::onSaveFileButtonClicked);
}

QString FilePropertiesWidget::currentComboValue(const QComboBox *comboBox)
{
    const QString text = comboBox->currentText();
    // Looks the item up by its text because the current index of an editable box can still point
    // at the previous item after other text was typed.
    const int index = comboBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        const QString data = comboBox->itemData(index).toString();
        // An item without data stands for its own text.
        if (!data.isEmpty())
            return data;
    }
    return text;
}

void FilePropertiesWidget::onRenameFileButtonClicked()
{
    // The path sent is the file's present one, not a new name, and is empty when no table is set.
    Q_EMIT renameFileCommandSignal(model ? model->filePath() : QString());
}

void FilePropertiesWidget::onMoveFileButtonClicked()
{
    Q_EMIT moveFileSignal();
}

void FilePropertiesWidget::onFileHandlingModeComboChanged(int index)
{
    const FileHandlingModeType mode = Utilities::stringToFileHandlingModeType(
        fileHandlingModeCombo->itemData(index).toString(), FileHandlingModeType(4));
    if (mode == EDIT || mode == STREAM_EDIT || mode == READ_ONLY)
        Q_EMIT fileHandlingModeChangedSignal(mode);
    // A refused change brings the table's own mode back, and with it this slot once more.
    if (model)
        selectComboItemByData(fileHandlingModeCombo,
                              Utilities::fileHandlingModeTypeToString(model->fileHandlingMode));
}

// Unlike the handling mode and date ordering slots, this one puts the table's value back silently,
// so a refused change emits once.
void FilePropertiesWidget::onNumberFormatChanged(int index)
{
    // The index is -1 when the box is cleared or has no selection.
    if (index < 0 || index >= numberFormatCombo->count())
        return;
    const NumberFormatType format = Utilities::stringToNumberFormatType(
        numberFormatCombo->itemData(index).toString(), NumberFormatType(2));
    if (format == DOT_DECIMAL || format == COMMA_DECIMAL)
        Q_EMIT numberFormatChangedSignal(format);
    if (model) {
        // Without the blocker, reselecting the table's format would run this slot again and emit a
        // second time.
        const QSignalBlocker quiet(numberFormatCombo);
        selectComboItemByData(numberFormatCombo,
                              Utilities::numberFormatTypeToString(model->numberFormat));
    }
}

void FilePropertiesWidget::onDateOrderingComboChanged(int index)
{
    // The 3 passed as the second argument is the value filtered out below, so it is never emitted
    // as an ordering.
    const DateOrderingType ordering = Utilities::stringToDateOrderingType(
        dateOrderingCombo->itemData(index).toString(), DateOrderingType(3));
    if (ordering != 3)
        Q_EMIT dateOrderingChangedSignal(ordering);
    // Signals stay on here. If the table holds A and refuses B, B is emitted, A is reselected and
    // emitted too, and the next reselection changes nothing.
    if (model)
        selectComboItemByData(dateOrderingCombo,
                              Utilities::dateOrderingTypeToString(model->dateOrdering));
}

// This slot and the plain forwarding ones after it do not look at refreshing, so a value set by
// code is emitted as well unless the control's signals are blocked.
void FilePropertiesWidget::onNumHeaderRowsSpinChanged(int value)
{
    Q_EMIT numHeaderRowsChangedSignal(value);
}

void FilePropertiesWidget::onNumHeaderColsSpinChanged(int value)
{
    Q_EMIT numHeaderColsChangedSignal(value);
}

void FilePropertiesWidget::onHeaderRowsFrozenCheckChanged(bool on)
{
    Q_EMIT headerRowsFrozenChangedSignal(on);
}

void FilePropertiesWidget::onHeaderColsFrozenCheckChanged(bool on)
{
    Q_EMIT headerColsFrozenChangedSignal(on);
}

void FilePropertiesWidget::onHeaderRowsHighlightedCheckChanged(bool on)
{
    Q_EMIT headerRowsHighlightedChangedSignal(on);
}

void FilePropertiesWidget::onHeaderColsHighlightedCheckChanged(bool on)
{
    Q_EMIT headerColsHighlightedChangedSignal(on);
}

void FilePropertiesWidget::onAutoFitRowsChanged(bool on)
{
    Q_EMIT autoFitRowsSignal(on);
}

void FilePropertiesWidget::onAutoFitColsChanged(bool on)
{
    Q_EMIT autoFitColsSignal(on);
}

// Minimum and maximum sizes travel as separate signals; nothing here compares one with the other.
void FilePropertiesWidget::onMinRowSizeChanged(int value)
{
    Q_EMIT minRowSizeSignal(value);
}

void FilePropertiesWidget::onMinColSizeChanged(int value)
{
    Q_EMIT minColSizeSignal(value);
}

void FilePropertiesWidget::onMaxRowSizeChanged(int value)
{
    Q_EMIT maxRowSizeSignal(value);
}

void FilePropertiesWidget::onMaxColSizeChanged(int value)
{
    Q_EMIT maxColSizeSignal(value);
}

void FilePropertiesWidget::onFirstRowIndexChanged(int value)
{
    Q_EMIT firstRowIndexSignal(value);
}

void FilePropertiesWidget::onFirstColIndexChanged(int value)
{
    Q_EMIT firstColIndexSignal(value);
}

void FilePropertiesWidget::onDelimiterSaveComboChanged(const QString &)
{
    // Reads the box instead of the signal's text, so that an item's display text is first replaced
    // by its data.
    const QString delimiter = Utilities::delimiterFromText(currentComboValue(saveDelimiterCombo));
    Q_EMIT delimiterSaveChangedSignal(delimiter);
    // 0x1F is the ASCII unit separator. The size test comes first because front() must not be
    // called on an empty string.
    syncAsciiSeparatedSaveFields(delimiter.size() == 1 && delimiter.front() == QChar(0x1F));
}

void FilePropertiesWidget::onEncodingSaveComboChanged(int index)
{
    // The index is used directly in saveEncodings, so the list and the combo box must keep the
    // same order.
    if (index >= 0 && index < saveEncodings.size())
        Q_EMIT encodingSavedChangedSignal(saveEncodings[index]);
}

void FilePropertiesWidget::onLineEndingSaveComboChanged(int index)
{
    if (index < 0 || index >= lineEndings.size())
        return;
    const LineEndingType lineEnding = lineEndings[index];
    Q_EMIT lineEndingSaveChangedSignal(lineEnding);
    // Picking the record separator pulls the delimiter and parsing standard along; picking another
    // ending releases them.
    syncAsciiSeparatedSaveFields(lineEnding == RECORD_SEPARATOR);
}

void FilePropertiesWidget::onParsingStandardSaveComboChanged(int index)
{
    if (index < 0 || index >= parsingStandards.size())
        return;
    const ParsingStandard standard = parsingStandards[index];
    Q_EMIT parsingStandardSaveChangedSignal(standard);
    syncAsciiSeparatedSaveFields(standard == ASCII_SEPARATED);
}

void FilePropertiesWidget::onWriteBomSaveToggled(bool on)
{
    Q_EMIT writeBomSaveChangedSignal(on);
}

void FilePropertiesWidget::onReloadFileButtonClicked()
{
    if (!model)
        return;
    // value() falls back to AUTO, and below to RFC_4180, when nothing is selected and the index is
    // -1.
    const EncodingType encoding = loadEncodings.value(loadEncodingCombo->currentIndex(), AUTO);
    const ParsingStandard standard
        = parsingStandards.value(loadParsingStandardCombo->currentIndex(), RFC_4180);
    const QString value = currentComboValue(loadDelimiterCombo);
    // The first option key means detection, which runs on the file at the time of the click;
    // another choice is converted to its delimiter.
    const QString delimiter = value == Utilities::delimiterOptionKeys(true).constFirst()
        ? Utilities::detectDelimiter(model->filePath())
        : Utilities::delimiterFromText(value);
    Q_EMIT reloadFileSignal(delimiter, encoding, standard);
}

void FilePropertiesWidget::onSaveFileButtonClicked()
{
    // Carries no parameters, because the save selectors have already reported their changes one by
    // one.
    Q_EMIT saveFileSignal();
}

// Each selection below runs that selector's slot, which emits and comes back here; the
// repetition ends because selecting the current item changes nothing.
void FilePropertiesWidget::syncAsciiSeparatedSaveFields(bool ascii)
{
    // This stops the coupling, not the signals: the calling slots have emitted by the time they
    // get here.
    if (refreshing)
        return;
    // Choosing the unit separator, for example, selects the record separator, whose slot calls
    // back and selects the ASCII standard; after that all three selections are already current and
    // the calls unwind.
    if (ascii) {
        selectComboItemByData(saveDelimiterCombo, unitSeparatorKey);
        selectComboItemByData(saveLineEndingCombo, recordSeparatorData);
        selectComboItemByData(saveParsingStandardCombo, asciiSeparatedData);
        return;
    }
    // Leaving the ASCII set replaces just those selectors still on an ASCII value, so a delimiter
    // such as a semicolon is kept.
    if (currentComboValue(saveDelimiterCombo) == unitSeparatorKey) {
        const QString comma = QStringLiteral(",");
        // When no item has the comma as its data, it is set as a value of the box instead.
        if (!selectComboItemByData(saveDelimiterCombo, comma))
            setDelimiterComboValue(saveDelimiterCombo, comma);
    }
    // Tries the table's own line ending, then the Windows one, then the Unix one, moving on when
    // the box has no such item. With no table the line ending is left alone.
    if (saveLineEndingCombo->currentData().toString() == recordSeparatorData && model) {
        if (!selectComboItemByData(saveLineEndingCombo, tableLineEndingData())
            && !selectComboItemByData(saveLineEndingCombo,
                                      Utilities::lineEndingTypeToDisplayString(WINDOWS)))
            selectComboItemByData(saveLineEndingCombo,
                                  Utilities::lineEndingTypeToDisplayString(UNIX));
    }
    // Usually already done by a nested call if an earlier selector moved; it matters when the
    // standard is the last one still on ASCII.
    if (saveParsingStandardCombo->currentData().toString() == asciiSeparatedData)
        selectComboItemByData(saveParsingStandardCombo,
                              Utilities::parsingStandardToString(RFC_4180));
}
