#pragma once

#include "launcher/optionranking.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Ranks a long list of choices for the newest prompt on a thread of its own, so typing never
// waits for it. Each request supersedes the ones before: a ranking still running for an older
// prompt is abandoned, and only the ranking of the newest prompt is ever handed out. When it is
// ready, ready runs on the receiver's thread.
class OptionListRanker
{
public:
    OptionListRanker(std::vector<QString> texts, QObject *receiver, std::function<void()> ready);
    ~OptionListRanker();
    OptionListRanker(const OptionListRanker &) = delete;
    OptionListRanker &operator=(const OptionListRanker &) = delete;

    void request(const QString &prompt);
    // A request whose ranking was not taken yet.
    bool isPending() const;
    // The ranking of the newest request once it is ready, once; empty before and after.
    std::optional<OptionRanking> takeReady();
    // Returns once the newest request's ranking is ready (at once when none is pending).
    void waitForReady();

private:
    void run();
    bool isStale(quint64 generation) const;

    const std::vector<QString> texts;
    QObject *const receiver;
    const std::function<void()> ready;

    // Read by the pool threads of a running ranking, so they stop soon after a newer request.
    std::atomic<quint64> newest { 0 };
    std::atomic_bool stopping { false };

    mutable std::mutex lock;
    std::condition_variable changed;
    QString requestedPrompt;
    quint64 requested = 0;
    quint64 started = 0;
    quint64 readyGeneration = 0;
    quint64 taken = 0;
    std::optional<OptionRanking> readyRanking;
    std::thread worker;
};
