#include "platform/media/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "platform/media/Bitmap.h"
#include "platform/media/MediaFile.h"

namespace twinless {

std::optional<AtlasIndex> ParseAtlasIndex(std::string_view text, std::string* error) {
    const auto fail = [&](const std::string& reason) -> std::optional<AtlasIndex> {
        if (error) *error = reason;
        return std::nullopt;
    };
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("atlas index is not a JSON object");
    AtlasIndex index;
    if (!json.contains("pages") || !json["pages"].is_array())
        return fail("atlas index has no page list");
    for (const auto& page : json["pages"]) {
        if (!page.is_object() || !page.contains("file") || !page["file"].is_string() ||
            !page.value("width", nlohmann::ordered_json()).is_number_integer() ||
            !page.value("height", nlohmann::ordered_json()).is_number_integer())
            return fail("atlas page needs file, width and height");
        const std::string file = page["file"];
        // Page files sit next to the index; a path could reach outside the assets.
        if (file.empty() || file.find('/') != std::string::npos ||
            file.find('\\') != std::string::npos || file == "." || file == "..")
            return fail("atlas page file must be a plain file name: " + file);
        index.pages.push_back(file);
        index.pageWidths.push_back(page["width"]);
        index.pageHeights.push_back(page["height"]);
    }
    if (!json.contains("sprites") || !json["sprites"].is_array())
        return fail("atlas index has no sprite list");
    for (const auto& sprite : json["sprites"]) {
        AtlasEntry entry;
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
        if (entry.x < 0 || entry.y < 0 || entry.width <= 0 || entry.height <= 0 ||
            entry.x + entry.width > pageWidth || entry.y + entry.height > pageHeight)
            return fail("atlas sprite " + entry.name + " lies outside its page");
        index.entries.push_back(entry);
    }
    return index;
}

std::string AtlasIndexToJson(const AtlasIndex& index) {
    nlohmann::ordered_json json;
    json["pages"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < index.pages.size(); ++i)
        json["pages"].push_back({{"file", index.pages[i]},
                                 {"width", index.pageWidths[i]},
                                 {"height", index.pageHeights[i]}});
    json["sprites"] = nlohmann::ordered_json::array();
    for (const AtlasEntry& entry : index.entries)
        json["sprites"].push_back({{"name", entry.name},
                                   {"page", entry.page},
                                   {"x", entry.x},
                                   {"y", entry.y},
                                   {"width", entry.width},
                                   {"height", entry.height}});
    return json.dump(1);
}

SpriteAtlas::SpriteAtlas(const AtlasIndex& index, const std::vector<TextureId>& pageTextures) {
    for (const AtlasEntry& entry : index.entries) {
        if (size_t(entry.page) >= pageTextures.size()) continue;
        const float pageWidth = float(index.pageWidths[size_t(entry.page)]);
        const float pageHeight = float(index.pageHeights[size_t(entry.page)]);
        auto sprite = std::make_shared<Sprite>();
        sprite->name = entry.name;
        sprite->texture = pageTextures[size_t(entry.page)];
        sprite->uv = {float(entry.x) / pageWidth, float(entry.y) / pageHeight,
                      float(entry.width) / pageWidth, float(entry.height) / pageHeight};
        sprite->size = {float(entry.width), float(entry.height)};
        sprites[entry.name] = std::move(sprite);
    }
}

std::optional<AtlasFiles> SpriteAtlas::Read(const std::string& directory, std::string* error) {
    const std::string indexPath = directory + "/" + kIndexFile;
    const std::optional<std::string> text = ReadMediaFile(indexPath, error);
    if (!text) return std::nullopt;
    std::string reason;
    auto index = ParseAtlasIndex(*text, &reason);
    if (!index) {
        if (error) *error = indexPath + ": " + reason;
        return std::nullopt;
    }
    AtlasFiles files{std::move(*index), {}};
    for (size_t i = 0; i < files.index.pages.size(); ++i) {
        auto image = LoadPng(directory + "/" + files.index.pages[i], &reason);
        if (!image || image->width != files.index.pageWidths[i] ||
            image->height != files.index.pageHeights[i]) {
            if (error)
                *error = image ? files.index.pages[i] + " does not have the size its index gives"
                               : reason;
            return std::nullopt;
        }
        files.pages.push_back(std::move(*image));
    }
    return files;
}

SpriteAtlas SpriteAtlas::Upload(AtlasFiles files, IRenderer& renderer) {
    std::vector<TextureId> textures;
    for (Bitmap& page : files.pages) {
        textures.push_back(renderer.CreateTexture(page.width, page.height, page.rgba.data(),
                                                  TextureFilter::Linear));
        page = Bitmap();  // the GPU has its copy
    }
    return SpriteAtlas(files.index, textures);
}

std::optional<SpriteAtlas> SpriteAtlas::Load(const std::string& directory, IRenderer& renderer,
                                             std::string* error) {
    auto files = Read(directory, error);
    if (!files) return std::nullopt;
    return Upload(std::move(*files), renderer);
}

SpritePtr SpriteAtlas::Find(std::string_view name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : sprites) names.push_back(entry.first);
    return names;
}

}  // namespace twinless
