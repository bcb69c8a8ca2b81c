/*
 * Fills a list with one button per seen tutorial and opens the book of the one pressed. Start
 * queues a routine that first takes the seen list and then makes the buttons step by step. Each
 * button holds its type and this menu as listener, so a press comes back through TutorialSelected,
 * which hands the book to the menu manager.
 */
#include "menus/TutorialListMenu.h"

#include "audio/AudioManager.h"
#include "content/GameAssets.h"
#include "gameplay/SceneObjects.h"
#include "menus/MenuManager.h"
#include "persistence/GameStateAccess.h"
#include "platform/core/Engine.h"

namespace twinless {

void TutorialSelectionButton::Construct(TutorialType tutorialType,
                                        ITutorialSelectionListener* listener) {
    if (Text* label = text.Get()) {
        if (GameAssets* assets = FindAssets(GetEngine()))
            label->SetText(assets->GetTutorialName(tutorialType));
    }
    type = tutorialType;
    tutorialSelectionListener = listener;
    // The listener interface says nothing about lifetime, so the component behind it is tracked
    // instead. A listener that is not a Component gives null here, and its button then plays the
    // sound but reports nothing.
    listenerOwner = dynamic_cast<Component*>(listener);
}

void TutorialSelectionButton::TutorialSelected() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive, 1, 1);
    if (tutorialSelectionListener && listenerOwner)
        tutorialSelectionListener->TutorialSelected(type);
}

TutorialListMenu::TutorialListMenu() = default;
TutorialListMenu::~TutorialListMenu() = default;

void TutorialListMenu::Start() {
    ColoredMenu::Start();
    Engine& engine = GetEngine();
    tutorialCoordinator =
        std::make_unique<TutorialCoordinator>(engine, SceneStore(engine), menuManager.Get());
    Routine routine;
    routine.WaitSeconds(buttonAppearTime);
    // Must run before the steps below, which index into this list. The coordinator it uses is a
    // member, so it outlives Start.
    routine.Do([this] { seenTutorials = tutorialCoordinator->AllSeenTutorials(); });
    // One step per possible tutorial; those past the seen ones make nothing and wait for nothing.
    for (size_t i = 0; i < size_t(kTutorialTypeCount); ++i) {
        // With three seen tutorials and the default 0.1 seconds, the buttons come at about 0.1,
        // 0.2 and 0.3 seconds, and the remaining steps pass at once.
        routine.Step([this, i] {
            if (i >= seenTutorials.size()) return Wait::None();
            MakeButton(seenTutorials[i]);
            return Wait::Seconds(buttonAppearTime);
        });
    }
    StartRoutine(std::move(routine));
}

void TutorialListMenu::MakeButton(TutorialType tutorialType) {
    Node* holder = buttonHolder.Get();
    // Without a holder or a template the list stays empty, though the routine still runs through
    // its waits.
    if (!holder || tutorialSelectionButton.Empty()) return;
    TutorialSelectionButton& button = tutorialSelectionButton.Instantiate(*holder);
    button.GetNode().SetLocalScale({1, 1});
    button.GetNode().SetName(
        TutorialTypeName(tutorialType));  // a path per tutorial, for automation
    button.Construct(tutorialType, this);
}

void TutorialListMenu::TutorialSelected(TutorialType tutorialType) {
    GameAssets* assets = FindAssets(GetEngine());
    const TutorialBook* book = assets ? assets->GetTutorialBook(tutorialType) : nullptr;
    MenuManager* manager = menuManager.Get();
    if (book && manager) manager->ShowTutorialMenu(*book, true);
}

void TutorialListMenu::Close() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive, 1, 1);
    if (MenuManager* manager = menuManager.Get()) manager->Close();
}

void TutorialListMenu::DidOpen() {
    if (ScrollView* scroll = scrollRect.Get()) scroll->SetEnabled(true);
}

void TutorialListMenu::OnDisable() {
    if (ScrollView* scroll = scrollRect.Get()) scroll->SetEnabled(false);
}

void TutorialListMenu::DisplayColors(const ColorSettings& colorSettings) {
    if (Image* image = listBackground.Get()) image->SetColor(colorSettings.darkBase.ToColor());
    if (Image* image = listForground.Get()) image->SetColor(colorSettings.lightBase.ToColor());
}

}  // namespace twinless
