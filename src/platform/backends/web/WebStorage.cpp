// Web backend: saved data on IndexedDB.
// [x] IDBFS mounted at the data directory, first sync-in before the game starts
// [x] sync-out on request, serialised in the bridge so the last state always lands
// [x] navigator.storage.persist() asked once, at the first save
// [x] a note beside the storage that something was saved, so a first visit need not wait for it
// [x] no IndexedDB: one warning, the folder stays usable in memory
#include "platform/backends/web/WebStorage.h"

#include "platform/backends/web/Bridge.h"
#include "platform/core/Log.h"

namespace twinless {
namespace {

void OnMounted(void* user, int ok) {
    auto& state = *static_cast<WebStorageState*>(user);
    state.mounted = ok != 0;
    if (!state.mounted)
        Log::Warning(
            Log::Format("Saved data stays in memory only: no IndexedDB for {0}", state.directory));
    if (state.ready) {
        auto ready = std::move(state.ready);
        state.ready = nullptr;
        ready(state.mounted);
    }
}

void OnSynced(void* user, int ok) {
    auto& state = *static_cast<WebStorageState*>(user);
    if (ok) return;
    ++state.failedSyncs;
    Log::Warning(Log::Format("Could not write {0} to IndexedDB", state.directory));
}

void OnPersistAnswered(void* user, int granted) {
    static_cast<WebStorageState*>(user)->persisted = granted != 0;
}

}  // namespace

WebStorage::WebStorage(std::string directory) {
    state.directory = std::move(directory);
}

void WebStorage::Mount(std::function<void(bool)> ready) {
    state.ready = std::move(ready);
    twinless_bridge_storage_mount(state.directory.c_str(), OnMounted, &state);
}

bool WebStorage::SavedBefore() {
    return twinless_bridge_storage_noted() != 0;
}

void WebStorage::Sync() {
    if (!state.mounted) return;
    twinless_bridge_storage_sync(OnSynced, &state);
    if (!state.persistenceAsked) {
        state.persistenceAsked = true;
        twinless_bridge_storage_persist(OnPersistAnswered, &state);
    }
}

}  // namespace twinless
