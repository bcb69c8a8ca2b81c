#pragma once
// The data directory of the web build: an ordinary folder of Emscripten's file system whose
// contents live in the browser's IndexedDB. Files are read and written with the usual streams;
// IndexedDB only sees them at the syncs, so the game starts after the first sync-in and every save
// asks for a sync-out.
#include <functional>
#include <string>

namespace twinless {

struct WebStorageState {
    std::string directory;
    std::function<void(bool)> ready;  // run once, after the first sync-in
    bool mounted = false;             // IndexedDB is behind the folder (false: memory only)
    bool persistenceAsked = false;
    bool persisted = false;  // the browser promised not to evict it
    int failedSyncs = 0;
};

class WebStorage {
  public:
    explicit WebStorage(std::string directory);
    WebStorage(const WebStorage&) = delete;
    WebStorage& operator=(const WebStorage&) = delete;

    // Mounts the folder, loads it from IndexedDB and then runs `ready` with whether IndexedDB is
    // behind it. Without IndexedDB (some private modes) the folder still works, for this visit
    // only.
    void Mount(std::function<void(bool mounted)> ready);
    // Sends the folder's current contents to IndexedDB; call after each save. The first call also
    // asks the browser to keep the storage when space runs short: only then is there progress worth
    // keeping, and some browsers ask the player.
    void Sync();

    // Whether an earlier visit wrote to the storage (a note the page keeps beside it says so). A
    // visit without the note can start before the mount; one with it has the page shell read
    // the storage while the downloads run.
    static bool SavedBefore();

    const std::string& Directory() const { return state.directory; }
    bool Mounted() const { return state.mounted; }

  private:
    WebStorageState state;
};

}  // namespace twinless
