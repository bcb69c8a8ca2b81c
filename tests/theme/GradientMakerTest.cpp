/*
 * Checks how a list of colours becomes a one-pixel-wide gradient sprite, and how long its texture
 * lives. A fake renderer stands in for the real one: it stores the textures it is asked to create
 * and forgets those it is told to destroy, so a test can read the pixels back and count what is
 * still held. The renderer is declared before the maker and the sprites, and so outlives them when
 * a test ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "sets/NamedColors.h"
#include "theme/GradientMaker.h"

using namespace twinless;

namespace {

// Keeps the textures it is asked to make, so a test can read their pixels back.
class TextureRecorder : public IRenderer {
  public:
    struct Texture {
        int width, height;
        std::vector<uint8_t> rgba;
        TextureFilter filter;
    };
    // A texture stays here from its creation to its destruction, so the size is the number not yet
    // released.
    std::map<TextureId, Texture> live;
    // Ids only go up and are not reused after a release, so two textures made by one recorder
    // differ in id.
    TextureId next = 1;

    void BeginFrame(int, int, Color) override {}
    void DrawSprite(const Sprite*, const Rect&, Color, const Material*) override {}
    void DrawText(std::string_view, const Rect&, const TextStyle&) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    void EndFrame() override {}
    TextureId CreateTexture(int width, int height, const uint8_t* rgba,
                            TextureFilter filter) override {
        // Copies the pixels, four bytes each, so they can be read after the caller's buffer is
        // gone.
        live[next] = {width, height, std::vector<uint8_t>(rgba, rgba + width * height * 4), filter};
        return next++;
    }
    void DestroyTexture(TextureId texture) override { live.erase(texture); }
    Vec2 MeasureText(std::string_view, float, float) override { return {}; }
};

Color32 PixelFromTop(const TextureRecorder::Texture& texture, int row) {
    // Right only for a texture one pixel wide, where a row is four bytes: row 2 starts at byte 8.
    const uint8_t* p = &texture.rgba[row * 4];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace

TEST(GradientMaker, ThreeColoursMakeAOneByThreeLinearTextureWithTheFirstColourAtTheBottom) {
    TextureRecorder renderer;
    GradientMaker maker(renderer);
    const ColorList colors = {PastelColors::Red(), PastelColors::Green(), PastelColors::Blue()};

    const SpritePtr sprite = maker.GraidentWithColors(&colors);

    ASSERT_TRUE(sprite);
    // Stops the test before the lookup below, which would throw on an unknown id.
    ASSERT_EQ(renderer.live.count(sprite->texture), 1u);
    const auto& texture = renderer.live.at(sprite->texture);
    EXPECT_EQ(texture.width, 1);
    EXPECT_EQ(texture.height, 3);
    EXPECT_EQ(texture.filter, TextureFilter::Linear);
    // Rows count from the top, so the first of three colours is expected in row 2 and the last in
    // row 0.
    EXPECT_EQ(PixelFromTop(texture, 2), PastelColors::Red());
    EXPECT_EQ(PixelFromTop(texture, 1), PastelColors::Green());
    EXPECT_EQ(PixelFromTop(texture, 0), PastelColors::Blue());
    EXPECT_EQ(sprite->uv, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(sprite->size, (Vec2{1, 3}));
}

TEST(GradientMaker, NoListOrAnEmptyListGivesNoPicture) {
    TextureRecorder renderer;
    GradientMaker maker(renderer);
    const ColorList empty;
    // The cast chooses the raw pointer overload; the next line tries the shared one.
    EXPECT_EQ(maker.GraidentWithColors(static_cast<const ColorList*>(nullptr)), nullptr);
    EXPECT_EQ(maker.GraidentWithColors(SharedColorList{}), nullptr);
    EXPECT_EQ(maker.GraidentWithColors(&empty), nullptr);
    EXPECT_TRUE(renderer.live.empty());
}

TEST(GradientMaker, EveryCallMakesANewTextureAndReleasesItWithItsLastHolder) {
    TextureRecorder renderer;
    GradientMaker maker(renderer);
    const ColorSettings palette =
        ColorSettings(PastelColors::LightGrey(), PastelColors::Grey(), PastelColors::DarkGrey(),
                      PastelColors::LightGrey(), PastelColors::Blue(), PastelColors::Red(),
                      {PastelColors::DarkBlue()});
    SpritePtr first = maker.GraidentWithColors(palette.backgroundColors);
    SpritePtr second = maker.GraidentWithColors(palette.backgroundColors);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->texture, second->texture);
    EXPECT_EQ(renderer.live.size(), 2u);

    // A second holder of the same sprite: dropping the first must leave both textures, and
    // dropping this one must release just its own.
    SpritePtr stillShown = first;
    first.reset();
    EXPECT_EQ(renderer.live.size(), 2u);
    stillShown.reset();
    EXPECT_EQ(renderer.live.size(), 1u);
    EXPECT_EQ(renderer.live.count(second->texture), 1u);
}
