#pragma once
// The views of the scenes around the game: the main menu and its title, the credits, the game
// scene's background and buttons, and a button that opens an outside address. Each one repaints
// itself in the palette of the selected set; the main menu and credits lead on to other scenes.
#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameFlow.h"
#include "gameplay/GamePlayState.h"
#include "gameplay/SceneObjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "theme/ColoredView.h"
#include "theme/GradientMaker.h"

namespace twinless {

class SceneCoordinator;

// A view whose background is the palette's gradient, made by a gradient maker of its own.
class GradientView : public ColoredView {
protected:
    void PaintGradient(Image* image, const ColorSettings& colorSettings);

private:
    std::unique_ptr<GradientMaker> gradientMaker;
};

class MainMenuView : public GradientView {
public:
    void PlayGame();
    void GoToCollection();
    void ShowCredits();
    void ExitGame();
    void StartShown();
    void PlayOpenSound(float volume);
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<SceneCoordinator> sceneCoordinator;
    Ref<Image> menuBackground;
    std::vector<Ref<Node>> startObjects;
};

class MainTitleView : public ColoredView {
public:
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> titleBackground;
    Ref<Image> titleForground;
    Ref<Image> titleText;
};

class CreditsView : public GradientView {
public:
    void GoToMainMenu();
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> background;
    Ref<Image> logoBackground;
    Ref<Image> logoInsideMenu;
    Ref<SceneCoordinator> sceneCoordinator;
};

class GameView : public GradientView {
public:
    static constexpr float gridBackgroundAlpha = 0.6f;
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> gameBackground;
    Ref<Image> gridBackground;
};

// A game-scene button: accent background, highlight icon, the positive sound on every press.
class GameViewButton : public ColoredView {
public:
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Button> button;
    Ref<Image> buttonImage;
    Ref<Image> buttonIcon;  // may be empty

protected:
    void Start() override;
};

// Shows the game scene's own buttons from the start of each game until its end.
class GameSceneButtonManager : public Component, public IGamePlayStateListener, public IGameFlowStateListener {
public:
    void StateUpdated(GamePlayState state) override;
    void FlowUpdated(IGameFlowState& gameFlow) override;

    // Set in the scene.
    std::vector<Ref<Button>> buttons;

private:
    void SetButtonsActive(bool active);
};

}  // namespace twinless
