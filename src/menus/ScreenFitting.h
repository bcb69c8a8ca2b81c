#pragma once
// Screen fitting: SafeAreaRect keeps its rectangle inside the device's safe area; the canvas
// scaler helper widens the interface's reference resolution on wider screens, between two bounds.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twinless {

class Canvas;

class SafeAreaRect : public Component {
  public:
    void SetToSafeArea();

  protected:
    void Start() override { SetToSafeArea(); }
};

class CanvasScalerHelper : public Component {
  public:
    void UpdateScalerResolution();

    // Set in the scene.
    Ref<Canvas> scaler;
    float maxWidthRefrence = 1080;
    float minWidthRefrence = 1080;
    float heightRefrence = 1920;
    float maxWidthHeightRatio = 1;
    float minWidthHeightRatio = 0.5f;

  protected:
    void Start() override { UpdateScalerResolution(); }
    void OnRectResized() override { UpdateScalerResolution(); }
};

}  // namespace twinless
