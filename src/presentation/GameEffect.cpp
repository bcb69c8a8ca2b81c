#include "presentation/GameEffect.h"

#include <stdexcept>

#include "menus/MenuStack.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"

namespace twinless {

void GameEffect::Construct(std::optional<EffectLocation> newLocation, Node* parent,
                           std::optional<Vec2> position, std::optional<Vec2> scale) {
    if (newLocation) location = *newLocation;
    effectParent = parent;
    if (position) desiredPostion = *position;
    if (scale) desiredScale = *scale;
    GoToStartLocation();
}

// Effects share the canvas with the menus and the canvas draws its children in order: an effect
// goes in just beneath the menu layer, so praise or a banner never covers an open menu.
int GameEffect::BelowMenus(Node& canvas) {
    MenuStack* stack = GetEngine().FindFirst<MenuStack>();
    if (!stack || stack->GetNode().Parent() != &canvas) return -1;
    return stack->GetNode().SiblingIndex();
}

void GameEffect::GoToStartLocation() {
    if (Node* parent = effectParent.Get()) {
        GetNode().SetParent(*parent);
    } else if (location == EffectLocation::canvas) {
        if (Canvas* canvas = GetEngine().FindFirst<Canvas>())
            GetNode().SetParent(canvas->GetNode(), BelowMenus(canvas->GetNode()));
    }
    GetNode().SetLocalPosition(desiredPostion);
    GetNode().SetLocalScale(desiredScale);
}

void GameEffect::EndEffect() {
    EffectEnded.Notify();
    GetNode().Destroy();
}

GameFlowValue GameFlowEffect::StateValue() const {
    throw std::logic_error("a flow effect has no stage value: its coordinator stands for it");
}

void GameFlowEffect::StartGameFlowState(CollectableType) {
    GoToStartLocation();
}

void GameFlowEffect::EndEffect() {
    GameEffect::EndEffect();
    end.Notify();
}

void EndEffectOn(Node& node) {
    if (GameEffect* effect = node.GetComponent<GameEffect>()) effect->EndEffect();
}

}  // namespace twinless
