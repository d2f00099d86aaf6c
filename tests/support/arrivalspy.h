#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

// QSignalSpy for a signal emitted on another thread. QSignalSpy records on the emitting thread
// while the test reads on its own; this records each emission when it arrives on the spy's
// thread, after everything the emitter posted before it. Wait with QTRY_COMPARE.
class ArrivalSpy : public QObject
{
public:
    template<typename Sender, typename Owner, typename... Args>
    ArrivalSpy(const Sender *sender, void (Owner::*signal)(Args...))
    {
        connect(
            sender, signal, this,
            [this](Args... args) {
                arrivals.append(QVariantList { QVariant::fromValue(args)... });
            },
            Qt::QueuedConnection);
    }

    qsizetype count() const { return arrivals.size(); }
    const QVariantList &at(qsizetype i) const { return arrivals.at(i); }

private:
    QList<QVariantList> arrivals;
};
