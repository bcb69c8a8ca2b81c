#pragma once
// ColoredMenu: a menu painted by the scene's colour context; it registers when it starts (painted
// at once) and leaves when it is destroyed.
#include "menus/Menu.h"
#include "theme/ColorContextManager.h"
#include "theme/IColoredByContext.h"

namespace twinless {

class ColoredMenu : public Menu, public IColoredByContext {
  public:
    void DisplayColors(const ColorSettings&) override {}

  protected:
    void Start() override;
    void OnDestroy() override;

    Ref<ColorContextManager> colorContextManager;
};

}  // namespace twinless
