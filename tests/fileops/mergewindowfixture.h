#pragma once

#include "fileops/mergefileswindow.h"
#include "fileops/mergefixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

// Checks the key-column row of that name, as a click on its box would.
inline void checkMergeKey(MergeFilesWindow &window, const QString &name)
{
    auto *list = window.findChild<QTableWidget *>(QStringLiteral("keyColumnList"));
    for (int row = 0; list && row < list->rowCount(); ++row) {
        if (list->item(row, 1)->text() == name)
            qobject_cast<QCheckBox *>(list->cellWidget(row, 0))->setChecked(true);
    }
}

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

    // Presses Merge with the merge thread held busy: `during` runs while the run is under way,
    // then the thread is let go and the run ends as the window decides.
    void runHeld(const std::function<void()> &during) const
    {
        auto *thread = window->findChild<QThread *>();
        QSemaphore gate;
        QObject holder;
        holder.moveToThread(thread);
        QMetaObject::invokeMethod(&holder, [&gate] { gate.acquire(); }, Qt::QueuedConnection);
        QTimer::singleShot(0, window.data(), [&] {
            during();
            gate.release();
        });
        window->onMergeButtonClicked();
        // The holder goes back to this thread before it is destroyed here.
        QMetaObject::invokeMethod(
            &holder,
            [&holder] { holder.moveToThread(QCoreApplication::instance()->thread()); },
            Qt::BlockingQueuedConnection);
    }

    void checkKey(const QString &name) const { checkMergeKey(*window, name); }

    QStringList sourceNames() const
    {
        QStringList names;
        for (const MergeSource &source : window->sourceList())
            names.append(QFileInfo(source.path).fileName());
        return names;
    }
};
