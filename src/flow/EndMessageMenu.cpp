/*
 * Fills a results menu with an encouraging message and one piece picked from those collected.
 * Start runs both after the base class's own Start; each looks up the scene objects it needs and
 * does nothing if one is missing.
 */
#include "flow/EndMessageMenu.h"

#include "flow/EndMessages.h"
#include "gameplay/CollectionManager.h"
#include "gameplay/SceneObjects.h"
#include "gameplay/ScoreManager.h"
#include "platform/core/Engine.h"
#include "presentation/Collectable.h"

namespace twinless {

void EndMessageMenu::Start() {
    ColoredMenu::Start();
    ShowMessage();
    ShowRandomPeice();
}

void EndMessageMenu::ShowMessage() {
    Engine& engine = GetEngine();
    ScoreManager* score = engine.FindFirst<ScoreManager>();
    CollectionManager* collection = engine.FindFirst<CollectionManager>();
    if (message && endMessages && score && collection) {
        message->SetText(endMessages->EncouringText(score->Score(), collection->type()));
    }
}

void EndMessageMenu::ShowRandomPeice() {
    Engine& engine = GetEngine();
    CollectionManager* collection = engine.FindFirst<CollectionManager>();
    DisplayFactory* factory = engine.FindFirst<DisplayFactory>();
    Collectable* item = collectable.Get();
    if (!collection || !factory || !item) return;
    ICollectableStatePtr piece = collection->RandomCollectedPeice();
    // With no piece to show, the item keeps the look and size it already has.
    if (!piece) return;
    // The shorter side becomes the width, and the height follows from the height-to-width ratio: a
    // 200 by 300 node and a ratio of 1.2 give 200 by 240.
    Vec2 size = item->GetNode().Size();
    float width = std::min(size.x, size.y);
    float ratio = factory->GetHeightWidthRatio(piece.get());
    item->ConstructCollectable(piece, nullptr);
    item->SetSize(width, ratio * width);
}

void EndMessageMenu::DisplayColors(const ColorSettings& colors) {
    if (Image* image = background.Get()) image->SetColor(colors.darkBase.ToColor());
    if (Image* image = collectableBackground.Get()) image->SetColor(colors.lightBase.ToColor());
    if (Text* text = message.Get()) text->SetColor(colors.highlight.ToColor());
}

}  // namespace twinless
