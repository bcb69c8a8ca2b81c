/*
 * Presents a finished game's score, best score, message and one random found piece. Start fills
 * all of these once, and ShowScore also resets the count that Update then carries on from frame to
 * frame. When the count reaches the score, Celebrate sets counted, which ends the work in Update.
 * With reduced motion ShowScore calls Celebrate itself and nothing is counted.
 */
#include "flow/EndMessageMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "flow/EndMessages.h"
#include "flow/ResultsCardColors.h"
#include "gameplay/CollectionManager.h"
#include "gameplay/SceneObjects.h"
#include "gameplay/ScoreManager.h"
#include "persistence/GameStateAccess.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/l10n/Localization.h"
#include "presentation/Collectable.h"
#include "presentation/DisplayFactory.h"

namespace twinless {

void EndMessageMenu::Start() {
    ColoredMenu::Start();
    ShowMessage();
    ShowRandomPeice();
    ShowScore();
}

void EndMessageMenu::ShowMessage() {
    ScoreManager* score = scoreManager.Get();
    CollectionManager* collection = collectionManager.Get();
    if (message && endMessages && score && collection) {
        message->SetText(endMessages->EncouringText(score->Score(), collection->type()));
    }
}

void EndMessageMenu::ShowRandomPeice() {
    CollectionManager* collection = collectionManager.Get();
    DisplayFactory* factory = displayFactory.Get();
    Collectable* item = collectable.Get();
    if (!collection || !factory || !item) return;
    ICollectableStatePtr piece = collection->RandomCollectedPeice();
    if (!piece) return;
    // The smaller side of the node becomes the width and the height follows from the ratio: a 200
    // by 120 node and a ratio of 0.5 give a piece 120 wide and 60 high.
    Vec2 size = item->GetNode().Size();
    float width = std::min(size.x, size.y);
    float ratio = factory->GetHeightWidthRatio(piece.get());
    item->ConstructCollectable(piece, nullptr);
    item->SetSize(width, ratio * width);
}

void EndMessageMenu::ShowScore() {
    Engine& engine = GetEngine();
    ScoreManager* scores = scoreManager.Get();
    CollectionManager* collection = collectionManager.Get();
    if (!scores || !collection) return;
    score = scores->Score();
    // The best of the pace the game was played at: a relaxed game's own list, else the set's.
    std::vector<int32_t> list;
    if (scores->Relaxed()) {
        // Without access settings the list stays empty, and the best falls back to the score just
        // made.
        if (auto access = FindAccessSettings(engine))
            list = access->RelaxedScoresFor(collection->type());
    } else {
        list = scores->Scores(collection->type());
    }
    // max_element on an empty list would return the end iterator, which must not be dereferenced.
    // With a score of 120, the list {150, 120} gives a best of 150 and no new best, while {120,
    // 90} gives 120 and, outside a relaxed game, a new best.
    const int best =
        list.empty() ? score : std::max(score, *std::max_element(list.begin(), list.end()));
    // The score just made is already in the saved list: it is a new best when nothing beats it
    // (as the score table tells it; a set's first game is always its best).
    newBest = !scores->Relaxed() && score >= best;
    if (Text* text = bestText.Get())
        text->SetText(Texts(engine).Get("Game/Best", {{"score", std::to_string(best)}}));
    if (Text* title = scoreTitle.Get()) title->SetText(Texts(engine).Get("Game/YourScore"));
    if (Node* line = ribbon.Get()) line->SetActive(false);
    time = 0;
    counted = false;
    shown = engine.ReducedMotion() ? score : 0;
    if (Text* text = scoreText.Get()) text->SetText(std::to_string(shown));
    if (engine.ReducedMotion()) Celebrate();
}

// counted is set before the early returns, so Update stops counting whether or not there is a new
// best. Reduced motion still shows the ribbon and leaves out only the confetti.
void EndMessageMenu::Celebrate() {
    counted = true;
    if (!newBest) return;
    if (Node* line = ribbon.Get()) line->SetActive(true);
    if (GetEngine().ReducedMotion()) return;
    for (const Ref<ParticleSystem>& paper : {confetti, moreConfetti})
        if (ParticleSystem* burst = paper.Get()) burst->Play();
}

void EndMessageMenu::Update() {
    if (counted) return;
    // On real time: the results stand over a stopped game.
    time += GetTime().UnscaledDeltaTime();
    // The clamp makes a late frame end exactly at 1. The cubic runs fast first and slows towards
    // the end: at 0.3 s t is 0.5, eased is 1 - 0.125 = 0.875, and a score of 200 shows as 175.
    const float t = std::clamp(time / kCountSeconds, 0.0f, 1.0f);
    const float eased = 1 - std::pow(1 - t, 3.0f);
    // Rounded down: the score itself shows as the count ends.
    const int now = t >= 1 ? score : int(std::floor(float(score) * eased));
    if (now != shown) {
        shown = now;
        if (Text* text = scoreText.Get()) text->SetText(std::to_string(shown));
    }
    // Requested even when the rounded number did not change, so that the count goes on to its end.
    GetEngine().RequestFrame();
    if (t >= 1) Celebrate();
}

void EndMessageMenu::DisplayColors(const ColorSettings& colors) {
    if (Image* image = background.Get()) image->SetColor(ResultsCardColor(colors));
    if (Image* image = collectableBackground.Get()) image->SetColor(ResultsPanelColor(colors));
    if (Text* text = message.Get()) text->SetColor(colors.highlight.ToColor());
    // Both emitters get the same five start colours, four from the palette and one fixed for every
    // set.
    for (const Ref<ParticleSystem>& paper : {confetti, moreConfetti})
        if (ParticleSystem* burst = paper.Get())
            burst->settings.startColors = {colors.accent.ToColor(), colors.negitiveAccent.ToColor(),
                                           colors.lightBase.ToColor(), colors.midBase.ToColor(),
                                           Color::FromBytes(255, 201, 64)};
}

}  // namespace twinless
