/*
 * Runs PackAtlas on small flat-coloured pictures and compares the pages it returns with those
 * pictures, pixel by pixel. Filled makes a picture, Enlarged turns it into one of a further
 * density, and Overlap checks the spacing of two entries. The packing tests follow the index: an
 * entry's page and position lead to the packed pixels, and its name leads back to the source
 * picture. They also write the index as JSON and parse it again. Two tests expect a refusal whose
 * message holds the sprite's name, and the last calls BleedColours directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "atlas/AtlasPacker.h"

using namespace twinless;

namespace {

// The transparent column has the same colour as the rest, so a bleed that fills it from its
// neighbours leaves its bytes as they were and the four-byte comparisons with the source still
// hold.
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

// Both rectangles grow by the gutter on every side, so the smallest gap that passes is twice the
// gutter. With gutter 1, a sprite at x 1 of width 10 reaches 12: a neighbour in the same rows at x
// 12 overlaps, since 11 < 12, and one at x 13 does not.
bool Overlap(const AtlasEntry& a, const AtlasEntry& b, int gutter) {
    return a.page == b.page && a.x - gutter < b.x + b.width + gutter &&
           b.x - gutter < a.x + a.width + gutter && a.y - gutter < b.y + b.height + gutter &&
           b.y - gutter < a.y + a.height + gutter;
}

}  // namespace

TEST(AtlasPacker, EverySpriteKeepsItsPixelsApartFromTheOthers) {
    std::vector<NamedImage> images;
    // Widths run from 20 to 53 and heights from 30 down to 19, which makes 10302 texels together.
    // A 96 x 96 page has 9216, so one page cannot hold them even without gutters.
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
        EXPECT_EQ(atlas.index.pages[size_t(entry.page)].rfind("atlas-set-", 0), 0u);
        EXPECT_EQ(atlas.index.pageGroups[size_t(entry.page)], "set");
        // Entries come back sorted by name, where "set/s10" stands before "set/s2", so the source
        // has to be found by name and not by position.
        const auto source = std::find_if(images.begin(), images.end(),
                                         [&](const NamedImage& n) { return n.name == entry.name; });
        ASSERT_NE(source, images.end());
        EXPECT_EQ(entry.width, source->image.width);
        for (int y = 0; y < entry.height; ++y)
            for (int x = 0; x < entry.width; ++x)
                ASSERT_EQ(0, std::memcmp(page.Pixel(entry.x + x, entry.y + y),
                                         source->image.Pixel(x, y), 4))
                    << entry.name;
        // Overlap gives the same answer either way round, so starting after i tests each pair
        // once.
        for (size_t j = i + 1; j < atlas.index.entries.size(); ++j)
            EXPECT_FALSE(Overlap(entry, atlas.index.entries[j], 1))
                << entry.name << " " << atlas.index.entries[j].name;
    }
    // The index the game reads back is the one written.
    auto parsed = ParseAtlasIndex(AtlasIndexToJson(atlas.index), &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->entries.size(), images.size());
}

// A picture at density d: each pixel of the density-1 picture as a d x d block.
Bitmap Enlarged(const Bitmap& image, int density) {
    Bitmap large = Bitmap::Blank(image.width * density, image.height * density);
    for (int y = 0; y < large.height; ++y)
        for (int x = 0; x < large.width; ++x)
            std::memcpy(large.Pixel(x, y), image.Pixel(x / density, y / density), 4);
    return large;
}

TEST(AtlasPacker, EachGroupHasPagesOfItsOwnAndEveryDensityTheSameLayoutScaled) {
    std::vector<NamedImage> images;
    for (const std::string group : {"gem", "ui", "cake"})
        for (int i = 0; i < 3; ++i) {
            // Red changes with i and green with the group's first letter, so a sprite taken from
            // the wrong source fails the comparison below.
            Bitmap image = Filled(10 + i, 14 - i, uint8_t(i * 60), uint8_t(group[0]), 50);
            images.push_back({group + "/s" + std::to_string(i),
                              image,
                              {Enlarged(image, 2), Enlarged(image, 3)}});
        }
    PackedAtlas atlas;
    std::string error;
    // With 3 as the largest density, a 120 page leaves a layout square of 40, which is 120 again
    // once scaled.
    ASSERT_TRUE(PackAtlas(images, 120, "atlas-", atlas, &error, {1, 2, 3})) << error;
    EXPECT_EQ(atlas.index.densities, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(atlas.denser.size(), 2u);
    for (const AtlasEntry& entry : atlas.index.entries) {
        const std::string group = entry.name.substr(0, entry.name.find('/'));
        const size_t page = size_t(entry.page);
        EXPECT_EQ(atlas.index.pageGroups[page], group) << entry.name;
        EXPECT_EQ(atlas.index.pages[page].rfind("atlas-" + group + "-", 0), 0u);
        const auto source = std::find_if(images.begin(), images.end(),
                                         [&](const NamedImage& n) { return n.name == entry.name; });
        ASSERT_NE(source, images.end());
        // The denser lists leave out density 1, so d 0 stands for density 2 and d 1 for density 3.
        for (size_t d = 0; d < 2; ++d) {
            const int density = int(d) + 2;
            const Bitmap& denser = atlas.denser[d][page];
            EXPECT_EQ(denser.width, atlas.pages[page].width * density);
            EXPECT_LE(denser.width, 120);
            EXPECT_LE(denser.height, 120);
            const Bitmap& expected = source->denser[d];
            for (int y = 0; y < expected.height; ++y)
                for (int x = 0; x < expected.width; ++x)
                    ASSERT_EQ(
                        0, std::memcmp(denser.Pixel(entry.x * density + x, entry.y * density + y),
                                       expected.Pixel(x, y), 4))
                        << entry.name << " at " << density;
        }
    }
    // Only the first page file is listed; the others are named from it.
    EXPECT_EQ(AtlasPageFile("atlas-gem-0.png", 1), "atlas-gem-0.png");
    EXPECT_EQ(AtlasPageFile("atlas-gem-0.png", 3), "atlas-gem-0@3x.png");
    auto parsed = ParseAtlasIndex(AtlasIndexToJson(atlas.index), &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->densities, atlas.index.densities);
    EXPECT_EQ(parsed->pageGroups, atlas.index.pageGroups);
}

TEST(AtlasPacker, APictureOfTheWrongSizeAtADensityIsRefusedByName) {
    const Bitmap image = Filled(8, 8, 1, 2, 3);
    PackedAtlas atlas;
    std::string error;
    // Both further pictures are 16 x 16. Their number is right and the first fits density 2, but
    // density 3 needs 24 x 24.
    EXPECT_FALSE(PackAtlas({{"gem/odd", image, {Enlarged(image, 2), Enlarged(image, 2)}}}, 128,
                           "atlas-", atlas, &error, {1, 2, 3}));
    EXPECT_NE(error.find("gem/odd"), std::string::npos) << error;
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
