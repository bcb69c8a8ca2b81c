#pragma once
// Materials change how a sprite's texels become pixels. A material is a shared object: changing a
// property of one material object repaints every image that uses it (the shadow colour of all
// pieces is one material's "_ShadowColor").
#include <map>
#include <memory>
#include <string>

#include "platform/media/Color.h"

namespace twinless {

enum class MaterialKind {
    Default,  // texture x tint
    Locked,   // greyscale of texture x tint
    Shadow,   // silhouette: the texture's alpha in the colour of "_ShadowColor"
};

class Material {
  public:
    explicit Material(MaterialKind kind) : kind(kind) {}
    MaterialKind Kind() const { return kind; }

    void SetColor(const std::string& property, Color color) { colors[property] = color; }
    Color GetColor(const std::string& property) const {
        auto it = colors.find(property);
        return it == colors.end() ? Color{} : it->second;
    }

  private:
    MaterialKind kind;
    std::map<std::string, Color> colors;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace twinless
