#pragma once
// TutorialMenu: shows a tutorial's book page by page. The next button turns forward and, on the
// last page, closes the menu; the previous button turns back; a one-page book shows only a
// continue button. A first-time tutorial can only be left by reading to its end (the back key
// turns pages back); a reread one (optional) also closes with the back key.
#include <functional>
#include <vector>

#include "content/GameAssets.h"
#include "menus/ColoredMenu.h"
#include "navigation/SceneNavigation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twinless {

class BackButtonManager;
class MenuManager;

class TutorialMenu : public ColoredMenu, public IBackListener {
  public:
    void SetTutorialPages(std::vector<TutorialPage> pages);
    void SetOptional(bool optional) { isOptional = optional; }
    bool IsOptional() const { return isOptional; }
    int NumPages() const { return int(tutorialPages.size()); }
    int CurrentPageIndex() const { return currentPageIndex; }
    void SetCurrentPageIndex(int index) { currentPageIndex = index; }
    void ShowCurrentPageIndex();
    void NextPage();
    void PreviousPage();
    void Back() override;
    // Only the tutorial on top of the stack answers the key: one hidden under another menu keeps
    // its page.
    bool HandlesBack() const override;
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> forground;
    Ref<Image> background;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Button> nextButton;
    Ref<Button> prevButton;
    Ref<Button> continueButton;
    // Told each page as it shows (the page's picture follows it).
    std::function<void(const TutorialPage&)> pageShown;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void CloseTutorial();

    std::vector<TutorialPage> tutorialPages;
    int currentPageIndex = 0;
    bool isOptional = false;
    Ref<BackButtonManager> backButtonManager;
};

}  // namespace twinless
