#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/DailyBoards.h"
#include "model/DailyGame.h"
#include "platform/core/Random.h"

using namespace twinless;

namespace {

CalendarDate Day(const char* text) {
    return *CalendarDate::Parse(text);
}

// A board as text: the unique piece's place and every piece's values.
std::string Describe(const IBoardState& board) {
    std::string text = std::to_string(board.IndexOfUnquie()) + ":";
    for (const auto& piece : board.CollectableStates()) {
        for (Enumeration key : piece->Keys()) {
            if (auto value = piece->GetValueFor(key))
                text += std::to_string(int(value->member)) + ",";
        }
        text += "|";
    }
    return text;
}

// The boards of a game in which `finds` pieces are found, asking as the board manager does: the
// first board twice (when the set is chosen and when play starts), then one after each find.
std::vector<std::string> Play(CalendarDate date, int finds) {
    DailyBoards boards(date);
    std::vector<std::string> dealt;
    boards.BuildBoard();
    dealt.push_back(Describe(*boards.BuildBoard()));
    for (int found = 1; found <= finds; ++found) {
        boards.SetDifficulty(found);
        dealt.push_back(Describe(*boards.BuildBoard()));
    }
    return dealt;
}

}  // namespace

TEST(DailyBoards, TheSameDateDealsTheSameBoardsWhateverTheGameSourceDid) {
    Random::Seed(1);
    const std::vector<std::string> first = Play(Day("2027-01-03"), 30);
    Random::Seed(99);
    for (int i = 0; i < 1000; ++i) Random::Range(0, 7);
    EXPECT_EQ(Play(Day("2027-01-03"), 30), first);
    EXPECT_NE(Play(Day("2027-01-04"), 30), first);
    EXPECT_EQ(DailyBoards(Day("2027-01-03")).Set(), DailySet(Day("2027-01-03")));
}

TEST(DailyBoards, LeaveTheGameSourceAsItWas) {
    Random::Seed(7);
    const int32_t expected = Random::Range(0, 1 << 30);
    Random::Seed(7);
    Play(Day("2027-01-03"), 10);
    EXPECT_EQ(Random::Range(0, 1 << 30), expected);
}

TEST(DailyBoards, ABoardDependsOnlyOnTheCountNotOnTheBoardsAskedForBefore) {
    const std::vector<std::string> played = Play(Day("2027-02-11"), 12);
    DailyBoards jumped(Day("2027-02-11"));
    jumped.SetDifficulty(12);
    EXPECT_EQ(Describe(*jumped.BuildBoard()), played.back());
    // Asked again (a wrong tap or a hint never deals), the board is the same one.
    EXPECT_EQ(Describe(*jumped.BuildBoard()), played.back());
    // The unique piece never stays where it stood on the board before.
    for (size_t k = 1; k < played.size(); ++k)
        EXPECT_NE(played[k].substr(0, played[k].find(':')),
                  played[k - 1].substr(0, played[k - 1].find(':')));
}
