#include <gtest/gtest.h>

#include <functional>

#include "navigation/BackButtonManager.h"
#include "platform/ui/UiEngine.h"

namespace twinless::test {
namespace {

class Answerer : public Component, public IBackListener {
  public:
    void Back() override {
        ++backs;
        if (onBack) onBack();
    }
    bool HandlesBack() const override { return handles; }

    bool handles = true;
    int backs = 0;
    std::function<void()> onBack;
};

// A listener that is not a scene object (subscribes itself, as a menu made later does).
struct Subscriber : IBackListener {
    void Back() override { ++backs; }
    bool HandlesBack() const override { return true; }
    int backs = 0;
};

// Three listeners found in the scene, in this order, and the manager that found them.
class BackButtonManagerTest : public ::testing::Test {
  protected:
    BackButtonManagerTest() {
        engine.Scenes().Register("Test", [this](Node& root) {
            first = &root.AddChild("First").AddComponent<Answerer>();
            second = &root.AddChild("Second").AddComponent<Answerer>();
            third = &root.AddChild("Third").AddComponent<Answerer>();
            manager = &root.AddChild("Back").AddComponent<BackButtonManager>();
        });
        engine.LoadSceneNow("Test");
        engine.Frame(1.0f / 60);
    }
    std::vector<int> Backs() const { return {first->backs, second->backs, third->backs}; }

    UiEngine engine;
    Answerer* first = nullptr;
    Answerer* second = nullptr;
    Answerer* third = nullptr;
    BackButtonManager* manager = nullptr;
};

TEST_F(BackButtonManagerTest, APressGoesToTheFirstListenerThatTakesItAndToNoOther) {
    struct Case {
        const char* what;
        bool handles[3];
        std::vector<int> backs;
    };
    const Case cases[] = {
        {"all take it: the first in the list", {true, true, true}, {1, 0, 0}},
        {"the first leaves it: the next that takes it", {false, true, true}, {0, 1, 0}},
        {"only the last takes it", {false, false, true}, {0, 0, 1}},
        {"none takes it: nothing happens", {false, false, false}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first->backs = second->backs = third->backs = 0;
        first->handles = c.handles[0];
        second->handles = c.handles[1];
        third->handles = c.handles[2];
        manager->BackPressed();
        EXPECT_EQ(Backs(), c.backs);
    }
}

TEST_F(BackButtonManagerTest, WhatOneListenerDoesWithAPressNeverLetsAnotherActOnIt) {
    // The first closes a menu and so uncovers a tutorial (the second) that answers the key: the
    // tutorial keeps its page until the next press.
    first->onBack = [this] {
        first->handles = false;
        second->handles = true;
    };
    second->handles = false;
    manager->BackPressed();
    EXPECT_EQ(Backs(), (std::vector<int>{1, 0, 0}));
    manager->BackPressed();
    EXPECT_EQ(Backs(), (std::vector<int>{1, 1, 0}));

    // A listener that leaves the list while it answers, and takes another with it.
    second->onBack = [this] {
        manager->Unsubscribe(*second);
        manager->Unsubscribe(*third);
    };
    manager->BackPressed();
    EXPECT_EQ(Backs(), (std::vector<int>{1, 2, 0}));
    manager->BackPressed();
    EXPECT_EQ(Backs(), (std::vector<int>{1, 2, 0}));

    // A destroyed listener is passed over even before it has left the list; a later subscriber
    // is asked after those found in the scene.
    Subscriber later;
    manager->Subscribe(later);
    manager->Subscribe(later);
    first->handles = true;
    first->onBack = nullptr;
    first->Destroy();
    manager->BackPressed();
    EXPECT_EQ(later.backs, 1);
    EXPECT_EQ(first->backs, 1);
    manager->Unsubscribe(later);
}

}  // namespace
}  // namespace twinless::test
