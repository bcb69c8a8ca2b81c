// Arbitrary bytes as a .dat file of each document kind, and as the plain JSON reply of the save
// server. Whatever reads must, once repaired, hold values the game can use (volumes from 0 to 1, no
// negative balance, no set unlocked twice, days in order), survive every lookup the game makes and
// write back text that reads back the same. Unreadable input must fail with one of the two failure
// kinds; any other exception, a crash or a sanitizer report is a finding.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/AttributeList.h"
#include "model/DailyGame.h"
#include "persistence/FileSaveLoad.h"
#include "persistence/ProgressMerge.h"
#include "platform/core/Log.h"

using namespace twinless;

namespace {

const JsonTranslator translator;

void Check(bool condition) {
    if (!condition) std::abort();
}

void Use(GameData& game) {
    for (int c = 0; c < CollectableTypeCount(); ++c)
        game.ScoreForCollectable(static_cast<CollectableType>(c));
    for (int t = 0; t < kTutorialTypeCount; ++t) game.HasSeenTutorial(static_cast<TutorialType>(t));
    game.CurrentScores();
    game.AddScore(7);
    // Not necessarily seen afterwards: with a duplicate entry the first one is read, and it may
    // be the other one.
    game.SeenTutorial(TutorialType::switchCollectables);
    game.AllTutorialsSeen();
}

void Use(PlayerSettings& settings) {
    Check(settings.soundVolume >= 0 && settings.soundVolume <= 1);
    Check(settings.musicVolume >= 0 && settings.musicVolume <= 1);
}

void Use(CollectionData& collection) {
    static const AttributeList registry;
    CollectableState cake(registry.GetAttributesForCollectable(CollectableType::cake));
    bool wasNew = collection.IsNewCollectable(&cake);
    Check(collection.AddNewCollectable(&cake) == wasNew);
    Check(!collection.IsNewCollectable(&cake));
    for (int c = 0; c < CollectableTypeCount(); ++c)
        collection.CollectedInType(static_cast<CollectableType>(c));
}

void Use(UnlockData& unlocks) {
    Check(unlocks.purchasePoints >= 0);
    for (size_t i = 0; i < unlocks.unlockedTypes.size(); ++i) {
        for (size_t j = i + 1; j < unlocks.unlockedTypes.size(); ++j)
            Check(unlocks.unlockedTypes[i] != unlocks.unlockedTypes[j]);
    }
    for (int c = 0; c < CollectableTypeCount(); ++c)
        unlocks.CollectableUnlocked(static_cast<CollectableType>(c));
    unlocks.UnlockCollectable(CollectableType::alien);
    Check(unlocks.CollectableUnlocked(CollectableType::alien));
}

void Use(AccessSettings& settings) {
    for (int c = 0; c < CollectableTypeCount(); ++c) {
        auto type = static_cast<CollectableType>(c);
        Check(settings.RelaxedScoresFor(type).size() <= size_t(settings.NumScoresSaved()));
    }
    settings.AddRelaxedScore(CollectableType::tea, 3);
}

void Use(Statistics& statistics) {
    for (int c = 0; c < CollectableTypeCount(); ++c) {
        auto type = static_cast<CollectableType>(c);
        Check(statistics.GamesPlayed(type) >= 0 && statistics.PiecesFound(type) >= 0);
        // An average never passes the best (but for the rounding of enormous made-up counts).
        Check(statistics.Average(type) <= statistics.Best(type) * (1 + 1e-9));
    }
    for (size_t i = 1; i < statistics.daily.size(); ++i)
        Check(statistics.daily[i - 1].date < statistics.daily[i].date);
    const std::vector<CalendarDate> days = statistics.DailyDays();
    Check(days.size() == statistics.daily.size());
    StreaksOf(days, CalendarDate{2027, 1, 3});
    statistics.RecordGame(CollectableType::gem, 12);
    Check(statistics.GamesPlayed(CollectableType::gem) >= 1);
    const bool newDay = !statistics.DailyOn(CalendarDate{2027, 1, 3});
    Check(statistics.RecordDaily(CalendarDate{2027, 1, 3}, CollectableType::gem, 12, false) ==
          newDay);
    // Merging a copy with itself changes nothing.
    const std::string before = translator.TranslateToJson(&statistics);
    MergeProgress(statistics, Statistics(statistics), true);
    Check(translator.TranslateToJson(&statistics) == before);
}

template <class T>
void Exercise(std::shared_ptr<T> document) {
    document->RecoverIfNeeded();
    Use(*document);
    const std::string json = translator.TranslateToJson(document.get());
    auto again = translator.TranslateToObject<T>(json);
    Check(translator.TranslateToJson(again.get()) == json);
    auto file = FileSaveLoad::FileBytes(translator, again.get());
    Check(NrbfStringMessage::Decode(file) == json);
}

template <class T>
void ReadAs(std::string_view bytes) {
    std::shared_ptr<T> fromFile;
    try {
        fromFile = FileSaveLoad::ReadDocument<T>(translator, bytes);
    } catch (const NrbfFormatFailure&) {
    } catch (const JsonTranslationFailure&) {
    }
    if (fromFile) Exercise(fromFile);

    std::shared_ptr<T> fromServer;
    try {
        fromServer = translator.TranslateToObject<T>(bytes);
    } catch (const JsonTranslationFailure&) {
    }
    if (fromServer) Exercise(fromServer);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAs<GameData>(bytes);
    ReadAs<PlayerSettings>(bytes);
    ReadAs<CollectionData>(bytes);
    ReadAs<UnlockData>(bytes);
    ReadAs<AccessSettings>(bytes);
    ReadAs<Statistics>(bytes);
    return 0;
}
