#pragma once
// GameState: the one place where the saved documents live while the game runs. It loads them at
// start-up through a back-end, writes a document back whenever a caller commits a change to it, and
// tells the document's subscribers about every new version, in the order they subscribed.
//
// Notification rules:
// - Subscribers get the very document object the store holds, never a copy.
// - A notification runs over the subscribers as they were when it began: one added during it gets
//   its immediate call from Subscribe but not this notification; one removed during it is still
//   called this time.
// - A subscriber that throws is logged as "There was an issue updating NAME"; the subscribers after
//   it are told all the same, and the document stays replaced.
//
// This class knows nothing of scenes: the scene component that keeps one store alive across scene
// changes wraps it.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "persistence/DocumentChannel.h"
#include "persistence/IGameState.h"
#include "persistence/ISaveLoad.h"

namespace twinless {

class GameState final : public GameStateOver<DocumentChannels<SavedDocuments>> {
  public:
    GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Start-up with the given back-end (made for this store): with debugInit every document is
    // reset to its default and written, otherwise all six are requested, in the order gameData,
    // playerSettings, CollectionData, unlocked, accessSettings, statistics.
    void Start(std::unique_ptr<ISaveLoad> backEnd);
    // Start-up with the file back-end of this platform over the data directory.
    void Start(const std::filesystem::path& dataDirectory);

    ISaveLoad* SaveLoad() const { return saveLoad.get(); }
    // All six documents are here and the back-end has had its first answer for each (a server's
    // copy merged in, or given up on for now): what the game scene's flow waits for.
    bool DocumentsReady() const;

    void SaveData(std::shared_ptr<ISaveable> data) override;

    // SaveData that also catches and logs whatever fails in it.
    void ForceSave(std::shared_ptr<ISaveable> data);
    // Resets the six documents to their defaults and writes each one, in load order.
    void InitalizeData();
    // Installs and broadcasts the default of one kind without writing it.
    template <class T>
    void InitalizeData() {
        Channel<T>().Install(T::_DefaultValue());
    }
    void LoadAllData();
    template <class T>
    void RequestData(const std::string& pathName) {
        if (saveLoad) saveLoad->Load<T>(pathName);
    }
    // Installs a document in place of the current one of its kind and notifies that kind's
    // subscribers. Nothing happens for no document.
    void UpdateStateData(std::shared_ptr<ISaveable> data);

    // Set in the scene: start-up overwrites every document with its default instead of loading.
    bool debugInit = false;

  private:
    template <class T>
    DocumentChannel<T>& Channel() {
        return *this;
    }

    std::unique_ptr<ISaveLoad> saveLoad;
};

}  // namespace twinless
