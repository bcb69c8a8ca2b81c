#pragma once
// Score views: ScoreMenu is the table of one set's best scores (five rows, best first, the score
// just made marked); ScoreLabel is one row; CollectableScoreMenu browses the tables of all sets;
// GameScoreLabel shows the running score; PointsCollectedLabel the point balance.
#include <optional>
#include <string>
#include <vector>

#include "gameplay/ScoreManagers.h"
#include "menus/ColoredMenu.h"
#include "theme/ColoredView.h"
#include "model/CollectableType.h"
#include "model/LoopedList.h"
#include "persistence/IGameState.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "theme/ColorSettings.h"

namespace twinless {

class GameStateComponent;
class MenuManager;
class UnlockStore;

class ScoreLabel : public ColoredView {
public:
    void DisplayColors(const ColorSettings& colorSettings) override;
    void Construct(int scorePlacement, int score, bool currentScore);
    void ConstructDefault(int scorePlacement);
    bool IsCurrentScore() const { return currentScore; }
    bool IsEven() const { return even; }

    // Set in the scene.
    Ref<Text> scoreText;
    Ref<Text> scoreNumber;
    Ref<Image> currentScoreIcon;
    Ref<Image> scoreBackground;

private:
    void ShowPlacement(int scorePlacement);
    void Paint();
    bool currentScore = false;
    bool even = false;
    ColorSettings palette;
};

class ScoreMenu : public ColoredMenu {
public:
    void DisplayColors(const ColorSettings& colorSettings) override;
    // Sorts `scores` ascending in place (callers pass the document's own list, which stays sorted)
    // and shows the best numScoreSaved of them; the first row holding currentScore is marked.
    void ShowScores(std::vector<int32_t>& scores, int numScoreSaved, std::optional<int> currentScore);
    void ShowScores(std::vector<int32_t>&& scores, int numScoreSaved, std::optional<int> currentScore) {
        ShowScores(scores, numScoreSaved, currentScore);
    }
    void ShowLocked(CollectableType type);
    void ClearScores();
    void ManageHighScoreLabel(std::vector<int32_t>& scores, std::optional<int> currentScore);
    std::vector<ScoreLabel*> Rows() const;

    // Set in the scene; highScore, highScoreText, forground and background may be absent.
    Ref<Node> highScore;
    Ref<Text> highScoreText;
    Ref<Text> scoreTitle;
    Ref<Image> forground;
    Ref<Image> background;
    Template<ScoreLabel> scoreLabel;
    Ref<Node> scoreHolder;
    Ref<Node> lockedImage;
};

class GameScoreLabel : public Component, public IScoreListener {
public:
    void SetScore(int currentScore) override;

    // Set in the scene.
    std::string scoreKey;
    Ref<Text> scoreText;
};

class PointsCollectedLabel : public ColoredView {
public:
    void DisplayColors(const ColorSettings& colorSettings) override;
    void ShowPointCount(const UnlockStore& unlockStore, int points);

    // Set in the scene.
    Ref<Text> pointText;
    ColorRelation color = ColorRelation::highlight;
    std::string pointCollectedKey;
};

class CollectableScoreMenu : public ColoredMenu, public IGameStateListener<GameData> {
public:
    void DisplayColors(const ColorSettings& colorSettings) override;
    CollectableScoreMenu();
    ~CollectableScoreMenu() override;
    void StateUpdated(std::shared_ptr<GameData> newState) override;
    void ShowCollectable(CollectableType collectableType);
    void NextCollectable();
    void PrevCollectable();
    void Close();
    using Menu::Close;
    CollectableType Shown() const { return ownedCollectables.CurrentValue(); }

    // Set in the scene.
    Ref<Text> collectableTitle;
    Ref<ScoreMenu> scoreMenu;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    LoopedList<CollectableType> ownedCollectables;
    Ref<GameStateComponent> gameState;
    Ref<MenuManager> menuManager;
    std::unique_ptr<UnlockStore> unlockStore;
    std::shared_ptr<GameData> gameData;
    bool subscribed = false;
};

}  // namespace twinless
