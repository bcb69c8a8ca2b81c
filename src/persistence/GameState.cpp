#include "persistence/GameState.h"

#include <algorithm>

#include "persistence/FileSaveLoad.h"
#include "platform/core/Log.h"

namespace twinless {

void GameState::Start(std::unique_ptr<ISaveLoad> backEnd) {
    saveLoad = std::move(backEnd);
    if (debugInit) {
        InitalizeData();
    } else {
        LoadAllData();
    }
}

void GameState::Start(const std::filesystem::path& dataDirectory) {
    Start(MakeFileSaveLoad(*this, dataDirectory));
}

namespace {
// A subscriber that throws is logged and skipped; the ones after it are still told.
template <class T>
IGameState::UpdateCallback<T> Guarded(const char* typeName,
                                      IGameState::UpdateCallback<T> callback) {
    return [typeName, callback = std::move(callback)](std::shared_ptr<T> document) {
        try {
            callback(std::move(document));
        } catch (...) {
            Log::Error(Log::Format("There was an issue updating {0}", typeName));
        }
    };
}
}  // namespace

EventHandle GameState::AddPlayerSettingsUpdate(UpdateCallback<twinless::PlayerSettings> callback) {
    return playerSettings.update.Subscribe(Guarded(playerSettings.typeName, std::move(callback)));
}
void GameState::RemovePlayerSettingsUpdate(EventHandle handle) {
    playerSettings.update.Unsubscribe(handle);
}
EventHandle GameState::AddGameProgressUpdate(UpdateCallback<GameData> callback) {
    return gameProgress.update.Subscribe(Guarded(gameProgress.typeName, std::move(callback)));
}
void GameState::RemoveGameProgressUpdate(EventHandle handle) {
    gameProgress.update.Unsubscribe(handle);
}
EventHandle GameState::AddCollectionDataUpdate(UpdateCallback<twinless::CollectionData> callback) {
    return collectionData.update.Subscribe(Guarded(collectionData.typeName, std::move(callback)));
}
void GameState::RemoveCollectionDataUpdate(EventHandle handle) {
    collectionData.update.Unsubscribe(handle);
}
EventHandle GameState::AddUnlockDataUpdate(UpdateCallback<twinless::UnlockData> callback) {
    return unlockData.update.Subscribe(Guarded(unlockData.typeName, std::move(callback)));
}
void GameState::RemoveUnlockDataUpdate(EventHandle handle) {
    unlockData.update.Unsubscribe(handle);
}

EventHandle GameState::AddAccessSettingsUpdate(UpdateCallback<twinless::AccessSettings> callback) {
    return accessSettings.update.Subscribe(Guarded(accessSettings.typeName, std::move(callback)));
}
void GameState::RemoveAccessSettingsUpdate(EventHandle handle) {
    accessSettings.update.Unsubscribe(handle);
}

void GameState::SaveData(std::shared_ptr<ISaveable> data) {
    if (saveLoad) {
        saveLoad->Save(data.get());
    } else {
        Log::Error("No save back-end has been chosen yet; the document is kept in memory only");
    }
    UpdateStateData(std::move(data));
}

void GameState::ForceSave(std::shared_ptr<ISaveable> data) {
    try {
        SaveData(std::move(data));
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    } catch (...) {
        Log::Error("Saving failed for an unknown reason");
    }
}

void GameState::InitalizeData() {
    gameProgress.current = GameData::_DefaultValue();
    playerSettings.current = twinless::PlayerSettings::_DefaultValue();
    collectionData.current = twinless::CollectionData::_DefaultValue();
    unlockData.current = twinless::UnlockData::_DefaultValue();
    accessSettings.current = twinless::AccessSettings::_DefaultValue();
    statistics.current = twinless::Statistics::_DefaultValue();
    ForceSave(gameProgress.current);
    ForceSave(playerSettings.current);
    ForceSave(collectionData.current);
    ForceSave(unlockData.current);
    ForceSave(accessSettings.current);
    ForceSave(statistics.current);
}

void GameState::LoadAllData() {
    RequestData<GameData>(GameData::pathName);
    RequestData<twinless::PlayerSettings>(twinless::PlayerSettings::pathName);
    RequestData<twinless::CollectionData>(twinless::CollectionData::pathName);
    RequestData<twinless::UnlockData>(twinless::UnlockData::pathName);
    RequestData<twinless::AccessSettings>(twinless::AccessSettings::pathName);
    RequestData<twinless::Statistics>(twinless::Statistics::pathName);
}

void GameState::UpdateStateData(std::shared_ptr<ISaveable> data) {
    if (!data) return;
    if (auto document = std::dynamic_pointer_cast<GameData>(data))
        return Install(gameProgress, document);
    if (auto document = std::dynamic_pointer_cast<twinless::PlayerSettings>(data))
        return Install(playerSettings, document);
    if (auto document = std::dynamic_pointer_cast<twinless::CollectionData>(data))
        return Install(collectionData, document);
    if (auto document = std::dynamic_pointer_cast<twinless::UnlockData>(data))
        return Install(unlockData, document);
    if (auto document = std::dynamic_pointer_cast<twinless::AccessSettings>(data))
        return Install(accessSettings, document);
    if (auto document = std::dynamic_pointer_cast<twinless::Statistics>(data))
        return Install(statistics, document);
}

template <class T>
void GameState::Install(Channel<T>& channel, std::shared_ptr<T> data) {
    channel.current = data;
    try {
        channel.update.Notify(data);
    } catch (...) {
        Log::Error(Log::Format("There was an issue updating {0}", channel.typeName));
    }
}

template <class T>
void GameState::Add(Channel<T>& channel, IGameStateListener<T>& listener) {
    IGameStateListener<T>* target = &listener;
    EventHandle handle = channel.update.Subscribe(
        Guarded<T>(channel.typeName,
                   [target](std::shared_ptr<T> document) { target->StateUpdated(document); }));
    channel.listeners.emplace_back(target, handle);
    if (!channel.current) return;
    try {
        listener.StateUpdated(channel.current);
    } catch (...) {
        Log::Error(Log::Format("There was an issue updating {0}", channel.typeName));
    }
}

template <class T>
void GameState::Remove(Channel<T>& channel, IGameStateListener<T>& listener) {
    auto latest = std::find_if(channel.listeners.rbegin(), channel.listeners.rend(),
                               [&listener](const auto& entry) { return entry.first == &listener; });
    if (latest == channel.listeners.rend()) return;
    channel.update.Unsubscribe(latest->second);
    channel.listeners.erase(std::next(latest).base());
}

void GameState::Subscribe(IGameStateListener<GameData>& listener) {
    Add(gameProgress, listener);
}
void GameState::Subscribe(IGameStateListener<twinless::PlayerSettings>& listener) {
    Add(playerSettings, listener);
}
void GameState::Subscribe(IGameStateListener<twinless::CollectionData>& listener) {
    Add(collectionData, listener);
}
void GameState::Subscribe(IGameStateListener<twinless::UnlockData>& listener) {
    Add(unlockData, listener);
}
void GameState::Subscribe(IGameStateListener<twinless::AccessSettings>& listener) {
    Add(accessSettings, listener);
}
void GameState::Unsubscribe(IGameStateListener<GameData>& listener) {
    Remove(gameProgress, listener);
}
void GameState::Unsubscribe(IGameStateListener<twinless::PlayerSettings>& listener) {
    Remove(playerSettings, listener);
}
void GameState::Unsubscribe(IGameStateListener<twinless::CollectionData>& listener) {
    Remove(collectionData, listener);
}
void GameState::Unsubscribe(IGameStateListener<twinless::UnlockData>& listener) {
    Remove(unlockData, listener);
}

void GameState::Unsubscribe(IGameStateListener<twinless::AccessSettings>& listener) {
    Remove(accessSettings, listener);
}

void GameState::Subscribe(IGameStateListener<twinless::Statistics>& listener) {
    Add(statistics, listener);
}
void GameState::Unsubscribe(IGameStateListener<twinless::Statistics>& listener) {
    Remove(statistics, listener);
}

}  // namespace twinless
