#pragma once

#include "fileops/mergefileswindow.h"
#include "fileops/mergefixture.h"

#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

// A merge window over a test's own folder. The window deletes itself when it closes, so the
// fixture holds it weakly and deletes only what is still there.
struct MergeWindowFixture
{
    QTemporaryDir dir;
    QPointer<MergeFilesWindow> window;

    static ExtensionData extensionRow(const QString &extension,
                                      const QString &delimiter = QStringLiteral(","))
    {
        ExtensionData row;
        row.extension = extension;
        row.delimiter = delimiter;
        row.saveDelimiter = delimiter;
        return row;
    }
    static ExtensionDataVec csvTable() { return { extensionRow(QStringLiteral("csv")) }; }

    explicit MergeWindowFixture(const ExtensionDataVec &table = csvTable(),
                                const QStringList &openTabs = {}, const QStringList &recent = {},
                                const QStringList &sideBar = {})
    {
        window = new MergeFilesWindow(Settings(), dir.path(), table, openTabs, recent, sideBar);
    }
    ~MergeWindowFixture() { delete window.data(); }
    MergeWindowFixture(const MergeWindowFixture &) = delete;
    MergeWindowFixture &operator=(const MergeWindowFixture &) = delete;

    QString write(const QString &name, const QByteArray &bytes = "ID,Name\n1,a\n") const
    {
        return MergeFixture::writeFile(dir, name, bytes);
    }

    QPushButton *button(const QString &text) const
    {
        for (QPushButton *each : window->findChildren<QPushButton *>()) {
            if (each->text() == text)
                return each;
        }
        return nullptr;
    }

    QStringList sourceNames() const
    {
        QStringList names;
        for (const MergeSource &source : window->sourceList())
            names.append(QFileInfo(source.path).fileName());
        return names;
    }
};
