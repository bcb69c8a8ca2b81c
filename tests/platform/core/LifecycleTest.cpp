/*
 * Checks the order in which the engine calls component moments such as Awake, Start, Update and
 * OnDestroy while nodes are made, hidden, moved, destroyed or replaced by another scene. The tests
 * build scenes from recorder components that append to one journal, run frames and mostly compare
 * that journal with the expected sequence. Loading a scene wakes it at once, while Start and
 * Update need a frame, so many tests clear the journal between the two. Hooks on the recorders let
 * a test destroy, activate or load something from inside a moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/UiEngine.h"

namespace twinless {
namespace {

// Writes "<tag>.<moment>" into a shared journal; hooks let a test act inside a moment.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& journal, std::string tag)
        : journal(journal), tag(std::move(tag)) {}
    // A hook runs after its moment has been noted, so whatever it causes appears later in the
    // journal. An unset hook is skipped.
    std::function<void()> onAwake, onStart, onUpdate, onDestroy, onEnable;

  protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override {
        Note("OnEnable");
        if (onEnable) onEnable();
    }
    void Start() override {
        Note("Start");
        if (onStart) onStart();
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy();
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

  private:
    void Note(const char* moment) { journal.push_back(tag + "." + moment); }
    std::vector<std::string>& journal;
    std::string tag;
};

class LifecycleTest : public ::testing::Test {
  protected:
    // The echo switch is static and outlasts a single test, so TearDown has to turn it back on.
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override { Log::SetEcho(true); }

    // Registers a scene built by `build` and loads it.
    void Load(std::function<void(Node&)> build) {
        // Nodes wake only after the builder has returned, which lets a test set onAwake on a
        // recorder it has already added.
        engine.Scenes().Register("Test", std::move(build));
        engine.LoadSceneNow("Test");
    }
    Recorder& Add(Node& node, const std::string& tag) {
        return node.AddComponent<Recorder>(journal, tag);
    }
    void Frame() { engine.Frame(1.0f / 60); }

    UiEngine engine;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, SceneWakesEverythingBeforeAnythingStartsThenUpdatesInHierarchyOrder) {
    Load([&](Node& root) {
        Node& a = root.AddChild("A");
        Add(a, "a1");
        Add(a.AddChild("A1"), "child");
        // Added after the child, yet a2 wakes, starts and updates before it: a node's own
        // components come ahead of its children.
        Add(a, "a2");
        Add(root.AddChild("B"), "b");
    });
    EXPECT_EQ(journal, (Journal{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable", "child.Awake",
                                "child.OnEnable", "b.Awake", "b.OnEnable"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal,
              (Journal{"a1.Start", "a2.Start", "child.Start", "b.Start",  // order they were enabled
                       "a1.Update", "a2.Update", "child.Update", "b.Update"}));
}

TEST_F(LifecycleTest, ObjectsMadeDuringAMomentFollowTheSameRules) {
    Recorder* late = nullptr;
    Load([&](Node& root) {
        Recorder& maker = Add(root.AddChild("Maker"), "maker");
        // Bound to the root node itself, because the hook runs long after the builder has
        // returned.
        maker.onUpdate = [&, &root = root] {
            if (late) return;
            late = &Add(root.AddChild("Late"), "late");  // wakes at once, starts next frame
        };
    });
    Frame();
    EXPECT_EQ(journal, (Journal{"maker.Awake", "maker.OnEnable", "maker.Start", "maker.Update",
                                "late.Awake", "late.OnEnable"}));
    journal.clear();
    // The start pass comes before the updates, so late starts ahead of the maker's second Update.
    Frame();
    EXPECT_EQ(journal, (Journal{"late.Start", "maker.Update", "late.Update"}));
}

TEST_F(LifecycleTest, ComponentEnabledDuringStartPassStartsInTheSamePass) {
    Load([&](Node& root) {
        Node& hidden = root.AddChild("Hidden");
        hidden.SetActive(false);
        Add(hidden, "hidden");
        Recorder& opener = Add(root.AddChild("Opener"), "opener");
        // Activating the node wakes its recorder on the spot, inside the opener's Start. It then
        // starts in the running pass and even updates before the opener, since it sits first in
        // the hierarchy.
        opener.onStart = [&hidden] { hidden.SetActive(true); };
    });
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"opener.Start", "hidden.Awake", "hidden.OnEnable", "hidden.Start",
                                "hidden.Update", "opener.Update"}));
}

TEST_F(LifecycleTest, DeactivationGoesChildrenFirstAndReactivationDoesNotWakeAgain) {
    Node* parent = nullptr;
    Load([&](Node& root) {
        parent = &root.AddChild("P");
        Add(*parent, "p");
        Add(parent->AddChild("C"), "c");
    });
    Frame();
    journal.clear();
    // Both calls take effect without a frame: disabling runs from the child up to the parent,
    // enabling from the parent down to the child.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "p.OnDisable", "p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndRefsReadEmptyAtOnce) {
    Node* victim = nullptr;
    Recorder* victimRecorder = nullptr;
    Load([&](Node& root) {
        Recorder& killer = Add(root.AddChild("Killer"), "killer");
        victim = &root.AddChild("Victim");
        victimRecorder = &Add(*victim, "victim");
        Add(victim->AddChild("Child"), "child");
        killer.onUpdate = [&] {
            // Runs before the victim's turn in the update pass, so neither the victim nor its
            // child is updated although both have started.
            if (!victim->IsDestroyed()) victim->Destroy();
        };
    });
    Ref<Recorder> ref(victimRecorder);
    Ref<Node> nodeRef(victim);
    journal.clear();
    engine.Frame(1.0f / 60);
    // Destroyed during killer's Update: not updated afterwards, moments at the end of the frame.
    EXPECT_EQ(journal, (Journal{"killer.Start", "victim.Start", "child.Start", "killer.Update",
                                "child.OnDisable", "victim.OnDisable", "child.OnDestroy",
                                "victim.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(nodeRef);
    EXPECT_EQ(engine.SceneRoot().Find("Victim"), nullptr);
    // Using an empty Ref throws instead of reaching a destroyed object.
    EXPECT_THROW(ref->Enabled(), std::logic_error);
}

TEST_F(LifecycleTest, RefEmptyImmediatelyAndLookupsSkipTheDestroyed) {
    Load([&](Node& root) { Add(root.AddChild("A"), "a"); });
    Recorder* a = engine.FindFirst<Recorder>();
    ASSERT_NE(a, nullptr);
    Ref<Recorder> ref(a);
    a->GetNode().Destroy();
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.FindFirst<Recorder>(), nullptr);
    // The node still waits for the end of the frame, although the Ref and the search already treat
    // it as gone. It counts once; its component adds no entry.
    EXPECT_EQ(engine.PendingDestructions(), 1u);
    Frame();
    EXPECT_EQ(engine.PendingDestructions(), 0u);
}

TEST_F(LifecycleTest, DestroyingDuringOnDestroyAndAwakeIsHandled) {
    Load([&](Node& root) {
        Node& a = root.AddChild("A");
        Node& b = root.AddChild("B");
        Recorder& ra = Add(a, "a");
        Add(b, "b");
        // Runs while the frame's destructions are being carried out, so b misses that batch and is
        // disabled and destroyed after it, still within the same frame.
        ra.onDestroy = [&b] { b.Destroy(); };
        Recorder& self = Add(root.AddChild("Self"), "self");
        // Destroyed in its Awake, the recorder never reaches OnEnable, so no OnDisable is owed to
        // it later.
        self.onAwake = [&self] { self.GetNode().Destroy(); };
    });
    EXPECT_EQ(engine.FindFirst<Recorder>()->GetNode().Name(), "A");
    // Self was destroyed during the load and is therefore queued ahead of A, which puts its
    // OnDestroy first.
    engine.SceneRoot().Find("A")->Destroy();
    journal.clear();
    Frame();
    // All of a batch's OnDisable calls come before its OnDestroy calls; "self" never got enabled.
    EXPECT_EQ(journal, (Journal{"b.Start", "b.Update", "a.OnDisable", "self.OnDestroy",
                                "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(engine.SceneRoot().ChildCount(), 0u);
}

TEST_F(LifecycleTest, TemplateCopiesWakeWhenTheirParentIsActiveAndDisablingIsPerComponent) {
    Node* shelf = nullptr;
    Load([&](Node& root) {
        shelf = &root.AddChild("Shelf");
        shelf->SetActive(false);
    });
    Template<Recorder> item("Item", [this](Node& root) -> Recorder& {
        // Inner is added before the root gets its own recorder, yet the root's recorder still
        // wakes first.
        Add(root.AddChild("Inner"), "inner");
        return Add(root, "item");
    });
    Recorder& copy = item.Instantiate(*shelf);
    EXPECT_TRUE(journal.empty());  // under an inactive parent nothing wakes
    shelf->SetActive(true);
    EXPECT_EQ(journal, (Journal{"item.Awake", "item.OnEnable", "inner.Awake", "inner.OnEnable"}));
    journal.clear();
    // Switching one component notes its moments at once and leaves the child's recorder alone,
    // unlike SetActive on the node.
    copy.SetEnabled(false);
    copy.SetEnabled(true);
    Frame();
    EXPECT_EQ(journal, (Journal{"item.OnDisable", "item.OnEnable", "item.Start", "inner.Start",
                                "item.Update", "inner.Update"}));
    journal.clear();
    // Moving a node under an inactive parent disables it; it never starts twice.
    Node& off = engine.SceneRoot().AddChild("Off");
    off.SetActive(false);
    // The whole subtree is disabled, children first, on the way in, and enabled again, parent
    // first, on the way back. No second Awake or Start follows.
    copy.GetNode().SetParent(off);
    copy.GetNode().SetParent(*shelf);
    Frame();
    EXPECT_EQ(journal, (Journal{"inner.OnDisable", "item.OnDisable", "item.OnEnable",
                                "inner.OnEnable", "item.Update", "inner.Update"}));
}

TEST_F(LifecycleTest, ComponentDestroyedInItsOwnStartIsNeverUpdated) {
    Load([&](Node& root) {
        Recorder& r = Add(root.AddChild("R"), "r");
        // Update is skipped from here on, but OnDisable and OnDestroy wait for the end of the
        // frame, after the sibling has updated.
        r.onStart = [&r] { r.Destroy(); };
        Add(root.Find("R") ? *root.Find("R") : root, "sibling");
    });
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"r.Start", "sibling.Start", "sibling.Update", "r.OnDisable",
                                "r.OnDestroy"}));
    // Only the component went; the node lives on with the sibling.
    EXPECT_EQ(engine.FindNode("R")->ComponentCount(), 1u);
}

TEST_F(LifecycleTest, ExceptionInAMomentIsLoggedWithTheClassAndTheFrameGoesOn) {
    LogCapture capture;
    Load([&](Node& root) {
        Recorder& bad = Add(root.AddChild("Bad"), "bad");
        bad.onUpdate = [] { throw std::runtime_error("boom"); };
        Add(root.AddChild("Good"), "good");
    });
    Frame();
    EXPECT_TRUE(capture.Contains("Exception in Recorder.Update: boom"))
        << (capture.entries.empty() ? "" : capture.entries[0].text);
    // Good updates after Bad, so its entry at the end shows that the exception did not cut the
    // update pass short.
    EXPECT_EQ(journal.back(), "good.Update");
}

TEST_F(LifecycleTest, SceneLoadHappensAtTheEndOfTheFrameAndKeepAliveSurvives) {
    engine.Scenes().Register("Second", [&](Node& root) { Add(root.AddChild("S"), "second"); });
    Load([&](Node& root) {
        Add(root.AddChild("First"), "first");
        Recorder& keeper = Add(root.AddChild("Keeper"), "keeper");
        // Kept objects update ahead of the scene's nodes. Start still follows the order of
        // enabling, so First starts before the keeper but updates after it.
        keeper.onAwake = [&keeper, this] { engine.KeepAlive(keeper.GetNode()); };
        // This only asks for the load: both nodes still update in this frame, then the old scene
        // is torn down before the new one wakes.
        keeper.onStart = [this] { engine.LoadScene("Second"); };
    });
    journal.clear();
    Frame();
    EXPECT_EQ(journal,
              (Journal{"first.Start", "keeper.Start", "keeper.Update", "first.Update",
                       "first.OnDisable", "first.OnDestroy", "second.Awake", "second.OnEnable"}));
    EXPECT_EQ(engine.SceneName(), "Second");
    EXPECT_NE(engine.FindNode("Keeper"), nullptr);
    // An unknown scene name fails at the call, not at the end of the frame.
    EXPECT_THROW(engine.LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(LifecycleTest, ImmediateLoadsAndNestedFramesAreRefusedInsideAFrame) {
    LogCapture log;
    Load([&](Node& root) {
        Recorder& r = Add(root.AddChild("R"), "r");
        r.onUpdate = [this] { engine.LoadSceneNow("Test"); };
        Recorder& n = Add(root.AddChild("N"), "n");
        n.onUpdate = [this] { engine.Frame(1); };
    });
    Frame();
    EXPECT_TRUE(log.Contains("LoadSceneNow cannot run inside a frame"));
    EXPECT_TRUE(log.Contains("a frame cannot run inside another frame"));
    // The nested call did not advance the clock: only the outer frame is counted.
    EXPECT_EQ(engine.GetTime().FrameCount(), 1);
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponents) {
    Load([&](Node& root) {
        Add(root.AddChild("On"), "on");
        Node& off = root.AddChild("Off");
        off.SetActive(false);
        Add(off, "off");
    });
    Frame();
    journal.clear();
    // Pause is noted ahead of the next Update, and updates go on while paused. The recorder under
    // the inactive node hears nothing.
    engine.GetInput().SetApplicationPaused(true);
    Frame();
    engine.GetInput().SetApplicationPaused(false);
    Frame();
    EXPECT_EQ(journal, (Journal{"on.Pause", "on.Update", "on.Resume", "on.Update"}));
}

TEST_F(LifecycleTest, BackKeyReadsDownForOneFrame) {
    std::vector<bool> seen;
    Load([&](Node& root) {
        Recorder& r = Add(root.AddChild("R"), "r");
        r.onUpdate = [&] { seen.push_back(engine.GetInput().BackKeyDown()); };
    });
    Frame();
    // Pressed between frames: the next frame sees the key down, and the one after reads it as up
    // without any release call.
    engine.GetInput().PressBack();
    Frame();
    Frame();
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace twinless
