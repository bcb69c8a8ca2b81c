/*
 * Decodes atlas pages on one worker thread: Request queues a page and its density, Run loads the
 * PNG with the mutex released, and Take hands over what is finished. The queue, the results, the
 * pending count and the stop flag are shared under that mutex, and one condition variable wakes
 * both sides.
 */
#include "platform/backends/sdl/AtlasPageReader.h"

#include <cmath>

namespace twinless {

AtlasPageReader::AtlasPageReader(std::string folder, AtlasIndex atlasIndex)
    : directory(std::move(folder)), index(std::move(atlasIndex)), worker([this] { Run(); }) {}

AtlasPageReader::~AtlasPageReader() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    worker.join();
}

void AtlasPageReader::Request(int page, float density) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        queue.emplace_back(page, density);
        ++pending;
    }
    changed.notify_all();
}

std::vector<IAtlasPageSource::Made> AtlasPageReader::Take(bool wait) {
    std::unique_lock<std::mutex> lock(mutex);
    // The worker lowers the count only after storing a result, so zero means that each request has
    // its answer, a failed one included.
    if (wait) changed.wait(lock, [this] { return pending == 0; });
    std::vector<Made> taken = std::move(made);
    made.clear();
    return taken;
}

void AtlasPageReader::Run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stopping || !queue.empty(); });
        // Requests still queued are dropped; the destructor waits at most for the page being
        // decoded.
        if (stopping) return;
        const auto [page, density] = queue.front();
        queue.pop_front();
        lock.unlock();
        Made result{page, density, std::nullopt, ""};
        if (page < 0 || size_t(page) >= index.pages.size()) {
            result.error = "no such page";
        } else {
            const std::string file =
                directory + "/" +
                AtlasPageFile(index.pages[size_t(page)], int(std::lround(density)));
            result.pixels = LoadPng(file, &result.error);
        }
        lock.lock();
        made.push_back(std::move(result));
        --pending;
        changed.notify_all();
    }
}

}  // namespace twinless
