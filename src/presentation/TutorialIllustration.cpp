/*
 * Builds a small picture out of child nodes, measured from this node's own rectangle. Show stores
 * which picture is wanted and draws it at once if the rectangle has a size; otherwise
 * OnRectResized or Update draws it later. Build throws the previous picture away and starts over,
 * so the selected set is read afresh at each drawing and no part is updated in place.
 */
#include "presentation/TutorialIllustration.h"

#include <algorithm>
#include <vector>

#include "model/AttributeList.h"
#include "persistence/GameState.h"
#include "persistence/GameStateAccess.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "presentation/Collectable.h"
#include "presentation/DisplayContent.h"
#include "presentation/DisplayFactory.h"
#include "presentation/SpriteCatalog.h"

namespace twinless {

namespace {

constexpr Color kGold = Color::FromBytes(255, 201, 64);
constexpr Color kInk = Color::FromBytes(46, 42, 71);

// Each layer of a picture is an Image on a node of its own. The default white leaves the sprite's
// colours as they are, and without raycasts the picture takes no taps.
Image& Picture(Node& node, const std::string& sprite, Color color = {1, 1, 1, 1}) {
    Image& image = node.AddComponent<Image>();
    image.SetSprite(Sprites(node.GetEngine()).Find(sprite));
    image.SetColor(color);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// The margin is a share of the parent on all four sides: 0.07 in a coin 100 wide leaves a face 86
// wide. It must stay below 0.5, or the anchors would cross.
void Inset(Node& node, float inset) {
    node.SetAnchors({inset, inset}, {1 - inset, 1 - inset});
    node.SetSizeDelta({0, 0});
}

}  // namespace

// The slashes make each test match a whole path segment, and the first match wins. A key with none
// of the three gets the board.
TutorialIllustration::Kind TutorialIllustration::ForPage(const std::string& titleKey) {
    if (titleKey.find("/Collection/") != std::string::npos) return Kind::medal;
    if (titleKey.find("/PointsCollected/") != std::string::npos) return Kind::coin;
    if (titleKey.find("/SwitchCollectables/") != std::string::npos) return Kind::setButton;
    return Kind::board;
}

Node& TutorialIllustration::Square(Node& area, float share) {
    // A square of `share` of the area's shorter side, in its middle.
    Node& square = area.AddChild("Square");
    // Build stretches the area over this node, so this node's size serves for both. 300 by 200
    // with a share of 0.9 gives a side of 180, in fixed units, which is why a resize has to draw
    // again.
    const Vec2 size = GetNode().Size();
    const float side = share * std::min(size.x, size.y);
    square.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    square.SetSize({side, side});
    return square;
}

void TutorialIllustration::Show(Kind picture) {
    kind = picture;
    // Stays set from here on, so later resizes draw the picture again too.
    wanted = true;
    if (GetNode().Size().x > 0 && GetNode().Size().y > 0) Build();
}

void TutorialIllustration::OnRectResized() {
    if (wanted) Build();
}

void TutorialIllustration::Update() {
    // The first page asks before the menu's first layout: it is drawn once the size is known.
    if (wanted && !content.Get() && GetNode().Size().x > 0 && GetNode().Size().y > 0) Build();
}

void TutorialIllustration::Build() {
    // Indexed by the value of Kind, so the order must follow the enum's.
    static const char* names[] = {"board", "medal", "coin", "setButton"};
    if (Node* old = content.Get()) old->Destroy();
    Node& area = GetNode().AddChild("Picture");
    area.Stretch();
    // Set before drawing, even if MiniBoard then returns early: Update builds while this is empty,
    // and would otherwise add another picture every frame.
    content = area;
    shown = names[int(kind)];
    switch (kind) {
        case Kind::board:
            MiniBoard(area);
            break;
        case Kind::medal:
            Picture(Square(area, 0.9f), "ui/medal", kGold);
            break;
        case Kind::coin: {
            // A gold coin with a white rim and a star struck in it.
            Node& coin = Square(area, 0.8f);
            Picture(coin, "ui/round");
            Node& face = coin.AddChild("Face");
            Inset(face, 0.07f);
            Picture(face, "ui/round", kGold);
            Node& star = face.AddChild("Star");
            Inset(star, 0.2f);
            Picture(star, "ui/star");
            break;
        }
        case Kind::setButton: {
            // The round button with the selected set's icon, as it stands in the top corner.
            Node& button = Square(area, 0.8f);
            Picture(button, "ui/round", kInk);
            Node& plate = button.AddChild("Plate");
            Inset(plate, 0.05f);
            Picture(plate, "ui/round");
            Node& icon = plate.AddChild("Icon");
            Inset(icon, 0.15f);
            // The seashell set is shown when there is no progress to read.
            CollectableType type = CollectableType::seashell;
            if (auto progress = SceneStore(GetEngine()).GameProgress())
                type = progress->selectedType;
            Picture(icon, SetIconSprite(type));
            break;
        }
    }
}

void TutorialIllustration::MiniBoard(Node& area) {
    if (item.Empty()) return;
    CollectableType type = CollectableType::seashell;
    if (auto progress = SceneStore(GetEngine()).GameProgress()) type = progress->selectedType;
    const AttributeList attributes;
    std::vector<CollectableStatePtr> all =
        attributes.AllCombonations(attributes.GetAttributesForCollectable(type));
    // The layout needs three different pieces; with fewer, the picture stays empty.
    if (all.size() < 3) return;
    // Two pairs of twins and the piece without one, which is ringed: top right, where the eye
    // ends its first sweep.
    const CollectableStatePtr layout[] = {all[0], all[1], all[2], all[1], all[0]};
    const Vec2 size = GetNode().Size();
    // The tighter direction decides, with a little room left around three columns and two rows:
    // 330 by 220 gives cells of 100 on a plate of 320 by 210.
    const float cell = std::min(size.x / 3.3f, size.y / 2.2f);
    Node& board = area.AddChild("Board");
    board.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    board.SetSize({cell * 3.2f, cell * 2.1f});
    Image& plate = board.AddComponent<Image>();
    plate.SetColor({1, 1, 1, 0.7f});
    plate.SetRaycastTarget(false);
    DisplayFactory* factory = GetEngine().FindFirst<DisplayFactory>();
    for (int i = 0; i < 5; ++i) {
        const int column = i < 3 ? i : i - 3, row = i < 3 ? 0 : 1;
        Collectable& piece = item.Instantiate(board);
        Node& node = piece.GetNode();
        node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The upper three pieces sit at -1, 0 and 1 cells from the middle, the lower two at -0.5
        // and 0.5, below the gaps. Y grows downwards, so row 0 is the upper one.
        const float x = row == 0 ? (float(column) - 1) * cell : (float(column) - 0.5f) * cell;
        node.SetLocalPosition({x, (float(row) - 0.5f) * cell});
        piece.ConstructCollectable(layout[i], nullptr);
        // A tall set's pieces (the art supplies) keep their proportions inside the cell.
        const float ratio = factory ? factory->GetHeightWidthRatio(layout[i].get()) : 1;
        // The longer side gets 0.86 of the cell: with a cell of 100, a ratio of 1.5 gives about 57
        // by 86, and a ratio of 0.8 gives 86 by 68.8.
        const float width = cell * 0.86f / std::max(1.0f, ratio);
        piece.SetSize(width, width * ratio);
        if (i == 2) piece.Highlight();
    }
}

}  // namespace twinless
