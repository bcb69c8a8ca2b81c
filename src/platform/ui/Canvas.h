#pragma once
// Canvas: the root of a user interface. Its node becomes a layout root covering the whole screen
// in reference units: with ScaleWithScreenSize, one unit is scaleFactor pixels, where
//   scaleFactor = 2 ^ lerp(log2(screen.w / ref.w), log2(screen.h / ref.h), matchWidthOrHeight)
// (0 matches the width, 1 the height); with ConstantPixelSize one unit is one pixel. Canvases draw
// in order of SortOrder (equal orders in hierarchy order); a canvas under another canvas is drawn
// as part of it and does not rescale.
//
// CanvasGroup: multiplies the alpha of everything below its node, and can stop it from taking
// pointer input. RectMask: clips drawing and pointer input below its node to its rectangle.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace twinless {

class Canvas : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    Canvas() { uiRoles |= canvasRole; }

    ScaleMode GetScaleMode() const { return scaleMode; }
    void SetScaleMode(ScaleMode value);
    Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 value);
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }

    float ScaleFactor(Vec2 screen) const;
    // Makes the node cover the screen in reference units (called by the layout pass).
    void FitScreen(Vec2 screen);

  protected:
    // A disabled canvas is an ordinary node again.
    void OnDisable() override { GetNode().ClearLayoutRoot(); }

  private:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float match = 0.5f;
    int sortOrder = 0;
};

class CanvasGroup : public Component {
  public:
    CanvasGroup() { uiRoles |= canvasGroupRole; }
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

  private:
    float alpha = 1;
    bool blocksRaycasts = true;
};

class RectMask : public Component {
  public:
    RectMask() { uiRoles |= clipRole; }
};

}  // namespace twinless
