/*
 * Builds the page for one JSON, XML or unrecognised text source and answers where its import is to
 * be written. The constructor takes its own copy of the source, cuts it to the preview length and
 * hands over to setupUi(), which fills the grid and the read-only view. The output path has no
 * member of its own: it lives in the folder label and the name field, and currentOutputPath()
 * joins the two again. Whether the type is importable governs the methods that touch that path.
 */
#include "io/fileimportwidget.h"

#include "io/importfilekind.h"
#include "io/importtabparts.h"
#include "texteditor/codeeditor.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// An unrecognised source still gets a page with its preview, but no folder or name to save to.
bool isImportable(int type)
{
    return type == JSON_IMPORT_FILE || type == XML_IMPORT_FILE;
}

} // namespace

FileImportWidget::FileImportWidget(const QString &outputPath, const Settings &settings,
                                   const NonTableFile &source, bool truncated,
                                   const QString &textKey, QWidget *parent)
    : QWidget(parent)
    , settings(settings)
    , m_source(source)
    , m_textKey(textKey)
    , truncated(truncated)
{
    // The cut comes before setupUi(), which shows both the text and the flag. The parameter hides
    // the member of the same name, so the flag is set through this. A caller that has cut the text
    // itself passes true, and the flag then stays true.
    if (m_source.contents.size() > maxPreviewLength) {
        m_source.contents.truncate(maxPreviewLength);
        this->truncated = true;
    }
    setupUi(outputPath);
}

void FileImportWidget::setupUi(const QString &outputPath)
{
    auto *grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->addWidget(ImportTabParts::makeBoldLabel(tr("Type:"), this), 0, 0);
    QString typeText = tr("Not JSON, XML, or Excel. Cannot import.");
    if (m_source.type == JSON_IMPORT_FILE)
        typeText = QStringLiteral("JSON");
    else if (m_source.type == XML_IMPORT_FILE)
        typeText = QStringLiteral("XML");
    auto *typeLabel = new QLabel(typeText, this);
    typeLabel->setObjectName(QStringLiteral("typeLabel"));
    grid->addWidget(typeLabel, 0, 1);

    grid->addWidget(ImportTabParts::makeBoldLabel(tr("Source:"), this), 1, 0);
    QString sourceText = tr("Clipboard");
    if (m_source.sourceKind == 0)
        sourceText = tr("%1 (Local File)").arg(QDir::toNativeSeparators(m_source.source));
    else if (m_source.sourceKind == 2)
        sourceText = tr("%1 (URL)").arg(m_source.source);
    auto *sourceLabel = new QLabel(sourceText, this);
    sourceLabel->setObjectName(QStringLiteral("sourceLabel"));
    // A path or an address is shown as written, never read as markup.
    sourceLabel->setTextFormat(Qt::PlainText);
    grid->addWidget(sourceLabel, 1, 1);

    grid->addWidget(ImportTabParts::makeBoldLabel(tr("Save To:"), this), 2, 0);
    auto *saveRow = new QHBoxLayout;
    saveRow->setSpacing(0);
    const QFileInfo output(outputPath);
    saveFolderLabel = new QLabel(ImportTabParts::folderWithSlash(output.absolutePath()), this);
    saveFolderLabel->setObjectName(QStringLiteral("saveFolderLabel"));
    saveFolderLabel->setTextFormat(Qt::PlainText);
    fileNameEdit = new QLineEdit(output.fileName(), this);
    fileNameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    saveRow->addWidget(saveFolderLabel);
    saveRow->addWidget(fileNameEdit, 1);
    grid->addLayout(saveRow, 2, 1);
    grid->addWidget(ImportTabParts::makeBoldLabel(tr("Contents:"), this), 3, 0);

    contentsView = new CodeEditor(settings, m_source.type, this);
    contentsView->setObjectName(QStringLiteral("contentsView"));
    contentsView->applySettings(settings);
    contentsView->setReadOnly(true);
    // The marker goes to the view alone; source().contents stays without it.
    contentsView->setPlainText(truncated ? m_source.contents + QStringLiteral("\n(truncated)")
                                         : m_source.contents);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(contentsView, 1);

    // From here on the label holds a message, not a folder, so code that reads it as a path or
    // replaces it tests the type first.
    if (!isImportable(m_source.type)) {
        saveFolderLabel->setText(tr("(Cannot save. Invalid file type.)"));
        fileNameEdit->hide();
    } else {
        selectBaseName();
    }
}

QString FileImportWidget::currentOutputPath() const
{
    if (!isImportable(m_source.type))
        return QString();
    // With "/data/" and "a.csv" this gives "/data/a.csv"; QDir returns an absolute name typed in
    // the field unchanged.
    return QDir(saveFolderLabel->text()).filePath(fileNameEdit->text());
}

void FileImportWidget::setSaveFolder(const QString &folder)
{
    if (isImportable(m_source.type))
        saveFolderLabel->setText(ImportTabParts::folderWithSlash(folder));
}

void FileImportWidget::setFileName(const QString &name)
{
    fileNameEdit->setText(name);
}

void FileImportWidget::selectBaseName()
{
    if (!isImportable(m_source.type))
        return;
    fileNameEdit->setFocus();
    const QString name = fileNameEdit->text();
    // The first dot counts: "sales.2024.csv" selects "sales", and a name without a dot is selected
    // whole.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    fileNameEdit->setSelection(0, int(dot < 0 ? name.size() : dot));
}

void FileImportWidget::applySettings(const Settings &newSettings)
{
    settings = newSettings;
    contentsView->applySettings(settings);
}
