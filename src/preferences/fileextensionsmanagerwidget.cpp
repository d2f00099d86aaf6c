/*
 * Builds a scrollable page whose table ties each file extension to a delimiter, line ending,
 * encoding and parsing standard. The table holds the working state: an edit reaches a slot, which
 * finds the row by the widget that sent the signal, changes dependent cells with signals blocked,
 * then has the whole table read back and published through two signals. Data handed in from
 * outside fills the table without publishing. A blank row stays at the end and becomes a real one
 * once its extension is edited. Delimiter, line ending and parsing standard are coupled through an
 * ASCII-separated form, tracked by a flag on each combo.
 */
#include "preferences/fileextensionsmanagerwidget.h"

#include "core/fileextension.h"
#include "core/fileparams.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_fills.h"
#include "core/utilities_fonts.h"
#include "preferences/delimitercombo.h"
#include "ui/textfit.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Names the dynamic property in which a combo keeps whether it held its ASCII-separated value when
// last recorded. onComboBoxChanged() compares it with the present value to see which way an edit
// moved.
const char *const asciiStateProperty = "asciiSeparatedValue";
const QString unitSeparatorKey = QStringLiteral("Unit Separator");
const QString autoDelimiterKey = QStringLiteral("(auto)");
// delimiterOf() turns this key into an empty delimiter, whereas the auto key above is passed on as
// it stands.
const QString noDelimiterKey = QStringLiteral("(none)");

// Pixel widths in column order. They add up to 800, and buildTable() also uses them as lower
// limits when translated texts need wider columns.
constexpr std::array<int, FileExtensionsManagerWidget::ColumnCount> baseColumnWidths {
    100, 100, 125, 200, 125, 75, 75
};

// Puts AUTO ahead of the offered encodings, so it is the item a blank row starts with. The list is
// built on the first call and lives until the program ends, which is why a reference can be
// returned.
const QList<EncodingType> &encodingItems()
{
    static const QList<EncodingType> items = [] {
        QList<EncodingType> list { AUTO };
        list.append(Utilities::offeredEncodingTypes());
        return list;
    }();
    return items;
}

// The English names are the items' data, so the rows read the same in every language.
template<typename Value>
QStringList namesOf(const QList<Value> &values, QString (*name)(Value, bool), bool translate)
{
    QStringList names;
    for (Value value : values)
        names << name(value, translate);
    return names;
}

// Both calls for a column, translated or not, walk the same value list, so entry i means the same
// value in each. namesCombo() and retranslateRow() pair texts with items by that position. Columns
// without a fixed list give an empty one.
QStringList columnNames(int column, bool translate)
{
    switch (column) {
    case FileExtensionsManagerWidget::LineEndingColumn:
        return namesOf(Utilities::offeredLineEndingTypes(),
                       &Utilities::lineEndingTypeToDisplayString, translate);
    case FileExtensionsManagerWidget::EncodingColumn:
        return namesOf(encodingItems(), &Utilities::encodingTypeToString, translate);
    case FileExtensionsManagerWidget::ParsingStandardColumn:
        return namesOf(Utilities::offeredParsingStandards(), &Utilities::parsingStandardToString,
                       translate);
    default:
        return {};
    }
}

// Gives the English item data that marks the ASCII-separated form in a column. Callers pass one of
// the three coupled columns, so the default branch stands for the parsing standard.
QString asciiSeparatedName(int column)
{
    switch (column) {
    case FileExtensionsManagerWidget::DelimiterColumn:
        return unitSeparatorKey;
    case FileExtensionsManagerWidget::LineEndingColumn:
        return Utilities::lineEndingTypeToDisplayString(RECORD_SEPARATOR);
    default:
        return Utilities::parsingStandardToString(ASCII_SEPARATED);
    }
}

// A name the list lacks leaves the current item alone, so a freshly built combo then keeps showing
// its first item.
void selectByData(QComboBox *comboBox, const QString &data)
{
    const int index = comboBox->findData(data, Qt::UserRole, Qt::MatchExactly);
    if (index >= 0)
        comboBox->setCurrentIndex(index);
}

QComboBox *namesCombo(int column)
{
    auto *comboBox = new QComboBox;
    const QStringList data = columnNames(column, false);
    const QStringList shown = columnNames(column, true);
    for (qsizetype i = 0; i < data.size(); ++i)
        comboBox->addItem(shown.at(i), data.at(i));
    return comboBox;
}

// What is typed is what gets published: no completion turns "t" into "tsv" or "semicolon" into
// "Semicolon (;)", and no typed text becomes an item of its own.
QComboBox *editableCombo()
{
    auto *comboBox = new QComboBox;
    comboBox->setEditable(true);
    comboBox->setInsertPolicy(QComboBox::NoInsert);
    comboBox->setCompleter(nullptr);
    return comboBox;
}

// Typed text stays what it is; an item's text left in the edit field follows the item's
// new translation.
void setItemTexts(QComboBox *comboBox, const QList<std::pair<int, QString>> &texts)
{
    const QString edited = comboBox->isEditable() ? comboBox->currentText() : QString();
    QString shownAfter = edited;
    for (const auto &[index, text] : texts) {
        if (comboBox->isEditable() && comboBox->itemText(index) == edited)
            shownAfter = text;
        comboBox->setItemText(index, text);
    }
    // Renaming the current item makes an editable combo put that item's text into its edit field,
    // even over something typed. Setting the remembered text again undoes this.
    if (comboBox->isEditable() && comboBox->currentText() != shownAfter)
        comboBox->setEditText(shownAfter);
}

// Reads the typed text rather than the current item. The two special keys match in any case:
// "(AUTO)" yields "(auto)", and "(None)" yields an empty string. Anything else is left to
// delimiterFromText().
QString delimiterOf(const QComboBox *comboBox)
{
    const QString key = Utilities::normalizeDelimiterText(comboBox->currentText());
    if (key.compare(autoDelimiterKey, Qt::CaseInsensitive) == 0)
        return autoDelimiterKey;
    if (key.compare(noDelimiterKey, Qt::CaseInsensitive) == 0)
        return QString();
    return Utilities::delimiterFromText(key);
}

} // namespace

FileExtensionsManagerWidget::FileExtensionsManagerWidget(const Settings &settings,
                                                         const ExtensionDataVec &extensions,
                                                         QWidget *parent)
    : QScrollArea(parent)
    , settings(settings)
    , extensions(extensions)
{
    buildPage();
}

// Returns either four texts in the order delimiter, line ending, encoding, parsing standard, or an
// empty list for an extension without built-in defaults. restoreRowDefaults() relies on both the
// count and the order. The comparison is case-sensitive, so the extension has to be normalized
// first.
QStringList FileExtensionsManagerWidget::defaultExtensionParameters(const QString &extension)
{
    const QString crlf = Utilities::lineEndingTypeToDisplayString(WINDOWS);
    const QString utf8 = Utilities::encodingTypeToString(UTF8);
    const QString rfc = Utilities::parsingStandardToString(RFC_4180);
    if (extension == QLatin1String("csv") || extension == noFileExtension)
        return { autoDelimiterKey, crlf, utf8, rfc };
    if (extension == QLatin1String("tsv") || extension == QLatin1String("tab"))
        return { QStringLiteral("tab"), crlf, utf8, rfc };
    if (extension == QLatin1String("dsv"))
        return { QStringLiteral(";"), crlf, utf8, rfc };
    if (extension == QLatin1String("psv"))
        return { QStringLiteral("|"), crlf, utf8, rfc };
    return {};
}

// Replaces the stored settings only; the rows stay as they are and nothing is published.
void FileExtensionsManagerWidget::updateSettings(const Settings &newSettings)
{
    settings = newSettings;
}

// Throws away the present rows, including edits in them, and builds new ones from the given list.
// No signal goes out, because addRow() connects a combo only after filling it. The blank row must
// be added last, since onComboBoxChanged() treats the last row as the one to grow from.
void FileExtensionsManagerWidget::updateData(const Settings &newSettings,
                                             const ExtensionDataVec &newExtensions)
{
    settings = newSettings;
    extensions = newExtensions;
    tableWidget->setRowCount(0);
    for (const ExtensionData &data : std::as_const(extensions))
        addRow(data, false);
    addBlankRow();
    fitTableToContents();
}

void FileExtensionsManagerWidget::buildPage()
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The table's fixed columns are wider than the page at the window's first size; without a
    // bar the Clear buttons would lie half outside it, out of reach.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The table has to exist before the layout below takes it in, and its fixed height is needed
    // to work out extraHeight.
    buildTable();

    const float scale = Utilities::screenScaleFactor();
    QFont titleFont(uiFontFamily());
    // The division is cut to a whole number and kept at 1 or more, as QFont accepts only positive
    // point sizes. At a scale of 1.5 the title gets 8 points and the hint 7.
    titleFont.setPointSize(std::max(1, int(13 / scale)));
    titleFont.setWeight(QFont::Weight(600));
    QFont hintFont(uiFontFamily());
    hintFont.setPointSize(std::max(1, int(11 / scale)));
    hintFont.setWeight(QFont::Normal);
    auto *title = new QLabel(tr("File Extension Parameters"));
    title->setFont(titleFont);
    auto *hint = new QLabel(tr("Set the parameters for various file extensions below."));
    hint->setFont(hintFont);

    restoreDefaultsButton = new QPushButton(tr("Restore Default Parameters"));
    restoreDefaultsButton->setFlat(true);
    restoreDefaultsButton->setFixedSize(200, 25);
    fitButtonWidthToText(restoreDefaultsButton);
    connect(restoreDefaultsButton, &QPushButton::clicked, this,
            &FileExtensionsManagerWidget::onRestoreDefaultsButtonClicked);

    content = new QWidget;
    auto *columns = new QHBoxLayout(content);
    auto *page = new QVBoxLayout;
    page->addWidget(title);
    page->addWidget(hint);
    page->addSpacing(20);
    page->addWidget(tableWidget);
    page->addSpacing(10);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(restoreDefaultsButton);
    buttonRow->addStretch();
    page->addLayout(buttonRow);
    columns->addLayout(page);
    columns->addStretch();
    // What the page needs besides the table: labels, spacings, margins and the button row. It is
    // measured once the layout is complete, so that fitTableToContents() can later set the page
    // height from the table height alone.
    extraHeight = content->sizeHint().height() - tableWidget->height();
    setWidget(content);
    fitTableToContents();
}

void FileExtensionsManagerWidget::buildTable()
{
    tableWidget = new QTableWidget(0, ColumnCount);
    for (const ExtensionData &data : std::as_const(extensions))
        addRow(data, false);
    addBlankRow();
    tableWidget->setShowGrid(false);
    tableWidget->verticalHeader()->hide();
    tableWidget->horizontalHeader()->show();
    tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
    tableWidget->setFocusPolicy(Qt::NoFocus);
    applyHeaderLabels();
    for (int column = 0; column < ColumnCount; ++column)
        tableWidget->setColumnWidth(column, baseColumnWidths[std::size_t(column)]);
    // The calls made by addRow() above still counted the vertical header and the default column
    // widths, so the size is computed again now that both have changed.
    fitTableToContents();
    // Translated texts may need more room than the base widths. A 75 pixel column whose contents
    // need 90 grows to 90, while one that needs 60 goes back to 75. The table's fixed size then
    // has to follow the new widths.
    if (!isEnglishUiLanguage()) {
        for (int column = 0; column < ColumnCount; ++column) {
            tableWidget->resizeColumnToContents(column);
            tableWidget->setColumnWidth(
                column,
                std::max(tableWidget->columnWidth(column), baseColumnWidths[std::size_t(column)]));
        }
        fitTableToContents();
    }
    QFont headerFont(uiFontFamily());
    headerFont.setPointSize(std::max(1, int(10 / Utilities::screenScaleFactor())));
    tableWidget->horizontalHeader()->setFont(headerFont);
    tableWidget->horizontalHeader()->setObjectName(QStringLiteral("file_ext_options_hor_header"));
}

void FileExtensionsManagerWidget::applyHeaderLabels()
{
    tableWidget->setHorizontalHeaderLabels({ tr("Extension"), tr("Delimiter"), tr("Line Ending"),
                                             tr("Encoding"), tr("Parsing Standard"), QString(),
                                             QString() });
}

// Appends one row, filled from data or, when blank is set, left empty with its buttons disabled.
// The order matters: the combos are filled, placed in the table, have their ASCII-separated state
// recorded and only then are connected, so building a row never looks like an edit.
void FileExtensionsManagerWidget::addRow(const ExtensionData &data, bool blank)
{
    const int last = tableWidget->rowCount() - 1;
    // A new blank row means the former last row is now in use, so its buttons come on. Because the
    // last row's Clear button stays disabled, the user cannot remove the blank row itself.
    if (blank && last >= 0) {
        buttonAt(last, DefaultColumn)->setEnabled(true);
        buttonAt(last, ClearColumn)->setEnabled(true);
    }
    const int row = last + 1;
    tableWidget->insertRow(row);

    auto *extension = editableCombo();
    extension->addItem(QString());
    for (const QString &name : Utilities::defaultFileExtensions())
        extension->addItem(name == noFileExtension ? displayedNoneOption() : name, name);
    auto *delimiter = editableCombo();
    for (const QString &key : Utilities::delimiterOptionKeys(true))
        delimiter->addItem(Utilities::delimiterToDisplayName(key), key);
    QComboBox *lineEnding = namesCombo(LineEndingColumn);
    QComboBox *encoding = namesCombo(EncodingColumn);
    QComboBox *parsingStandard = namesCombo(ParsingStandardColumn);

    if (blank) {
        extension->setEditText(QString());
    } else {
        const QString name = Utilities::normalizeExtension(data.extension);
        extension->setEditText(name == noFileExtension ? displayedNoneOption() : name);
        setDelimiterComboValue(delimiter, data.delimiter);
        selectByData(lineEnding, Utilities::lineEndingTypeToDisplayString(data.lineEnding));
        selectByData(encoding, Utilities::encodingTypeToString(data.encoding));
        selectByData(parsingStandard, Utilities::parsingStandardToString(data.parsingStandard));
    }
    // A text wider than its box shows its beginning, as the other boxes do.
    extension->lineEdit()->home(false);
    delimiter->lineEdit()->home(false);
    // Listed in column order starting with ExtensionColumn, because the loop below uses the column
    // number as the index into this list.
    const QList<QComboBox *> combos { extension, delimiter, lineEnding, encoding, parsingStandard };
    for (int column = ExtensionColumn; column <= ParsingStandardColumn; ++column)
        tableWidget->setCellWidget(row, column, combos.at(column));
    // Looks the combos up through the table, so it has to come after setCellWidget().
    rememberAsciiSeparatedState(row);
    // The slot gets the combo instead of a row number, since removing a row shifts the numbers of
    // those below it.
    for (QComboBox *comboBox : combos)
        connect(comboBox, &QComboBox::currentTextChanged, this,
                [this, comboBox] { onComboBoxChanged(comboBox); });
    fitComboBoxWidthsToText(combos);

    auto *defaultButton = new QPushButton(tr("Default"));
    auto *clearButton = new QPushButton(tr("Clear"));
    for (QPushButton *button : { defaultButton, clearButton }) {
        button->setFlat(true);
        button->setEnabled(!blank);
        fitButtonWidthToText(button);
    }
    connect(defaultButton, &QPushButton::clicked, this,
            [this, defaultButton] { onDefaultButtonClicked(defaultButton); });
    connect(clearButton, &QPushButton::clicked, this,
            [this, clearButton] { onClearButtonClicked(clearButton); });
    tableWidget->setCellWidget(row, DefaultColumn, defaultButton);
    tableWidget->setCellWidget(row, ClearColumn, clearButton);
    fitTableToContents();
}

void FileExtensionsManagerWidget::addBlankRow()
{
    addRow(ExtensionData(), true);
}

// Pins the table to the exact size of its cells, so that the surrounding page scrolls rather than
// the table. It must be called after any change to row count, column widths or header visibility.
// With the base widths the last column starts at 725 and is 75 wide; with the vertical header
// hidden this gives 800 + 21 = 821 pixels.
void FileExtensionsManagerWidget::fitTableToContents()
{
    const QHeaderView *columns = tableWidget->horizontalHeader();
    const QHeaderView *rows = tableWidget->verticalHeader();
    const int lastRow = tableWidget->rowCount() - 1;
    const int lastColumn = tableWidget->columnCount() - 1;
    int height = 21;
    if (!columns->isHidden())
        height += std::max(columns->height(), columns->sizeHint().height());
    if (lastRow >= 0)
        height += rows->sectionPosition(lastRow) + tableWidget->rowHeight(lastRow);
    int width = lastColumn >= 0 ? 21 : 22;
    if (!columns->isHidden())
        width += rows->isHidden() ? 0 : rows->width();
    if (lastColumn >= 0)
        width += columns->sectionPosition(lastColumn) + tableWidget->columnWidth(lastColumn);
    tableWidget->setMinimumSize(width, height);
    tableWidget->setMaximumSize(width, height);
    // buildTable() calls this method before the page is created; the check lets those calls size
    // the table alone.
    if (content && extraHeight >= 0)
        content->setFixedHeight(height + extraHeight);
}

// Null when the cell is empty, lies outside the table or holds another kind of widget.
QComboBox *FileExtensionsManagerWidget::comboAt(int row, int column) const
{
    return qobject_cast<QComboBox *>(tableWidget->cellWidget(row, column));
}

QPushButton *FileExtensionsManagerWidget::buttonAt(int row, int column) const
{
    return qobject_cast<QPushButton *>(tableWidget->cellWidget(row, column));
}

// Searches by pointer each time, as a widget's row changes when a row above it is removed. Returns
// -1 when no cell in the given column range holds the widget.
int FileExtensionsManagerWidget::rowOfWidget(const QObject *widget, int firstColumn,
                                             int lastColumn) const
{
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (tableWidget->cellWidget(row, column) == widget)
                return row;
        }
    }
    return -1;
}

// Turns the texts shown in a row into a record. A row number out of range, a missing combo or an
// empty extension gives a default-built record, which publishExtensionData() skips by its empty
// extension. Texts that stand for no known value fall back to WINDOWS, UTF8 and RFC_4180, so a
// published row does not carry the NO_ values.
ExtensionData FileExtensionsManagerWidget::rowData(int row) const
{
    ExtensionData data;
    if (row < 0 || row >= tableWidget->rowCount())
        return data;
    for (int column = ExtensionColumn; column <= ParsingStandardColumn; ++column) {
        if (!comboAt(row, column))
            return data;
    }
    const QString extension = Utilities::normalizeExtension(
        canonicalNoneOption(comboAt(row, ExtensionColumn)->currentText()));
    if (extension.isEmpty())
        return data;
    data.extension = extension;
    data.delimiter = delimiterOf(comboAt(row, DelimiterColumn));
    // The table has a single delimiter column, so reading and saving get the same one.
    data.saveDelimiter = data.delimiter;
    const LineEndingType lineEnding
        = Utilities::stringToLineEndingType(comboAt(row, LineEndingColumn)->currentText());
    data.lineEnding = lineEnding == NO_LINE_ENDING ? WINDOWS : lineEnding;
    const EncodingType encoding
        = Utilities::stringToEncodingType(comboAt(row, EncodingColumn)->currentText());
    data.encoding = encoding == NO_ENCODING ? UTF8 : encoding;
    const ParsingStandard standard
        = Utilities::stringToParsingStandard(comboAt(row, ParsingStandardColumn)->currentText());
    data.parsingStandard = standard == NO_STANDARD ? RFC_4180 : standard;
    return data;
}

// Reads the whole table from top to bottom instead of patching one entry, so the list follows the
// row order and the blank row drops out. Rows that repeat an extension are all passed on. The
// stored list is replaced before the signals go out, and the list signal precedes the general one.
void FileExtensionsManagerWidget::publishExtensionData()
{
    ExtensionDataVec list;
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        ExtensionData data = rowData(row);
        if (!data.extension.isEmpty())
            list.append(std::move(data));
    }
    extensions = list;
    Q_EMIT extensionDataListUpdatedSignal(list);
    Q_EMIT updateSignal();
}

bool FileExtensionsManagerWidget::holdsAsciiSeparatedValue(int row, int column) const
{
    const QComboBox *comboBox = comboAt(row, column);
    if (!comboBox)
        return false;
    // The typed text is what gets published, so it decides rather than a stale current item.
    if (column == DelimiterColumn)
        return Utilities::normalizeDelimiterText(comboBox->currentText()) == unitSeparatorKey;
    // Compares the item's data, not its text, so the answer is the same in each interface
    // language.
    return comboBox->currentData().toString() == asciiSeparatedName(column);
}

// Moves all three coupled cells into the ASCII-separated form. With signals blocked, these changes
// do not lead back into onComboBoxChanged(); that method records the new state and publishes once
// afterwards.
void FileExtensionsManagerWidget::applyAsciiSeparatedRule(int row)
{
    QComboBox *delimiter = comboAt(row, DelimiterColumn);
    QComboBox *lineEnding = comboAt(row, LineEndingColumn);
    QComboBox *standard = comboAt(row, ParsingStandardColumn);
    const QSignalBlocker blockDelimiter(delimiter);
    const QSignalBlocker blockLineEnding(lineEnding);
    const QSignalBlocker blockStandard(standard);
    setDelimiterComboValue(delimiter, unitSeparatorKey);
    selectByData(lineEnding, asciiSeparatedName(LineEndingColumn));
    selectByData(standard, asciiSeparatedName(ParsingStandardColumn));
}

// Takes the two cells the user did not touch out of the ASCII-separated form and keeps the user's
// own choice. If the parsing standard was changed, the delimiter becomes a comma and the line
// ending the first one offered. The caller must then record the state, as the blocked signals do
// not.
void FileExtensionsManagerWidget::leaveAsciiSeparatedForm(int row, int changedColumn)
{
    for (int column : { DelimiterColumn, LineEndingColumn, ParsingStandardColumn }) {
        if (column == changedColumn)
            continue;
        QComboBox *comboBox = comboAt(row, column);
        const QSignalBlocker blocker(comboBox);
        if (column == DelimiterColumn)
            setDelimiterComboValue(comboBox, QStringLiteral(","));
        else if (column == LineEndingColumn)
            comboBox->setCurrentIndex(0);
        else
            selectByData(comboBox, Utilities::parsingStandardToString(RFC_4180));
    }
}

// Has to run after each change to the three cells, including those made with signals blocked. A
// flag left at true would make a later return to the ASCII-separated value look like no move at
// all, and the other two cells would not follow.
void FileExtensionsManagerWidget::rememberAsciiSeparatedState(int row)
{
    for (int column : { DelimiterColumn, LineEndingColumn, ParsingStandardColumn })
        comboAt(row, column)
            ->setProperty(asciiStateProperty, holdsAsciiSeparatedValue(row, column));
}

// Handles each change of a combo's text, which in the editable boxes means each keystroke. It
// settles the coupled cells first, then adds a blank row if needed, and publishes last so that
// receivers get the finished row.
void FileExtensionsManagerWidget::onComboBoxChanged(QComboBox *comboBox)
{
    const int row = rowOfWidget(comboBox, ExtensionColumn, ParsingStandardColumn);
    if (row < 0)
        return;
    int column = ExtensionColumn;
    // Ends within the row, because rowOfWidget() has just found the combo in one of these columns.
    while (tableWidget->cellWidget(row, column) != comboBox)
        ++column;
    if (column == DelimiterColumn || column == LineEndingColumn
        || column == ParsingStandardColumn) {
        // Only a move into or out of the combo's own ASCII-separated value changes the others;
        // otherwise any one of the three would hold the row in that form for good.
        const bool was = comboBox->property(asciiStateProperty).toBool();
        const bool now = holdsAsciiSeparatedValue(row, column);
        if (now && !was) {
            applyAsciiSeparatedRule(row);
        } else if (was && !now) {
            // The other cells are reset only if both still hold their ASCII-separated values, that
            // is, if the row was fully in that form. Replacing a Unit Separator by a comma next to
            // an ordinary line ending therefore leaves the line ending and the standard alone.
            bool othersHold = true;
            for (int other : { DelimiterColumn, LineEndingColumn, ParsingStandardColumn })
                othersHold
                    = othersHold && (other == column || holdsAsciiSeparatedValue(row, other));
            if (othersHold)
                leaveAsciiSeparatedForm(row, column);
        }
        rememberAsciiSeparatedState(row);
    }
    // Typing "c" into the last row, say row 3, adds row 4. The next letter finds that row 3 is no
    // longer last, so one typed name adds a single row.
    if (column == ExtensionColumn && row == tableWidget->rowCount() - 1)
        addBlankRow();
    publishExtensionData();
}

// Puts the built-in defaults into the row's four parameter cells and tells whether any shown text
// changed. It publishes nothing itself, which lets the callers publish once, for one row or for
// the whole table. A row without built-in defaults is left untouched.
bool FileExtensionsManagerWidget::restoreRowDefaults(int row)
{
    QComboBox *extension = comboAt(row, ExtensionColumn);
    if (!extension)
        return false;
    // Looked up by the published form, so "CSV" or ".csv" finds the csv defaults.
    const QStringList defaults = defaultExtensionParameters(
        Utilities::normalizeExtension(canonicalNoneOption(extension->currentText())));
    if (defaults.size() != 4)
        return false;
    QStringList before;
    // Held until all four cells are set; otherwise each step would run onComboBoxChanged(), which
    // could alter the coupled cells and publish a half-restored row.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (int column = DelimiterColumn; column <= ParsingStandardColumn; ++column) {
        QComboBox *comboBox = comboAt(row, column);
        before << comboBox->currentText();
        blockers.push_back(std::make_unique<QSignalBlocker>(comboBox));
    }
    setDelimiterComboValue(comboAt(row, DelimiterColumn), defaults.at(0));
    for (int column = LineEndingColumn; column <= ParsingStandardColumn; ++column) {
        QComboBox *comboBox = comboAt(row, column);
        // The defaults start at the delimiter, so the encoding, two columns further on, is entry
        // 2.
        const QString &text = defaults.at(column - DelimiterColumn);
        int index = comboBox->findData(text, Qt::UserRole, Qt::MatchExactly);
        // If no item carries the English name as its data, the name is converted to its value and
        // the translated text is looked for instead. When that fails too, the cell keeps its item.
        if (index < 0) {
            QString shown;
            if (column == LineEndingColumn)
                shown = Utilities::lineEndingTypeToDisplayString(
                    Utilities::stringToLineEndingType(text), true);
            else if (column == EncodingColumn)
                shown
                    = Utilities::encodingTypeToString(Utilities::stringToEncodingType(text), true);
            else
                shown = Utilities::parsingStandardToString(Utilities::stringToParsingStandard(text),
                                                           true);
            index = comboBox->findText(shown, Qt::MatchExactly);
        }
        if (index >= 0)
            comboBox->setCurrentIndex(index);
    }
    blockers.clear();
    // The slot that normally records the state was kept from running, so it is done here.
    rememberAsciiSeparatedState(row);
    QStringList after;
    for (int column = DelimiterColumn; column <= ParsingStandardColumn; ++column)
        after << comboAt(row, column)->currentText();
    return after != before;
}

void FileExtensionsManagerWidget::onDefaultButtonClicked(QPushButton *button)
{
    const int row = rowOfWidget(button, DefaultColumn, DefaultColumn);
    if (row >= 0 && restoreRowDefaults(row))
        publishExtensionData();
}

// The rows below move up by one. Publishing afterwards drops the removed extension from the list.
void FileExtensionsManagerWidget::onClearButtonClicked(QPushButton *button)
{
    const int row = rowOfWidget(button, ClearColumn, ClearColumn);
    if (row < 0)
        return;
    tableWidget->removeRow(row);
    fitTableToContents();
    publishExtensionData();
}

void FileExtensionsManagerWidget::onRestoreDefaultsButtonClicked()
{
    bool changed = false;
    // The call stands to the left of the ||, so it runs for each row; the other way round, the
    // first changed row would stop the rest from being restored.
    for (int row = 0; row < tableWidget->rowCount(); ++row)
        changed = restoreRowDefaults(row) || changed;
    if (changed)
        publishExtensionData();
}

void FileExtensionsManagerWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QScrollArea::changeEvent(event);
}

// Renames the texts in place rather than rebuilding the rows, so that typed values and selections
// survive. Outside English the columns are then fitted to the new texts, and the table's fixed
// size with them.
void FileExtensionsManagerWidget::retranslate()
{
    restoreDefaultsButton->setText(tr("Restore Default Parameters"));
    fitButtonWidthToText(restoreDefaultsButton);
    applyHeaderLabels();
    for (int row = 0; row < tableWidget->rowCount(); ++row)
        retranslateRow(row);
    if (!isEnglishUiLanguage()) {
        tableWidget->resizeColumnsToContents();
        fitTableToContents();
    }
}

void FileExtensionsManagerWidget::retranslateRow(int row)
{
    // A language change is no edit: the row's values stay and nothing is published.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (int column = ExtensionColumn; column <= ParsingStandardColumn; ++column) {
        if (QComboBox *comboBox = comboAt(row, column))
            blockers.push_back(std::make_unique<QSignalBlocker>(comboBox));
    }
    // Of the extension items only the one for files without an extension has a translated text, so
    // the others need no update.
    if (QComboBox *extension = comboAt(row, ExtensionColumn)) {
        const int none = extension->findData(noFileExtension);
        if (none >= 0)
            setItemTexts(extension, { { none, displayedNoneOption() } });
    }
    if (QComboBox *delimiter = comboAt(row, DelimiterColumn)) {
        QList<std::pair<int, QString>> texts;
        for (int index = 0; index < delimiter->count(); ++index) {
            const QString key = delimiter->itemData(index).toString();
            // An item without a key has nothing to translate and keeps its text.
            if (!key.isEmpty())
                texts.append({ index, Utilities::delimiterToDisplayName(key) });
        }
        setItemTexts(delimiter, texts);
    }
    for (int column : { LineEndingColumn, EncodingColumn, ParsingStandardColumn }) {
        QComboBox *comboBox = comboAt(row, column);
        if (!comboBox)
            continue;
        const QStringList shown = columnNames(column, true);
        QList<std::pair<int, QString>> texts;
        // Items and names are paired by position, and the shorter of the two sets the end. The
        // items' data is not touched, so lookups by English name go on working.
        for (int index = 0; index < comboBox->count() && index < shown.size(); ++index)
            texts.append({ index, shown.at(index) });
        setItemTexts(comboBox, texts);
    }
    for (int column : { DefaultColumn, ClearColumn }) {
        if (QPushButton *button = buttonAt(row, column)) {
            button->setText(column == DefaultColumn ? tr("Default") : tr("Clear"));
            fitButtonWidthToText(button);
        }
    }
}
