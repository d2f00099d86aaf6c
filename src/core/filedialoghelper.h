#pragma once

#include "core/extensiondata.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QList>
#include <QString>
#include <QStringList>

// The program's file dialogs. The four pass-throughs take and return what the QFileDialog
// functions of the same names do. A test seam replaces every dialog by a scripted answer.
class FileDialogHelper
{
    Q_DECLARE_TR_FUNCTIONS(FileDialogHelper)

public:
    static QString getExistingDirectory(QWidget *parent = nullptr,
                                        const QString &caption = QString(),
                                        const QString &directory = QString(),
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);
    static QString getOpenFileName(QWidget *parent = nullptr, const QString &caption = QString(),
                                   const QString &directory = QString(),
                                   const QString &filter = QString(),
                                   QString *selectedFilter = nullptr,
                                   QFileDialog::Options options = QFileDialog::Options());
    static QStringList getOpenFileNames(QWidget *parent = nullptr,
                                        const QString &caption = QString(),
                                        const QString &directory = QString(),
                                        const QString &filter = QString(),
                                        QString *selectedFilter = nullptr,
                                        QFileDialog::Options options = QFileDialog::Options());
    static QString getSaveFileName(QWidget *parent = nullptr, const QString &caption = QString(),
                                   const QString &directory = QString(),
                                   const QString &filter = QString(),
                                   QString *selectedFilter = nullptr,
                                   QFileDialog::Options options = QFileDialog::Options());

    // An open dialog whose filters come from the extension records; filterTemplate holds one
    // "%1" for the patterns. ExistingFiles picks several files, every other mode one.
    static QStringList getOpenFilesForExtensions(QWidget *parent, const QString &caption,
                                                 const QString &startFolder,
                                                 const QList<ExtensionData> &extensions,
                                                 const QString &filterTemplate,
                                                 QFileDialog::FileMode fileMode, bool offerGzip);

    struct ExtensionFilters
    {
        QStringList filters;
        QString selectedFilter;
    };
    static ExtensionFilters extensionFilters(const QList<ExtensionData> &extensions,
                                             const QString &filterTemplate, bool offerGzip);

    enum class DialogKind { ExistingDirectory, OpenFileName, OpenFileNames, SaveFileName };
    struct DialogRequest
    {
        DialogKind kind;
        QString caption;
        QString directory;
        QString filter;
        QString selectedFilter;
    };
    // While the seam is on, no dialog is shown: each request is recorded and answered with the
    // next scripted list (its first path for the one-file dialogs); none left means cancelled.
    static void enableTestSeam(const QList<QStringList> &answers);
    static void disableTestSeam();
    static QList<DialogRequest> takeTestRequests();
};
