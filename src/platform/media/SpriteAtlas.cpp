/*
 * Turns a JSON index of packed pages into named sprites whose texture and uv point into page
 * textures. One path reads the files, uploads the pages and builds sprites that stay as they are.
 * The other knows its sprites at once but shows a transparent texel until a source delivers their
 * page. There Update drives the work after each frame: what the renderer drew leads to requests,
 * arrivals become textures, and idle pages are dropped. Both the name map and the page hold the
 * same sprite object, so a change of texture reaches whoever already has the sprite. Attach must
 * come before Update can do anything.
 */
#include "platform/media/SpriteAtlas.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

#include "platform/media/Bitmap.h"
#include "platform/media/MediaFile.h"

namespace twinless {

// Returns a whole index or nothing; `error` may be null. Later code subscripts the page lists with
// an entry's page and divides by the page's size unchecked, relying on the bounds tested here: an
// entry with a positive size that fits its page means that the page's size is positive too.
std::optional<AtlasIndex> ParseAtlasIndex(std::string_view text, std::string* error) {
    const auto fail = [&](const std::string& reason) -> std::optional<AtlasIndex> {
        if (error) *error = reason;
        return std::nullopt;
    };
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line tests.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("atlas index is not a JSON object");
    AtlasIndex index;
    if (!json.contains("pages") || !json["pages"].is_array())
        return fail("atlas index has no page list");
    for (const auto& page : json["pages"]) {
        // A missing key yields a null value, which is not an integer, so absent and mistyped sizes
        // fail alike. The object test has to come first because `value` throws on anything else.
        if (!page.is_object() || !page.contains("file") || !page["file"].is_string() ||
            !page.value("width", nlohmann::ordered_json()).is_number_integer() ||
            !page.value("height", nlohmann::ordered_json()).is_number_integer())
            return fail("atlas page needs file, width and height");
        const std::string file = page["file"];
        // Page files sit next to the index; a path could reach outside the assets.
        if (file.empty() || file.find('/') != std::string::npos ||
            file.find('\\') != std::string::npos || file == "." || file == "..")
            return fail("atlas page file must be a plain file name: " + file);
        // A page without a group gets an empty name, so the four page lists stay the same length
        // and one subscript serves them all.
        const auto group = page.value("group", nlohmann::ordered_json(""));
        if (!group.is_string()) return fail("atlas page group must be a name: " + file);
        index.pages.push_back(file);
        index.pageWidths.push_back(page["width"]);
        index.pageHeights.push_back(page["height"]);
        index.pageGroups.push_back(group.get<std::string>());
    }
    // Densities the pages come at besides 1 (the files AtlasPageFile names); none: only 1.
    index.densities = {1};
    if (json.contains("densities")) {
        const auto& densities = json["densities"];
        if (!densities.is_array() || densities.empty() || densities[0] != 1)
            return fail("atlas densities must be a list that starts with 1");
        // The list brings its own leading 1, so the default is cleared first to keep it from
        // appearing twice.
        index.densities.clear();
        for (const auto& density : densities) {
            if (!density.is_number_integer() || density.get<int>() < 1 || density.get<int>() > 4)
                return fail("atlas densities are whole numbers from 1 to 4");
            index.densities.push_back(density.get<int>());
        }
    }
    if (!json.contains("sprites") || !json["sprites"].is_array())
        return fail("atlas index has no sprite list");
    for (const auto& sprite : json["sprites"]) {
        AtlasEntry entry;
        // `at` throws on a missing key and `get` on a wrong type; one handler turns both into a
        // reason instead of letting them leave the parser.
        try {
            entry.name = sprite.at("name").get<std::string>();
            entry.page = sprite.at("page").get<int>();
            entry.x = sprite.at("x").get<int>();
            entry.y = sprite.at("y").get<int>();
            entry.width = sprite.at("width").get<int>();
            entry.height = sprite.at("height").get<int>();
        } catch (const nlohmann::ordered_json::exception&) {
            return fail("atlas sprite needs name, page, x, y, width and height");
        }
        if (entry.page < 0 || size_t(entry.page) >= index.pages.size())
            return fail("atlas sprite " + entry.name + " names a missing page");
        const int pageWidth = index.pageWidths[size_t(entry.page)],
                  pageHeight = index.pageHeights[size_t(entry.page)];
        // The far edges may touch the page's border: on a page 1024 wide, x 1000 with width 24
        // ends at 1024 and passes, while x 1001 fails.
        if (entry.x < 0 || entry.y < 0 || entry.width <= 0 || entry.height <= 0 ||
            entry.x + entry.width > pageWidth || entry.y + entry.height > pageHeight)
            return fail("atlas sprite " + entry.name + " lies outside its page");
        index.entries.push_back(entry);
    }
    return index;
}

// Writes the keys that ParseAtlasIndex reads, in the order they are set here, since ordered_json
// keeps insertion order. A page with no entry in the group list is written with an empty group.
std::string AtlasIndexToJson(const AtlasIndex& index) {
    nlohmann::ordered_json json;
    json["densities"] = index.densities;
    json["pages"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < index.pages.size(); ++i)
        json["pages"].push_back(
            {{"file", index.pages[i]},
             {"width", index.pageWidths[i]},
             {"height", index.pageHeights[i]},
             {"group", i < index.pageGroups.size() ? index.pageGroups[i] : ""}});
    json["sprites"] = nlohmann::ordered_json::array();
    for (const AtlasEntry& entry : index.entries)
        json["sprites"].push_back({{"name", entry.name},
                                   {"page", entry.page},
                                   {"x", entry.x},
                                   {"y", entry.y},
                                   {"width", entry.width},
                                   {"height", entry.height}});
    // On one line: the page downloads the index with every visit.
    return json.dump();
}

// The suffix goes before the last dot; a name without a dot gets it at the end, so "page" at 3 is
// "page@3x".
std::string AtlasPageFile(const std::string& file, int density) {
    if (density == 1) return file;
    const size_t dot = file.rfind('.');
    const std::string suffix = "@" + std::to_string(density) + "x";
    return dot == std::string::npos ? file + suffix
                                    : file.substr(0, dot) + suffix + file.substr(dot);
}

// No source is set here, so SetDensity, Prefetch and Update do nothing on such an atlas. Entries
// whose page has no texture are left out, and Find then returns null for them. When a name occurs
// twice, the later entry wins.
SpriteAtlas::SpriteAtlas(const AtlasIndex& index, const std::vector<TextureId>& pageTextures) {
    for (const AtlasEntry& entry : index.entries) {
        if (size_t(entry.page) >= pageTextures.size()) continue;
        const float pageWidth = float(index.pageWidths[size_t(entry.page)]);
        const float pageHeight = float(index.pageHeights[size_t(entry.page)]);
        auto sprite = std::make_shared<Sprite>();
        sprite->name = entry.name;
        sprite->texture = pageTextures[size_t(entry.page)];
        // Position and extent as fractions of the page: x 256 and width 64 on a page 1024 wide
        // give 0.25 and 0.0625. Pages at whole densities scale both alike, so the index's own
        // numbers serve.
        sprite->uv = {float(entry.x) / pageWidth, float(entry.y) / pageHeight,
                      float(entry.width) / pageWidth, float(entry.height) / pageHeight};
        sprite->size = {float(entry.width), float(entry.height)};
        sprites[entry.name] = std::move(sprite);
    }
}

// Takes the first density in list order that is enough, so the list is expected to ascend. With 1,
// 2 and 4 offered, a wanted 2.2 needs 1.98 and gets 2; 2.3 needs 2.07 and gets 4; 5 needs 4.5,
// which none reaches, and gets the last, 4.
int SpriteAtlas::PickDensity(const AtlasIndex& index, float wanted) {
    // A tenth of enlargement is not worth a page four to nine times the size.
    for (int offered : index.densities)
        if (float(offered) >= wanted * 0.9f) return offered;
    return index.densities.empty() ? 1 : index.densities.back();
}

// All or nothing: one page that cannot be decoded or has the wrong size fails the whole read.
std::optional<AtlasFiles> SpriteAtlas::Read(const std::string& directory, std::string* error,
                                            float wanted) {
    const std::string indexPath = directory + "/" + kIndexFile;
    const std::optional<std::string> text = ReadMediaFile(indexPath, error);
    if (!text) return std::nullopt;
    std::string reason;
    auto index = ParseAtlasIndex(*text, &reason);
    if (!index) {
        if (error) *error = indexPath + ": " + reason;
        return std::nullopt;
    }
    // The index is moved from here on, so the code below reads it through `files`.
    AtlasFiles files{std::move(*index), {}};
    const int density = PickDensity(files.index, wanted);
    for (size_t i = 0; i < files.index.pages.size(); ++i) {
        auto image =
            LoadPng(directory + "/" + AtlasPageFile(files.index.pages[i], density), &reason);
        if (!image || image->width != files.index.pageWidths[i] * density ||
            image->height != files.index.pageHeights[i] * density) {
            if (error)
                *error = image ? files.index.pages[i] + " does not have the size its index gives"
                               : reason;
            return std::nullopt;
        }
        files.pages.push_back(std::move(*image));
    }
    return files;
}

// Textures are made in page order because the constructor looks them up by page number. Each
// bitmap is released right after its upload, so the decoded pages do not all stay in memory until
// the end.
SpriteAtlas SpriteAtlas::Upload(AtlasFiles files, IRenderer& renderer) {
    std::vector<TextureId> textures;
    for (Bitmap& page : files.pages) {
        textures.push_back(renderer.CreateTexture(page.width, page.height, page.rgba.data(),
                                                  TextureFilter::Linear));
        page = Bitmap();  // the GPU has its copy
    }
    return SpriteAtlas(files.index, textures);
}

// Leaves `wanted` at its default of 1, so the pages are read at the density picked for 1.
std::optional<SpriteAtlas> SpriteAtlas::Load(const std::string& directory, IRenderer& renderer,
                                             std::string* error) {
    auto files = Read(directory, error);
    if (!files) return std::nullopt;
    return Upload(std::move(*files), renderer);
}

// The map's transparent comparison lets a string_view be looked up without building a string. In a
// paged atlas the sprite returned is the one Show rewrites, so a caller may keep it while pages
// come and go.
SpritePtr SpriteAtlas::Find(std::string_view name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

// The names come out sorted, as the map keeps them.
std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : sprites) names.push_back(entry.first);
    return names;
}

// Rounds the two edges and takes their difference, so that neighbours sharing an edge still share
// it after scaling. At density 1.5, x 1 with width 1 runs from 2 to 3 and is 1 wide; rounding the
// width by itself would give 2 and overlap a sprite starting at x 2.
Rect ScaledEntry(const AtlasEntry& entry, float density) {
    const auto at = [density](int value) { return float(std::lround(float(value) * density)); };
    const float x = at(entry.x), y = at(entry.y);
    return {x, y, at(entry.x + entry.width) - x, at(entry.y + entry.height) - y};
}

// Update compares each arriving bitmap with this size, so a page source has to round the same way:
// 1023 at 1.25 is 1278.75 and becomes 1279.
Vec2 ScaledPageSize(const AtlasIndex& index, int page, float density) {
    return {float(std::lround(float(index.pageWidths[size_t(page)]) * density)),
            float(std::lround(float(index.pageHeights[size_t(page)]) * density))};
}

// The delegated constructor fills the page list first; Attach walks that list to give out
// placeholders.
SpriteAtlas::SpriteAtlas(AtlasIndex indexRead, std::unique_ptr<IAtlasPageSource> pageSource,
                         IRenderer& target)
    : SpriteAtlas(std::move(indexRead), std::move(pageSource)) {
    Attach(target);
}

SpriteAtlas::SpriteAtlas(AtlasIndex indexRead, std::unique_ptr<IAtlasPageSource> pageSource)
    : index(std::move(indexRead)), source(std::move(pageSource)) {
    pages.resize(index.pages.size());
    for (const AtlasEntry& entry : index.entries) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = entry.name;
        sprite->size = {float(entry.width), float(entry.height)};
        // The page keeps a writable pointer for Show, while the map hands out the same object as
        // const. This copy has to be taken before the next line moves the pointer away.
        pages[size_t(entry.page)].sprites.emplace_back(sprite, entry);
        sprites[entry.name] = std::move(sprite);
    }
}

void SpriteAtlas::Attach(IRenderer& target) {
    renderer = &target;
    const uint8_t clear[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < pages.size(); ++i) {
        // Each page has its own transparent texel instead of sharing one: when Update finds a
        // placeholder among the drawn textures, it tells which page is wanted.
        pages[i].placeholder = renderer->CreateTexture(1, 1, clear, TextureFilter::Nearest);
        Show(pages[i], pages[i].placeholder, 1, ScaledPageSize(index, int(i), 1));
    }
}

// Covers both stages of waiting: pages still with the source, and pages taken from it whose turn
// to be uploaded has not come. A requested density is at least 1, so 0 can mean none.
bool SpriteAtlas::Busy() const {
    if (!arrived.empty()) return true;
    for (const Page& page : pages)
        if (page.requested != 0) return true;
    return false;
}

// A page being remade at another density counts as not ready, although its old texture still
// draws. A group that no page belongs to is ready.
bool SpriteAtlas::GroupReady(std::string_view group) const {
    if (!source) return true;
    for (size_t i = 0; i < pages.size() && i < index.pageGroups.size(); ++i)
        if (index.pageGroups[i] == group && (pages[i].texture == 0 || pages[i].requested != 0))
            return false;
    return true;
}

// Repoints the page's sprites in place. The uv are worked out anew for each density because
// rounding to whole pixels shifts them slightly; the natural size is left alone, so layouts do not
// move.
void SpriteAtlas::Show(Page& page, TextureId texture, float pageDensity, const Vec2& size) {
    for (auto& [sprite, entry] : page.sprites) {
        const Rect at = ScaledEntry(entry, pageDensity);
        sprite->texture = texture;
        sprite->uv = {at.x / size.x, at.y / size.y, at.width / size.x, at.height / size.y};
    }
}

// Records the density without asking for anything; a page is requested at the new one when it is
// next drawn or prefetched.
void SpriteAtlas::SetDensity(float wanted) {
    if (!source) return;
    if (source->AnyDensity()) {
        // Quarter steps: a window resized by a few pixels keeps its pages.
        const float largest = float(index.densities.back());
        // Rounds up to a quarter but forgives a shortfall of 0.05: 1.04 gives 3.96, rounded up to
        // 4, so density 1; 1.1 gives 4.2, rounded up to 5, so 1.25. The inner max keeps the upper
        // bound from falling below the lower one, which clamp requires.
        density = std::clamp(std::ceil(wanted * 4 - 0.2f) / 4, 1.0f, std::max(largest, 1.0f));
        return;
    }
    density = float(PickDensity(index, wanted));
}

// Does nothing when this density is already on its way, or is shown with nothing else on its way,
// so it can be called each frame. A different density replaces the one noted, and Update then
// discards the older arrival.
void SpriteAtlas::Request(size_t page) {
    Page& state = pages[page];
    if (state.requested == density ||
        (state.texture != 0 && state.density == density && state.requested == 0))
        return;
    state.requested = density;
    source->Request(int(page), density);
}

void SpriteAtlas::Prefetch(std::string_view group) {
    if (!source) return;
    for (size_t i = 0; i < pages.size(); ++i)
        if (i < index.pageGroups.size() && index.pageGroups[i] == group) {
            // Counts as drawn now, so the idle countdown starts at the prefetch and the page is
            // not dropped before its first use.
            pages[i].lastDrawn = updates;
            Request(i);
        }
}

bool SpriteAtlas::Update(bool wait) {
    if (!source || !renderer) return false;
    ++updates;
    renderer->TexturesDrawn(drawn);
    bool changed = false;
    for (size_t i = 0; i < pages.size(); ++i) {
        Page& page = pages[i];
        // A drawn placeholder marks a page that is missing, a drawn texture one that is still in
        // use. The test against 0 keeps plain untextured rectangles from counting as use of an
        // unmade page.
        const bool used = std::find(drawn.begin(), drawn.end(), page.placeholder) != drawn.end() ||
                          (page.texture != 0 &&
                           std::find(drawn.begin(), drawn.end(), page.texture) != drawn.end());
        if (used) {
            page.lastDrawn = updates;
            // Asked for on each frame it is drawn, which also picks up a changed density and
            // retries a page whose making failed.
            Request(i);
        } else if (page.texture != 0 && page.requested == 0 &&
                   updates - page.lastDrawn > kIdleUpdates) {
            // Not drawn for a while (another set is shown): the page goes, its sprites wait.
            renderer->DestroyTexture(page.texture);
            page.texture = 0;
            page.bytes = 0;
            // Back to the placeholder, so no sprite names the destroyed texture and the next draw
            // asks for the page again.
            Show(page, page.placeholder, 1, ScaledPageSize(index, int(i), 1));
            changed = true;
        }
    }
    for (IAtlasPageSource::Made& arrival : source->Take(wait))
        arrived.push_back(std::move(arrival));
    // One page a frame keeps the upload of a set within a frame; the rest wait their turn.
    size_t taken = 0;
    bool madeOne = false;
    // Arrivals that are overtaken, failed or of the wrong size do not use up the frame's one
    // upload. With one overtaken and two good pages waiting, this call goes through the first two
    // and leaves the third.
    for (; taken < arrived.size() && (wait || !madeOne); ++taken) {
        IAtlasPageSource::Made& arrival = arrived[taken];
        if (arrival.page < 0 || size_t(arrival.page) >= pages.size()) continue;
        Page& page = pages[size_t(arrival.page)];
        if (arrival.density != page.requested) continue;  // overtaken by a later density
        // Cleared before the checks below, so a page that fails them can be requested again
        // instead of seeming to be on its way forever.
        page.requested = 0;
        if (!arrival.pixels) {
            Log::Warning("Cannot make the atlas page " + index.pages[size_t(arrival.page)] + ": " +
                         arrival.error);
            continue;
        }
        const Vec2 size = ScaledPageSize(index, arrival.page, arrival.density);
        // The uv are computed from the index, so a bitmap of another size would show the wrong
        // parts. Any older texture stays in place.
        if (arrival.pixels->width != int(size.x) || arrival.pixels->height != int(size.y)) {
            Log::Warning(index.pages[size_t(arrival.page)] +
                         " does not have the size its index gives");
            continue;
        }
        madeOne = true;
        const auto started = std::chrono::steady_clock::now();
        const TextureId texture =
            renderer->CreateTexture(arrival.pixels->width, arrival.pixels->height,
                                    arrival.pixels->rgba.data(), TextureFilter::Linear);
        // What the frame pays for a page: its upload (it was made away from the frame).
        Log::Message(Log::Format("Atlas page {0} at density {1} made in {2} ms",
                                 index.pages[size_t(arrival.page)], arrival.density,
                                 std::lround(std::chrono::duration<double, std::micro>(
                                                 std::chrono::steady_clock::now() - started)
                                                 .count()) /
                                     1000.0));
        // The old texture is kept until its replacement exists, and Show repoints the sprites in
        // the same pass, so a change of density leaves no frame with the page blank.
        if (page.texture != 0) renderer->DestroyTexture(page.texture);
        page.texture = texture;
        page.density = arrival.density;
        page.bytes = arrival.pixels->rgba.size();
        Show(page, texture, arrival.density, size);
        changed = true;
    }
    // Removes the skipped arrivals along with the uploaded ones; the rest keep their order for the
    // next call.
    arrived.erase(arrived.begin(), arrived.begin() + std::ptrdiff_t(taken));
    return changed;
}

// Counts the pixel bytes handed over for each made page. Placeholders are left out, and an atlas
// without a source reports zero because it has no page records.
SpriteAtlas::Residency SpriteAtlas::Resident() const {
    Residency residency;
    for (const Page& page : pages) {
        if (page.texture == 0) continue;
        ++residency.pages;
        residency.bytes += page.bytes;
    }
    return residency;
}

}  // namespace twinless
