/*
 * Paints the scenes' views from the palette and passes button presses on to the scene coordinator.
 * Views with a gradient background share PaintGradient, while the plain images go through Paint;
 * both skip images that are not set. The game scene's buttons follow two separate signals, one
 * that shows them and one that hides them.
 */
#include "menus/SceneViews.h"

#include "audio/AudioManager.h"
#include "navigation/SceneCoordinator.h"
#include "platform/core/Engine.h"

namespace twinless {

void GradientView::PaintGradient(Image* image, const ColorSettings& colors) {
    if (!image) return;
    // Made on first use and then kept, so repainting in another palette reuses the same maker.
    if (!gradientMaker) gradientMaker = std::make_unique<GradientMaker>(GetEngine().Renderer());
    image->SetSprite(gradientMaker->GraidentWithColors(colors.backgroundColors));
    // Full white, so that a tint left on the image does not colour the gradient.
    image->SetColor({1, 1, 1, 1});
}

namespace {
void Paint(const Ref<Image>& image, Color32 color) {
    if (Image* target = image.Get()) target->SetColor(color.ToColor());
}
}  // namespace

// As with the other buttons here, the sound plays even when no coordinator is set and the scene
// stays.
void MainMenuView::PlayGame() {
    PlayGameSound(AudioManager::Sound::menuPositive);
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToGame();
}

void MainMenuView::GoToCollection() {
    PlayGameSound(AudioManager::Sound::menuPositive);
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToCollection();
}

void MainMenuView::ShowCredits() {
    PlayGameSound(AudioManager::Sound::menuPositive);
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToCredits();
}

void MainMenuView::ExitGame() {
    PlayGameSound(AudioManager::Sound::menuNegitive);
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) scenes->ExitGame();
}

// Only switches the objects on; nothing here hides them again.
void MainMenuView::StartShown() {
    for (const Ref<Node>& node : startObjects) {
        if (Node* object = node.Get()) object->SetActive(true);
    }
}

void MainMenuView::PlayOpenSound(float volume) { PlayGameSound(AudioManager::Sound::menuPositive, volume, 1); }

void MainMenuView::DisplayColors(const ColorSettings& colors) { PaintGradient(menuBackground.Get(), colors); }

void MainTitleView::DisplayColors(const ColorSettings& colors) {
    Paint(titleBackground, colors.darkBase);
    Paint(titleForground, colors.midBase);
    Paint(titleText, colors.lightBase);
}

void CreditsView::GoToMainMenu() {
    PlayGameSound(AudioManager::Sound::menuPositive);
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToMainMenu();
}

void CreditsView::DisplayColors(const ColorSettings& colors) {
    PaintGradient(background.Get(), colors);
    Paint(logoBackground, colors.darkBase);
    Paint(logoInsideMenu, colors.lightBase);
}

void GameView::DisplayColors(const ColorSettings& colors) {
    PaintGradient(gameBackground.Get(), colors);
    if (Image* grid = gridBackground.Get()) {
        Color light = colors.lightBase.ToColor();
        // Replaces whatever alpha the palette colour had, so the grid's strength is the same in
        // every palette.
        light.a = gridBackgroundAlpha;
        grid->SetColor(light);
    }
}

void GameViewButton::Start() {
    ColoredView::Start();
    // A button set in the scene takes precedence; otherwise the one among this object's own
    // components is used.
    if (!button) button = GetComponent<Button>();
    // The handler captures nothing, so it stays valid without being unsubscribed when this view
    // goes.
    if (Button* target = button.Get()) target->OnClick().Subscribe([] { PlayGameSound(AudioManager::Sound::menuPositive); });
}

void GameViewButton::DisplayColors(const ColorSettings& colors) {
    Paint(buttonImage, colors.accent);
    Paint(buttonIcon, colors.highlight);
}

void GameSceneButtonManager::SetButtonsActive(bool active) {
    for (const Ref<Button>& button : buttons) {
        if (Button* target = button.Get()) target->GetNode().SetActive(active);
    }
}

// Reacts to the end of a game alone; after other actions the buttons stay as they are.
void GameSceneButtonManager::StateUpdated(GamePlayState state) {
    if (state.lastAction == GamePlayState::LastAction::gameEnd) SetButtonsActive(false);
}

// The counterpart of StateUpdated: a new start brings the buttons back, and other flow values
// change nothing.
void GameSceneButtonManager::FlowUpdated(IGameFlowState& gameFlow) {
    if (gameFlow.StateValue() == GameFlowValue::start) SetButtonsActive(true);
}


}  // namespace twinless
