#pragma once
// Packs sprite images into atlas pages. Each sprite keeps a transparent gutter whose colour is
// bled from its edge, so linear filtering at the sprite's border never picks up a neighbour or
// a black fringe.
#include <string>
#include <vector>

#include "platform/media/Bitmap.h"
#include "platform/media/SpriteAtlas.h"

namespace twinless {

struct NamedImage {
    std::string name;
    Bitmap image;
};

struct PackedAtlas {
    AtlasIndex index;
    std::vector<Bitmap> pages;
};

// Fills pages of at most `pageSize` square (each page trimmed to what it uses). An image larger
// than a page is an error: `error` names it and nothing is returned.
bool PackAtlas(const std::vector<NamedImage>& images, int pageSize, const std::string& pagePrefix,
               PackedAtlas& atlas, std::string* error);

}  // namespace twinless
