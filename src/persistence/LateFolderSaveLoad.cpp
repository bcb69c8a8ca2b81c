/*
 * Loads go straight to the file back-end, while saves before arrival are queued by path name. Each
 * load also records its path's kind. Arrived() uses that record to reread files and to find the
 * documents for queued names.
 */
#include "persistence/LateFolderSaveLoad.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace twinless {

LateFolderSaveLoad::LateFolderSaveLoad(IGameState& store, std::unique_ptr<FileSaveLoad> files)
    : store(store), files(std::move(files)) {}

const DocumentKind* LateFolderSaveLoad::KindOf(const std::string& path) const {
    for (const auto& [name, kind] : loaded)
        if (name == path) return kind;
    return nullptr;
}

void LateFolderSaveLoad::LoadDocument(const std::string& path, const DocumentKind& kind) {
    if (!KindOf(path)) loaded.emplace_back(path, &kind);
    files->Load(path, kind);
}

void LateFolderSaveLoad::Save(const ISaveable* data) {
    if (!data) return;
    if (arrived) {
        files->Save(data);
        return;
    }
    // Only the name is kept, so three early saves of one document end in a single write of its
    // latest state.
    held.insert(data->PathName());
}

void LateFolderSaveLoad::Arrived() {
    if (arrived) return;
    arrived = true;
    for (const auto& [path, kind] : loaded) {
        std::error_code error;
        // A failed check counts as absent, so a held save of that path is still written below.
        if (!std::filesystem::exists(files->PathFor(path), error)) continue;
        Log::Message("Saved " + path + " found after the start: read again");
        held.erase(path);
        files->Load(path, *kind);
    }
    for (const std::string& path : held) {
        const DocumentKind* kind = KindOf(path);
        // Null for a path never loaded, or when the kind finds no current document in the store.
        std::shared_ptr<ISaveable> current = kind ? kind->Current(store) : nullptr;
        if (current) {
            files->Save(current.get());
        } else {
            Log::Error("Cannot write " + path + ": the game never read it");
        }
    }
    held.clear();
}

}  // namespace twinless
