// The density a window's sprites are drawn at keeps the largest pieces crisp: their picture has at
// least (nearly) as many pixels as the screen gives them, on phones, tablets, laptops and both
// orientations, without paying for a density the pieces never use.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "app/runner/Runner.h"
#include "persistence/NrbfStringMessage.h"
#include "persistence/TempDirectory.h"
#include "platform/io/AtomicFile.h"
#include "platform/media/SpriteAtlas.h"

namespace twinless {
namespace {

// The first board (the largest pieces) on a screen of this size: the widest piece in pixels.
float LargestPieceOnFirstBoard(float width, float height) {
    testsupport::TempDirectory data;
    std::string seen = R"({"seenTutorials":[)";
    for (int type = 0; type < 4; ++type)
        seen += (type ? "," : "") + std::string(R"({"seen":true,"tutorialType":)") +
                std::to_string(type) + "}";
    seen += R"(],"selectedType":0})";
    WriteFileAtomically(data.path / "gameData.dat", NrbfStringMessage::Encode(seen));
    AppOptions options;
    options.scene = "Game";
    options.dataDir = data.path.string();
    options.seed = 3;
    App app(options);
    HeadlessDriver driver(app);
    driver.Execute("screen " + std::to_string(int(width)) + " " + std::to_string(int(height)));
    driver.Execute("wait 3");
    const auto state = nlohmann::json::parse(driver.Execute("state"));
    float widest = 0;
    for (const auto& piece : state["board"]["pieces"])
        widest = std::max(widest, piece["rect"][2].get<float>());
    return widest;
}

TEST(SpriteDensity, TheLargestPiecesHaveAtLeastTheirScreenPixelsUpToDensityThree) {
    AtlasIndex index;
    index.densities = {1, 2, 3};
    constexpr float kPiecePixels = 128;  // a piece's picture at density 1
    struct Case {
        float width, height;
    };
    for (const Case& screen : std::initializer_list<Case>{{540, 960},
                                                          {720, 1280},
                                                          {1080, 1920},
                                                          {1170, 2532},
                                                          {2532, 1170},
                                                          {1280, 720},
                                                          {1440, 2560},
                                                          {390, 844},
                                                          {844, 390}}) {
        const float drawn = LargestPieceOnFirstBoard(screen.width, screen.height);
        ASSERT_GT(drawn, 0) << screen.width << " x " << screen.height << ": no board";
        const float wanted = SpriteDensity({screen.width, screen.height});
        // Within a tenth of the drawn size, either way: sharp, and not far too large.
        EXPECT_NEAR(wanted * kPiecePixels / drawn, 1.0f, 0.1f)
            << screen.width << " x " << screen.height << ": pieces of " << drawn << " px";
        const int density = SpriteAtlas::PickDensity(index, wanted);
        EXPECT_GE(float(density) * kPiecePixels, drawn * 0.9f)
            << screen.width << " x " << screen.height << ": density " << density;
    }
}

}  // namespace
}  // namespace twinless
