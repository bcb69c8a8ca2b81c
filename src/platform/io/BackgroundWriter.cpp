#include "platform/io/BackgroundWriter.h"

#include <utility>

namespace twinless {

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
}

void BackgroundWriter::Submit(const std::string& key, Job job) {
    Job replaced;  // let go of outside the lock: it may hold a large document
    {
        std::lock_guard lock(mutex);
        auto [entry, added] = waiting.try_emplace(key);
        if (added) order.push_back(key);
        replaced = std::exchange(entry->second, std::move(job));
        if (!thread.joinable()) thread = std::thread([this] { Run(); });
    }
    wake.notify_one();
}

bool BackgroundWriter::Busy(const std::string& key) const {
    std::lock_guard lock(mutex);
    return waiting.count(key) || (working && running == key);
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return waiting.empty() && !working; });
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        // Queued work is finished before stopping: the game's exit must not lose a save.
        wake.wait(lock, [this] { return stopping || !order.empty(); });
        if (order.empty()) return;
        running = order.front();
        order.pop_front();
        Job job = std::move(waiting.at(running));
        waiting.erase(running);
        working = true;
        lock.unlock();
        try {
            job();
        } catch (...) {
        }
        job = nullptr;  // whatever the job holds goes before the writer counts as idle
        lock.lock();
        working = false;
        idle.notify_all();
    }
}

}  // namespace twinless
