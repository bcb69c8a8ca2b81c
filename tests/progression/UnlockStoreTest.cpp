/*
 * Checks how points are earned and spent on unlocking piece sets, and that accepted changes reach
 * both the disk and the listeners. UnlockStore works on the unlock document held by GameState, so
 * the fixture starts a GameState in a temporary folder and subscribes to it. A test puts the
 * document into a known state with Balance, calls the store, then compares three things: the
 * points in memory, the points in the file and the number of notifications heard.
 */
#include "progression/UnlockStore.h"

#include <gtest/gtest.h>

#include <limits>

#include "persistence/FileSaveLoad.h"
#include "persistence/GameState.h"
#include "persistence/TempDirectory.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

using namespace twinless;

namespace {

// The fixture is itself the listener, so heard counts the notifications. The member order matters:
// the folder is created before the store and removed after it, and unlocks is built on a store
// that already exists.
class UnlockStoreTest : public ::testing::Test, public IGameStateListener<UnlockData> {
  protected:
    void SetUp() override {
        store.Start(directory.path);
        store.Subscribe(*this);
        // Starts the count after subscribing, so that only the calls made by the test are counted.
        heard = 0;
    }
    void StateUpdated(std::shared_ptr<UnlockData>) override { ++heard; }

    // Edits the document in place, which neither saves nor notifies. A test can therefore still
    // expect no file and heard at 0 after calling it.
    void Balance(int points, std::vector<CollectableType> unlocked = {CollectableType::seashell}) {
        store.UnlockData()->purchasePoints = points;
        store.UnlockData()->unlockedTypes = std::move(unlocked);
    }
    // Leaves gem, at 50 points, as the one set still to buy.
    std::vector<CollectableType> AllButGem() const {
        return {CollectableType::seashell, CollectableType::flower, CollectableType::art,
                CollectableType::winter,   CollectableType::cake,   CollectableType::tea,
                CollectableType::alien};
    }
    // The points as written in unlocked.dat.
    int SavedPoints() const {
        // Reads the file afresh instead of asking the store, so a change that stayed in memory
        // would show up as a wrong number.
        return FileSaveLoad::ReadDocument<UnlockData>(
                   JsonTranslator(), ReadWholeFile(directory.path / "unlocked.dat"))
            ->purchasePoints;
    }

    twinless::testsupport::TempDirectory directory;
    GameState store;
    UnlockStore unlocks{store};
    int heard = 0;
};

}  // namespace

TEST_F(UnlockStoreTest, NewPlayerHasNothingToSpend) {
    EXPECT_EQ(unlocks.CurrentPoints(), 0);
    EXPECT_TRUE(unlocks.CollectableUnlocked(CollectableType::seashell));
    EXPECT_FALSE(unlocks.CollectableCanBeUnlocked());
    EXPECT_FALSE(unlocks.AllCollectablesUnlocked());
}

TEST_F(UnlockStoreTest, CostTableAndItsMissingSeashellRow) {
    const std::pair<CollectableType, int> costs[] = {
        {CollectableType::gem, 50},     {CollectableType::flower, 75}, {CollectableType::art, 100},
        {CollectableType::winter, 150}, {CollectableType::cake, 150},  {CollectableType::tea, 150},
        {CollectableType::alien, 200}};
    for (auto [type, cost] : costs)
        EXPECT_EQ(unlocks.GetCost(type), cost) << CollectableTypeName(type);
    // Seashell is unlocked from the start and has no price, so asking for one throws instead of
    // returning 0.
    EXPECT_THROW(unlocks.GetCost(CollectableType::seashell), std::out_of_range);
}

TEST_F(UnlockStoreTest, BalanceEqualToTheCostUnlocksButDoesNotCountAsCanBeUnlocked) {
    // CollectableCanBeUnlocked needs more points than the cost, while UnlockCollectable accepts
    // exactly the cost: at 50 the first says no, yet the purchase goes through and leaves 0.
    Balance(50, AllButGem());
    EXPECT_FALSE(unlocks.CollectableCanBeUnlocked());
    Balance(51, AllButGem());
    EXPECT_TRUE(unlocks.CollectableCanBeUnlocked());
    Balance(50, AllButGem());
    EXPECT_TRUE(unlocks.UnlockCollectable(CollectableType::gem));
    EXPECT_EQ(unlocks.CurrentPoints(), 0);
    EXPECT_TRUE(unlocks.AllCollectablesUnlocked());
    // The whole purchase, points and unlocked set together, gives a single notification.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(SavedPoints(), 0);
}

TEST_F(UnlockStoreTest, RefusedUnlocksChangeAndSaveNothing) {
    Balance(49);
    EXPECT_FALSE(unlocks.UnlockCollectable(CollectableType::gem));       // too expensive
    EXPECT_FALSE(unlocks.UnlockCollectable(CollectableType::seashell));  // already unlocked
    EXPECT_EQ(unlocks.CurrentPoints(), 49);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(std::filesystem::exists(directory.path / "unlocked.dat"));
}

TEST_F(UnlockStoreTest, EachAcceptedAdditionSavesOnceAndNotifiesOnce) {
    LogCapture log;
    // A negative amount is refused with -1, which is not a balance; an accepted one returns the
    // new balance.
    EXPECT_EQ(unlocks.AddPoints(-3), -1);
    EXPECT_TRUE(log.Contains("Cannot add negitive points"));
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(std::filesystem::exists(directory.path / "unlocked.dat"));

    EXPECT_EQ(unlocks.AddPoints(5), 5);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(SavedPoints(), 5);
    // Zero counts as accepted: the balance stays at 5, but listeners are told again.
    EXPECT_EQ(unlocks.AddPoints(0), 5);
    EXPECT_EQ(heard, 2);

    UnlockStore other(store);  // every user makes its own; all share the one document
    EXPECT_EQ(other.AddPoints(7), 12);
    EXPECT_EQ(unlocks.CurrentPoints(), 12);
}

TEST_F(UnlockStoreTest, BalanceStopsAtTheLargestIntInsteadOfOverflowing) {
    // One below the limit, so adding 10 would overflow a plain int; the sum is held at the
    // maximum.
    Balance(std::numeric_limits<int32_t>::max() - 1);
    EXPECT_EQ(unlocks.AddPoints(10), std::numeric_limits<int32_t>::max());
}

TEST_F(UnlockStoreTest, SeashellStaysUnlockedAndUnpricedWhenTheListHasLostIt) {
    // With an empty list seashell must still count as unlocked. If it were treated as locked,
    // looking up its cost would throw std::out_of_range.
    Balance(1000, {});
    EXPECT_TRUE(unlocks.CollectableUnlocked(CollectableType::seashell));
    EXPECT_FALSE(unlocks.UnlockCollectable(CollectableType::seashell));  // asks no price
    EXPECT_EQ(unlocks.CurrentPoints(), 1000);
    EXPECT_TRUE(unlocks.CollectableCanBeUnlocked());
    // 10 points are less than the cheapest price, 50 for gem.
    Balance(10, {});
    EXPECT_FALSE(unlocks.CollectableCanBeUnlocked());
    Balance(0, {CollectableType::gem, CollectableType::flower, CollectableType::art,
                CollectableType::winter, CollectableType::cake, CollectableType::tea,
                CollectableType::alien});
    EXPECT_TRUE(unlocks.AllCollectablesUnlocked());
}

TEST(UnlockStoreWithoutDocument, ReportsThatTheDocumentIsMissing) {
    // Start is not called, so there is no document. Creating the UnlockStore still works; the
    // first read of the points throws.
    GameState store;
    UnlockStore unlocks(store);
    EXPECT_THROW(unlocks.CurrentPoints(), std::logic_error);
}
