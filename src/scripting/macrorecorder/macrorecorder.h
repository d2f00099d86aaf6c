#pragma once

#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QVariant>

// The process-wide recorder of a macro. While a recording runs and is not suspended, the
// changes reported to it are kept in order, so that a macro can replay them.
class MacroRecorder
{
public:
    struct SettingChange
    {
        int id; // the built-in setting's id
        QVariant value;
    };

    static MacroRecorder &instance();

    MacroRecorder(const MacroRecorder &) = delete;
    MacroRecorder &operator=(const MacroRecorder &) = delete;

    // Starting drops what an earlier recording kept.
    void startRecording();
    void stopRecording();
    bool isRecording() const;

    // Suspensions nest: nothing is recorded until every suspend() has had its resume().
    void suspend();
    void resume();
    int suspensionDepth() const;

    void recordSettingChange(int id, const QVariant &value);
    QList<SettingChange> settingChanges() const;

    // Keeps one operation record (a table edit, a selection step). A selection step ("op"
    // "set_selection") directly after another one replaces it, so that a run of selection
    // changes replays as its last; a record without an "op" is not kept.
    void recordOperation(const QJsonObject &operation);
    QList<QJsonObject> operations() const;

private:
    MacroRecorder() = default;

    // Settings copies live on worker threads too, and any of them may report.
    mutable QMutex m_mutex;
    bool m_recording = false;
    int m_suspensionDepth = 0;
    QList<SettingChange> m_settingChanges;
    QList<QJsonObject> m_operations;
    // The last thing recorded, of either kind, was a selection step.
    bool m_lastIsSelection = false;

    bool accepting() const { return m_recording && m_suspensionDepth <= 0; }
};
