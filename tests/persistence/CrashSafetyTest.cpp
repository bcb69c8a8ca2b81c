// A process killed while it saves leaves the old document or the new one, never a torn file: a
// child saves two documents by turns until it is killed with SIGKILL at a random moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "persistence/FileSaveLoad.h"
#include "persistence/GameState.h"
#include "persistence/TempDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/io/AtomicFile.h"

using namespace twinless;

namespace {

std::shared_ptr<GameData> LongDocument() {
    auto game = GameData::_DefaultValue();
    for (int c = 0; c < kCollectableTypeCount; ++c) {
        game->selectedType = static_cast<CollectableType>(c);
        for (int s = 0; s < 5; ++s) game->AddScore(1000 + 37 * s + c);
    }
    for (int t = 0; t < kTutorialTypeCount; ++t) game->SeenTutorial(static_cast<TutorialType>(t));
    return game;
}

[[noreturn]] void SaveForever(const std::filesystem::path& directory, const std::shared_ptr<GameData>& a,
                              const std::shared_ptr<GameData>& b) {
    Log::SetEcho(false);
    GameState store;
    SaveLoadMobile backEnd(store, directory);
    for (;;) {
        backEnd.Save(a.get());
        backEnd.Save(b.get());
    }
}

}  // namespace

TEST(CrashSafety, KilledWhileSavingLeavesTheOldOrTheNewDocument) {
    testsupport::TempDirectory directory;
    const JsonTranslator translator;
    const auto longer = LongDocument();
    const auto shorter = GameData::_DefaultValue();
    const std::string longJson = translator.TranslateToJson(longer.get());
    const std::string shortJson = translator.TranslateToJson(shorter.get());
    const std::filesystem::path file = directory.path / "gameData.dat";
    WriteFileAtomically(file, FileSaveLoad::FileBytes(translator, longer.get()));

    Pcg32 moments(20261223);
    int killedMidWrite = 0;
    for (int kill = 0; kill < 200; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(directory.path, shorter, longer);
        std::this_thread::sleep_for(std::chrono::microseconds(moments.Bounded(20000)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";

        if (std::filesystem::exists(TemporaryPathFor(file))) ++killedMidWrite;
        std::string json;
        ASSERT_NO_THROW(json = translator.TranslateToJson(
                            FileSaveLoad::ReadDocument<GameData>(translator, ReadWholeFile(file)).get()))
            << "torn file after kill " << kill;
        ASSERT_TRUE(json == longJson || json == shortJson) << "kill " << kill << ": " << json;
    }
    // Evidence that the kills landed inside saves, not only between them.
    RecordProperty("killedMidWrite", killedMidWrite);
    std::cout << "kills that left a temporary file behind: " << killedMidWrite << " of 200\n";
}
