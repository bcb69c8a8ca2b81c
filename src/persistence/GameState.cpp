/*
 * Start takes the back-end before anything else, because a document requested without one is not
 * asked for at all; it then either writes the defaults or requests the saved documents. Loaded
 * documents arrive through the store's LoadData, while a saved one goes to the back-end and then
 * to UpdateStateData, which finds the channel of its kind. The channels hold the documents, the
 * store itself the back-end.
 */
#include "persistence/GameState.h"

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

bool GameState::DocumentsReady() const {
    const bool allHere = SavedDocuments::All(
        [this]<class T>(std::type_identity<T>) { return Current<T>() != nullptr; });
    return allHere && (!saveLoad || saveLoad->Settled());
}

void GameState::SaveData(std::shared_ptr<ISaveable> data) {
    if (saveLoad) {
        // The back-end gets a bare pointer, so the shared one is moved on only after Save has
        // returned.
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
    // Every default is in place before the first is written, so that a save's subscribers see
    // a whole set of documents; each is announced once, by its save.
    SavedDocuments::ForEach(
        [this]<class T>(std::type_identity<T>) { Channel<T>().Hold(T::_DefaultValue()); });
    SavedDocuments::ForEach([this]<class T>(std::type_identity<T>) { ForceSave(Current<T>()); });
}

void GameState::LoadAllData() {
    SavedDocuments::ForEach(
        [this]<class T>(std::type_identity<T>) { RequestData<T>(T::pathName); });
}

void GameState::UpdateStateData(std::shared_ptr<ISaveable> data) {
    if (!data) return;
    SavedDocuments::ForEach([this, &data]<class T>(std::type_identity<T>) {
        // The cast picks the channel by the document's real type; a kind outside SavedDocuments
        // matches none and is not installed.
        if (auto document = std::dynamic_pointer_cast<T>(data)) Channel<T>().Install(document);
    });
}

}  // namespace twinless
