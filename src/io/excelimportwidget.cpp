/*
 * Shows one workbook as an import tab and keeps the typed name, the output paths and the look of
 * the sheet tabs in step. A change of name, folder or extension ends in refreshSheetPaths, which
 * builds names through sheetFileName and hands the resulting paths to the sheet rows. For several
 * sheets, sheetsToSave reads those paths back from the rows, so what is shown is what is returned;
 * for a single sheet it works the path out again. Rows are created in workbook order, so a row's
 * position in sheetRows is also its tab index and its sheet index.
 */
#include "io/excelimportwidget.h"

#include "core/fileextension.h"
#include "io/excelsheetimportwidget.h"
#include "io/importtabparts.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The extension value that stands for no extension at all. fillTemplate and sheetFileName compare
// against it, so it must equal the text that callers pass as the extension.
const QString noneExtension = QStringLiteral("(none)");

// The name up to its last dot, and what follows it; a name without dot is all base.
QPair<QString, QString> splitAtLastDot(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return { name, QString() };
    // "a.b.csv" gives "a.b" and "csv". A name that ends in a dot gives an empty second part, just
    // as a name without a dot does.
    return { name.left(dot), name.mid(dot + 1) };
}

// The placeholders are replaced in one pass, so a workbook or sheet whose own name holds
// "{sheet}" or "{extension}" keeps it as written.
QString fillTemplate(const QString &pattern, const QString &workbook, const QString &sheet,
                     const QString &extension)
{
    const bool none = extension == noneExtension;
    // Without an extension the dot in front of the field goes too: "{workbook} -
    // {sheet}.{extension}" becomes "Book - Data", not "Book - Data.". The scan reaches that dot
    // before the brace, so the longer field is matched first.
    const QList<QPair<QString, QString>> fields {
        { none ? QStringLiteral(".{extension}") : QString(), QString() },
        { QStringLiteral("{workbook}"), workbook },
        { QStringLiteral("{sheet}"), sheet },
        { QStringLiteral("{extension}"), none ? QString() : extension },
    };
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        bool replaced = false;
        for (const auto &[field, value] : fields) {
            // The first field is empty when there is an extension. It must be skipped, because
            // every text starts with an empty string and the scan would then match without moving
            // on.
            if (!field.isEmpty() && QStringView(pattern).mid(i).startsWith(field)) {
                out += value;
                i += field.size();
                replaced = true;
                break;
            }
        }
        // Text that starts no known field is copied one character at a time, so an unknown field
        // such as "{date}" stays in the name as typed.
        if (!replaced)
            out += pattern.at(i++);
    }
    return out;
}

// Draws a circle with a slash through it, in the given colour on a transparent ground, for the tab
// of a sheet that is left out.
QIcon leftOutIcon(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    painter.drawLine(QPointF(5, 5), QPointF(11, 11));
    // Painting ends before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

} // namespace

// The workbook is set once here, so severalSheets stays right for the widget's whole life. It
// decides between template and single name, and between tabs and one bare row. A workbook without
// sheets counts as the single case, which is why other methods check for an empty list.
ExcelImportWidget::ExcelImportWidget(const ExcelImport::Workbook &workbook,
                                     const Settings &settings, const QString &saveFolder,
                                     const QString &extension, bool includeHiddenSheets,
                                     QWidget *parent)
    : QWidget(parent)
    , workbook(workbook)
    , settings(settings)
    , saveFolder(saveFolder)
    , extension(extension)
    , includeHiddenSheets(includeHiddenSheets)
    , severalSheets(workbook.sheets.size() > 1)
{
    setupUi();
}

void ExcelImportWidget::setupUi()
{
    auto *grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->addWidget(ImportTabParts::makeBoldLabel(tr("Type:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Excel"), this), 0, 1);
    grid->addWidget(ImportTabParts::makeBoldLabel(tr("Source:"), this), 1, 0);
    auto *source
        = new QLabel(tr("%1 (Local File)").arg(QDir::toNativeSeparators(workbook.filePath)), this);
    // Plain text keeps a path that happens to look like markup from being rendered as rich text.
    source->setTextFormat(Qt::PlainText);
    grid->addWidget(source, 1, 1);
    grid->addWidget(ImportTabParts::makeBoldLabel(tr("Save To:"), this), 2, 0);
    auto *saveRow = new QHBoxLayout;
    saveRow->setSpacing(0);
    folderLabel = new QLabel(this);
    folderLabel->setObjectName(QStringLiteral("saveFolderLabel"));
    folderLabel->setTextFormat(Qt::PlainText);
    folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    saveRow->addWidget(folderLabel);
    if (severalSheets) {
        // The default text is set before the signal is connected, so filling the field does not
        // start a path refresh while the rows are still to be built.
        templateEdit = new QLineEdit(defaultTemplate(), this);
        templateEdit->setObjectName(QStringLiteral("templateEdit"));
        connect(templateEdit, &QLineEdit::textChanged, this,
                &ExcelImportWidget::onFilenameTemplateChanged);
    } else {
        singleNameEdit = new QLineEdit(defaultSingleFileName(), this);
        singleNameEdit->setObjectName(QStringLiteral("singleNameEdit"));
        connect(singleNameEdit, &QLineEdit::textChanged, this,
                &ExcelImportWidget::onSingleFilenameChanged);
    }
    saveRow->addWidget(nameField(), 1);
    grid->addLayout(saveRow, 2, 1);
    grid->addWidget(
        ImportTabParts::makeBoldLabel(severalSheets ? tr("Sheets:") : tr("Contents:"), this), 3, 0);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    if (severalSheets) {
        sheetTabs = new QTabWidget(this);
        sheetTabs->setObjectName(QStringLiteral("sheetTabs"));
        sheetTabs->tabBar()->setExpanding(false);
        sheetTabs->tabBar()->setElideMode(Qt::ElideRight);
        sheetTabs->setDocumentMode(true);
        for (int i = 0; i < workbook.sheets.size(); ++i) {
            const ExcelImport::Sheet &sheet = workbook.sheets.at(i);
            auto *row = new ExcelSheetImportWidget(sheet, i, settings, true, sheetTabs);
            // Appended in step with addTab below; setIncludeHiddenSheets and updateSheetTab use
            // one index for both the row and the tab.
            sheetRows.append(row);
            connect(row, &ExcelSheetImportWidget::includeChanged, this,
                    &ExcelImportWidget::onSheetIncludeChanged);
            const QString title = ExcelImport::isHiddenSheet(sheet)
                ? tr("%1 (hidden)").arg(sheet.name)
                : sheet.name;
            const int index = sheetTabs->addTab(row, title);
            sheetTabs->setTabToolTip(index, sheet.name);
        }
        layout->addWidget(sheetTabs, 1);
    } else if (!workbook.sheets.isEmpty()) {
        auto *row
            = new ExcelSheetImportWidget(workbook.sheets.constFirst(), 0, settings, false, this);
        sheetRows.append(row);
        layout->addWidget(row, 1);
    }
    // Include boxes start ticked, so hidden sheets are brought in line with the flag first. The
    // loop further down then gives the tabs their icon, colour and tooltip, including those of
    // visible sheets, which this call skips.
    setIncludeHiddenSheets(includeHiddenSheets);
    refreshSheetPaths();
    for (int i = 0; i < sheetRows.size(); ++i)
        updateSheetTab(i);
    focusNameField();
}

// setupUi creates exactly one of the two fields, the template for several sheets or the single
// name otherwise.
QLineEdit *ExcelImportWidget::nameField() const
{
    return templateEdit ? templateEdit : singleNameEdit;
}

void ExcelImportWidget::focusNameField()
{
    if (QLineEdit *field = nameField()) {
        // With the whole default name selected, typing replaces it at once.
        field->setFocus();
        field->selectAll();
    }
}

QString ExcelImportWidget::defaultSingleFileName() const
{
    return ExcelImport::sanitizeSheetFileName(workbook.name) + extensionSuffix(extension);
}

// Builds a file name in four steps: fill in the template or take the single name, replace refused
// characters, add the extension if there is none, then number it. The last step puts the number
// before the extension: duplicateNumber 1 turns "Book - Data.csv" into "Book - Data (2).csv",
// while 0 leaves the name alone.
QString ExcelImportWidget::sheetFileName(const QString &sheetName, int duplicateNumber) const
{
    QString name;
    if (severalSheets) {
        name = fillTemplate(templateEdit ? templateEdit->text() : defaultTemplate(),
                            ExcelImport::sanitizeSheetFileName(workbook.name),
                            ExcelImport::sanitizeSheetFileName(sheetName), extension);
    } else {
        name = singleNameEdit ? singleNameEdit->text() : defaultSingleFileName();
    }
    // The names put into the template were cleaned already, but the text typed around them was
    // not. This also keeps a typed slash from turning the name into a path with folders.
    name = ExcelImport::sanitizeSheetFileName(name);
    // Trailing dots are gone by now, so an empty second part means the name has no dot. "Data"
    // becomes "Data.csv", while a typed "Data.tsv" keeps its own ending even if the chosen
    // extension is csv.
    if (splitAtLastDot(name).second.isEmpty() && !extension.isEmpty() && extension != noneExtension)
        name += QLatin1Char('.') + extension;
    if (duplicateNumber > 0) {
        auto [stem, tail] = splitAtLastDot(name);
        // A name such as ".csv" has nothing before its dot. It is then taken whole, giving ".csv
        // (2)" rather than " (2).csv".
        if (stem.isEmpty()) {
            stem = name;
            tail.clear();
        }
        name = stem + QStringLiteral(" (%1)").arg(duplicateNumber + 1);
        if (!tail.isEmpty())
            name += QLatin1Char('.') + tail;
    }
    return name;
}

// Works out the path of each row anew from the current folder, name field and extension. It must
// run after any of these changes, since sheetsToSave returns the stored row paths when there are
// several sheets.
void ExcelImportWidget::refreshSheetPaths()
{
    folderLabel->setText(ImportTabParts::folderWithSlash(saveFolder));
    const QDir folder(saveFolder);
    if (!severalSheets) {
        if (!sheetRows.isEmpty())
            sheetRows.constFirst()->setFilePath(
                folder.filePath(sheetFileName(workbook.sheets.constFirst().name, 0)));
        return;
    }
    // Rows that are not included take a name too, so ticking or unticking one sheet never renames
    // another.
    QSet<QString> used;
    for (ExcelSheetImportWidget *row : std::as_const(sheetRows)) {
        const QString &sheetName = workbook.sheets.at(row->sheetIndex()).name;
        // Tries the plain name, then numbered ones, until one is unused. With the template
        // "{workbook}.{extension}" three sheets get "Book.csv", "Book (2).csv" and "Book (3).csv".
        for (int n = 0;; ++n) {
            const QString name = sheetFileName(sheetName, n);
            // Compared in lower case, because "Data.csv" and "data.csv" are the same file on a
            // file system that ignores case.
            if (!used.contains(name.toLower())) {
                used.insert(name.toLower());
                row->setFilePath(folder.filePath(name));
                break;
            }
        }
    }
}

QList<QPair<ExcelImport::Sheet, QString>> ExcelImportWidget::sheetsToSave() const
{
    QList<QPair<ExcelImport::Sheet, QString>> sheets;
    if (!severalSheets) {
        if (workbook.sheets.isEmpty())
            return sheets;
        const ExcelImport::Sheet &only = workbook.sheets.constFirst();
        // A single sheet has no include box and its row always reports itself included, so the
        // hidden state has to be checked here.
        if (!ExcelImport::isHiddenSheet(only) || includeHiddenSheets)
            sheets.append({ only, QDir(saveFolder).filePath(sheetFileName(only.name, 0)) });
        return sheets;
    }
    for (const ExcelSheetImportWidget *row : sheetRows) {
        if (row->isIncluded())
            sheets.append({ workbook.sheets.at(row->sheetIndex()), row->filePath() });
    }
    return sheets;
}

QStringList ExcelImportWidget::outputPaths() const
{
    QStringList paths;
    for (const auto &entry : sheetsToSave())
        paths.append(entry.second);
    return paths;
}

// Ticks or unticks all hidden sheets, replacing what the user chose for them, and leaves visible
// sheets as they are. With several sheets it also enables or disables their tabs.
void ExcelImportWidget::setIncludeHiddenSheets(bool value)
{
    includeHiddenSheets = value;
    for (int i = 0; i < sheetRows.size(); ++i) {
        ExcelSheetImportWidget *row = sheetRows.at(i);
        if (!ExcelImport::isHiddenSheet(workbook.sheets.at(row->sheetIndex())))
            continue;
        row->setIncluded(value);
        if (sheetTabs)
            sheetTabs->setTabEnabled(i, value);
        // The include box signals only when its tick changes, so the tab is updated here for the
        // case where it already had the wanted state.
        updateSheetTab(i);
    }
}

void ExcelImportWidget::updateSheetTab(int index)
{
    // The index can be -1 when onSheetIncludeChanged finds no row for its sender, and a single
    // sheet has no tabs at all.
    if (!sheetTabs || index < 0 || index >= sheetRows.size() || !sheetRows.at(index))
        return;
    const ExcelSheetImportWidget *row = sheetRows.at(index);
    const QString &name = workbook.sheets.at(row->sheetIndex()).name;
    QTabBar *bar = sheetTabs->tabBar();
    if (row->isIncluded()) {
        // An invalid colour makes the tab bar fall back to its normal text colour.
        bar->setTabTextColor(index, QColor());
        sheetTabs->setTabIcon(index, QIcon());
        sheetTabs->setTabToolTip(index, name);
        return;
    }
    const QColor grey = bar->palette().color(QPalette::Disabled, QPalette::WindowText);
    bar->setTabTextColor(index, grey);
    sheetTabs->setTabIcon(index, leftOutIcon(grey));
    sheetTabs->setTabToolTip(index, name + tr(" - Not included"));
}

void ExcelImportWidget::setExtension(const QString &newExtension)
{
    if (newExtension == extension)
        return;
    extension = newExtension;
    // Only the single name spells out its extension and needs rewriting: "report.csv" becomes
    // "report.tsv". A template usually holds "{extension}", which the refresh below fills in anew.
    if (!severalSheets && singleNameEdit) {
        QString base = splitAtLastDot(singleNameEdit->text()).first;
        if (base.isEmpty())
            base = ExcelImport::sanitizeSheetFileName(workbook.name);
        // Held back so that setting the text does not refresh the paths through the slot as well;
        // the call at the end does it once.
        const QSignalBlocker blocker(singleNameEdit);
        singleNameEdit->setText(base + extensionSuffix(extension));
    }
    refreshSheetPaths();
}

void ExcelImportWidget::setSaveFolder(const QString &folder)
{
    saveFolder = folder;
    refreshSheetPaths();
}

void ExcelImportWidget::setSettings(const Settings &newSettings)
{
    settings = newSettings;
    for (ExcelSheetImportWidget *row : std::as_const(sheetRows))
        row->setSettings(settings);
}

void ExcelImportWidget::onFilenameTemplateChanged()
{
    refreshSheetPaths();
}

void ExcelImportWidget::onSingleFilenameChanged()
{
    refreshSheetPaths();
}

void ExcelImportWidget::onSheetIncludeChanged()
{
    // Relies on sender(), so this slot has to be reached through a row's signal. Called directly
    // it would find no row, and updateSheetTab would ignore the resulting -1.
    const int index = int(sheetRows.indexOf(qobject_cast<ExcelSheetImportWidget *>(sender())));
    updateSheetTab(index);
}
