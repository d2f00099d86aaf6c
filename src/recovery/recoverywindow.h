#pragma once

#include "recovery/recoveryrecord.h"

#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class RecoveryWindowHostInterface;

// Where the user decides, table by table, what becomes of the recovery snapshots the registry
// lists. Not modal; deletes itself when closed.
class RecoveryWindow : public QDialog
{
    Q_OBJECT

public:
    enum RecoveryAction {
        KeepBothRenameSaved = 0,
        KeepBothRenameRecovered = 1,
        ReplaceSaved = 2,
        DiscardSnapshot = 3,
    };

    // host may be null: the window then has no settings to read and opens nothing.
    RecoveryWindow(RecoveryWindowHostInterface *host, QWidget *parent = nullptr);

    void refresh();
    void populate(const QHash<QString, QString> &errors, const QString &message);
    void updateControls();
    void adjustRowHeights();
    void apply();
    void applyTheme();

    // The path beside path with tag and the local time in its name, keeping a ".csv.gz" whole.
    static QString taggedSiblingPath(const QString &path, const QString &tag);
    // Test seam: the time taggedSiblingPath names; an invalid one gives the real time.
    static void setClockForTesting(const QDateTime &time) { fixedTime = time; }

    const QList<RecoveryRecord> &listedRecords() const { return records; }
    QCheckBox *rowCheckBox(int row) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct RecoverySelection
    {
        RecoveryRecord record;
        RecoveryAction action;
    };
    struct OpenEntry
    {
        QString path;
        QJsonObject header;
        bool recovered;
    };

    void onStartupToggled(bool checked);
    QFrame *makeSeparator();
    // One selection carried out; false when the user cancelled.
    void carryOut(const RecoverySelection &selection, bool openRecovered, bool openSaved,
                  int unsavedAction);
    void recordError(const RecoveryRecord &record, const QString &text);

    QPointer<QObject> hostObject;
    RecoveryWindowHostInterface *host = nullptr;
    QTableWidget *fileTable = nullptr;
    QLabel *introLabel = nullptr;
    QCheckBox *selectAll = nullptr;
    QWidget *savedPanel = nullptr;
    QButtonGroup *savedActions = nullptr;
    QWidget *unsavedPanel = nullptr;
    QFrame *panelSeparator = nullptr;
    QFrame *buttonSeparator = nullptr;
    QButtonGroup *unsavedActions = nullptr;
    QCheckBox *openRecovered = nullptr;
    QCheckBox *openSaved = nullptr;
    QCheckBox *showAtStartup = nullptr;
    QPushButton *applyButton = nullptr;
    QList<RecoveryRecord> records;
    bool busy = false;

    // One apply's state.
    QHash<QString, QString> errors;
    QString firstError;
    QList<OpenEntry> toOpen;
    int successes = 0;
    bool cancelled = false;

    static inline QDateTime fixedTime;
};
