#include "io/importwindow.h"

#include "core/filedialoghelper.h"
#include "core/fileextension.h"
#include "core/pathcompare.h"
#include "core/utilities_fileparams.h"
#include "io/excelimportwidget.h"
#include "io/fileimportwidget.h"
#include "ui/togglebutton.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

const QString noExtensionEntry = QStringLiteral("(none)");

int findItem(const QComboBox *combo, const QString &value)
{
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        if (data.isValid() && data.toString().compare(value, Qt::CaseInsensitive) == 0)
            return i;
    }
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).compare(value, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The first item whose data, else whose text, is the value; a delimiter character also finds
// the item of its option word (a tab finds "tab"). No match leaves the selection alone.
void selectComboItemByValue(QComboBox *combo, const QString &value)
{
    int index = findItem(combo, value);
    if (index < 0)
        index = findItem(combo, Utilities::delimiterToDisplayString(value));
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void selectItemText(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

// The file name up to its first dot.
QString baseNameOf(const QString &fileName)
{
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

QString urlBaseName(const QString &url)
{
    QString name = url;
    name.replace(QLatin1String("://"), QLatin1String("_"));
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name.left(255);
}

} // namespace

ExtensionData ImportWindow::currentExtensionData() const
{
    ExtensionData data;
    data.extension = canonicalNoneOption(extensionCombo->currentText());
    const QVariant value = delimiterCombo->currentData();
    // An edited text that no longer matches the current item is what the user means.
    const bool itemShown = delimiterCombo->currentIndex() >= 0
        && delimiterCombo->itemText(delimiterCombo->currentIndex())
            == delimiterCombo->currentText();
    const QString delimiterText
        = itemShown && value.isValid() ? value.toString() : delimiterCombo->currentText();
    data.delimiter = Utilities::delimiterFromText(delimiterText);
    data.saveDelimiter = data.delimiter;
    data.lineEnding = Utilities::stringToLineEndingType(lineEndingCombo->currentText());
    data.encoding = Utilities::stringToEncodingType(encodingCombo->currentText());
    data.parsingStandard = Utilities::stringToParsingStandard(parsingStandardCombo->currentText());
    return data;
}

bool ImportWindow::saveLocalInOriginatingDir() const
{
    return originatingDirToggle->isChecked();
}

bool ImportWindow::openFilesAfterImport() const
{
    return openFilesToggle->isChecked();
}

bool ImportWindow::preserveStructure() const
{
    return preserveStructureToggle->isChecked();
}

void ImportWindow::selectExtensionProfile(const ExtensionData &profile)
{
    selectComboItemByValue(delimiterCombo, profile.saveDelimiter);
    selectItemText(lineEndingCombo,
                   Utilities::lineEndingTypeToDisplayString(profile.lineEnding, true));
    const EncodingType encoding = profile.encoding == AUTO ? UTF8 : profile.encoding;
    selectItemText(encodingCombo, Utilities::encodingTypeToString(encoding, true));
    selectItemText(parsingStandardCombo,
                   Utilities::parsingStandardToString(profile.parsingStandard, true));
}

void ImportWindow::onExtensionComboChanged()
{
    const QString extension = canonicalNoneOption(extensionCombo->currentText());
    const auto profile
        = std::find_if(extensionList.cbegin(), extensionList.cend(),
                       [&](const ExtensionData &data) { return data.extension == extension; });
    if (profile == extensionList.cend())
        return;
    selectExtensionProfile(*profile);
    const QString suffix = extensionSuffix(extension);
    for (int i = 0; i < tabCount(); ++i) {
        if (FileImportWidget *file = fileTab(i)) {
            const QString current = file->currentOutputPath();
            if (!current.isEmpty())
                file->setFileName(baseNameOf(QFileInfo(current).fileName()) + suffix);
        } else if (ExcelImportWidget *excel = excelTab(i)) {
            excel->setExtension(extension);
        }
    }
}

void ImportWindow::setImportOptions(const ExtensionData &data, bool saveLocalInOriginatingDir,
                                    bool openFilesAfterImport, bool preserveStructure)
{
    QString text = data.extension == noExtensionEntry ? displayedNoneOption() : data.extension;
    if (text.isEmpty() || extensionCombo->findText(text, Qt::MatchFixedString) < 0)
        text = QStringLiteral("csv");
    extensionCombo->setCurrentText(text);
    selectExtensionProfile(data);
    originatingDirToggle->switchButton->setCheckedWithoutAnimation(saveLocalInOriginatingDir);
    openFilesToggle->switchButton->setCheckedWithoutAnimation(openFilesAfterImport);
    preserveStructureToggle->switchButton->setCheckedWithoutAnimation(preserveStructure);
    refreshSaveDirField();
}

QString ImportWindow::effectiveSaveFolder(const NonTableFile &source) const
{
    if (saveLocalInOriginatingDir() && source.sourceKind == 0 && !source.source.isEmpty())
        return QFileInfo(source.source).absolutePath();
    return customSaveDir;
}

void ImportWindow::onSaveDirChanged()
{
    for (int i = 0; i < tabCount(); ++i) {
        const QString folder = effectiveSaveFolder(tabSource(i));
        if (FileImportWidget *file = fileTab(i))
            file->setSaveFolder(folder);
        else if (ExcelImportWidget *excel = excelTab(i))
            excel->setSaveFolder(folder);
    }
    refreshSaveDirField();
}

void ImportWindow::refreshSaveDirField()
{
    const int current = tabWidget->currentIndex();
    const QString folder = current >= 0 ? effectiveSaveFolder(tabSource(current)) : customSaveDir;
    if (saveDirEdit->text() != folder)
        saveDirEdit->setText(folder);
}

void ImportWindow::setOriginatingToggleQuietly(bool on)
{
    const QSignalBlocker blocker(originatingDirToggle->switchButton);
    originatingDirToggle->switchButton->setCheckedWithoutAnimation(on);
}

void ImportWindow::onCustomDirEdited(const QString &folder)
{
    customSaveDir = folder;
    const int current = tabWidget->currentIndex();
    if (current >= 0 && tabSource(current).sourceKind == 0)
        setOriginatingToggleQuietly(false);
    onSaveDirChanged();
}

void ImportWindow::onCustomDirBrowseButtonClicked()
{
    const QString typed = saveDirEdit->text();
    const QString start = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : startDir;
    const QString chosen = FileDialogHelper::getExistingDirectory(
        this, tr("Save to Folder"), start,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty())
        return;
    const int current = tabWidget->currentIndex();
    const NonTableFile source = current >= 0 ? tabSource(current) : NonTableFile();
    const bool sameAsSource = source.sourceKind == 0 && !source.source.isEmpty()
        && normalizePathForCompare(chosen)
            == normalizePathForCompare(QFileInfo(source.source).absolutePath());
    if (!sameAsSource)
        customSaveDir = chosen;
    setOriginatingToggleQuietly(sameAsSource);
    onSaveDirChanged();
}

QString ImportWindow::defaultOutputPath(const NonTableFile &source) const
{
    QString baseName = QStringLiteral("clipboard contents");
    if (source.sourceKind == 0)
        baseName = baseNameOf(QFileInfo(source.source).fileName());
    else if (source.sourceKind == 2)
        baseName = urlBaseName(source.source);
    const QString name = baseName + extensionSuffix(currentExtensionData().extension);
    return QDir(effectiveSaveFolder(source)).absoluteFilePath(name);
}
