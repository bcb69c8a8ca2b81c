#pragma once
// ScoreMenu: the table of one set's best scores (five rows, best first, the score just made
// marked), and beneath them, once the set has any, the best score of a relaxed game, its row
// named by the mark "Relaxed" instead of a place; ScoreLabel is one row.
#include <optional>
#include <string>
#include <vector>

#include "menus/ColoredMenu.h"
#include "model/CollectableType.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sets/ColorSettings.h"
#include "theme/ColoredView.h"

namespace twinless {

class ScoreLabel : public ColoredView {
  public:
    void DisplayColors(const ColorSettings& colorSettings) override;
    void Construct(int scorePlacement, int score, bool currentScore);
    void ConstructDefault(int scorePlacement);
    // A row named by `mark` instead of a place number.
    void ConstructMarked(const std::string& mark, int score, bool currentScore);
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
    void ShowScores(std::vector<int32_t>& scores, int numScoreSaved,
                    std::optional<int> currentScore);
    void ShowScores(std::vector<int32_t>&& scores, int numScoreSaved,
                    std::optional<int> currentScore) {
        ShowScores(scores, numScoreSaved, currentScore);
    }
    // Adds the relaxed row under the rows ShowScores made: the best of `relaxedScores`, marked as
    // the score just made when it equals currentScore. Nothing for an empty list.
    void ShowRelaxedBest(const std::vector<int32_t>& relaxedScores,
                         std::optional<int> currentScore);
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

}  // namespace twinless
