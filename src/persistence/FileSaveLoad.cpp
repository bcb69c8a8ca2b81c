#include "persistence/FileSaveLoad.h"

#include <system_error>

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataWritten.h"
#include "platform/io/DataDirectory.h"

namespace twinless {

FileSaveLoad::FileSaveLoad(IGameState& gameState, std::filesystem::path dataDirectory)
    : gameState(gameState), dataDirectory(std::move(dataDirectory)) {}

std::filesystem::path FileSaveLoad::PathFor(const std::string& pathName) const {
    return dataDirectory / (pathName + ".dat");
}

std::filesystem::path FileSaveLoad::UnreadablePathFor(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".unreadable";
    return aside;
}

std::string FileSaveLoad::FileBytes(const JsonTranslator& translator, const ISaveable* data) {
    return NrbfStringMessage::Encode(translator.TranslateToJson(data));
}

void FileSaveLoad::Save(const ISaveable* data) {
    try {
        std::string bytes = FileBytes(jsonTraslator, data);
        std::string pathName = data->PathName();
        std::filesystem::path file = PathFor(pathName);
        if (!directoryMade) {
            EnsureDataDirectory(dataDirectory);
            directoryMade = true;
        }
        KeepUnreadableAside(pathName, file);
        WriteFileAtomically(file, bytes);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

void FileSaveLoad::KeepUnreadableAside(const std::string& pathName, const std::filesystem::path& file) {
    if (!unreadable.count(pathName)) return;
    std::string bytes;
    try {
        bytes = ReadWholeFile(file);
    } catch (const std::system_error& failure) {
        if (failure.code() != std::errc::no_such_file_or_directory) {
            throw std::runtime_error("not saved, to keep the unreadable " + file.string() + ": " + failure.what());
        }
        unreadable.erase(pathName);  // gone meanwhile: nothing left to keep
        return;
    }
    const std::filesystem::path aside = UnreadablePathFor(file);
    try {
        WriteFileAtomically(aside, bytes);
    } catch (const std::exception& failure) {
        throw std::runtime_error("not saved, to keep the unreadable " + file.string() + ": " + failure.what());
    }
    unreadable.erase(pathName);
    Log::Warning("The unreadable " + file.filename().string() + " was kept as " + aside.filename().string());
}

void FileSaveLoad::LoadDocument(const std::string& path, const DocumentKind& kind) {
    std::shared_ptr<ISaveable> document;
    try {
        std::string bytes;
        try {
            bytes = ReadWholeFile(PathFor(path));
        } catch (const std::system_error& failure) {
            if (failure.code() != std::errc::no_such_file_or_directory) throw;
            throw NoPathExeption(Log::Format("Path {0} does not exisit, but load attempted.", path));
        }
        try {
            document = ReadDocument(jsonTraslator, bytes, kind);
        } catch (...) {
            unreadable.insert(path);
            throw;
        }
        // A failing repair leaves the document as it was read: it is still the player's progress.
        document->RecoverIfNeeded();
    } catch (const NoPathExeption& failure) {
        // Every first launch has no files yet: that is news, not a fault.
        Log::Message("error on path " + path + ": " + failure.what());
    } catch (const std::exception& failure) {
        Log::Error("error on path " + path + ": " + failure.what());
    }
    kind.Deliver(gameState, document);
}

void SaveLoadWebGL::Save(const ISaveable* data) {
    FileSaveLoad::Save(data);
    NotifyDataWritten();
}

std::unique_ptr<ISaveLoad> MakeFileSaveLoad(IGameState& gameState, std::filesystem::path dataDirectory) {
#ifdef __EMSCRIPTEN__
    return std::make_unique<SaveLoadWebGL>(gameState, std::move(dataDirectory));
#else
    return std::make_unique<SaveLoadMobile>(gameState, std::move(dataDirectory));
#endif
}

}  // namespace twinless
