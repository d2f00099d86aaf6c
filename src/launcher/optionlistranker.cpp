#include "launcher/optionlistranker.h"

#include "core/threadhandoff.h"

OptionListRanker::OptionListRanker(std::vector<QString> texts, QObject *receiver,
                                   std::function<void()> ready)
    : texts(std::move(texts))
    , receiver(receiver)
    , ready(std::move(ready))
{ }

OptionListRanker::~OptionListRanker()
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        stopping.store(true);
    }
    changed.notify_all();
    // A running ranking looks at the flag every few hundred choices, so this is short.
    if (worker.joinable())
        worker.join();
}

void OptionListRanker::request(const QString &prompt)
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        requestedPrompt = prompt;
        ++requested;
        newest.store(requested);
        readyRanking.reset();
    }
    changed.notify_all();
    // Started with the first request: a long list nobody types into costs no thread.
    if (!worker.joinable())
        worker = std::thread([this] { run(); });
}

bool OptionListRanker::isPending() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return taken != requested;
}

std::optional<OptionRanking> OptionListRanker::takeReady()
{
    const std::lock_guard<std::mutex> guard(lock);
    if (!readyRanking || readyGeneration != requested)
        return std::nullopt;
    taken = readyGeneration;
    std::optional<OptionRanking> ranking = std::move(readyRanking);
    readyRanking.reset();
    return ranking;
}

void OptionListRanker::waitForReady()
{
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [this] { return taken == requested || readyGeneration == requested; });
}

bool OptionListRanker::isStale(quint64 generation) const
{
    return stopping.load() || newest.load() != generation;
}

void OptionListRanker::run()
{
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        changed.wait(guard, [this] { return stopping.load() || started != requested; });
        if (stopping.load())
            return;
        const quint64 generation = requested;
        const QString prompt = requestedPrompt;
        started = generation;
        guard.unlock();
        std::optional<OptionRanking> ranking
            = rankOptions(texts, prompt, [this, generation] { return isStale(generation); });
        guard.lock();
        if (!ranking || generation != requested)
            continue;
        readyRanking = std::move(ranking);
        readyGeneration = generation;
        changed.notify_all();
        // The owner joins this thread before the receiver goes, and Qt drops a call still
        // queued for a receiver that is gone.
        ThreadHandoff::post(receiver, ready);
    }
}
