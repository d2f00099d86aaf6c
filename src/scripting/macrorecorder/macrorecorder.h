#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The process-wide recorder of a macro. While a recording runs and is not suspended, what is
// reported to it becomes lines of code for the script module zb, oldest first; the recorder only
// collects them.
class MacroRecorder
{
public:
    // The assignment line of a setting change, empty when the setting records nothing. The
    // settings model sits above the recorder, so the layer that knows the names installs it.
    using SettingLineWriter = std::function<QString(int id, const QVariant &value)>;

    static MacroRecorder &instance();

    MacroRecorder(const MacroRecorder &) = delete;
    MacroRecorder &operator=(const MacroRecorder &) = delete;

    // Fails while a recording runs, leaving it as it is; starting drops the earlier lines.
    bool startRecording(QString *error = nullptr);
    // Hands over the lines, which stay until the next start; fails while idle.
    bool stopRecording(QStringList *lines = nullptr, QString *error = nullptr);
    bool isRecording() const;

    // Suspensions nest: nothing is recorded until every suspend() has had its resume().
    void suspend();
    void resume();
    int suspensionDepth() const;

    // Keeps the trimmed text; a blank one changes nothing. A selection step directly after
    // another one replaces it, so that a run of selection changes replays as its last.
    void appendLine(const QString &text, bool selection = false);
    void recordOperation(const QJsonObject &operation);
    void setSettingLineWriter(SettingLineWriter writer);
    void recordSettingChange(int id, const QVariant &value);
    // The line zb.commands.<name>(...) with the identifier keys of the arguments in ascending
    // order; a name that is no identifier records nothing.
    void recordCommand(const QString &name, const QJsonObject &arguments);

    QStringList lines() const;

private:
    MacroRecorder() = default;

    // Settings copies live on worker threads too, and any of them may report.
    mutable QMutex m_mutex;
    bool m_recording = false;
    int m_suspensionDepth = 0;
    bool m_lastLineIsSelection = false;
    QStringList m_lines;
    SettingLineWriter m_settingLineWriter;

    bool accepting() const;
};
