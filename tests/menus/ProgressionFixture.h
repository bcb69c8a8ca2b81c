/*
 * Gives menu tests a running game to act on. A test class derives from the fixture, may set extra,
 * and calls Build(), which loads the scene and runs its first frame. The scene's builder is what
 * fills the stack, menus and back pointers, so the helpers that reach into the scene work only
 * after that. From then on a test acts on the menus, steps frames by hand and reads what was
 * played.
 */
#pragma once
// A small scene for the progression's menus: the store over a temporary directory, the assets
// registry with the game's tutorial books and a clip per sound, the audio manager, the colour
// context, the menu stack and manager with the game's own selection and tutorial templates, and
// the back-key manager. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/PlayerInputManager.h"
#include "menus/MenuManager.h"
#include "navigation/BackButtonManager.h"
#include "persistence/GameStateComponent.h"
#include "persistence/TempDirectory.h"
#include "platform/backends/null/NullAudioDevice.h"
#include "platform/core/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEngine.h"
#include "scenes/GameSceneContent.h"
#include "scenes/ProgressionScene.h"
#include "theme/ColorContextManager.h"

namespace twinless::test {

class ProgressionFixture : public ::testing::Test {
  protected:
    // Scene content after the managers.
    std::function<void(Node& root)> extra;

    void Build() {
        // A fixed seed makes every run draw the same random numbers.
        Random::Seed(3);
        storeLocation.dataDirectory = directory.path;
        // The store's location and the audio device are in place before the scene loads, so its
        // components find them from their first moment.
        engine.GetServices().Provide(storeLocation);
        engine.SetAudio(&audio);
        engine.Scenes().Register("Test", [this](Node& root) {
            root.AddChild("Store").AddComponent<GameStateComponent>();
            Node& audioNode = root.AddChild("Audio");
            GameAssets& assets = audioNode.AddComponent<GameAssets>();
            FillGameAssets(assets);
            FillProgressionAssets(assets);
            // Whatever the fill functions put in the sound tables goes first, so that
            // FillSoundClips alone decides the clip names that Sounds() reports.
            assets.menuSoundClips.clear();
            assets.gameSoundClips.clear();
            FillSoundClips(assets);
            audioNode.AddComponent<AudioManager>();
            root.AddChild("Colors").AddComponent<ColorContextManager>();
            Node& canvas = root.AddChild("Canvas");
            canvas.AddComponent<Canvas>();
            Node& stackNode = canvas.AddChild("Menus");
            stackNode.Stretch();
            stack = &stackNode.AddComponent<MenuStack>();
            menus = &root.AddChild("MenuManager").AddComponent<MenuManager>();
            menus->menuStack = *stack;
            menus->collectableSelectionMenu = CollectableSelectionMenuTemplate();
            menus->tutorialMenu = TutorialMenuTemplate();
            menus->tutorialListMenu = TutorialListMenuTemplate();
            back = &root.AddChild("Back").AddComponent<BackButtonManager>();
            menus->backButtons = *back;
            if (extra) extra(root);
        });
        engine.LoadSceneNow("Test");
        engine.Frame(FrameSeconds);
    }

    GameState& Store() { return SceneStore(engine); }
    GameAssets& Assets() { return *FindAssets(engine); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(FrameSeconds);
    }
    // The press is only noted on the input; the frame that follows lets the menus react to it.
    void PressBack() {
        engine.GetInput().PressBack();
        Frames(1);
    }
    // The sounds played since the last call.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        const auto& played = audio.effects.played;
        for (auto sound = played.From(soundsSeen); sound != played.end(); ++sound)
            names.push_back(sound->clip);
        // Total() counts from the start of the test, so it serves as the next starting point:
        // after two sounds and then one more, the second call returns just the third.
        soundsSeen = played.Total();
        return names;
    }
    // Null when the top menu is of another type, so check the result before using it.
    template <class T>
    T* Top() const {
        return dynamic_cast<T*>(stack->PeekMenu());
    }
    void SeeTutorials(std::vector<TutorialType> types) {
        auto progress = Store().GameProgress();
        for (TutorialType type : types) progress->SeenTutorial(type);
        Store().SaveData(progress);
    }

    static constexpr float FrameSeconds = 1.0f / 60;
    testsupport::TempDirectory directory;
    StoreLocation storeLocation;
    // The engine keeps a plain pointer to this device. Members are destroyed in reverse order, so
    // it must stay declared before the engine to outlive it.
    NullAudioDevice audio;
    UiEngine engine;
    MenuStack* stack = nullptr;
    MenuManager* menus = nullptr;
    BackButtonManager* back = nullptr;
    size_t soundsSeen = 0;
};

}  // namespace twinless::test
