/*
 * Pins down the small routines other code leans on: shuffling and random choice, the looping
 * cursor, arithmetic helpers and number texts. Random draws come from one shared generator that
 * Seed resets, so tests that count outcomes seed it first and get the same run each time. Several
 * routines also have effects beyond their result, such as changing the caller's list, raising an
 * event or logging, and the tests check these as well.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/LoopedList.h"
#include "model/Math.h"
#include "model/RandomElement.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"

using namespace twinless;

// Two elements can therefore only change places, which makes the first check independent of the
// seed.
TEST(ShuffleList, NoElementKeepsItsPlace) {
    Random::Seed(1);
    std::vector<char> two{'a', 'b'};
    RandomElement::ShuffleList(two);
    EXPECT_EQ(two, (std::vector<char>{'b', 'a'}));

    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i) {
        std::vector<char> three{'a', 'b', 'c'};
        RandomElement::ShuffleList(three);
        ++seen[std::string(three.begin(), three.end())];
    }
    // Only the two rotations: never the identity or a single exchange.
    EXPECT_EQ(seen.size(), 2u);
    // An even split of 300 runs would be 150 each; the bound of 100 shows that neither rotation is
    // favoured strongly.
    EXPECT_GT(seen["cab"], 100);
    EXPECT_GT(seen["bca"], 100);

    // With fewer than two elements there is no other place to go, so the list is left as it is.
    std::vector<int> empty, one{7};
    RandomElement::ShuffleList(empty);
    RandomElement::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(RandomListElementDifferentThan, RemovesTheAvoidedElementFromTheCallersList) {
    std::vector<char> list{'x', 'y'};
    EXPECT_EQ(RandomElement::RandomListElementDifferentThan(list, 'x'), 'y');
    EXPECT_EQ(list, std::vector<char>{'y'});
    // The avoided element is already gone, so this call removes nothing and the list keeps its one
    // entry.
    EXPECT_EQ(RandomElement::RandomListElementDifferentThan(list, 'x'), 'y');
    EXPECT_EQ(list, std::vector<char>{'y'});

    // When the avoided element is the only one, it is returned all the same and stays in the list.
    std::vector<char> single{'x'};
    EXPECT_EQ(RandomElement::RandomListElementDifferentThan(single, 'x'), 'x');
    EXPECT_EQ(single, std::vector<char>{'x'});
}

TEST(Random, SameSeedSameSequenceAndRangeBounds) {
    Random::Seed(99);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::Seed(99);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[size_t(i)]);

    // Known values: the generator is ours, so these hold on every toolchain.
    Pcg32 generator(42, 54);
    EXPECT_EQ(generator.Next(), 0xa15c02b7u);
    EXPECT_EQ(generator.Next(), 0x7b47f409u);

    std::map<int, int> counts;
    // The upper bound is left out: Range(-2, 1) gives -2, -1 and 0, each about 2000 times in 6000
    // draws.
    for (int i = 0; i < 6000; ++i) ++counts[Random::Range(-2, 1)];
    EXPECT_EQ(counts.size(), 3u);
    for (auto [value, count] : counts) {
        EXPECT_GE(value, -2);
        EXPECT_LE(value, 0);
        EXPECT_NEAR(count, 2000, 200);
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(LoopedList, WrapsWithOneEventRaisedAtTheFirstElement) {
    LoopedList<char> list(std::vector<char>{'A', 'B', 'C'});
    int loops = 0;
    char seenAtLoop = 0;
    // The handler reads the cursor during the event. Seeing 'A' there proves that the cursor moves
    // before the event is raised.
    list.CompletedLoop.Subscribe([&] {
        ++loops;
        seenAtLoop = list.CurrentValue();
    });
    EXPECT_EQ(list.GetNext(), 'B');
    EXPECT_EQ(list.GetNext(), 'C');
    EXPECT_EQ(loops, 0);
    EXPECT_EQ(list.GetNext(), 'A');
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(seenAtLoop, 'A');
    // Stepping back over the start wraps to the last element but does not count as a completed
    // loop.
    EXPECT_EQ(list.GetPrevious(), 'C');
    EXPECT_EQ(loops, 1);
}

TEST(LoopedList, GoToFindsTheFirstEqualElementOrStays) {
    auto shared = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 2, 3});
    LoopedList<int> list(shared);
    list.GoTo(2);
    EXPECT_EQ(list.CurrentIndex(), 1);
    // A value that is not in the list leaves the cursor where it was, at index 1.
    list.GoTo(9);
    EXPECT_EQ(list.CurrentIndex(), 1);
    shared->push_back(9);  // the cursor sees later changes to a shared list
    list.GoTo(9);
    EXPECT_EQ(list.CurrentIndex(), 4);
}

TEST(Math, SmallRoutines) {
    EXPECT_TRUE(Math::Between(30, 0, 30));
    EXPECT_TRUE(Math::Between(0, 0, 30));
    EXPECT_FALSE(Math::Between(31, 0, 30));

    // The result is the root, not the square: the root of 10 is about 3.16 and goes down to 3,
    // that of 14 is about 3.74 and goes up to 4.
    EXPECT_EQ(Math::ClosestSquare(10, 0.5f), 3);
    EXPECT_EQ(Math::ClosestSquare(14, 0.5f), 4);
    EXPECT_EQ(Math::ClosestSquare(16, 0.5f), 4);
    EXPECT_EQ(Math::ClosestSquare(0, 0), 0);

    // Ratio 2 maps to 10 and ratio 1 to 20, with a straight line between them, so 1.5 gives 15. A
    // ratio of 0.5 lies outside and is held at 20.
    EXPECT_FLOAT_EQ(Math::ScaleGivenRatio(10, 20, 2, 1, 1.5f), 15);
    EXPECT_FLOAT_EQ(Math::ScaleGivenRatio(10, 20, 2, 1, 2), 10);
    EXPECT_FLOAT_EQ(Math::ScaleGivenRatio(10, 20, 2, 1, 0.5f), 20);
    EXPECT_FLOAT_EQ(Math::PercentValueRange(2, 4, 1), 4);

    LogCapture log;
    // Bad input does not throw: a negative number comes back unchanged with a warning, and a
    // percentage above 1 gives 0 with an error.
    EXPECT_EQ(Math::ClosestSquare(-1, 0.5f), -1);
    EXPECT_FLOAT_EQ(Math::PercentValueRange(2, 4, 1.5f), 0);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].text, "Input negitive number to be rooted.");
    EXPECT_EQ(log.entries[0].level, LogLevel::warning);
    EXPECT_EQ(log.entries[1].text, "Invalid percent given 1.5");
    EXPECT_EQ(log.entries[1].level, LogLevel::error);
}

TEST(NumberText, ShortestFormReadsBackToTheSameValue) {
    EXPECT_EQ(ShortestText(0.3f), "0.3");
    EXPECT_EQ(ShortestText(1.5f), "1.5");
    EXPECT_EQ(ShortestText(1.0f), "1");
    EXPECT_EQ(ShortestText(0.1), "0.1");
    // Very small, very large and negative values are compared exactly, not nearly: the text must
    // lead back to the very same float.
    for (float value : {0.30000001f, 1e-7f, 123456.79f, 3.4e38f, -2.5f}) {
        EXPECT_EQ(std::strtof(ShortestText(value).c_str(), nullptr), value);
    }
}
