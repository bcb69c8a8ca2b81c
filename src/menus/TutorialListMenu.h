#pragma once
// TutorialListMenu: the tutorials seen so far, one button each, appearing one after another; a
// button opens its tutorial again for rereading. The list is taken once, when the menu starts.
#include <memory>

#include "menus/ColoredMenu.h"
#include "menus/TutorialCoordinator.h"
#include "persistence/TutorialType.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "theme/ColoredView.h"

namespace twinless {

class MenuManager;

class ITutorialSelectionListener {
  public:
    virtual ~ITutorialSelectionListener() = default;
    virtual void TutorialSelected(TutorialType tutorialType) = 0;
};

// A button labelled with a tutorial's name. It registers with the colour context but paints
// nothing itself: a ColoredButton on its node paints the button.
class TutorialSelectionButton : public ColoredView {
  public:
    // Set in the scene.
    Ref<Text> text;

    void Construct(TutorialType tutorialType, ITutorialSelectionListener* listener);
    // The button's click handler.
    void TutorialSelected();
    TutorialType Type() const { return type; }

  private:
    TutorialType type = TutorialType::mainGameplay;
    ITutorialSelectionListener* tutorialSelectionListener = nullptr;
    Ref<Component> listenerOwner;  // the listener is called only while it lives
};

class TutorialListMenu : public ColoredMenu, public ITutorialSelectionListener {
  public:
    TutorialListMenu();
    ~TutorialListMenu() override;
    void TutorialSelected(TutorialType tutorialType) override;
    void Close();
    using Menu::Close;
    void DidOpen() override;
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> listBackground;
    Ref<Image> listForground;
    Ref<Node> buttonHolder;
    Template<TutorialSelectionButton> tutorialSelectionButton;
    float buttonAppearTime = 0.1f;
    Ref<ScrollView> scrollRect;

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    void MakeButton(TutorialType tutorialType);

    std::unique_ptr<TutorialCoordinator> tutorialCoordinator;
    std::vector<TutorialType> seenTutorials;
};

}  // namespace twinless
