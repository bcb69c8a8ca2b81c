#pragma once
// ColorContextManager: the scene's one colour context. It holds the current palette and repaints
// every registered element, in registration order, whenever a palette is set. It follows the
// selected set of the saved game progress: every broadcast of that document repaints everything
// in the selected set's palette, even when the set did not change. Others may set the palette
// directly (browsing the collection). A scene has one context, or (the gallery) one on each of
// its parts, which follows no store, holds the palette it is given and paints the views below it.
//
// Until the first palette arrives the current palette is all zero: an element registering then
// is painted transparent black and is repainted when the first palette comes.
#include <memory>
#include <vector>

#include "model/CollectableType.h"
#include "persistence/IGameState.h"
#include "platform/core/Component.h"
#include "sets/ColorSettings.h"
#include "theme/IColoredByContext.h"

namespace twinless {

class ColorContextManager : public Component, public IGameStateListener<GameData> {
  public:
    // Registers and paints at once; a second registration of the same element is refused with
    // the warning "Interface attempted to resubscribe." and paints nothing.
    void Subscribe(IColoredByContext& subscriber);
    // Deregisters; nothing is painted, and an element that is not registered changes nothing.
    void Unsubscribe(IColoredByContext& unsubsriber);
    void UpdateColor(const ColorSettings& colorSettings);
    void UpdateColorToCollectable(CollectableType collectable);
    void StateUpdated(std::shared_ptr<GameData> newState) override;

    const ColorSettings& CurrentColorSettings() const { return currentColorSettings; }
    bool IsSubscribed(const IColoredByContext& element) const;
    size_t SubscriberCount() const { return coloredByContextItems.size(); }

    // How many times every registered element was painted: a palette change counts once.
    int Paints() const { return paints; }

    // The store whose game progress the context follows: set in the scene, or found when the
    // context starts (an error when the scene has none). It outlives the scene's objects.
    IGameState* gameState = nullptr;
    // Off: the context follows no store and holds the palette it is given.
    bool followsGameProgress = true;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    ColorSettings currentColorSettings;
    std::vector<IColoredByContext*> coloredByContextItems;
    bool subscribedToStore = false;
    int paints = 0;
};

// The context that paints a component: the scene's, or in a scene of contexts that follow no
// store, the nearest on its node or above; null when there is none.
ColorContextManager* FindColorContext(const Component& component);

}  // namespace twinless
