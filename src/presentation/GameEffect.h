#pragma once
// Game effects: short-lived scene content (a banner, text with particles) copied from a template,
// placed at its start location, played, and destroyed when its own animation calls EndEffect.
// GameFlowEffect is an effect that is also a stage of the flow loop (StartEndCoordinator runs it).
#include <optional>

#include "gameplay/GameFlow.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace twinless {

enum class EffectLocation : int32_t { canvas = 0, gamespace = 1 };

class GameEffect : public Component {
  public:
    void Construct(std::optional<EffectLocation> location, Node* parent,
                   std::optional<Vec2> position, std::optional<Vec2> scale);
    void GoToStartLocation();
    virtual void EndEffect();

    // Set in the template.
    EffectLocation location = EffectLocation::canvas;
    Ref<Node> effectParent;
    Vec2 desiredPostion{0, 0};
    Vec2 desiredScale{1, 1};

    Event<> EffectEnded;

  private:
    int BelowMenus(Node& canvas);
};

class GameFlowEffect : public GameEffect, public IGameFlowState {
  public:
    // A flow effect has no stage of its own: its coordinator stands for it.
    GameFlowValue StateValue() const override;
    void StartGameFlowState(CollectableType collectableType) override;
    void ResetFlowState() override {}
    Event<>& End() override { return end; }
    void EndEffect() override;

  private:
    Event<> end;
};

// An animation event for effect templates: ends the effect on the animator's node.
void EndEffectOn(Node& node);

}  // namespace twinless
