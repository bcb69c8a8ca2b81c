/*
 * Fills the score table with rows made from a template under one holder node, and paints them in
 * the current palette. ShowScores clears the holder, adds a row for each place and settles whether
 * the new-best effect shows; ShowRelaxedBest may then add one more row beneath. A row keeps its
 * palette, placement and mark, so that it can be painted again whichever of them changes.
 */
#include "menus/ScoreMenu.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/l10n/Localization.h"

namespace twinless {

void ScoreLabel::DisplayColors(const ColorSettings& colors) {
    palette = colors;
    Paint();
}

// The row's colours depend on its placement and mark, so a row constructed after the palette
// came is painted again.
void ScoreLabel::Paint() {
    // Even places take darkBase and odd ones accent. A row that is not the current score keeps its
    // star, painted with zero alpha.
    Color highlight = palette.highlight.ToColor();
    if (Text* text = scoreText.Get()) text->SetColor(highlight);
    if (Text* number = scoreNumber.Get()) number->SetColor(highlight);
    if (Image* back = scoreBackground.Get())
        back->SetColor((even ? palette.darkBase : palette.accent).ToColor());
    // The "this is you" star in the ink colour: a light star vanished on the pastel rows.
    if (Image* icon = currentScoreIcon.Get())
        icon->SetColor(currentScore ? Color::FromBytes(46, 42, 71) : Color{0, 0, 0, 0});
}

// Sets the text and the parity but does not paint, so callers must call Paint afterwards. Place 4
// reads "4." and counts as even.
void ScoreLabel::ShowPlacement(int scorePlacement) {
    if (Text* number = scoreNumber.Get()) number->SetText(std::to_string(scorePlacement) + ".");
    even = scorePlacement % 2 == 0;
}

void ScoreLabel::Construct(int scorePlacement, int score, bool current) {
    if (Text* text = scoreText.Get()) text->SetText(std::to_string(score));
    ShowPlacement(scorePlacement);
    currentScore = current;
    Paint();
}

void ScoreLabel::ConstructDefault(int scorePlacement) {
    if (Text* text = scoreText.Get()) text->SetText("-");
    ShowPlacement(scorePlacement);
    currentScore = false;
    Paint();
}

void ScoreLabel::ConstructMarked(const std::string& mark, int score, bool current) {
    if (Text* text = scoreText.Get()) text->SetText(std::to_string(score));
    if (Text* number = scoreNumber.Get()) number->SetText(mark);
    // A named row has no place to take a parity from, so it gets the odd rows' accent background.
    even = false;
    currentScore = current;
    Paint();
}

void ScoreMenu::DisplayColors(const ColorSettings& colors) {
    if (Text* title = scoreTitle.Get()) title->SetColor(colors.highlight.ToColor());
    if (Image* front = forground.Get()) front->SetColor(colors.midBase.ToColor());
    if (Image* back = background.Get()) back->SetColor(colors.darkBase.ToColor());
    // The new best's ribbon is warm red in every palette: its letters white in their ink ring.
    if (Text* text = highScoreText.Get()) text->SetColor({1, 1, 1, 1});
}

void ScoreMenu::ShowScores(std::vector<int32_t>& scores, int numScoreSaved,
                           std::optional<int> currentScore) {
    if (Node* locked = lockedImage.Get()) locked->SetActive(false);
    ClearScores();
    std::sort(scores.begin(), scores.end());
    bool marked = false;
    size_t next = scores.size();  // walks down from the highest
    for (int row = 1; row <= numScoreSaved; ++row) {
        ScoreLabel& label = scoreLabel.Instantiate(*scoreHolder);
        label.GetNode().SetLocalScale({1, 1});
        if (next > 0) {
            // Scores 30, 10, 20 with five rows and a current score of 20 give 30, 20 (marked), 10,
            // "-", "-". When two scores equal the current one, just the upper row is marked.
            // Testing `next` before the decrement keeps the unsigned index from wrapping below
            // zero.
            int score = scores[--next];
            bool mark = !marked && currentScore && *currentScore == score;
            marked = marked || mark;
            label.Construct(row, score, mark);
        } else {
            label.ConstructDefault(row);
        }
    }
    ManageHighScoreLabel(scores, currentScore);
}

void ScoreMenu::ShowRelaxedBest(const std::vector<int32_t>& relaxedScores,
                                std::optional<int> currentScore) {
    // Call this after ShowScores, which clears the holder and would take this row away with the
    // others.
    if (relaxedScores.empty() || !scoreHolder) return;
    const int best = *std::max_element(relaxedScores.begin(), relaxedScores.end());
    ScoreLabel& label = scoreLabel.Instantiate(*scoreHolder);
    label.GetNode().SetLocalScale({1, 1});
    label.ConstructMarked(Texts(GetEngine()).Get("Access/Relaxed"), best,
                          currentScore && *currentScore == best);
}

void ScoreMenu::ShowLocked(CollectableType) {
    if (Node* locked = lockedImage.Get()) locked->SetActive(true);
    ClearScores();
}

void ScoreMenu::ClearScores() {
    Node* holder = scoreHolder.Get();
    if (!holder) return;
    // Counting upwards relies on a destroyed child keeping its place in the holder for now; if it
    // left at once, every second row would be skipped. Rows passes over such children.
    for (size_t i = 0; i < holder->ChildCount(); ++i) holder->Child(i).Destroy();
}

void ScoreMenu::ManageHighScoreLabel(std::vector<int32_t>& scores,
                                     std::optional<int> currentScore) {
    Node* effect = highScore.Get();
    if (!effect || !forground) return;
    // Sorted here too, since this can be called directly with a list in any order, and back() is
    // the best score just when the list ascends.
    std::sort(scores.begin(), scores.end());
    if (scores.empty()) {
        effect->SetActive(false);
        return;
    }
    // A score that equals an earlier best also shows the effect; without a current score it stays
    // hidden.
    effect->SetActive(currentScore && *currentScore == scores.back());
}

std::vector<ScoreLabel*> ScoreMenu::Rows() const {
    std::vector<ScoreLabel*> rows;
    if (Node* holder = scoreHolder.Get()) {
        for (size_t i = 0; i < holder->ChildCount(); ++i) {
            Node& child = holder->Child(i);
            if (child.IsDestroyed()) continue;
            if (auto* row = child.GetComponent<ScoreLabel>()) rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace twinless
