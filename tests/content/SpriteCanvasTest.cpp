// Every sprite of the game's art keeps its shapes inside its canvas: a shape that touches the edge
// is cut flat there (a pompom without its top), and linear filtering drags the cut into the
// neighbouring atlas entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/media/Bitmap.h"

namespace twinless {
namespace {

namespace fs = std::filesystem;

TEST(SpriteCanvas, NoSpriteHasVisiblePixelsOnItsCanvasEdge) {
    const fs::path sources = fs::path(TWINLESS_SOURCE_DIR) / "assets" / "sprites";
    const fs::path raster = TWINLESS_RASTER_DIR;
    int checked = 0;
    for (const auto& folder : fs::directory_iterator(sources)) {
        // The renderer's own test pictures fill their canvas on purpose.
        if (!folder.is_directory() || folder.path().filename() == "test") continue;
        for (const auto& svg : fs::directory_iterator(folder.path())) {
            if (svg.path().extension() != ".svg") continue;
            const std::string name =
                folder.path().filename().string() + "/" + svg.path().stem().string();
            // Density 1 always, the denser rasters where the build makes them.
            for (const char* density : {"@1x", "@2x", "@3x"}) {
                const fs::path file = raster / (name + density + ".png");
                if (density != std::string("@1x") && !fs::exists(file)) continue;
                std::string error;
                auto image = LoadPng(file.string(), &error);
                ASSERT_TRUE(image) << name << " is not rasterised: " << error;
                int edge = 0;
                for (int x = 0; x < image->width; ++x)
                    for (int y : {0, image->height - 1}) edge += image->Pixel(x, y)[3] > 0;
                for (int y = 0; y < image->height; ++y)
                    for (int x : {0, image->width - 1}) edge += image->Pixel(x, y)[3] > 0;
                EXPECT_EQ(edge, 0)
                    << name << density << " has " << edge << " visible pixels on its canvas edge";
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no sprites found under " << sources;
}

}  // namespace
}  // namespace twinless
