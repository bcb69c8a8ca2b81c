#include "persistence/FileSaveLoad.h"

#include <system_error>

#include "persistence/AccessSettings.h"
#include "persistence/CollectionData.h"
#include "persistence/GameData.h"
#include "persistence/PlayerSettings.h"
#include "persistence/Statistics.h"
#include "persistence/UnlockData.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/BackgroundWriter.h"
#include "platform/io/DataDirectory.h"
#include "platform/io/DataWritten.h"

namespace twinless {

namespace {

// Roughly how long the document's text will be, found without making it.
size_t EstimatedTextBytes(const ISaveable& data) {
    if (auto* game = dynamic_cast<const GameData*>(&data)) {
        size_t bytes = 40 * (game->seenTutorials.size() + game->scores.size());
        for (const auto& entry : game->scores) bytes += 4 * entry.scores.size();
        return bytes;
    }
    if (auto* collection = dynamic_cast<const CollectionData*>(&data)) {
        return 100 * collection->collectedCollectables.size();
    }
    if (auto* unlocks = dynamic_cast<const UnlockData*>(&data))
        return 2 * unlocks->unlockedTypes.size();
    if (auto* statistics = dynamic_cast<const Statistics*>(&data)) {
        size_t bytes = 60 * statistics->daily.size();
        for (const auto& set : statistics->sets) bytes += 20 + 24 * set.scores.size();
        return bytes;
    }
    return 0;
}

// A copy for the writer thread, which reads it while the game goes on changing the original. The
// copy of a collection shares its records: a record never changes once it has been collected.
// Nothing for a kind this back-end does not know.
std::shared_ptr<const ISaveable> CopyForWriting(const ISaveable& data) {
    if (auto* game = dynamic_cast<const GameData*>(&data)) return std::make_shared<GameData>(*game);
    if (auto* settings = dynamic_cast<const PlayerSettings*>(&data))
        return std::make_shared<PlayerSettings>(*settings);
    if (auto* collection = dynamic_cast<const CollectionData*>(&data)) {
        return std::make_shared<CollectionData>(*collection);
    }
    if (auto* unlocks = dynamic_cast<const UnlockData*>(&data))
        return std::make_shared<UnlockData>(*unlocks);
    if (auto* access = dynamic_cast<const AccessSettings*>(&data))
        return std::make_shared<AccessSettings>(*access);
    if (auto* statistics = dynamic_cast<const Statistics*>(&data))
        return std::make_shared<Statistics>(*statistics);
    return nullptr;
}

bool MeansMissing(const std::system_error& failure) {
    return failure.code() == std::errc::no_such_file_or_directory ||
           failure.code() == std::errc::not_a_directory;
}

}  // namespace

FileSaveLoad::FileSaveLoad(IGameState& gameState, std::filesystem::path dataDirectory)
    : gameState(gameState), dataDirectory(std::move(dataDirectory)) {
#ifndef __EMSCRIPTEN__
    writer = std::make_unique<BackgroundWriter>();
#endif
}

FileSaveLoad::~FileSaveLoad() {
    writer.reset();  // runs every queued write
    LogReports();
}

std::filesystem::path FileSaveLoad::PathFor(const std::string& pathName) const {
    return dataDirectory / (pathName + ".dat");
}

std::string FileSaveLoad::FileBytes(const JsonTranslator& translator, const ISaveable* data) {
    return NrbfStringMessage::Encode(translator.TranslateToJson(data));
}

void FileSaveLoad::Save(const ISaveable* data) {
    LogReports();
    try {
        // A document whose earlier save is still in the writer's hands goes there too, so that the
        // two reach the disk in order.
        if (data && writer &&
            (EstimatedTextBytes(*data) > kBackgroundTextBytes || writer->Busy(data->PathName()))) {
            if (std::shared_ptr<const ISaveable> copy = CopyForWriting(*data)) {
                std::string pathName = data->PathName();
                writer->Submit(pathName, [this, pathName, copy] {
                    try {
                        WriteDocument(pathName, FileBytes(jsonTraslator, copy.get()));
                    } catch (const std::exception& failure) {
                        Report(LogLevel::error, failure.what());
                    }
                });
                return;
            }
        }
        std::string bytes = FileBytes(jsonTraslator, data);
        WriteDocument(data->PathName(), bytes);
    } catch (const std::exception& failure) {
        LogReports();
        Log::Error(failure.what());
    }
    LogReports();
}

void FileSaveLoad::Flush() {
    if (writer) writer->Flush();
    LogReports();
}

void FileSaveLoad::WriteDocument(const std::string& pathName, const std::string& bytes) {
    const std::filesystem::path file = PathFor(pathName);
    if (TakeUnreadable(pathName)) {
        try {
            std::filesystem::path aside = MoveAside(file, kAsideLabel, kKeptAside);
            Report(LogLevel::warning, "The unreadable " + file.filename().string() +
                                          " was kept as " + aside.filename().string());
        } catch (const std::system_error& failure) {
            // Gone meanwhile (the folder too, perhaps): there is nothing left to keep.
            if (!MeansMissing(failure) || SomethingAt(file)) {
                MarkUnreadable(pathName);
                throw std::runtime_error("not saved, to keep the unreadable " + file.string() +
                                         ": " + failure.what());
            }
        }
    }
    try {
        WriteFileAtomically(file, bytes);
    } catch (const std::system_error& failure) {
        if (!MeansMissing(failure)) throw;
        // The data folder is missing: not made yet, or removed while the game ran.
        EnsureDataDirectory(dataDirectory);
        WriteFileAtomically(file, bytes);
    }
}

void FileSaveLoad::MarkUnreadable(const std::string& pathName) {
    std::lock_guard lock(mutex);
    unreadable.insert(pathName);
}

bool FileSaveLoad::TakeUnreadable(const std::string& pathName) {
    std::lock_guard lock(mutex);
    return unreadable.erase(pathName) > 0;
}

void FileSaveLoad::Report(LogLevel level, std::string text) {
    std::lock_guard lock(mutex);
    reports.push_back({level, std::move(text)});
}

void FileSaveLoad::LogReports() {
    std::vector<LogEntry> pending;
    {
        std::lock_guard lock(mutex);
        pending.swap(reports);
    }
    for (const LogEntry& entry : pending) Log::Write(entry.level, entry.text);
}

void FileSaveLoad::LoadDocument(const std::string& path, const DocumentKind& kind) {
    Flush();  // a save still on its way would otherwise be read as it was before
    std::shared_ptr<ISaveable> document;
    try {
        const std::filesystem::path file = PathFor(path);
        std::string bytes;
        try {
            bytes = ReadWholeFile(file, kLargestFile);
        } catch (const std::system_error& failure) {
            if (MeansMissing(failure) && !SomethingAt(file)) {
                throw NoPathExeption(
                    Log::Format("Path {0} does not exisit, but load attempted.", path));
            }
            MarkUnreadable(path);
            throw;
        }
        try {
            document = ReadDocument(jsonTraslator, bytes, kind);
        } catch (...) {
            MarkUnreadable(path);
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

std::unique_ptr<ISaveLoad> MakeFileSaveLoad(IGameState& gameState,
                                            std::filesystem::path dataDirectory) {
#ifdef __EMSCRIPTEN__
    return std::make_unique<SaveLoadWebGL>(gameState, std::move(dataDirectory));
#else
    return std::make_unique<SaveLoadMobile>(gameState, std::move(dataDirectory));
#endif
}

}  // namespace twinless
