#pragma once

#include "core/recoveryarchive.h"
#include "recovery/recoveryclock.h"
#include "recovery/recoverymanager.h"
#include "recovery/recoverypaths.h"
#include "recovery/recoveryquietwait.h"
#include "recovery/recoveryregistry.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include "core/blockdigest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <climits>
#include <memory>
#include <vector>

// A view whose cell-editor flag a test can raise.
class EditingView : public TableView
{
public:
    using AbstractTableView::editing;
};

// One test's folder (ZBRX_RUN_ROOT points into it) and a real view over a small generated table
// in its own sub-folder, with "Auto-Save Recovery Snapshot" on and the policy's clock at rest.
class RecoveryViewFixture
{
public:
    static constexpr int rows = 6;
    static constexpr int cols = 4;

    // An empty name opens a new document without a file.
    explicit RecoveryViewFixture(FileHandlingModeType mode = EDIT,
                                 const QString &name = QStringLiteral("table.csv"))
    {
        qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
        RecoveryClock::resetForTesting();
        RecoveryClock::freezeForTesting();
        // A failure's box comes at once; the test that types while one is due sets the pause.
        RecoveryQuietWait::setQuietMsForTesting(0);
        folder = dir.path() + QStringLiteral("/files");
        QDir().mkpath(folder);
        if (!name.isEmpty()) {
            path = folder + QLatin1Char('/') + name;
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(gridCsv());
        }
        open(mode);
    }

    ~RecoveryViewFixture()
    {
        close();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        RecoveryClock::resetForTesting();
        RecoveryQuietWait::setQuietMsForTesting(RecoveryQuietWait::defaultQuietMs);
    }

    static QByteArray gridCsv()
    {
        QByteArray csv;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c)
                csv += (c ? ",r" : "r") + QByteArray::number(r) + "c" + QByteArray::number(c);
            csv += '\n';
        }
        return csv;
    }

    void open(FileHandlingModeType mode)
    {
        view = std::make_unique<EditingView>();
        model = new TableModel(true);
        model->loadFile(path, false, mode, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        view->setModel(model);
        view->fileHandlingMode = mode;
        setEnabled(true);
    }

    // A second view of the same file, as another window holds it; the earlier one stays open
    // until the fixture closes.
    void openAgain(FileHandlingModeType mode)
    {
        earlier.push_back(std::move(view));
        open(mode);
    }

    // Closed normally: the views and with them their managers go.
    void close()
    {
        view.reset();
        earlier.clear();
        model = nullptr;
    }

    // The program ends improperly: the table goes, but every file it left stays as it was.
    void crash()
    {
        QHash<QString, QByteArray> files;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            files.insert(file, bytesOf(file));
        }
        close();
        for (auto i = files.cbegin(); i != files.cend(); ++i) {
            QFile out(i.key());
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write(i.value());
        }
    }

    // What the view passes on from the "Auto-Save Recovery Snapshot" setting (its settings
    // would also switch the storage mode to their own).
    void setEnabled(bool on) { view->recovery()->setEnabled(on); }

    RecoveryManager &manager() const { return *view->recovery(); }
    const RecoveryRecord &record() const { return manager().record(); }

    // A distinct edit each time, spread over the grid so that no two merge.
    bool edit()
    {
        ++edits;
        Range cell(edits % rows, (edits / rows) % cols, 1);
        cell.value = QStringLiteral("e%1").arg(edits);
        return view->pushUndoCommand(
            new SetModelDataCommand(model, RangeVector { cell }, false, true));
    }
    bool edit(int count)
    {
        for (int i = 0; i < count; ++i) {
            if (!edit())
                return false;
        }
        return true;
    }

    void elapse(qint64 ms) { RecoveryClock::advanceForTesting(ms); }

    // The check timer's check, waited out: an automatic snapshot is written in the background.
    void check()
    {
        manager().maybeSnapshot();
        waitForBackgroundSnapshot();
    }
    bool waitForBackgroundSnapshot() const
    {
        return QTest::qWaitFor([this] { return !manager().isBackgroundSnapshotRunning(); });
    }

    bool save(const QString &target = QString())
    {
        const bool saved = target.isEmpty() ? model->saveCurrentFile(false, false)
                                            : model->save(target, false, false);
        if (saved)
            view->onSyncedWithFile();
        return saved;
    }

    // The registry entry of this table; empty when there is none.
    QJsonObject entry() const
    {
        for (const QJsonValue &value : readRegistry()) {
            if (value.toObject().value(QLatin1String("id")).toString() == record().id)
                return value.toObject();
        }
        return {};
    }

    static QByteArray digestOf(const QString &file)
    {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = in.readAll();
        return BlockDigest::ofBytes(bytes.constData(), bytes.size()).toHex();
    }

    static QByteArray bytesOf(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    static void setReadOnly(const QString &folderPath, bool readOnly)
    {
        QFile::Permissions permissions = QFile::ReadOwner | QFile::ExeOwner;
        if (!readOnly)
            permissions |= QFile::WriteOwner;
        QFile::setPermissions(folderPath, permissions);
    }

    QTemporaryDir dir;
    QString folder;
    QString path;
    TableModel *model = nullptr;
    std::unique_ptr<EditingView> view;
    std::vector<std::unique_ptr<EditingView>> earlier;
    int edits = 0;
};
