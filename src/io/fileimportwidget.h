#pragma once

#include "io/nontablefile.h"
#include "settings/settings.h"

#include <QString>
#include <QWidget>

class CodeEditor;
class QLabel;
class QLineEdit;

// One JSON, XML or unrecognised source in the import window: what it is, where it came from,
// where it will be written, and a read-only view of the start of its text.
class FileImportWidget : public QWidget
{
    Q_OBJECT

public:
    // The preview is cut to maxPreviewLength characters when longer. textKey names the full
    // text of the source in the window's store.
    FileImportWidget(const QString &outputPath, const Settings &settings,
                     const NonTableFile &source, bool truncated, const QString &textKey,
                     QWidget *parent = nullptr);

    static constexpr int maxPreviewLength = 512'000;

    const NonTableFile &source() const { return m_source; }
    const QString &textKey() const { return m_textKey; }
    bool isTruncated() const { return truncated; }
    // The folder label joined with the file name field (a relative result stays relative).
    QString currentOutputPath() const;
    // The folder shown, followed by "/" unless it ends in one already.
    void setSaveFolder(const QString &folder);
    void setFileName(const QString &name);
    void selectBaseName();
    void applySettings(const Settings &settings);

private:
    void setupUi(const QString &outputPath);

    Settings settings;
    NonTableFile m_source;
    QString m_textKey;
    bool truncated = false;
    QLabel *saveFolderLabel = nullptr;
    QLineEdit *fileNameEdit = nullptr;
    CodeEditor *contentsView = nullptr;
};
