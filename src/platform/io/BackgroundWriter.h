#pragma once
// One thread that runs write jobs away from the caller, each under a key (the file it writes).
// For one key the latest job wins: a job not yet begun is replaced by a newer one of its key, so a
// caller that saves faster than the disk keeps at most one write running and one waiting per key.
// Jobs of different keys run in the order their keys were first queued.
//
// The thread starts with the first job. Destruction runs every job still queued, then stops.
// Jobs must not throw; one that does is dropped. The web build has no threads and uses none of
// this.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace twinless {

class BackgroundWriter {
  public:
    using Job = std::function<void()>;

    BackgroundWriter() = default;
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Submit(const std::string& key, Job job);
    // Whether a job of this key is queued or running.
    bool Busy(const std::string& key) const;
    // Waits until no job is queued or running.
    void Flush();

  private:
    void Run();

    mutable std::mutex mutex;
    std::condition_variable wake;  // a job was queued, or the writer is to stop
    std::condition_variable idle;  // a job ended
    std::map<std::string, Job> waiting;
    std::deque<std::string> order;  // keys of `waiting`, first queued first
    std::string running;            // the key of the job in progress
    bool working = false;
    bool stopping = false;
    std::thread thread;
};

}  // namespace twinless
