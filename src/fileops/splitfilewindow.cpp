/*
 * Opens a window for cutting one table into files, reads the user's choices back out of its
 * widgets and packs them into a SplitFileConfig. The constructor builds the widgets, connects
 * them, applies the first enabling rules and then starts the worker. Typed starts go through one
 * parser that turns shown numbers into visible indexes, the form in which picked columns are kept
 * as well. The two validity checks read the same button groups and fields as buildSplitConfig. The
 * letter and number spans of the group column are cached in mutable members, so const methods can
 * fill them.
 */
#include "fileops/splitfilewindow.h"

#include "core/filedialoghelper.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_numbers.h"
#include "core/utilities_references.h"
#include "table/model/tablemodel.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QWindow>

#include "ui/textfit.h"
#include "ui/togglebutton.h"

#include <algorithm>
#include <climits>
#include <cmath>

// The order of the calls matters. connectSignals and runInitialRules dereference the widgets and
// button groups that buildLayout creates, so neither can run before it. Qt::Window makes this a
// separate top-level window even when a parent is given.
SplitFileWindow::SplitFileWindow(TableView *table, const Settings &windowSettings, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , view(table)
    , settings(windowSettings)
{
    updateWindowTitle();
    setWindowModality(Qt::NonModal);
    buildLayout();
    connectSignals();
    runInitialRules();
    resize(1040, 760);
    startWorker();
}

// A null table, an empty path and a path without a file name all end in an empty name, which is
// shown as Untitled. Called again on a language change, because both the pattern and that fallback
// are translated.
void SplitFileWindow::updateWindowTitle()
{
    const TableModel *table = model();
    const QString name = table ? QFileInfo(table->filePath()).fileName().trimmed() : QString();
    setWindowTitle(tr("Split File - %1").arg(name.isEmpty() ? tr("Untitled") : name));
}

// The view is a QPointer that turns null when the view is destroyed, and this window can outlive
// it. Callers therefore fetch the model anew in each method and test it for null instead of
// keeping it.
TableModel *SplitFileWindow::model() const
{
    return view ? view->tableModel() : nullptr;
}

void SplitFileWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape never closes the window.
    if (event->key() == Qt::Key_Escape) {
        closeColumnLauncher();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Qt sends LanguageChange when a translator is installed or removed. The base class still gets the
// event afterwards.
void SplitFileWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void SplitFileWindow::retranslateUi()
{
    updateWindowTitle();
    // This must come before applyEnablingRules: the bound texts include the plain "Number of
    // Files" labels, and updateFileCountLabels then replaces them with the division wording when
    // both axes are on.
    texts.retranslate();
    refreshFileParameterCombos();
    applyEnablingRules();
    // The picker exists only while it is open, and its prompt texts are set here directly because
    // they are not among the bound ones.
    if (launcher) {
        launcher->setPromptText(tr("Select Column"));
        launcher->setPromptDescription(tr("Type the Name of the Column:"));
    }
    // Button widths depend on their captions, so the fitting waits until the new texts are in
    // place. The layout is invalidated after that to drop its cached size hints.
    fitPushButtonsToText();
    if (layout())
        layout()->invalidate();
    updateGeometry();
}

void SplitFileWindow::fitPushButtonsToText()
{
    // findChildren searches the whole widget tree, so this reaches the segmented bars and compact
    // buttons as well as Cancel and Split.
    for (QPushButton *button : findChildren<QPushButton *>())
        fitButtonWidthToText(button);
}

// The order of the tests decides who gets an event: closing during a split comes first, then an
// open picker, then presses on the two column fields, and last the automatic choice of a radio
// button. Returning true ends the event here.
bool SplitFileWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // While a split runs, a close request becomes a request to cancel. The event is ignored and
    // swallowed, so the window stays up for the running split.
    if (type == QEvent::Close && running && (watched == this || watched == windowHandle())) {
        onSplitProgressCanceled();
        event->ignore();
        return true;
    }
    if (launcher && filterForLauncher(watched, event))
        return true;
    // The column fields are read-only, so a press on one opens the picker instead of placing a
    // text cursor. Target 1 stands for the group column and 0 for the separator column.
    if (type == QEvent::MouseButtonPress
        && (watched == groupColumnField || watched == separatorColumnField)) {
        openColumnLauncher(watched == groupColumnField ? 1 : 0);
        return true;
    }
    // A spin box is entered through its inner line edit, whose parent is the spin box that
    // autoSelectOwner compares against. The result is ignored and the event goes on, so the same
    // click still places the cursor in the field.
    if (type == QEvent::FocusIn || type == QEvent::MouseButtonPress) {
        QObject *owner = watched;
        if (qobject_cast<QAbstractSpinBox *>(watched->parent()))
            owner = watched->parent();
        autoSelectOwner(owner);
    }
    return QWidget::eventFilter(watched, event);
}

// Answers whether the index names an existing visible column; it does not count anything. Both -1
// for no choice and an index past the last column give false, as does a closed table.
bool SplitFileWindow::columnCounts(int visibleColumn) const
{
    const TableModel *table = model();
    return table && visibleColumn >= 0 && visibleColumn < table->getVisibleColCount();
}

void SplitFileWindow::setGroupColumn(int visibleColumn)
{
    // The index has to be stored before updateGroupByAvailability runs, since that method reads
    // groupColumnIndex, both directly and through the span cache, to decide which groupings are
    // offered.
    groupColumnIndex = visibleColumn;
    groupColumnField->setText(columnFieldText(visibleColumn));
    updateGroupByAvailability();
}

void SplitFileWindow::setSeparatorColumn(int visibleColumn)
{
    separatorColumnIndex = visibleColumn;
    separatorColumnField->setText(columnFieldText(visibleColumn));
}

// Gives the text of a column field, or an empty string for an invalid column so that the field
// shows its placeholder.
QString SplitFileWindow::columnFieldText(int visibleColumn) const
{
    if (!columnCounts(visibleColumn))
        return {};
    const TableModel *table = model();
    // The label uses the raw index, so hidden columns do not shift it. With raw index 2 and a
    // first column index of 1 the number is 3. parseStarts subtracts the same offset on the way
    // back.
    const int number = table->tableData.getRawColIndex(visibleColumn) + table->firstColumnIndex();
    const QString label = settings.boolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING)
        ? Utilities::columnNumberToLetters(number)
        : QString::number(number);
    QString name;
    table->getColumnNameInto(name, visibleColumn);
    name = name.trimmed();
    return name.isEmpty() ? tr("%1:").arg(label) : tr("%1: %2").arg(label, name);
}

// The call on a cache miss is made for its side effect: it fills both cached spans, and its own
// return value is dropped.
int SplitFileWindow::groupColumnLetterSpan() const
{
    if (cachedSpanColumn == groupColumnIndex)
        return cachedLetterSpan;
    (void)groupColumnNumericSpan();
    return cachedLetterSpan;
}

// Both spans come from one pass over the column, kept until another column is chosen.
double SplitFileWindow::groupColumnNumericSpan() const
{
    if (cachedSpanColumn == groupColumnIndex)
        return cachedNumericSpan;
    // The column is recorded before it is checked, so an invalid one is cached as well, with the
    // defaults of 26 letters and a numeric span of 1.0. The initial cache key of -2 matches no
    // stored index, not even -1, so the first call does the work.
    cachedSpanColumn = groupColumnIndex;
    cachedLetterSpan = 26;
    cachedNumericSpan = 1.0;
    if (!columnCounts(groupColumnIndex))
        return cachedNumericSpan;
    const TableModel *table = model();
    // The limits start out reversed, so the first hit sets both ends. If nothing is found, first
    // stays above last and the defaults are kept below.
    int firstLetter = INT_MAX;
    int lastLetter = INT_MIN;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    // Header rows are skipped, because a heading would otherwise widen the letter span or count as
    // a value.
    for (int row = table->visibleHeaderRowCount(); row < table->getVisibleRowCount(); ++row) {
        const QString text = table->data(table->index(row, groupColumnIndex)).toString();
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty()) {
            // Only A to Z count, after trimming and upper-casing. Entries "bob" and " Dan" give 66
            // and 68, hence a span of 68 - 66 + 1 = 3 letters.
            const QChar first = trimmed.front().toUpper();
            if (first >= u'A' && first <= u'Z') {
                firstLetter = std::min(firstLetter, int(first.unicode()));
                lastLetter = std::max(lastLetter, int(first.unicode()));
            }
        }
        const QByteArray bytes = text.toUtf8();
        const double value = Utilities::parseNumberChars(bytes.constData(), false, '.', ',');
        // NaN marks a cell that is not a number; such cells are left out, so a few stray texts do
        // not spoil the range.
        if (!std::isnan(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    if (firstLetter <= lastLetter)
        cachedLetterSpan = std::max(1, lastLetter - firstLetter + 1);
    // Values from 5 to 12.5 give 7.5. A column with one repeated value would give 0, and the tiny
    // floor keeps the span usable in divisions.
    if (low <= high)
        cachedNumericSpan = std::max(high - low, 0.000001);
    return cachedNumericSpan;
}

bool SplitFileWindow::parseRowStarts(const QString &text, std::vector<int> &starts) const
{
    return parseStarts(text, false, starts);
}

bool SplitFileWindow::parseColumnStarts(const QString &text, std::vector<int> &starts) const
{
    return parseStarts(text, true, starts);
}

// Reads starts such as "20 - 35, 47" into sorted, unique visible indexes. One unreadable or
// out-of-range part rejects the whole text. The vector is meaningful only when true is returned,
// since parts read before a failure may already be in it.
bool SplitFileWindow::parseStarts(const QString &text, bool columns, std::vector<int> &starts) const
{
    starts.clear();
    const TableModel *table = model();
    if (!table || text.trimmed().isEmpty())
        return false;
    static const QRegularExpression dash(QStringLiteral("\\s*-\\s*"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString cleaned = text;
    // Blanks around a dash are removed before splitting, or "20 - 35" would fall into three parts.
    // With the comma turned into a space, "20 - 35, 47" becomes the parts "20-35" and "47".
    cleaned.replace(dash, QStringLiteral("-"));
    cleaned.replace(u',', u' ');
    const QStringList parts = cleaned.split(blanks, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    const bool letters = columns && settings.boolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING);
    // In letter mode the piece must consist of letters only, and INT_MIN signals a failed
    // conversion. Otherwise only the digits 0 to 9 pass, which rules out signs, and a number too
    // long for 64 bits or above INT_MAX is refused.
    auto number = [letters](const QString &piece, qint64 &out) {
        const QString trimmed = piece.trimmed();
        if (letters) {
            for (QChar c : trimmed) {
                if (!c.isLetter())
                    return false;
            }
            const int value = Utilities::columnLettersToNumber(trimmed);
            out = value;
            return value != INT_MIN;
        }
        if (trimmed.isEmpty())
            return false;
        for (QChar c : trimmed) {
            if (c < u'0' || c > u'9')
                return false;
        }
        bool ok = false;
        out = trimmed.toLongLong(&ok);
        return ok && out <= INT_MAX;
    };
    // What the user types counts from the table's first row or column index. The bounds low and
    // high are visible indexes that leave out the header and the end.
    const qint64 offset = columns ? table->firstColumnIndex() : table->firstRowIndex();
    const int low = columns ? table->visibleHeaderColCount() : table->visibleHeaderRowCount();
    const int high = columns ? table->getVisibleColCount() : table->getVisibleRowCount();
    for (const QString &part : parts) {
        qint64 value = 0;
        // Only the smaller end of a range counts as a start, so "20-35" and "35-20" both give 20.
        // The other end must still be a number. In "1-2-3" the cut is at the first dash, and the
        // remaining "2-3" fails that test.
        const qsizetype cut = part.indexOf(u'-');
        if (cut < 0) {
            if (!number(part, value))
                return false;
        } else {
            qint64 end = 0;
            if (!number(part.left(cut), value) || !number(part.mid(cut + 1), end))
                return false;
            value = std::min(value, end);
        }
        // The subtraction is done in 64 bits and checked before the narrowing to int. With an
        // offset of 1, typing 20 looks up data index 19, while typing 0 gives -1 and is refused.
        const qint64 data = value - offset;
        if (data < 0 || data > INT_MAX)
            return false;
        const int visible = columns ? table->tableData.getVisibleColIndex(int(data), false)
                                    : table->tableData.getVisibleRowIndex(int(data), false);
        if (visible < low || visible >= high)
            return false;
        starts.push_back(visible);
    }
    // std::unique removes only neighbouring duplicates, so it depends on the sort before it.
    // Typing "47, 20, 20" yields two starts.
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return true;
}

// Replaces the text with one start for each selected block, in the notation that parseStarts reads
// back.
void SplitFileWindow::fillStartsFromSelection(bool columns)
{
    const TableModel *table = model();
    if (!table)
        return;
    const IntPairVec blocks = columns ? table->getRawColBlocks(table->selection, 1)
                                      : table->getRawRowBlocks(table->selection, 1);
    const int firstData = columns ? table->visibleHeaderColCount() : table->visibleHeaderRowCount();
    const bool letters = columns && settings.boolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING);
    QStringList values;
    for (const auto &block : blocks) {
        // A block lying wholly in the header gives no start, and one that begins there is moved to
        // the first data line. With one header row, a block from 0 to 3 starts at 1.
        if (block.second < firstData)
            continue;
        const int visible = std::max(block.first, firstData);
        const int data = columns ? table->tableData.getRawColIndex(visible)
                                 : table->tableData.getRawRowIndex(visible);
        if (data < 0)
            continue;
        const int shown = data + (columns ? table->firstColumnIndex() : table->firstRowIndex());
        values << (letters ? Utilities::columnNumberToLetters(shown) : QString::number(shown));
    }
    (columns ? columnStartsEdit : rowStartsEdit)->setPlainText(values.join(QStringLiteral(", ")));
}

void SplitFileWindow::chooseSaveFolder()
{
    const QString folder
        = FileDialogHelper::getExistingDirectory(this, tr("Select Folder"), saveFolderEdit->text());
    // An empty result means that the dialog was cancelled, so the folder typed before stays.
    if (!folder.isEmpty())
        saveFolderEdit->setText(folder);
}

// Returns the delimiter text itself where it can be parsed, and otherwise the normalized entry. A
// blank entry falls back to the key stored with the current item, and "(auto)" to the delimiter
// the table was opened with, or a comma if there is none.
QString SplitFileWindow::selectedDelimiter() const
{
    if (!delimiterCombo)
        return QStringLiteral(",");
    QString text = delimiterCombo->currentText();
    if (text.trimmed().isEmpty())
        text = delimiterCombo->currentData().toString();
    const QString normalized = Utilities::normalizeDelimiterText(text);
    if (normalized == QLatin1String("(auto)")) {
        const TableModel *table = model();
        return table && !table->openDelimiter.isEmpty() ? table->openDelimiter
                                                        : QStringLiteral(",");
    }
    QString parsed;
    if (Utilities::parseDelimiterText(normalized, parsed))
        return parsed;
    return normalized;
}

bool SplitFileWindow::isGroupsSettingValid() const
{
    if (!columnCounts(groupColumnIndex))
        return false;
    switch (groupByGroup->checkedId()) {
    case SplitByValue:
        return true;
    case SplitByStartingLetter:
        // The check asks for the enabled state too, because a grouping that does not fit the
        // column's content is disabled by updateGroupByAvailability.
        if (!groupByGroup->button(SplitByStartingLetter)->isEnabled())
            return false;
        switch (letterGroupingGroup->checkedId()) {
        case SplitLettersExplicit: {
            // One Latin letter anywhere is enough: "a, f" passes, while "1, 2" does not.
            static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
            const QString text = letterStartsEdit->toPlainText().trimmed();
            return !text.isEmpty() && text.contains(letter);
        }
        case SplitLettersPerGroup:
            return lettersPerGroupSpin->value() > 0;
        case SplitLetterDivisions:
            return letterDivisionsSpin->value() > 0;
        default:
            return false;
        }
    case SplitByNumericalValue:
        if (!groupByGroup->button(SplitByNumericalValue)->isEnabled())
            return false;
        if (numericGroupingGroup->checkedId() == SplitNumericInterval)
            return intervalSpin->value() > 0;
        if (numericGroupingGroup->checkedId() == SplitNumericDivisions)
            return numericDivisionsSpin->value() > 0;
        return false;
    default:
        return false;
    }
}

// Splitting at blank rows needs no further input. A rule needs an existing column, a text that is
// not blank and, for a regular expression, a pattern that compiles.
bool SplitFileWindow::isSeparatorsSettingValid() const
{
    if (separatorKindGroup->checkedId() != SplitSeparatorByRule)
        return true;
    if (!columnCounts(separatorColumnIndex))
        return false;
    const int rule = ruleGroup->checkedId();
    // checkedId() is -1 when no button is checked, so this range check has to come before the id
    // is used as an index into ruleTexts.
    if (rule < SplitRuleEquals || rule > SplitRuleRegex)
        return false;
    const QString text = ruleTexts[rule]->text().trimmed();
    if (text.isEmpty())
        return false;
    if (rule != SplitRuleRegex)
        return true;
    const QRegularExpression pattern(text,
                                     caseSensitiveCheck->isChecked()
                                         ? QRegularExpression::NoPatternOption
                                         : QRegularExpression::CaseInsensitiveOption);
    return pattern.isValid();
}

// Turns the widgets into one request without validating it. Passing skipRows or skipColumns leaves
// out that axis even if its box is ticked, and the settings of a disabled axis keep their
// defaults.
SplitFileConfig SplitFileWindow::buildSplitConfig(bool skipRows, bool skipColumns) const
{
    SplitFileConfig config;
    const TableModel *table = model();
    config.sourceFilePath = table ? table->filePath() : QString();
    const QString fileName = QFileInfo(config.sourceFilePath).fileName();
    // The extension is what follows the last dot: "data.csv" gives "csv", "a.tar.gz" gives "gz"
    // and a name without a dot gives an empty string.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    config.sourceExtension = dot >= 0 ? fileName.mid(dot + 1) : QString();
    config.columnsAsLetters = settings.boolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING);
    config.outputFolder = saveFolderEdit->text().trimmed();

    SplitRowSpec &rows = config.rows;
    rows.enabled = rowsGroup->isChecked() && !skipRows;
    if (rows.enabled) {
        rows.mode = rowsModeGroup->checkedId();
        switch (rows.mode) {
        case SplitEqualSplit:
            if (rowsEqualGroup->checkedId() == SplitItemsPerFile) {
                rows.equal.by = SplitItemsPerFile;
                rows.equal.itemsPerFile = rowsPerFileSpin->value();
            } else {
                rows.equal.by = SplitNumberOfFiles;
                rows.equal.numberOfFiles = rowsFileCountSpin->value();
            }
            break;
        case SplitGroups: {
            SplitGroupSpec &groups = rows.groups;
            groups.column = groupColumnIndex;
            // Only the fields of the chosen grouping are filled in; the others keep the defaults
            // of SplitGroupSpec.
            groups.groupBy = groupByGroup->checkedId() == SplitByValue ? SplitByValue
                : groupByGroup->checkedId() == SplitByStartingLetter   ? SplitByStartingLetter
                                                                       : SplitByNumericalValue;
            if (groups.groupBy == SplitByValue) {
                groups.valueGrouping = valueGroupingGroup->checkedId() == SplitCombineSameValues
                    ? SplitCombineSameValues
                    : SplitEveryChange;
            } else if (groups.groupBy == SplitByStartingLetter) {
                const int id = letterGroupingGroup->checkedId();
                groups.letterGrouping = id == SplitLettersPerGroup || id == SplitLetterDivisions
                    ? id
                    : SplitLettersExplicit;
                groups.letterStarts = letterStartsEdit->toPlainText();
                groups.lettersPerGroup = lettersPerGroupSpin->value();
                groups.letterDivisions = letterDivisionsSpin->value();
            } else {
                groups.numericGrouping = numericGroupingGroup->checkedId() == SplitNumericDivisions
                    ? SplitNumericDivisions
                    : SplitNumericInterval;
                groups.interval = intervalSpin->value();
                groups.numericDivisions = numericDivisionsSpin->value();
            }
            break;
        }
        case SplitRanges:
            parseRowStarts(rowStartsEdit->toPlainText(), rows.rangeStarts);
            break;
        case SplitSeparators: {
            SplitSeparatorSpec &separators = rows.separators;
            separators.column = separatorColumnIndex;
            separators.kind = separatorKindGroup->checkedId() == SplitSeparatorByRule
                ? SplitSeparatorByRule
                : SplitBlankRows;
            // A missing or unexpected id becomes SplitRuleEquals, so the index into ruleTexts on
            // the next statement is valid.
            const int rule = ruleGroup->checkedId();
            separators.rule
                = rule == SplitRuleContains || rule == SplitRuleRegex ? rule : SplitRuleEquals;
            separators.text = ruleTexts[separators.rule]->text();
            separators.caseSensitive = caseSensitiveCheck->isChecked();
            break;
        }
        default:
            break;
        }
    }

    SplitColumnSpec &columns = config.columns;
    columns.enabled = columnsGroup->isChecked() && !skipColumns;
    if (columns.enabled) {
        if (columnsModeGroup->checkedId() == SplitColumnRanges) {
            columns.mode = SplitColumnRanges;
            parseColumnStarts(columnStartsEdit->toPlainText(), columns.rangeStarts);
        } else {
            columns.mode = SplitColumnEqualSplit;
            if (columnsEqualGroup->checkedId() == SplitItemsPerFile) {
                columns.equal.by = SplitItemsPerFile;
                columns.equal.itemsPerFile = columnsPerFileSpin->value();
            } else {
                columns.equal.by = SplitNumberOfFiles;
                columns.equal.numberOfFiles = columnsFileCountSpin->value();
            }
        }
    }

    SplitFileParameters &parameters = config.fileParameters;
    parameters.inheritFromSource = inheritCheck->isChecked();
    parameters.delimiter = selectedDelimiter();
    // The combos hold display names, which are converted back to ids here. An id outside the
    // accepted range is replaced by UTF8, WINDOWS or RFC_4180 in the three blocks, so the casts
    // receive only values within their bounds.
    const int encoding = Utilities::stringToEncodingType(encodingCombo->currentText());
    parameters.encoding = encoding >= 0 && encoding < 44 ? EncodingType(encoding) : UTF8;
    const int lineEnding = Utilities::stringToLineEndingType(lineEndingCombo->currentText());
    parameters.lineEnding
        = lineEnding >= 0 && lineEnding < 5 ? LineEndingType(lineEnding) : WINDOWS;
    const int standard = Utilities::stringToParsingStandard(parsingCombo->currentText());
    parameters.parsingStandard
        = standard >= 0 && standard < 5 ? ParsingStandard(standard) : RFC_4180;

    SplitNameSpec &names = config.names;
    // A style counts only while its button is both checked and enabled; anything else falls back
    // to numbered names.
    QAbstractButton *byGroup = nameStyleGroup->button(SplitByGroup);
    QAbstractButton *byIndexes = nameStyleGroup->button(SplitByIndexes);
    names.style = byGroup->isChecked() && byGroup->isEnabled() ? SplitByGroup
        : byIndexes->isChecked() && byIndexes->isEnabled()     ? SplitByIndexes
                                                               : SplitNumbered;
    names.order = numberOrderGroup->checkedId() == SplitColumnWise ? SplitColumnWise : SplitRowWise;
    names.position = textPositionGroup->checkedId() == SplitPrefix ? SplitPrefix : SplitSuffix;
    // The two named entries travel untranslated: the engine knows them by their English text.
    static const char *const separatorKeys[]
        = { " - ", "-", "_", ".", "(Space)", "(Enclosed In Parentheses)" };
    // The combo index selects the key, so this array must keep the order of separatorEntries(). No
    // selection gives " - ".
    const int separator = separatorCombo->currentIndex();
    names.separator = separator >= 0 && separator < 6
        ? QString::fromLatin1(separatorKeys[separator])
        : QStringLiteral(" - ");
    config.openFilesAfterSplit = openFilesToggle->isChecked();
    config.existingFiles = SplitOverwrite;
    return config;
}
