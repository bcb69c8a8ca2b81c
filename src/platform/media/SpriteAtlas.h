#pragma once
// The sprites of the packed atlas, found by name ("<set>/<file stem>"). The atlas tool writes
// atlas pages (PNG) and an index (JSON) at build time; this reads them and makes the textures.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/Bitmap.h"
#include "platform/media/Renderer.h"
#include "platform/media/Sprite.h"

namespace twinless {

struct AtlasEntry {
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

struct AtlasIndex {
    std::vector<std::string> pages;  // file names, relative to the index
    std::vector<int> pageWidths, pageHeights;
    std::vector<AtlasEntry> entries;
};

// Reads the index's JSON; a malformed index gives nothing and a reason.
std::optional<AtlasIndex> ParseAtlasIndex(std::string_view json, std::string* error = nullptr);
std::string AtlasIndexToJson(const AtlasIndex& index);

// An atlas read from its files but not yet made into textures.
struct AtlasFiles {
    AtlasIndex index;
    std::vector<Bitmap> pages;
};

class SpriteAtlas {
  public:
    static constexpr const char* kIndexFile = "atlas.json";
    // Transparent pixels around each sprite on its page, their colour bled from the sprite's edge.
    static constexpr int kGutter = 2;

    // Loads `directory`/atlas.json and its pages into textures of `renderer`.
    static std::optional<SpriteAtlas> Load(const std::string& directory, IRenderer& renderer,
                                           std::string* error = nullptr);
    // The two halves of Load: reading and decoding needs no GPU (any thread may do it), making
    // the textures does.
    static std::optional<AtlasFiles> Read(const std::string& directory,
                                          std::string* error = nullptr);
    static SpriteAtlas Upload(AtlasFiles files, IRenderer& renderer);
    // Sprites of an index whose pages are already textures (one per page, in order).
    SpriteAtlas(const AtlasIndex& index, const std::vector<TextureId>& pageTextures);
    SpriteAtlas() = default;

    // The sprite of that name, or nothing.
    SpritePtr Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    size_t Size() const { return sprites.size(); }

  private:
    std::map<std::string, SpritePtr, std::less<>> sprites;
};

}  // namespace twinless
