#pragma once
// The four stages of the game scene's loop share one interface; listeners hear which stage began.
#include <cstdint>

#include "model/CollectableType.h"
#include "platform/core/Event.h"

namespace twinless {

enum class GameFlowValue : int32_t { start = 0, game = 1, end = 2, results = 3 };

const char* GameFlowValueName(GameFlowValue value);

class IGameFlowState {
  public:
    virtual ~IGameFlowState() = default;
    virtual GameFlowValue StateValue() const = 0;
    virtual void StartGameFlowState(CollectableType collectableType) = 0;
    virtual void ResetFlowState() = 0;
    // Raised by the stage when it is finished.
    virtual Event<>& End() = 0;
};

class IGameFlowStateListener {
  public:
    virtual ~IGameFlowStateListener() = default;
    virtual void FlowUpdated(IGameFlowState& gameFlow) = 0;
};

class IGameCoordinator {
  public:
    virtual ~IGameCoordinator() = default;
    virtual void SelectCollectable(CollectableType collectable) = 0;
};

}  // namespace twinless
