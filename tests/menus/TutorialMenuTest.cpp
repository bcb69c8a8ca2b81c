/*
 * Plays through the tutorial menus in a small running game: turning pages with the buttons and the
 * back key, laying out the card on tall and wide screens, and reopening tutorials from the list.
 * Several tests use a made-up book whose texts carry the page number, so one short string tells
 * which page and which buttons are on show. Menus need frames to open and close, and sounds are
 * read out before a step so that only its own are compared. The last test needs no menu: it holds
 * the game's books against the English texts.
 */
#include <fstream>
#include <sstream>

#include "menus/ProgressionFixture.h"
#include "menus/TutorialListMenu.h"
#include "menus/TutorialMenu.h"
#include "platform/l10n/Localization.h"

namespace twinless::test {
namespace {

// Reads from the source tree named at build time, so the working directory doesn't matter. A file
// that can't be opened reaches Parse as an empty string.
Localization::Table ReadTable(const std::string& language) {
    std::ifstream file(std::string(TWINLESS_SOURCE_DIR) + "/assets/locale/" + language + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return Localization::Parse(text.str());
}

// Page 0 reads T0 and X0, page 1 T1 and X1, and so on; 0 gives a book without pages.
TutorialBook Book(int pages) {
    TutorialBook book;
    for (int i = 0; i < pages; ++i)
        book.pages.push_back({"T" + std::to_string(i), "X" + std::to_string(i)});
    return book;
}

class TutorialMenuTest : public ProgressionFixture {
  protected:
    void SetUp() override { Build(); }
    // Pass optional as true for a tutorial being reread and false for a first showing; the back
    // key treats the two differently. The sounds of opening are thrown away here, and the
    // reference is good only while the menu exists.
    TutorialMenu& Open(int pages, bool optional) {
        menus->ShowTutorialMenu(Book(pages), optional);
        Frames(15);  // started and opened
        Sounds();
        return *Top<TutorialMenu>();
    }
    // previous, next, continue shown; the title on show.
    static std::string Showing(const TutorialMenu& menu) {
        auto shown = [](const Ref<Button>& b) { return b->GetNode().ActiveSelf() ? "1" : "0"; };
        // For example, 110 T1/X1 is a page with the previous and next buttons shown and continue
        // hidden.
        return std::string(shown(menu.prevButton)) + shown(menu.nextButton) +
               shown(menu.continueButton) + " " + menu.title->GetText() + "/" +
               menu.description->GetText();
    }
};

TEST_F(TutorialMenuTest, PagesShowTheirButtonsAndNextOnTheLastPageCloses) {
    TutorialMenu& menu = Open(3, false);
    EXPECT_EQ(Showing(menu), "010 T0/X0");
    menu.NextPage();
    EXPECT_EQ(Showing(menu), "110 T1/X1");
    menu.NextPage();
    EXPECT_EQ(Showing(menu), "110 T2/X2");  // next stays on the last page
    Frames(7);                              // past the audio manager's guard against repeats
    menu.NextPage();
    // Three presses, two sounds: the first two came within one frame, so the guard held the second
    // back.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"menuPositive", "menuPositive"}));
    Frames(15);
    EXPECT_EQ(stack->Count(), 0);

    TutorialMenu& single = Open(1, false);
    // A book of one page shows continue in place of next, and NextPage() still closes it.
    EXPECT_EQ(Showing(single), "001 T0/X0");
    // Reopening starts at the first page whatever was read before.
    single.NextPage();
    Frames(15);
    EXPECT_EQ(Showing(Open(3, true)), "010 T0/X0");
}

// The card stands in the middle of its room below the clock, shorter than it, its words over its
// picture over its buttons; turned wide it lies in its room over the board, and turned back it is
// where it was.
TEST_F(TutorialMenuTest, TheCardTakesItsPagesHeightInEitherShapeOfScreen) {
    engine.SetScreen({1080, 1920});
    Frames(1);
    menus->ShowTutorialMenu(*Assets().GetTutorialBook(TutorialType::mainGameplay), false);
    Frames(15);
    const std::string card = "Canvas/Menus/TutorialMenu/Panel";
    // A missing node fails with its path and yields an empty rectangle, so the test carries on
    // without touching a null pointer.
    auto rect = [&](const std::string& path) {
        Node* node = engine.FindNode(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? node->WorldRect() : Rect{};
    };
    auto bottom = [](const Rect& r) { return r.y + r.height; };
    const Rect tall = rect(card);
    // The room runs from 364.8 to 1689.6, with y growing downwards. The card must therefore be
    // less than 1224.8 high and have its middle within 1 of 1027.2.
    const float roomTop = 0.19f * 1920, roomBottom = 0.88f * 1920;
    EXPECT_GT(tall.height, 400);
    EXPECT_LT(tall.height, roomBottom - roomTop - 100);
    EXPECT_NEAR(tall.y + tall.height / 2, (roomTop + roomBottom) / 2, 1);
    const Rect words = rect(card + "/Body/Words"), picture = rect(card + "/Body/Picture");
    const Rect row = rect(card + "/Buttons");
    EXPECT_LE(bottom(words), picture.y);
    EXPECT_LE(bottom(picture), row.y);
    EXPECT_GT(picture.height, 150);
    EXPECT_LE(bottom(row), bottom(tall));

    engine.SetScreen({2532, 1170});
    Frames(2);
    const Rect wide = rect(card);
    EXPECT_GE(wide.x, 0);
    // On the wide screen this limits the card's right edge to about 1418, and the lines below keep
    // it between about 35 and 1135 in height; the extra 1 allows for rounding.
    EXPECT_LE(wide.x + wide.width, 0.56f * 2532 + 1);
    EXPECT_GE(wide.y, 0.03f * 1170 - 1);
    EXPECT_LE(bottom(wide), 0.97f * 1170 + 1);
    EXPECT_LE(bottom(rect(card + "/Body/Picture")), rect(card + "/Buttons").y);

    engine.SetScreen({1080, 1920});
    Frames(2);
    const Rect back = rect(card);
    EXPECT_NEAR(back.y, tall.y, 0.5);
    EXPECT_NEAR(back.height, tall.height, 0.5);
}

TEST_F(TutorialMenuTest, ABookWithoutPagesShowsNothingAndNextCloses) {
    TutorialMenu& menu = Open(0, false);
    EXPECT_EQ(menu.NumPages(), 0);
    EXPECT_EQ(menu.title->GetText(), "");
    // With no pages, the first next already counts as the one past the end.
    menu.NextPage();
    Frames(15);
    EXPECT_EQ(stack->Count(), 0);
}

TEST_F(TutorialMenuTest, BackTurnsPagesBackInAFirstTimeTutorialAndClosesAReadOne) {
    TutorialMenu& menu = Open(3, false);
    menu.NextPage();
    menu.NextPage();
    Sounds();
    PressBack();
    EXPECT_EQ(menu.CurrentPageIndex(), 1);
    // These waits let each press be heard; closer together, the guard against repeats would
    // swallow some of the three sounds.
    Frames(7);
    PressBack();
    Frames(7);
    PressBack();  // on the first page: only the sound
    EXPECT_EQ(menu.CurrentPageIndex(), 0);
    EXPECT_EQ(stack->Count(), 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"menuNegitive", "menuNegitive", "menuNegitive"}));
    stack->PopMenu();
    Frames(15);

    // Page 1 is open, so a back key that turned pages here would leave the menu on the stack.
    Open(3, true).NextPage();
    Sounds();
    PressBack();
    Frames(15);
    EXPECT_EQ(stack->Count(), 0);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"menuNegitive"}));
}

TEST_F(TutorialMenuTest, BackConcernsOnlyTheTutorialOnTop) {
    TutorialMenu& below = Open(3, false);
    below.NextPage();
    TutorialMenu& above = Open(2, true);
    PressBack();
    Frames(15);
    // The reread one closed; the first-time one beneath kept its page.
    EXPECT_EQ(stack->Count(), 1);
    EXPECT_EQ(Top<TutorialMenu>(), &below);
    // Had the lower menu heard the key too, it would have gone back to page 0.
    EXPECT_EQ(below.CurrentPageIndex(), 1);
    (void)above;
}

TEST_F(TutorialMenuTest, TheListMakesOneButtonPerSeenTutorialATenthOfASecondApart) {
    menus->ShowTutorialListMenu();
    Frames(60);
    auto* list = Top<TutorialListMenu>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->buttonHolder->ChildCount(), 0u);  // nothing seen yet
    stack->PopMenu();
    Frames(15);

    // Marked as seen in another order than the names expected below, which shows that the list
    // does not follow the order of seeing.
    SeeTutorials({TutorialType::switchCollectables, TutorialType::mainGameplay,
                  TutorialType::pointsCollected, TutorialType::collection});
    menus->ShowTutorialListMenu();
    // Fetched before any frame has run, so that the counting below begins with the menu's very
    // first frame.
    list = Top<TutorialListMenu>();
    std::vector<size_t> counts;
    for (int frame = 0; frame < 26; ++frame) {
        Frames(1);
        // Entry i is the count after i + 1 frames: entry 6 comes after the starting frame and six
        // more, which is when the first button is due.
        counts.push_back(list->buttonHolder->ChildCount());
    }
    // The menu starts in its first frame; buttons follow 6, 12, 18 and 24 frames (0.1 s each)
    // later.
    EXPECT_EQ(counts[5], 0u);
    EXPECT_EQ(counts[6], 1u);
    EXPECT_EQ(counts[23], 3u);
    EXPECT_EQ(counts[24], 4u);
    std::vector<std::string> names;
    for (size_t i = 0; i < 4; ++i) names.push_back(list->buttonHolder->Child(i).Name());
    EXPECT_EQ(names, (std::vector<std::string>{"mainGameplay", "collection", "pointsCollected",
                                               "switchCollectables"}));
    // Labelled with the tutorial's name (the key itself here, as the test loads no texts).
    EXPECT_EQ(list->buttonHolder->Child(1).GetComponentInChildren<Text>()->GetText(),
              "Tutorials/Collection/Name");

    // A button opens its tutorial for rereading.
    list->buttonHolder->Child(0).GetComponent<TutorialSelectionButton>()->TutorialSelected();
    auto* reread = Top<TutorialMenu>();
    ASSERT_NE(reread, nullptr);
    EXPECT_TRUE(reread->IsOptional());
    EXPECT_EQ(reread->NumPages(), 3);
    EXPECT_EQ(Sounds().back(), "menuPositive");
}

TEST_F(TutorialMenuTest, EveryBookPageAndTutorialNameHasItsEnglishText) {
    Localization::Table english = ReadTable("en");
    // Runs over every tutorial type, so a new type or page fails here until its keys are in the
    // English file; for a page, the failure names the missing key.
    for (int t = 0; t < kTutorialTypeCount; ++t) {
        const TutorialBook* book = Assets().GetTutorialBook(TutorialType(t));
        ASSERT_NE(book, nullptr);
        EXPECT_FALSE(book->Pages().empty());
        for (const TutorialPage& page : book->Pages()) {
            EXPECT_TRUE(english.count(page.title)) << page.title;
            EXPECT_TRUE(english.count(page.subjectText)) << page.subjectText;
        }
        EXPECT_TRUE(english.count(Assets().tutorialTextData.TutorialKeyForType(TutorialType(t))));
    }
}

}  // namespace
}  // namespace twinless::test
