#include "scenes/GalleryScene.h"

#include "model/AttributeList.h"
#include "platform/core/Engine.h"
#include "platform/media/MediaDevices.h"
#include "platform/ui/Canvas.h"
#include "presentation/PieceTemplates.h"
#include "theme/GradientMaker.h"

namespace twinless {

namespace {

constexpr const char* kScenePrefix = "Gallery-";

// The single-set gallery gives the pieces the room the game board has: the same spacing and
// largest piece as the board, so the art is seen at the sizes play shows it.
constexpr GridSettings kSetGrid{20, 300};
// The contact sheet fits eight sets on one screen: small gaps, pieces no larger than a thumbnail.
constexpr GridSettings kSheetGrid{8, 120};

Node& AddCanvas(Node& root) {
    Node& canvasNode = root.AddChild("Canvas");
    Canvas& canvas = canvasNode.AddComponent<Canvas>();
    canvas.SetReferenceResolution({1080, 1920});
    canvas.SetMatchWidthOrHeight(0.5f);
    return canvasNode;
}

void Inset(Node& node, Vec2 anchorMin, Vec2 anchorMax, float margin) {
    node.SetAnchors(anchorMin, anchorMax);
    node.SetOffsetMin({margin, margin});
    node.SetOffsetMax({-margin, -margin});
}

// A panel: background, title on top, the board with its grid below. `titleShare` is the part of
// the panel's height the title takes.
void AddPanel(Node& parent, CollectableType type, const GridSettings& grid, float titleShare,
              float margin, float titleSize) {
    Node& panel = parent.AddChild("Panel-" + std::string(CollectableTypeName(type)));
    panel.Stretch();
    ColorContextManager& colors = panel.AddComponent<ColorContextManager>();
    colors.followsGameProgress = false;
    colors.UpdateColorToCollectable(type);
    GalleryPanel& gallery = panel.AddComponent<GalleryPanel>();
    gallery.type = type;

    Node& background = panel.AddChild("Background");
    background.Stretch();
    gallery.background = background.AddComponent<Image>();
    gallery.background->SetRaycastTarget(false);

    Node& title = panel.AddChild("Title");
    Inset(title, {0, 0}, {1, titleShare}, margin / 2);
    Text& text = title.AddComponent<Text>();
    text.SetText(std::string(CollectableTypeName(type))).SetFontSize(titleSize);
    gallery.title = text;

    Node& board = panel.AddChild("Board");
    Inset(board, {0, titleShare}, {1, 1}, margin);
    gallery.gridBackground = board.AddComponent<Image>();
    gallery.gridBackground->SetRaycastTarget(false);

    Node& gridNode = board.AddChild("Grid");
    Inset(gridNode, {0, 0}, {1, 1}, margin);
    // Each panel has its own item template and so its own shadow material: the shadows of a set
    // keep that set's tint while the next panel tints its own.
    gallery.grid = AddCollectableGrid(gridNode, grid, CollectableTemplate(PieceMaterials::Make()));
}

void BuildSetGallery(Node& root, CollectableType type, bool symbols) {
    Node& canvas = AddCanvas(root);
    AddDisplayFactory(root).alwaysShowColorSymbols = symbols;
    Node& area = canvas.AddChild("Area");
    area.Stretch();
    AddPanel(area, type, kSetGrid, 0.08f, 40, 96);
}

void BuildContactSheet(Node& root, bool symbols) {
    Node& canvas = AddCanvas(root);
    AddDisplayFactory(root).alwaysShowColorSymbols = symbols;
    // Two columns of four panels, in the order of the sets' numbers.
    for (int i = 0; i < CollectableTypeCount(); ++i) {
        const float column = static_cast<float>(i % 2);
        const float row = static_cast<float>(i / 2);
        Node& cell = canvas.AddChild("Cell" + std::to_string(i));
        cell.SetAnchors({column / 2, row / 4}, {(column + 1) / 2, (row + 1) / 4});
        cell.SetOffsetMin({0, 0});
        cell.SetOffsetMax({0, 0});
        AddPanel(cell, static_cast<CollectableType>(i), kSheetGrid, 0.14f, 10, 44);
    }
}

}  // namespace

std::string GallerySceneName(std::string_view set, bool symbols) {
    if (set != kGalleryAll && !ParseCollectableType(set)) return {};
    return kScenePrefix + std::string(set) + (symbols ? kSymbolsSuffix : "");
}

void RegisterGalleryScenes(SceneRegistry& registry) {
    for (bool symbols : {false, true}) {
        for (int i = 0; i < CollectableTypeCount(); ++i) {
            const auto type = static_cast<CollectableType>(i);
            registry.Register(
                GallerySceneName(CollectableTypeName(type), symbols),
                [type, symbols](Node& root) { BuildSetGallery(root, type, symbols); });
        }
        registry.Register(GallerySceneName(kGalleryAll, symbols),
                          [symbols](Node& root) { BuildContactSheet(root, symbols); });
    }
}

void GalleryPanel::Start() {
    ColoredView::Start();
    // The canvas gets its size in the first layout pass, after this start: the grid is laid out
    // once it knows its area.
    Routine build;
    build.Step([this] { return Wait::Until([this] { return grid->GetNode().Size().x > 0; }); });
    build.Do([this] { Build(); });
    StartRoutine(std::move(build));
}

void GalleryPanel::DisplayColors(const ColorSettings& palette) {
    gradient =
        GradientMaker(Devices(GetEngine()).Renderer()).GraidentWithColors(palette.backgroundColors);
    background->SetSprite(gradient);
    background->SetColor({1, 1, 1, 1});
    gridBackground->SetColor(palette.lightBase.ToColor());
    title->SetColor(palette.highlight.ToColor());
    title->SetOutline(palette.darkBase.ToColor());
}

void GalleryPanel::Build() {
    const AttributeList attributes;
    std::vector<ICollectableStatePtr> pieces;
    for (const CollectableStatePtr& piece :
         attributes.AllCombonations(attributes.GetAttributesForCollectable(type))) {
        pieces.push_back(piece);
    }
    grid->ResetGrid();
    grid->SetGridObjects(pieces, nullptr);
    built = true;
}

}  // namespace twinless
