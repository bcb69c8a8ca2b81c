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

#include "persistence/IGameState.h"
#include "persistence/ISaveLoad.h"

namespace twinless {

class GameState final : public IGameState {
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
    bool DocumentsReady() const {
        return gameProgress.current && playerSettings.current && collectionData.current &&
               unlockData.current && accessSettings.current && statistics.current &&
               (!saveLoad || saveLoad->Settled());
    }

    std::shared_ptr<twinless::PlayerSettings> PlayerSettings() const override {
        return playerSettings.current;
    }
    std::shared_ptr<GameData> GameProgress() const override { return gameProgress.current; }
    std::shared_ptr<twinless::CollectionData> CollectionData() const override {
        return collectionData.current;
    }
    std::shared_ptr<twinless::UnlockData> UnlockData() const override { return unlockData.current; }
    std::shared_ptr<twinless::AccessSettings> AccessSettings() const override {
        return accessSettings.current;
    }
    std::shared_ptr<twinless::Statistics> Statistics() const override { return statistics.current; }

    EventHandle AddPlayerSettingsUpdate(UpdateCallback<twinless::PlayerSettings> callback) override;
    void RemovePlayerSettingsUpdate(EventHandle handle) override;
    EventHandle AddGameProgressUpdate(UpdateCallback<GameData> callback) override;
    void RemoveGameProgressUpdate(EventHandle handle) override;
    EventHandle AddCollectionDataUpdate(UpdateCallback<twinless::CollectionData> callback) override;
    void RemoveCollectionDataUpdate(EventHandle handle) override;
    EventHandle AddUnlockDataUpdate(UpdateCallback<twinless::UnlockData> callback) override;
    void RemoveUnlockDataUpdate(EventHandle handle) override;
    EventHandle AddAccessSettingsUpdate(UpdateCallback<twinless::AccessSettings> callback) override;
    void RemoveAccessSettingsUpdate(EventHandle handle) override;

    void SaveData(std::shared_ptr<ISaveable> data) override;

    void LoadData(std::shared_ptr<GameData> data) override { Deliver(std::move(data)); }
    void LoadData(std::shared_ptr<twinless::PlayerSettings> data) override {
        Deliver(std::move(data));
    }
    void LoadData(std::shared_ptr<twinless::CollectionData> data) override {
        Deliver(std::move(data));
    }
    void LoadData(std::shared_ptr<twinless::UnlockData> data) override { Deliver(std::move(data)); }
    void LoadData(std::shared_ptr<twinless::AccessSettings> data) override {
        Deliver(std::move(data));
    }
    void LoadData(std::shared_ptr<twinless::Statistics> data) override { Deliver(std::move(data)); }

    using IGameState::Subscribe;
    using IGameState::Unsubscribe;
    void Subscribe(IGameStateListener<GameData>& listener) override;
    void Subscribe(IGameStateListener<twinless::PlayerSettings>& listener) override;
    void Subscribe(IGameStateListener<twinless::CollectionData>& listener) override;
    void Subscribe(IGameStateListener<twinless::UnlockData>& listener) override;
    void Subscribe(IGameStateListener<twinless::AccessSettings>& listener) override;
    void Subscribe(IGameStateListener<twinless::Statistics>& listener) override;
    void Unsubscribe(IGameStateListener<GameData>& listener) override;
    void Unsubscribe(IGameStateListener<twinless::PlayerSettings>& listener) override;
    void Unsubscribe(IGameStateListener<twinless::CollectionData>& listener) override;
    void Unsubscribe(IGameStateListener<twinless::UnlockData>& listener) override;
    void Unsubscribe(IGameStateListener<twinless::AccessSettings>& listener) override;
    void Unsubscribe(IGameStateListener<twinless::Statistics>& listener) override;

    // SaveData that also catches and logs whatever fails in it.
    void ForceSave(std::shared_ptr<ISaveable> data);
    // Resets the six documents to their defaults and writes each one, in load order.
    void InitalizeData();
    // Installs and broadcasts the default of one kind without writing it.
    template <class T>
    void InitalizeData() {
        LoadData(T::_DefaultValue());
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
    struct Channel {
        const char* typeName;
        std::shared_ptr<T> current;
        Event<std::shared_ptr<T>> update;
        // Subscriptions through Subscribe, oldest first, so that Unsubscribe can take the latest.
        std::vector<std::pair<const IGameStateListener<T>*, EventHandle>> listeners;
    };

    template <class T>
    void Deliver(std::shared_ptr<T> data) {
        if (data) {
            UpdateStateData(std::move(data));
        } else {
            InitalizeData<T>();
        }
    }
    template <class T>
    void Install(Channel<T>& channel, std::shared_ptr<T> data);
    template <class T>
    void Add(Channel<T>& channel, IGameStateListener<T>& listener);
    template <class T>
    void Remove(Channel<T>& channel, IGameStateListener<T>& listener);

    std::unique_ptr<ISaveLoad> saveLoad;
    Channel<GameData> gameProgress{"GameData", {}, {}, {}};
    Channel<twinless::PlayerSettings> playerSettings{"PlayerSettings", {}, {}, {}};
    Channel<twinless::CollectionData> collectionData{"CollectionData", {}, {}, {}};
    Channel<twinless::UnlockData> unlockData{"UnlockData", {}, {}, {}};
    Channel<twinless::AccessSettings> accessSettings{"AccessSettings", {}, {}, {}};
    Channel<twinless::Statistics> statistics{"Statistics", {}, {}, {}};
};

}  // namespace twinless
