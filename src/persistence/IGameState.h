#pragma once
// The store as its collaborators see it: the six current documents, their update events, saving,
// the back-ends' delivery of loaded documents, and subscription.
#include <functional>
#include <memory>

#include "persistence/AccessSettings.h"
#include "persistence/CollectionData.h"
#include "persistence/GameData.h"
#include "persistence/ISaveable.h"
#include "persistence/PlayerSettings.h"
#include "persistence/Statistics.h"
#include "persistence/UnlockData.h"
#include "platform/core/Event.h"

namespace twinless {

template <class T>
class IGameStateListener {
  public:
    virtual ~IGameStateListener() = default;
    virtual void StateUpdated(std::shared_ptr<T> newState) = 0;
};

class IGameState {
  public:
    template <class T>
    using UpdateCallback = std::function<void(std::shared_ptr<T>)>;

    virtual ~IGameState() = default;

    // The current documents, shared and not copied; empty until loaded.
    virtual std::shared_ptr<twinless::PlayerSettings> PlayerSettings() const = 0;
    virtual std::shared_ptr<GameData> GameProgress() const = 0;
    virtual std::shared_ptr<twinless::CollectionData> CollectionData() const = 0;
    virtual std::shared_ptr<twinless::UnlockData> UnlockData() const = 0;
    virtual std::shared_ptr<twinless::AccessSettings> AccessSettings() const = 0;
    virtual std::shared_ptr<twinless::Statistics> Statistics() const = 0;

    // Direct use of the update events: no immediate call, removal by the handle given.
    virtual EventHandle AddPlayerSettingsUpdate(
        UpdateCallback<twinless::PlayerSettings> callback) = 0;
    virtual void RemovePlayerSettingsUpdate(EventHandle handle) = 0;
    virtual EventHandle AddGameProgressUpdate(UpdateCallback<GameData> callback) = 0;
    virtual void RemoveGameProgressUpdate(EventHandle handle) = 0;
    virtual EventHandle AddCollectionDataUpdate(
        UpdateCallback<twinless::CollectionData> callback) = 0;
    virtual void RemoveCollectionDataUpdate(EventHandle handle) = 0;
    virtual EventHandle AddUnlockDataUpdate(UpdateCallback<twinless::UnlockData> callback) = 0;
    virtual void RemoveUnlockDataUpdate(EventHandle handle) = 0;
    virtual EventHandle AddAccessSettingsUpdate(
        UpdateCallback<twinless::AccessSettings> callback) = 0;
    virtual void RemoveAccessSettingsUpdate(EventHandle handle) = 0;

    // Writes the document through the back-end, then tells its subscribers.
    virtual void SaveData(std::shared_ptr<ISaveable> data) = 0;

    // A back-end's answer to a load; an empty document means the load failed.
    virtual void LoadData(std::shared_ptr<GameData> data) = 0;
    virtual void LoadData(std::shared_ptr<twinless::PlayerSettings> data) = 0;
    virtual void LoadData(std::shared_ptr<twinless::CollectionData> data) = 0;
    virtual void LoadData(std::shared_ptr<twinless::UnlockData> data) = 0;
    virtual void LoadData(std::shared_ptr<twinless::AccessSettings> data) = 0;
    virtual void LoadData(std::shared_ptr<twinless::Statistics> data) = 0;

    // A subscriber hears every new version of its document; when the document is already there it
    // is told at once, before Subscribe returns.
    virtual void Subscribe(IGameStateListener<GameData>& listener) = 0;
    virtual void Subscribe(IGameStateListener<twinless::PlayerSettings>& listener) = 0;
    virtual void Subscribe(IGameStateListener<twinless::CollectionData>& listener) = 0;
    virtual void Subscribe(IGameStateListener<twinless::UnlockData>& listener) = 0;
    virtual void Subscribe(IGameStateListener<twinless::AccessSettings>& listener) = 0;
    virtual void Subscribe(IGameStateListener<twinless::Statistics>& listener) = 0;
    // Removes the most recent subscription of that listener to that document.
    virtual void Unsubscribe(IGameStateListener<GameData>& listener) = 0;
    virtual void Unsubscribe(IGameStateListener<twinless::PlayerSettings>& listener) = 0;
    virtual void Unsubscribe(IGameStateListener<twinless::CollectionData>& listener) = 0;
    virtual void Unsubscribe(IGameStateListener<twinless::UnlockData>& listener) = 0;
    virtual void Unsubscribe(IGameStateListener<twinless::AccessSettings>& listener) = 0;
    virtual void Unsubscribe(IGameStateListener<twinless::Statistics>& listener) = 0;

    // For an object that follows several documents: Subscribe<GameData>(*this).
    template <class T, class Listener>
    void Subscribe(Listener& listener) {
        Subscribe(static_cast<IGameStateListener<T>&>(listener));
    }
    template <class T, class Listener>
    void Unsubscribe(Listener& listener) {
        Unsubscribe(static_cast<IGameStateListener<T>&>(listener));
    }
};

}  // namespace twinless
