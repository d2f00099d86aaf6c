#include "scripting/macrorecorder/macrorecorder.h"

#include <QMutexLocker>

MacroRecorder &MacroRecorder::instance()
{
    static MacroRecorder recorder;
    return recorder;
}

void MacroRecorder::startRecording()
{
    QMutexLocker locker(&m_mutex);
    m_recording = true;
    m_settingChanges.clear();
    m_operations.clear();
    m_lastIsSelection = false;
}

void MacroRecorder::stopRecording()
{
    QMutexLocker locker(&m_mutex);
    m_recording = false;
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
    if (m_suspensionDepth > 0)
        --m_suspensionDepth;
}

int MacroRecorder::suspensionDepth() const
{
    QMutexLocker locker(&m_mutex);
    return m_suspensionDepth;
}

void MacroRecorder::recordSettingChange(int id, const QVariant &value)
{
    QMutexLocker locker(&m_mutex);
    if (!accepting())
        return;
    m_settingChanges.append({ id, value });
    m_lastIsSelection = false;
}

void MacroRecorder::recordOperation(const QJsonObject &operation)
{
    const QString op = operation.value(QLatin1String("op")).toString();
    QMutexLocker locker(&m_mutex);
    if (!accepting() || op.trimmed().isEmpty())
        return;
    const bool selection = op == QLatin1String("set_selection");
    if (selection && m_lastIsSelection && !m_operations.isEmpty())
        m_operations.removeLast();
    m_operations.append(operation);
    m_lastIsSelection = selection;
}

QList<QJsonObject> MacroRecorder::operations() const
{
    QMutexLocker locker(&m_mutex);
    return m_operations;
}

QList<MacroRecorder::SettingChange> MacroRecorder::settingChanges() const
{
    QMutexLocker locker(&m_mutex);
    return m_settingChanges;
}
