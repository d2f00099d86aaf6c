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
    if (!m_recording || m_suspensionDepth > 0)
        return;
    m_settingChanges.append({ id, value });
}

QList<MacroRecorder::SettingChange> MacroRecorder::settingChanges() const
{
    QMutexLocker locker(&m_mutex);
    return m_settingChanges;
}
