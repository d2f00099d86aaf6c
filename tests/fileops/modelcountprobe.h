#pragma once

#include "table/model/tablemodel.h"

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QSet>

// Counts the table models alive in this process through the hooks QtCore offers debugging
// tools: every QObject announces its construction and destruction there. A run that leaks a
// source model shows as one model more after it than before.
extern "C" Q_DECL_IMPORT quintptr qtHookData[];

class ModelCountProbe
{
public:
    ModelCountProbe()
    {
        QMutexLocker locker(&mutex());
        previousAdd = reinterpret_cast<Callback>(qtHookData[addObjectHook]);
        previousRemove = reinterpret_cast<Callback>(qtHookData[removeObjectHook]);
        qtHookData[addObjectHook] = reinterpret_cast<quintptr>(&added);
        qtHookData[removeObjectHook] = reinterpret_cast<quintptr>(&removed);
    }
    ~ModelCountProbe()
    {
        QMutexLocker locker(&mutex());
        qtHookData[addObjectHook] = reinterpret_cast<quintptr>(previousAdd);
        qtHookData[removeObjectHook] = reinterpret_cast<quintptr>(previousRemove);
        objects().clear();
    }
    ModelCountProbe(const ModelCountProbe &) = delete;
    ModelCountProbe &operator=(const ModelCountProbe &) = delete;

    // Models made since the probe was installed and not yet destroyed.
    static int liveModels()
    {
        QMutexLocker locker(&mutex());
        int count = 0;
        for (QObject *object : std::as_const(objects())) {
            if (qobject_cast<TableModel *>(object))
                ++count;
        }
        return count;
    }

private:
    using Callback = void (*)(QObject *);
    // The slots of QHooks::AddQObject and QHooks::RemoveQObject.
    static constexpr int addObjectHook = 3;
    static constexpr int removeObjectHook = 4;

    static QMutex &mutex()
    {
        static QMutex lock;
        return lock;
    }
    static QSet<QObject *> &objects()
    {
        static QSet<QObject *> live;
        return live;
    }
    static void added(QObject *object)
    {
        QMutexLocker locker(&mutex());
        objects().insert(object);
    }
    static void removed(QObject *object)
    {
        QMutexLocker locker(&mutex());
        objects().remove(object);
    }

    inline static Callback previousAdd = nullptr;
    inline static Callback previousRemove = nullptr;
};
