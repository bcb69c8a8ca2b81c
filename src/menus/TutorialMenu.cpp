/*
 * Pages through the tutorial pages it has been given. The setters for pages and index draw
 * nothing; ShowCurrentPageIndex does, choosing the buttons, writing the texts and then calling
 * pageShown. NextPage and PreviousPage move the index and redraw, and the back key comes in
 * through Back, where isOptional decides between closing and turning back.
 */
#include "menus/TutorialMenu.h"

#include "audio/AudioManager.h"
#include "menus/MenuManager.h"
#include "navigation/BackButtonManager.h"
#include "platform/core/Engine.h"
#include "platform/l10n/Localization.h"

namespace twinless {

namespace {
void Show(const Ref<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->GetNode().SetActive(shown);
}
}  // namespace

void TutorialMenu::Start() {
    ColoredMenu::Start();
    MenuManager* menus = menuManager.Get();
    if (BackButtonManager* back = menus ? menus->backButtons.Get() : nullptr) {
        // Kept so that OnDestroy unsubscribes from the very manager subscribed to here, without
        // going through the menu manager again.
        backButtonManager = back;
        back->Subscribe(*this);
    }
}

void TutorialMenu::OnDestroy() {
    ColoredMenu::OnDestroy();
    if (BackButtonManager* back = backButtonManager.Get()) back->Unsubscribe(*this);
}

void TutorialMenu::SetTutorialPages(std::vector<TutorialPage> pages) {
    tutorialPages = std::move(pages);
}

void TutorialMenu::ShowCurrentPageIndex() {
    // SetCurrentPageIndex accepts any number, and an empty book has no page 0, so the index is
    // checked before it is used below.
    if (currentPageIndex < 0 || currentPageIndex >= NumPages()) return;
    if (NumPages() > 1) {
        Show(prevButton, currentPageIndex > 0);
        Show(nextButton, true);  // on the last page it closes the menu
        Show(continueButton, false);
    } else {
        Show(prevButton, false);
        Show(nextButton, false);
        Show(continueButton, true);
    }
    const TutorialPage& page = tutorialPages[size_t(currentPageIndex)];
    if (Text* text = title.Get()) text->SetText(page.GetPageTitle(Texts(GetEngine())));
    if (Text* text = description.Get()) text->SetText(page.GetPageText(Texts(GetEngine())));
    if (pageShown) pageShown(page);
}

void TutorialMenu::NextPage() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive, 1, 1);
    // With three pages, index 2 gives 3 >= 3 and closes the menu without moving the index; an
    // empty book closes at the first press.
    if (currentPageIndex + 1 >= NumPages()) {
        CloseTutorial();
        return;
    }
    ++currentPageIndex;
    ShowCurrentPageIndex();
}

void TutorialMenu::PreviousPage() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive, 1, 1);
    // On the first page the sound has played but the page stays, so the back key cannot leave a
    // first-time tutorial.
    if (currentPageIndex > 0) {
        --currentPageIndex;
        ShowCurrentPageIndex();
    }
}

bool TutorialMenu::HandlesBack() const {
    MenuManager* manager = menuManager.Get();
    // Without a menu manager there is no stack to compare with, so being active is enough.
    return IsActiveAndEnabled() && (!manager || manager->Peek() == this);
}

void TutorialMenu::Back() {
    if (!isOptional) {
        PreviousPage();
        return;
    }
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive, 1, 1);
    CloseTutorial();
}

void TutorialMenu::CloseTutorial() {
    if (MenuManager* manager = menuManager.Get()) manager->Close();
}

void TutorialMenu::DisplayColors(const ColorSettings& colorSettings) {
    if (Image* image = forground.Get()) image->SetColor(colorSettings.accent.ToColor());
    if (Image* image = background.Get()) image->SetColor(colorSettings.darkBase.ToColor());
}

}  // namespace twinless
