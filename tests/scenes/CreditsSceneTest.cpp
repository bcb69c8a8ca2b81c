// The credits' chevron: shown while more of the list lies below, a tap on it turns the list on
// by most of a page, and at the list's end it is gone.
#include <gtest/gtest.h>

#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "persistence/TempDirectory.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "support/TestSupport.h"

namespace twinless::test {
namespace {

TEST(CreditsScene, TheChevronTurnsTheListAndGoesAtItsEnd) {
    testsupport::TempDirectory directory;
    AppOptions options;
    options.scene = "Credits";
    options.dataDir = directory.path.string();
    App app(options);
    HeadlessDriver driver(app);
    driver.Execute("wait 0.5");
    Engine& engine = app.GetEngine();
    ScrollView& list = engine.Require<ScrollView>();
    Node* hint = engine.SceneRoot().Find("Canvas/Safe/MoreBelow");
    ASSERT_NE(hint, nullptr);
    Image* disc = hint->GetComponent<Image>();
    ASSERT_NE(disc, nullptr);
    EXPECT_GT(disc->Alpha(), 0.9f) << "the list is longer than its viewport";
    ASSERT_LT(list.VerticalNormalizedPosition(), 0.01f);

    driver.Execute("tap Canvas/Safe/MoreBelow");
    const float turned = list.VerticalNormalizedPosition();
    EXPECT_GT(turned, 0.05f);
    for (int i = 0; i < 30 && list.VerticalNormalizedPosition() < 0.999f; ++i)
        driver.Execute("tap Canvas/Safe/MoreBelow");
    EXPECT_GE(list.VerticalNormalizedPosition(), 0.999f);
    driver.Execute("wait 0.5");
    EXPECT_LT(disc->Alpha(), 0.01f) << "nothing more below";
}

}  // namespace
}  // namespace twinless::test
