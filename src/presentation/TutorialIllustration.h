#pragma once
// TutorialIllustration: the small picture a tutorial page shows under its words, drawn by the
// game so that it shows what the page says: the rules a mini board of the selected set with the
// piece without a twin ringed, the collection's page its medal, the points' pages a coin, the
// switching of sets the set button. It fills its node's rectangle, keeping its proportions.
#include <string>

#include "platform/core/Node.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace twinless {

class Collectable;

class TutorialIllustration : public Component {
  public:
    enum class Kind { board, medal, coin, setButton };

    // Set in the scene: the board item the mini board is made of.
    Template<Collectable> item;

    // The picture for a page, from its title's key ("Tutorials/Collection/Title1").
    static Kind ForPage(const std::string& titleKey);
    void Show(Kind kind);
    // What shows, for the automation (none before the first page).
    const std::string& Shown() const { return shown; }

  protected:
    // Drawn for its rectangle's size: again when that changes (a menu laid out after it opened).
    void OnRectResized() override;
    void Update() override;

  private:
    void Build();
    void MiniBoard(Node& area);
    Node& Square(Node& area, float share);

    Ref<Node> content;
    std::string shown;
    Kind kind = Kind::board;
    bool wanted = false;
};

}  // namespace twinless
