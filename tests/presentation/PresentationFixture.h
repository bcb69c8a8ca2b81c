#pragma once
// A scene for the presentation tests: a canvas of 1080 x 1920 units on a screen of the same size,
// the game's display factory with the templates of every set, a colour context holding the gem's
// palette, and pieces made from value names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/AttributeList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEngine.h"
#include "platform/ui/UiSystem.h"
#include "presentation/DisplayFactory.h"
#include "presentation/PieceTemplates.h"
#include "support/TestSupport.h"
#include "theme/ColorContextManager.h"
#include "theme/ColorSettingLibrary.h"

namespace twinless::test {

class PresentationFixture : public ::testing::Test {
  protected:
    PresentationFixture() {
        engine.SetScreen({1080, 1920});
        engine.Scenes().Register("Pieces", [this](Node& root) {
            Node& canvasNode = root.AddChild("Canvas");
            canvasNode.AddComponent<Canvas>().SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
            canvas = &canvasNode;
            factory = &AddDisplayFactory(root);
            colors = &root.AddChild("Colors").AddComponent<ColorContextManager>();
            colors->followsGameProgress = false;
            colors->UpdateColorToCollectable(CollectableType::gem);
        });
        engine.LoadSceneNow("Pieces");
        engine.Ui().Layout();
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    }

    // A piece of the set, e.g. Piece(CollectableType::gem, {"GemShape.oval", "GemColor.saphire"}).
    ICollectableStatePtr Piece(CollectableType type, const std::vector<std::string>& values) const {
        auto piece =
            std::make_shared<CollectableState>(attributes.GetAttributesForCollectable(type));
        for (const AttributeValue& value : Values(values)) piece->SetValue(value);
        return piece;
    }

    std::vector<ICollectableStatePtr> AllPieces(CollectableType type) const {
        std::vector<ICollectableStatePtr> pieces;
        for (auto& piece : attributes.AllCombonations(attributes.GetAttributesForCollectable(type)))
            pieces.push_back(piece);
        return pieces;
    }

    // A plain area on the canvas, of the given size, its top left at (0, 0).
    Node& Area(Vec2 size, const std::string& name = "Area") {
        Node& area = canvas->AddChild(name);
        area.SetAnchors({0, 0}, {0, 0});
        area.SetPivot({0, 0});
        area.SetSizeDelta(size);
        return area;
    }

    AttributeList attributes;
    UiEngine engine;
    Node* canvas = nullptr;
    DisplayFactory* factory = nullptr;
    ColorContextManager* colors = nullptr;
};

inline Color C(Color32 color) {
    return color.ToColor();
}
inline std::string SpriteName(const Image& image) {
    return image.GetSprite() ? image.GetSprite()->name : "";
}

}  // namespace twinless::test
