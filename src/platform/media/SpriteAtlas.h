#pragma once
// The sprites of the packed atlas, found by name ("<set>/<file stem>"). The atlas tool writes
// atlas pages (PNG) and an index (JSON) at build time; this reads them and makes the textures.
#include <map>
#include <memory>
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
    std::vector<std::string> pageGroups;  // the group ("gem", "ui") whose sprites each page holds
    // The densities whose pages were made, 1 first: the page at density d is d times as wide and
    // high, its sprites where the index puts them, times d (AtlasPageFile names its file).
    std::vector<int> densities{1};
    std::vector<AtlasEntry> entries;
};

// Reads the index's JSON; a malformed index gives nothing and a reason.
std::optional<AtlasIndex> ParseAtlasIndex(std::string_view json, std::string* error = nullptr);
std::string AtlasIndexToJson(const AtlasIndex& index);
// The file of a page at a density: "atlas-gem-0.png" at 2 is "atlas-gem-0@2x.png".
std::string AtlasPageFile(const std::string& file, int density);

// An atlas read from its files but not yet made into textures.
struct AtlasFiles {
    AtlasIndex index;
    std::vector<Bitmap> pages;
};

// Makes the pages of a paged atlas away from the frame: the desktop decodes the tool's files on a
// thread, the page has the browser draw the SVG sources.
class IAtlasPageSource {
  public:
    struct Made {
        int page = 0;
        float density = 1;
        std::optional<Bitmap> pixels;  // the index's page size times the density; nothing: failed
        std::string error;
    };
    virtual ~IAtlasPageSource() = default;
    // Starts making a page at a density (one the index lists, or any with AnyDensity).
    virtual void Request(int page, float density) = 0;
    // The pages made since the last call; with `wait`, every page asked for so far.
    virtual std::vector<Made> Take(bool wait) = 0;
    // Whether pages can be made at any density, not only at those the index lists.
    virtual bool AnyDensity() const { return false; }
};

// A sprite's rectangle on its page at a density, in that page's pixels, and the page's size.
Rect ScaledEntry(const AtlasEntry& entry, float density);
Vec2 ScaledPageSize(const AtlasIndex& index, int page, float density);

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
    // The pages at the density PickDensity gives for `wanted`; their sprites' uv are the same.
    static std::optional<AtlasFiles> Read(const std::string& directory,
                                          std::string* error = nullptr, float wanted = 1);
    // The smallest density of the index that reaches `wanted` (a tenth short is close enough),
    // else its largest.
    static int PickDensity(const AtlasIndex& index, float wanted);
    static SpriteAtlas Upload(AtlasFiles files, IRenderer& renderer);
    // Sprites of an index whose pages are already textures (one per page, in order).
    SpriteAtlas(const AtlasIndex& index, const std::vector<TextureId>& pageTextures);
    SpriteAtlas() = default;

    // A paged atlas: every sprite is known at once, but a page is made (by `source`) only once
    // its sprites are drawn, and let go again when they have not been drawn for a while. Until
    // it is made, its sprites draw nothing (a transparent texel stands in for the page).
    SpriteAtlas(AtlasIndex index, std::unique_ptr<IAtlasPageSource> source, IRenderer& renderer);
    // The same in two steps, for a platform that asks for pages before it has a renderer: the
    // sprites are known (and pages may be prefetched) at once, the textures come with Attach.
    SpriteAtlas(AtlasIndex index, std::unique_ptr<IAtlasPageSource> source);
    void Attach(IRenderer& renderer);
    // Frames a page may go undrawn before it is let go: ten seconds of animation.
    static constexpr uint64_t kIdleUpdates = 600;

    // The density the sprites are wanted at (screen pixels per pixel of density 1): pages come
    // at the smallest density the atlas has that reaches it, at most its largest.
    void SetDensity(float wanted);
    float Density() const { return density; }
    // Asks for the pages of a group ("ui", "gem") before they are drawn.
    void Prefetch(std::string_view group);
    // After each frame: notes the pages the renderer drew, asks for missing ones, makes a texture
    // of a page that has arrived (one a frame; every one with `wait`, which first waits for all
    // asked for) and lets go of idle pages. True when sprites changed, so the next frame differs.
    bool Update(bool wait = false);
    struct Residency {
        int pages = 0;
        size_t bytes = 0;  // of the textures made
    };
    Residency Resident() const;
    // Pages asked for and not yet shown.
    bool Busy() const;
    // Whether every page of a group is made at the density wanted (the group's sprites draw).
    bool GroupReady(std::string_view group) const;

    // The sprite of that name, or nothing.
    SpritePtr Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    size_t Size() const { return sprites.size(); }

  private:
    struct Page {
        TextureId placeholder = 0;
        TextureId texture = 0;  // 0: not made
        float density = 0;      // of the texture made
        float requested = 0;    // asked of the source, not yet arrived
        uint64_t lastDrawn = 0;
        size_t bytes = 0;
        std::vector<std::pair<std::shared_ptr<Sprite>, AtlasEntry>> sprites;
    };
    void Show(Page& page, TextureId texture, float pageDensity, const Vec2& size);
    void Request(size_t page);

    std::map<std::string, SpritePtr, std::less<>> sprites;
    // Paged atlases only.
    AtlasIndex index;
    std::unique_ptr<IAtlasPageSource> source;
    IRenderer* renderer = nullptr;
    std::vector<Page> pages;
    float density = 1;
    uint64_t updates = 0;
    std::vector<TextureId> drawn;
    std::vector<IAtlasPageSource::Made> arrived;  // made, waiting for their frame
};

}  // namespace twinless
