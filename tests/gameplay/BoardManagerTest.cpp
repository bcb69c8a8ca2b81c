/*
 * Calls the board manager directly, without the coordinator, and checks what comes out in three
 * places: the records the listener hears, the calls made on the display and the data in the store.
 * Unique and Twin pick from the current board, and a correct selection replaces that board, so
 * they are asked again for each tap. Some events are announced twice, and the later tests check
 * that points, found pieces and score still count them once.
 */
#include <gtest/gtest.h>

#include "gameplay/GameplayFixture.h"
#include "persistence/FileSaveLoad.h"
#include "progression/UnlockStore.h"

namespace twinless::test {
namespace {

using Action = GamePlayState::LastAction;

class BoardManagerTest : public GameplayFixture {
  protected:
    void SetUp() override { Build(); }
    void Play(CollectableType type = CollectableType::gem) {
        manager->StartGameFlowState(type);
        // Drops the records and display calls of the start itself, so a test counts only what its
        // own actions cause.
        listener->records.clear();
        display->calls.clear();
    }
};

TEST_F(BoardManagerTest, StageStartSendsTwoGameStartsAndShowsTheSecondBoard) {
    manager->StartGameFlowState(CollectableType::cake);
    ASSERT_EQ(listener->records.size(), 2u);
    for (const auto& record : listener->records) {
        EXPECT_EQ(record.lastAction, Action::gameStart);
        EXPECT_EQ(record.collectableType, CollectableType::cake);
        EXPECT_EQ(record.score, 0);
    }
    EXPECT_EQ(display->calls, (std::vector<std::string>{"MakeBoard", "MakeBoard"}));
    EXPECT_EQ(display->board, manager->CurrentBoard());
    // Starting is not enough: a game counts as in progress only after a find, as the next test
    // shows.
    EXPECT_FALSE(manager->GameInProgress());
}

TEST_F(BoardManagerTest, CorrectSelectionIsAnnouncedTwiceThenParticlesThenANewBoard) {
    Play();
    // Kept because the selection replaces the board, and the collected piece has to be compared
    // with the old board's unique piece.
    auto first = manager->CurrentBoard();
    manager->CollectableSelected(Unique());
    ASSERT_EQ(listener->records.size(), 2u);
    for (const auto& record : listener->records) {
        EXPECT_EQ(record.lastAction, Action::correct);
        // Both announcements carry a score of 1, so the second repeats the first and does not
        // count another find.
        EXPECT_EQ(record.score, 1);
        EXPECT_EQ(record.difficulty, 1);
        EXPECT_EQ(record.streak, 1);
        EXPECT_EQ(record.lastCollected, first->UniqueState());
    }
    EXPECT_EQ(display->calls, (std::vector<std::string>{"ShowCorrectSelection", "MakeBoard"}));
    EXPECT_NE(manager->CurrentBoard(), first);
    EXPECT_TRUE(manager->GameInProgress());
}

TEST_F(BoardManagerTest, WrongSelectionBreaksTheStreakAndRemovesTheTwins) {
    Play();
    // Three finds bring score, difficulty and streak to 3. The wrong tap below keeps the first two
    // and sets only the streak to 0.
    for (int i = 0; i < 3; ++i) manager->CollectableSelected(Unique());
    listener->records.clear();
    auto twin = Twin();
    size_t before = manager->CurrentBoard()->CollectableStates().size();
    manager->CollectableSelected(twin);
    ASSERT_EQ(listener->records.size(), 1u);
    EXPECT_EQ(listener->records[0].lastAction, Action::wrong);
    EXPECT_EQ(listener->records[0].score, 3);
    EXPECT_EQ(listener->records[0].difficulty, 3);
    EXPECT_EQ(listener->records[0].streak, 0);
    // Twin groups differ in size, so the test asks only that the board shrank, not by how much.
    EXPECT_LT(manager->CurrentBoard()->CollectableStates().size(), before);
    EXPECT_EQ(display->calls.back(), "UpdateBoard");
}

// Hints stop once the board holds three pieces or fewer (a group of three can take four to one);
// the unique piece always stays.
TEST_F(BoardManagerTest, HintIsNeverAnnouncedAndNeverRemovesTheUniquePiece) {
    Play();
    GamePlayState before = manager->PlayState();
    for (int i = 0; i < 40; ++i) manager->TimerSegmentEnded();
    EXPECT_TRUE(listener->records.empty());
    EXPECT_EQ(manager->PlayState().lastAction, before.lastAction);
    EXPECT_LE(manager->CurrentBoard()->CollectableStates().size(), 3u);
    EXPECT_GE(manager->CurrentBoard()->IndexOfUnquie(), 0);
}

TEST_F(BoardManagerTest, TimeRunningOutSavesTheScoreAndIgnoresLaterTaps) {
    Play(CollectableType::seashell);
    int ends = 0;
    manager->End().Subscribe([&] { ++ends; });
    // Four finds make the score of 4 that is later expected as the only entry in the set's saved
    // list.
    for (int i = 0; i < 4; ++i) manager->CollectableSelected(Unique());
    manager->TimerEnded();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(listener->records.back().lastAction, Action::gameEnd);
    EXPECT_EQ(display->calls.back(), "HighlightUnquie");
    EXPECT_EQ(Store().GameProgress()->ScoreForCollectable(CollectableType::seashell),
              (std::vector<int32_t>{4}));
    EXPECT_FALSE(manager->GameInProgress());
    // The count is taken after the end, so the tap that follows must add no record at all.
    size_t heard = listener->records.size();
    manager->CollectableSelected(Unique());
    EXPECT_EQ(listener->records.size(), heard);
}

TEST_F(BoardManagerTest, ARelaxedGamesScoreIsKeptApartFromTheBestFive) {
    // Has to be set before Play, because the pace is fixed when the game starts.
    Store().AccessSettings()->relaxedPace = true;
    Play(CollectableType::seashell);
    for (int i = 0; i < 3; ++i) manager->CollectableSelected(Unique());
    manager->TimerEnded();
    EXPECT_TRUE(Store().GameProgress()->ScoreForCollectable(CollectableType::seashell).empty());
    EXPECT_EQ(Store().AccessSettings()->RelaxedScoresFor(CollectableType::seashell),
              (std::vector<int32_t>{3}));
    // Written to its own document, which reads back the same.
    FileSaveLoad reader(Store(), directory.path);
    reader.Load<AccessSettings>(AccessSettings::pathName);
    EXPECT_EQ(Store().AccessSettings()->RelaxedScoresFor(CollectableType::seashell),
              (std::vector<int32_t>{3}));
}

TEST_F(BoardManagerTest, ResetSendsTheClearedRecordAndEmptiesTheBoard) {
    Play();
    manager->CollectableSelected(Unique());
    manager->ResetFlowState();
    const GamePlayState& cleared = listener->records.back();
    EXPECT_EQ(cleared.lastAction, Action::correct);
    EXPECT_FALSE(cleared.collectableType.has_value());
    // The empty set and null piece mark this as a cleared record, although its action reads
    // `correct`. A listener must check them before using either.
    EXPECT_EQ(cleared.lastCollected, nullptr);
    EXPECT_EQ(cleared.score, 0);
    EXPECT_EQ(display->calls.back(), "ResetBoard");
}

TEST_F(BoardManagerTest, SwitchingSetsMidGameRestartsWithOneGameStart) {
    Play();
    manager->CollectableSelected(Unique());
    listener->records.clear();
    manager->SetBoardCollectable(CollectableType::alien);
    // A switch in the middle of a game sends a single game start, where StartGameFlowState sends
    // two.
    ASSERT_EQ(listener->records.size(), 1u);
    EXPECT_EQ(listener->records[0].lastAction, Action::gameStart);
    EXPECT_EQ(listener->records[0].collectableType, CollectableType::alien);
    EXPECT_EQ(manager->PlayState().score, 0);
}

// The listeners of results: points, found pieces and the score all cope with the double
// announcements, the double game start and the cleared record.
TEST_F(BoardManagerTest, PointsComeAtEveryFifthAndTheRestAtTheEnd) {
    struct Case {
        int correct;
        int pointsBeforeEnd;
        int pointsAtEnd;
    };
    // With 13 finds, 5 points come at the fifth and 5 at the tenth, making 10, and the remaining 3
    // arrive at the end. With 4 finds nothing is paid until the end.
    for (Case c : {Case{0, 0, 0}, Case{4, 0, 4}, Case{5, 5, 5}, Case{13, 10, 13}}) {
        // Resets the stored data so that points from the previous case do not carry over.
        Store().InitalizeData();
        UnlockStore unlock(Store());
        Play();
        for (int i = 0; i < c.correct; ++i) manager->CollectableSelected(Unique());
        EXPECT_EQ(unlock.CurrentPoints(), c.pointsBeforeEnd) << c.correct;
        manager->TimerEnded();
        EXPECT_EQ(unlock.CurrentPoints(), c.pointsAtEnd) << c.correct;
        // The cleared record that follows must not pay the same points again.
        manager->ResetFlowState();
        EXPECT_EQ(unlock.CurrentPoints(), c.pointsAtEnd) << c.correct;
    }
}

TEST_F(BoardManagerTest, AbandonedGameKeepsItsFivesAndLosesTheRest) {
    UnlockStore unlock(Store());
    Play();
    // Of the seven finds, five were paid at the fifth and two are lost with the switch. The new
    // game ends at score 0 and adds nothing, so 5 remain.
    for (int i = 0; i < 7; ++i) manager->CollectableSelected(Unique());
    manager->SetBoardCollectable(CollectableType::seashell);
    manager->TimerEnded();
    EXPECT_EQ(unlock.CurrentPoints(), 5);
}

TEST_F(BoardManagerTest, EveryCorrectSelectionListsOnePieceAndNewOnesAreSaved) {
    Play();
    auto first = Unique();
    manager->CollectableSelected(first);
    auto second = Unique();
    manager->CollectableSelected(second);
    ASSERT_EQ(collection->CollectedStates().size(), 2u);
    EXPECT_TRUE(collection->IsNewCollecable(*first));
    // Two boards can draw the same unique piece. The game's own list then still has two entries,
    // but the saved collection has one.
    EXPECT_EQ(Store().CollectionData()->collectedCollectables.size(),
              second->Equals(*first) ? 1u : 2u);
    EXPECT_NE(collection->RandomCollectedPeice(), nullptr);
    // Asking about a piece that is not in this game's list throws, so callers must ask only about
    // listed pieces.
    EXPECT_THROW(collection->IsNewCollecable(*Twin()), std::out_of_range);

    // The same piece again in the next game: listed, not new, the collection not saved again.
    manager->StartGameFlowState(CollectableType::gem);
    EXPECT_TRUE(collection->CollectedStates().empty());
    EXPECT_EQ(collection->RandomCollectedPeice(), nullptr);
    size_t saved = Store().CollectionData()->collectedCollectables.size();
    // Either outcome leaves the saved count alone, since this piece was stored during the first
    // game.
    manager->CollectableSelected(first);  // judged against the new board: wrong unless unique
    manager->ResetFlowState();
    EXPECT_EQ(Store().CollectionData()->collectedCollectables.size(), saved);
}

TEST_F(BoardManagerTest, ScoreFollowsEveryRecord) {
    Play();
    manager->CollectableSelected(Unique());
    manager->CollectableSelected(Unique());
    // Each find is announced twice, so a listener that added up records would show 4 here; the
    // score is taken from the record.
    EXPECT_EQ(score->Score(), 2);
    manager->ResetFlowState();
    EXPECT_EQ(score->Score(), 0);
}

}  // namespace
}  // namespace twinless::test
