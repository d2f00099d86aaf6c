/*
 * Collects the lines of one macro under a single mutex. The record functions build a line from an
 * operation, a setting change or a command and pass it to appendLine, which alone adds to the list
 * and decides whether it is accepted. Line texts are built outside the lock, so the state may
 * change before they arrive there.
 */
#include "scripting/macrorecorder/macrorecorder.h"

#include "scripting/macrorecorder/macrocommands.h"
#include "scripting/macrorecorder/macrooperations.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <utility>

MacroRecorder &MacroRecorder::instance()
{
    static MacroRecorder recorder;
    return recorder;
}

bool MacroRecorder::startRecording(QString *error)
{
    QMutexLocker locker(&m_mutex);
    if (m_recording) {
        if (error)
            *error = QCoreApplication::translate("QObject",
                                                 "A macro recording is already in progress.");
        return false;
    }
    m_lines.clear();
    m_recording = true;
    // Suspensions opened before the start do not carry over into the new recording.
    m_suspensionDepth = 0;
    m_lastLineIsSelection = false;
    return true;
}

bool MacroRecorder::stopRecording(QStringList *lines, QString *error)
{
    QMutexLocker locker(&m_mutex);
    if (!m_recording) {
        if (error)
            *error = QCoreApplication::translate("QObject", "No macro recording is in progress.");
        return false;
    }
    m_recording = false;
    if (lines)
        *lines = m_lines;
    return true;
}

bool MacroRecorder::isRecording() const
{
    QMutexLocker locker(&m_mutex);
    return m_recording;
}

void MacroRecorder::suspend()
{
    QMutexLocker locker(&m_mutex);
    ++m_suspensionDepth;
}

void MacroRecorder::resume()
{
    QMutexLocker locker(&m_mutex);
    // The depth never drops below zero, so a surplus resume() cannot cancel out a later suspend().
    if (m_suspensionDepth > 0)
        --m_suspensionDepth;
}

int MacroRecorder::suspensionDepth() const
{
    QMutexLocker locker(&m_mutex);
    return m_suspensionDepth;
}

bool MacroRecorder::accepting() const
{
    QMutexLocker locker(&m_mutex);
    return m_recording && m_suspensionDepth <= 0;
}

void MacroRecorder::appendLine(const QString &text, bool selection)
{
    const QString line = text.trimmed();
    QMutexLocker locker(&m_mutex);
    if (!m_recording || m_suspensionDepth > 0 || line.isEmpty())
        return;
    // Only the directly preceding line is replaced: selection, edit, selection keeps all three.
    if (selection && m_lastLineIsSelection && !m_lines.isEmpty())
        m_lines.removeLast();
    m_lines.append(line);
    m_lastLineIsSelection = selection;
}

void MacroRecorder::recordOperation(const QJsonObject &operation)
{
    // The code of a large edit takes a while to write; an idle recorder skips it.
    if (!accepting())
        return;
    const bool selection
        = operation.value(QLatin1String("op")).toString() == QLatin1String("set_selection");
    // accepting() has released the mutex by now, as it must, because appendLine takes it again and
    // it is not recursive. appendLine repeats the test in case the recording stopped meanwhile.
    appendLine(macroCodeForOperation(operation), selection);
}

void MacroRecorder::setSettingLineWriter(SettingLineWriter writer)
{
    QMutexLocker locker(&m_mutex);
    m_settingLineWriter = std::move(writer);
}

void MacroRecorder::recordSettingChange(int id, const QVariant &value)
{
    SettingLineWriter writer;
    {
        QMutexLocker locker(&m_mutex);
        if (!m_recording || m_suspensionDepth > 0 || !m_settingLineWriter)
            return;
        // The copy stays callable even if another thread installs a new writer during the call.
        writer = m_settingLineWriter;
    }
    // Outside the lock: the writer is another layer's code and reads a settings model.
    appendLine(writer(id, value));
}

void MacroRecorder::recordCommand(const QString &name, const QJsonObject &arguments)
{
    appendLine(macroCommandLine(name, arguments));
}

QStringList MacroRecorder::lines() const
{
    QMutexLocker locker(&m_mutex);
    return m_lines;
}
