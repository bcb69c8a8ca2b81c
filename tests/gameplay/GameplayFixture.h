/*
 * Builds a round's scene and steps it frame by frame for the tests that derive from it. A derived
 * test may set extra, then calls Build, which registers the scene, loads it and runs one frame.
 * The component pointers are filled during that load and are null before it. Build itself starts
 * no round, so a test calls StartGameFlowState on the manager before it asks for a piece with
 * Unique or Twin.
 */
#pragma once
// A small game scene for tests: the store over a temporary directory, a board display that records
// what it was asked, the board manager, the timer, the score listeners, the audio manager with a
// clip per sound, and a listener that records every play record. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "gameplay/AddPointManager.h"
#include "gameplay/BoardManager.h"
#include "gameplay/BoardTimer.h"
#include "gameplay/CollectionManager.h"
#include "gameplay/ScoreManager.h"
#include "persistence/GameStateComponent.h"
#include "persistence/TempDirectory.h"
#include "platform/backends/null/NullAudioDevice.h"
#include "platform/core/Random.h"
#include "platform/ui/UiEngine.h"
#include "theme/ColorContextManager.h"

namespace twinless::test {

// Draws nothing. Each override notes its own name, so a test can check which calls came and in
// what order.
class FakeBoardDisplay : public Component, public IBoardDisplay {
  public:
    void MakeBoard(std::shared_ptr<IBoardState> state) override {
        calls.push_back("MakeBoard");
        // Shares ownership of the state, which therefore stays readable until the next MakeBoard
        // or ResetBoard. UpdateBoard ignores the state it is given and leaves this one in place.
        board = state;
    }
    void UpdateBoard(std::shared_ptr<IBoardState>) override { calls.push_back("UpdateBoard"); }
    void ResetBoard() override {
        calls.push_back("ResetBoard");
        board.reset();
    }
    void HighlightUnquie() override { calls.push_back("HighlightUnquie"); }
    void ShowCorrectSelection() override { calls.push_back("ShowCorrectSelection"); }
    std::vector<std::string> calls;
    std::shared_ptr<IBoardState> board;
};

class RecordingListener : public Component, public IGamePlayStateListener {
  public:
    void StateUpdated(GamePlayState state) override {
        // Stored before the callback runs, so onRecord already finds the new record at the end of
        // the list. The callback gets the parameter, not the list's element, and so keeps a valid
        // reference even if the list grows meanwhile.
        records.push_back(state);
        if (onRecord) onRecord(state);
    }
    std::vector<GamePlayState> records;
    std::function<void(const GamePlayState&)> onRecord;
};

// Every sound as a clip named after it, so the null device's record names the sound.
inline void FillSoundClips(GameAssets& assets) {
    for (int i = 0; i < AudioManager::SoundCount; ++i) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = SoundName(AudioManager::Sound(i));
        // Adds to what is there and clears nothing, so a caller whose list is already filled has
        // to empty it first.
        assets.gameSoundClips.push_back({AudioManager::Sound(i), clip});
    }
}

class GameplayFixture : public ::testing::Test {
  protected:
    // Extra scene content before the board manager wakes (it collects listeners then).
    std::function<void(Node& root)> extra;

    // Set extra before this call, since the scene function runs inside LoadSceneNow.
    void Build() {
        // A fixed seed makes the random draws repeat from run to run. It is set before the scene
        // loads, so draws made while loading are covered too.
        Random::Seed(7);
        storeLocation.dataDirectory = directory.path;
        // The store location and the audio device are handed over before the load, so that they
        // are there for the components it creates.
        engine.GetServices().Provide(storeLocation);
        engine.SetAudio(&audio);
        engine.Scenes().Register("Test", [this](Node& root) {
            root.AddChild("Store").AddComponent<GameStateComponent>();
            root.AddChild("Colors").AddComponent<ColorContextManager>();
            Node& audioNode = root.AddChild("Audio");
            FillSoundClips(audioNode.AddComponent<GameAssets>());
            audioNode.AddComponent<AudioManager>();
            display = &root.AddChild("Board").AddComponent<FakeBoardDisplay>();
            timer = &root.AddChild("Timer").AddComponent<BoardTimer>();
            score = &root.AddChild("Score").AddComponent<ScoreManager>();
            root.AddChild("Points").AddComponent<AddPointManager>();
            collection = &root.AddChild("Collection").AddComponent<CollectionManager>();
            listener = &root.AddChild("Listener").AddComponent<RecordingListener>();
            // Extra content may use display, timer, score, collection and listener, which are set
            // by now, but not manager.
            if (extra) extra(root);
            manager = &root.AddChild("Manager").AddComponent<BoardManager>();
        });
        engine.LoadSceneNow("Test");
        engine.Frame(FrameSeconds);
    }

    GameState& Store() { return SceneStore(engine); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(FrameSeconds);
    }
    // Asks for the current board at each call, so a piece is not carried over from an earlier
    // board.
    ICollectableStatePtr Unique() { return manager->CurrentBoard()->UniqueState(); }
    // Gives the first piece in board order that is not the unique one, or null when there is none.
    ICollectableStatePtr Twin() {
        for (const auto& piece : manager->CurrentBoard()->CollectableStates()) {
            if (!manager->CurrentBoard()->IsUniqueCollectable(*piece)) return piece;
        }
        return nullptr;
    }
    std::vector<std::string> SoundsPlayed() const {
        std::vector<std::string> names;
        for (const auto& s : audio.effects.played) names.push_back(s.clip);
        return names;
    }

    static constexpr float FrameSeconds = 1.0f / 60;
    testsupport::TempDirectory directory;
    StoreLocation storeLocation;
    NullAudioDevice audio;
    // Declared after the directory, the store location and the audio device, and so destroyed
    // before them: what the engine was handed outlives it.
    UiEngine engine;
    FakeBoardDisplay* display = nullptr;
    BoardTimer* timer = nullptr;
    ScoreManager* score = nullptr;
    CollectionManager* collection = nullptr;
    RecordingListener* listener = nullptr;
    BoardManager* manager = nullptr;
};

}  // namespace twinless::test
