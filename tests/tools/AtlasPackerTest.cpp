#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "atlas/AtlasPacker.h"

using namespace twinless;

namespace {

Bitmap Filled(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    Bitmap image = Bitmap::Blank(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.Pixel(x, y);
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = uint8_t(x == 0 ? 0 : 255);  // a transparent left column, to see bleeding
        }
    return image;
}

bool Overlap(const AtlasEntry& a, const AtlasEntry& b, int gutter) {
    return a.page == b.page && a.x - gutter < b.x + b.width + gutter &&
           b.x - gutter < a.x + a.width + gutter && a.y - gutter < b.y + b.height + gutter &&
           b.y - gutter < a.y + a.height + gutter;
}

}  // namespace

TEST(AtlasPacker, EverySpriteKeepsItsPixelsApartFromTheOthers) {
    std::vector<NamedImage> images;
    for (int i = 0; i < 12; ++i)
        images.push_back(
            {"set/s" + std::to_string(i), Filled(20 + i * 3, 30 - i, uint8_t(i * 20), 100, 200)});
    PackedAtlas atlas;
    std::string error;
    // A small page forces a second one.
    ASSERT_TRUE(PackAtlas(images, 96, "atlas-", atlas, &error)) << error;
    EXPECT_GT(atlas.pages.size(), 1u);
    ASSERT_EQ(atlas.index.entries.size(), images.size());
    for (size_t i = 0; i < atlas.index.entries.size(); ++i) {
        const AtlasEntry& entry = atlas.index.entries[i];
        const Bitmap& page = atlas.pages[size_t(entry.page)];
        EXPECT_LE(page.width, 96);
        EXPECT_LE(page.height, 96);
        EXPECT_EQ(atlas.index.pages[size_t(entry.page)],
                  "atlas-" + std::to_string(entry.page) + ".png");
        const auto source = std::find_if(images.begin(), images.end(),
                                         [&](const NamedImage& n) { return n.name == entry.name; });
        ASSERT_NE(source, images.end());
        EXPECT_EQ(entry.width, source->image.width);
        for (int y = 0; y < entry.height; ++y)
            for (int x = 0; x < entry.width; ++x)
                ASSERT_EQ(0, std::memcmp(page.Pixel(entry.x + x, entry.y + y),
                                         source->image.Pixel(x, y), 4))
                    << entry.name;
        for (size_t j = i + 1; j < atlas.index.entries.size(); ++j)
            EXPECT_FALSE(Overlap(entry, atlas.index.entries[j], 1))
                << entry.name << " " << atlas.index.entries[j].name;
    }
    // The index the game reads back is the one written.
    auto parsed = ParseAtlasIndex(AtlasIndexToJson(atlas.index), &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->entries.size(), images.size());
}

TEST(AtlasPacker, AnImageLargerThanAPageIsRefusedByName) {
    PackedAtlas atlas;
    std::string error;
    EXPECT_FALSE(PackAtlas({{"big/one", Filled(100, 10, 1, 2, 3)}}, 64, "atlas-", atlas, &error));
    EXPECT_NE(error.find("big/one"), std::string::npos);
}

TEST(AtlasPacker, TransparentTexelsTakeTheirNeighboursColour) {
    // Linear filtering at a sprite's edge mixes in the transparent texels beside it: they must
    // carry the edge's colour, not black.
    Bitmap image = Filled(4, 1, 200, 50, 10);
    BleedColours(image, 2);
    EXPECT_EQ(image.Pixel(0, 0)[0], 200);
    EXPECT_EQ(image.Pixel(0, 0)[1], 50);
    EXPECT_EQ(image.Pixel(0, 0)[3], 0);  // still transparent
}
