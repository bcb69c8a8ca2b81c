#pragma once
// Packs sprite images into atlas pages. Each sprite keeps a transparent gutter whose colour is
// bled from its edge, so linear filtering at the sprite's border never picks up a neighbour or
// a black fringe. Every group of sprites (the part of a name before its '/': a set, "ui") gets
// pages of its own, so the game can hold one set's pages without the others'. A sprite may come
// at several densities (the same picture rasterised 1, 2, 3 times as large): every density's
// pages have the first one's layout, scaled, so one index serves them all.
#include <string>
#include <vector>

#include "platform/media/Bitmap.h"
#include "platform/media/SpriteAtlas.h"

namespace twinless {

struct NamedImage {
    std::string name;
    Bitmap image;                  // at density 1
    std::vector<Bitmap> denser{};  // at each further density of the pack, in order
    std::string group{};           // the pages it goes on; empty: its name's, before the '/'
};

struct PackedAtlas {
    AtlasIndex index;
    std::vector<Bitmap> pages;                // at density 1, as the index lists them
    std::vector<std::vector<Bitmap>> denser;  // per further density, its pages in the same order
};

// Fills pages whose largest density fits `pageSize` square (each page trimmed to what it uses).
// `densities` starts with 1 and holds whole numbers; each image carries one picture per further
// density, exactly that many times its size. An image larger than a page, or a picture of the
// wrong size, is an error: `error` names it and nothing is returned.
bool PackAtlas(const std::vector<NamedImage>& images, int pageSize, const std::string& pagePrefix,
               PackedAtlas& atlas, std::string* error, const std::vector<int>& densities = {1});

}  // namespace twinless
