// The scenes around the game in process: interruptions that outlive their menu, the collection's
// return to the selected set, the background effects, and the options before the store is known.
#include <gtest/gtest.h>

#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "audio/AudioManager.h"
#include "content/GameAssets.h"
#include "flow/InteruptHandling.h"
#include "menus/OptionsMenu.h"
#include "persistence/GameStateComponent.h"
#include "persistence/TempDirectory.h"
#include "platform/core/Log.h"
#include "platform/ui/UiEngine.h"
#include "presentation/CollectableDisplay.h"
#include "presentation/CollectionDisplay.h"
#include "presentation/ColorSymbols.h"
#include "presentation/ProgressEffect.h"
#include "presentation/ProgressEffectManager.h"
#include "support/TestSupport.h"

namespace twinless::test {
namespace {

// Runs the whole app headless: a test opens a scene, steers it with text commands and checks their
// JSON replies or the engine's own objects. Open must come first, because app and driver are null
// until then and the other helpers go through them. Changes to stored data are made by editing a
// shared document and passing it to SaveData, and several tests check the result before another
// frame runs. The two tests at the end need no app and attach the component under test to a bare
// UiEngine.
class AppScenesTest : public ::testing::Test {
  protected:
    // The seed is fixed so that runs repeat. The tutorials are marked last because the store is
    // reached through the running engine; the tests below compare the list of open menus exactly,
    // so a tutorial among them would fail them.
    void Open(const std::string& scene) {
        AppOptions options;
        options.scene = scene;
        options.dataDir = directory.path.string();
        options.seed = 9;
        app = std::make_unique<App>(options);
        driver = std::make_unique<HeadlessDriver>(*app);
        MarkTutorialsSeen(Store());
    }
    // A reply that is not valid JSON makes parse throw, which fails the test at that command.
    nlohmann::json Do(const std::string& command) {
        return nlohmann::json::parse(driver->Execute(command));
    }
    GameState& Store() { return SceneStore(app->GetEngine()); }
    Engine& GetEngine() { return app->GetEngine(); }

    // Members are destroyed in reverse order: the driver goes before the app it was built on, and
    // the app before the folder it was given for its data.
    testsupport::TempDirectory directory;
    std::unique_ptr<App> app;
    std::unique_ptr<HeadlessDriver> driver;
};

// The time scale and the audio manager outlive the scene: a pause-game menu torn down without its
// own closing must not leave the next scene frozen and silent.
TEST_F(AppScenesTest, APauseGameMenuTornDownWithItsSceneLetsTimeRunAndSoundBack) {
    Open("Game");
    Do("wait 2");
    Do("pause-app");
    Do("wait 0.5");
    ASSERT_EQ(Do("state")["menus"], nlohmann::json::array({"PauseGameMenu"}));
    ASSERT_EQ(GetEngine().GetTime().TimeScale(), 0);
    ASSERT_TRUE(FindAudio(GetEngine())->Muted());
    // Changes scene while the menu is still open, so nothing has closed it in the usual way.
    Do("scene MainMenu");
    Do("frames 2");
    EXPECT_EQ(GetEngine().GetTime().TimeScale(), 1);
    EXPECT_FALSE(FindAudio(GetEngine())->Muted());
    // At time scale 1 the wait adds about 1 second; at scale 0 the clock would stay at its old
    // value. The check asks for 0.9 to leave room for frame rounding.
    double before = GetEngine().GetTime().GameTime();
    Do("wait 1");
    EXPECT_GT(GetEngine().GetTime().GameTime(), before + 0.9);
}

TEST_F(AppScenesTest, AnInterruptionAtTheVeryFirstFrameStillOpensThePauseGameMenu) {
    Open("Game");
    // No wait or frames command comes first, unlike the test above, which lets the game run for 2
    // seconds.
    Do("pause-app");
    Do("wait 0.5");
    EXPECT_EQ(Do("state")["menus"], nlohmann::json::array({"PauseGameMenu"}));
}

TEST_F(AppScenesTest, TheWebHostsVisibilityNoticeIsOnlyLogged) {
    Open("Game");
    Do("frames 1");
    LogCapture log;
    GetEngine().Require<InteruptHandling>().OnVisibilityChange("hidden");
    // The spelling has to match the logged text letter for letter.
    EXPECT_TRUE(log.Contains("Visablity Updated! hidden"));
    EXPECT_EQ(Do("state")["menus"], nlohmann::json::array());
}

TEST_F(AppScenesTest, SavingTheGameProgressBringsTheCollectionBackToTheSelectedSet) {
    Open("Collection");
    Do("frames 2");
    CollectionDisplay& display = GetEngine().Require<CollectionDisplay>();
    ASSERT_EQ(display.Shown(), CollectableType::seashell);
    display.NextCollectable();
    display.NextCollectable();
    ASSERT_EQ(display.Shown(), CollectableType::flower);
    EXPECT_EQ(Store().GameProgress()->selectedType,
              CollectableType::seashell);  // browsing changes no document
    // The document is saved unchanged, so it is the save itself that brings the display back, and
    // it does so before SaveData returns.
    Store().SaveData(Store().GameProgress());
    EXPECT_EQ(display.Shown(), CollectableType::seashell);
    EXPECT_EQ(display.CurrentType(), CollectableType::seashell);
}

TEST_F(AppScenesTest, TheBackgroundEffectIsKeptForTheSameSetAndReplacedForAnother) {
    Open("Collection");
    Do("frames 2");
    ProgressEffectManager& effects = GetEngine().Require<ProgressEffectManager>();
    ParticleSystem* shown = effects.CurrentProgressEffect();
    ASSERT_NE(shown, nullptr);
    // Seashell is the set already shown, so the very same particle system must remain.
    effects.ShowCollectableType(CollectableType::seashell);
    EXPECT_EQ(effects.CurrentProgressEffect(), shown);
    effects.ShowCollectableType(CollectableType::gem);
    EXPECT_NE(effects.CurrentProgressEffect(), shown);
    EXPECT_TRUE(shown->IsDestroyed());

    // A set whose record holds no effect, and a registry that has no record for the set at all.
    GameAssets& assets = GetEngine().Require<GameAssets>();
    // Index 2 is the flower's record; emptying its template leaves a record without an effect,
    // while clearing the list further down removes the records themselves.
    assets.backgroundParticleAssets[2].effect = Template<ParticleSystem>();
    LogCapture log;
    effects.ShowCollectableType(CollectableType::flower);
    EXPECT_TRUE(log.Contains("No progress effect for flower"));
    EXPECT_EQ(effects.CurrentProgressEffect(), nullptr);
    assets.backgroundParticleAssets.clear();
    effects.ShowCollectableType(CollectableType::art);
    EXPECT_TRUE(log.Contains("issue here"));
    // The shown type moves on to the new set even though no record was found for it.
    EXPECT_EQ(effects.ShownType(), CollectableType::art);
}

// Every scene that shows pieces follows the symbols' switch at once, on the pieces already drawn
// (a network merge may bring the settings of another device while the collection is open).
TEST_F(AppScenesTest, ColourSymbolsComeAndGoAtOnceOnThePiecesShown) {
    Open("Collection");
    // The store lives on into a gallery opened from there.
    for (const char* scene : {"Collection", "Gallery-gem"}) {
        SCOPED_TRACE(scene);
        Do(std::string("scene ") + scene);
        Do("wait 0.5");
        // Counts the symbols among the direct children of every layer. Destroyed nodes are skipped
        // because the count is also taken right after a save, when a removed symbol may still hang
        // in the tree.
        auto symbolsDrawn = [this] {
            std::vector<CollectableDisplay*> layers;
            GetEngine().SceneRoot().GetComponentsInChildren(layers);
            size_t drawn = 0;
            for (const CollectableDisplay* layer : layers) {
                const Node& node = layer->GetNode();
                for (size_t i = 0; i < node.ChildCount(); ++i) {
                    if (!node.Child(i).IsDestroyed() && IsColorSymbol(node.Child(i))) ++drawn;
                }
            }
            return drawn;
        };
        ASSERT_EQ(symbolsDrawn(), 0u);
        std::shared_ptr<AccessSettings> settings = Store().AccessSettings();
        settings->colorSymbols = true;
        Store().SaveData(settings);
        // Counted with no frame in between, which is what "at once" means here. The number is kept
        // for comparison after the second switching on.
        const size_t shown = symbolsDrawn();
        EXPECT_GT(shown, 0u);
        Do("frames 1");
        settings->colorSymbols = false;
        Store().SaveData(settings);
        EXPECT_EQ(symbolsDrawn(), 0u);
        // Switched on again, each piece has its symbols once.
        settings->colorSymbols = true;
        Store().SaveData(settings);
        Do("frames 1");
        // A symbol added twice would push the count above the first one.
        EXPECT_EQ(symbolsDrawn(), shown);
        // The app and its store carry over to the next scene in the loop, whose first check
        // expects no symbols.
        settings->colorSymbols = false;
        Store().SaveData(settings);
    }
}

TEST(ProgressEffectTest, ProgressScalesEmissionAndSpeedAndRefusesFractionsOutsideZeroToOne) {
    UiEngine engine;
    Node& node = engine.SceneRoot().AddChild("Effect");
    ProgressEffect& effect = node.AddComponent<ProgressEffect>();
    ParticleSystem& particles = node.AddComponent<ParticleSystem>();
    // Set by hand, since no scene is loaded here to connect the two components.
    effect.particle = particles;
    effect.minEmission = 4;
    effect.maxEmission = 11;
    effect.minSpeed = 10;
    effect.maxSpeed = 30;
    struct Case {
        float progress;
        float emission;
        float speed;
    };
    // Both values run linearly between their limits: at 0.5 the emission is 4 + 0.5 * 7 = 7.5,
    // kept as 7, and the speed is 10 + 0.5 * 20 = 20.
    for (Case c : {Case{0, 4, 10}, Case{1, 11, 30}, Case{0.5f, 7, 20}}) {  // 7.5 drops its fraction
        effect.UpdateProgress(c.progress);
        EXPECT_EQ(particles.settings.emissionRate, c.emission) << c.progress;
        EXPECT_FLOAT_EQ(particles.settings.startSpeed, c.speed) << c.progress;
    }
    LogCapture log;
    // Each refused call logs one error and leaves the settings of the last valid call, 7 and 20.
    // Had 1.5 been applied, the speed would be 40.
    effect.UpdateProgress(1.5f);
    effect.UpdateProgress(-0.1f);
    EXPECT_EQ(log.Count(LogLevel::error), 2);
    EXPECT_TRUE(log.Contains("Invalid precent progress"));
    EXPECT_EQ(particles.settings.emissionRate, 7);
    EXPECT_FLOAT_EQ(particles.settings.startSpeed, 20);
}

TEST(OptionsMenuTest, MovingASliderBeforeTheStoreIsKnownDoesNothing) {
    UiEngine engine;
    OptionsMenu& options = engine.SceneRoot().AddChild("Options").AddComponent<OptionsMenu>();
    // The bare engine has no store, so both setters run without one; an entry of any level, even a
    // warning, fails the test.
    LogCapture log;
    options.SetSoundVolume(0.7f);
    options.SetMusicVolume(0.2f);
    EXPECT_TRUE(log.entries.empty());
}

}  // namespace
}  // namespace twinless::test
