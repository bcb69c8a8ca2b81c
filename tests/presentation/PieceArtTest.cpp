// The art must let the player tell every piece of a set from every other at a glance. Each piece
// is drawn as a 100 px grid cell (the size of a piece on a crowded board: 60 pieces on a phone
// give cells of about 100 px) and compared with every other piece of its set.
//
// Threshold: 4 levels of mean absolute RGB difference (out of 255). That is what a clearly
// visible change to a modest part of the cell gives: a patch of 10% of the cell (a 32 x 32 px
// square) moving by 40 levels per channel, about the step between two neighbouring palette
// colours such as Blue and LightBlue. Anything below it is either a change of a few pixels or a
// colour shift too faint to see on a phone, and the board would be unplayable.
//
// With TWINLESS_ART_SHEETS=<folder> the test also writes the contact sheets (one per set and
// all.png), which scripts/art-preview.sh does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "model/AttributeList.h"
#include "presentation/DisplayContent.h"
#include "presentation/PieceArt.h"
#include "theme/ColorSettingLibrary.h"

using namespace twinless;
using namespace twinless::art;

namespace {

constexpr double kDistinctThreshold = 4.0;
constexpr int kCellWidth = 100;

const std::filesystem::path kSprites =
    std::filesystem::path(TWINLESS_SOURCE_DIR) / "assets" / "sprites";

const std::vector<CollectableType> kSets = {
    CollectableType::seashell, CollectableType::gem,    CollectableType::flower,
    CollectableType::art,      CollectableType::winter, CollectableType::cake,
    CollectableType::tea,      CollectableType::alien,
};

std::vector<CollectableStatePtr> AllPieces(CollectableType type) {
    AttributeList list;
    return list.AllCombonations(list.GetAttributesForCollectable(type));
}

std::string SetName(CollectableType type) {
    return std::string(CollectableTypeName(type));
}

const char* SheetFolder() {
    return std::getenv("TWINLESS_ART_SHEETS");
}

// A contact sheet of the pieces, each captioned with its values.
Picture ContactSheet(SpriteRasteriser& rasteriser, const std::vector<CollectableStatePtr>& pieces,
                     int cell, int columns) {
    const SpriteCanvas canvas = CanvasFor(pieces.front()->CollectableType());
    const int cellHeight = cell * canvas.height / canvas.width;
    const int captionHeight = 14, gap = 8;
    const int rows = (static_cast<int>(pieces.size()) + columns - 1) / columns;
    Picture sheet(columns * (cell + gap) + gap, rows * (cellHeight + captionHeight + gap) + gap,
                  Color32{60, 60, 70, 255});
    for (size_t i = 0; i < pieces.size(); ++i) {
        const int x = gap + static_cast<int>(i % columns) * (cell + gap);
        const int y = gap + static_cast<int>(i / columns) * (cellHeight + captionHeight + gap);
        DrawOver(sheet, RenderPiece(rasteriser, *pieces[i], cell), x, y,
                 Color32{255, 255, 255, 255});
        DrawCaption(sheet, PieceName(*pieces[i]), x, y + cellHeight + 3,
                    Color32{235, 235, 235, 255});
    }
    return sheet;
}

}  // namespace

class PieceArt : public testing::TestWithParam<CollectableType> {};

TEST_P(PieceArt, EveryPairOfDifferentPiecesDiffersClearlyAt100px) {
    SpriteRasteriser rasteriser(kSprites);
    const auto pieces = AllPieces(GetParam());
    std::vector<Picture> cells;
    for (const auto& piece : pieces) cells.push_back(RenderPiece(rasteriser, *piece, kCellWidth));

    double smallest = 1e9;
    std::string closest;
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            const double difference = MeanPixelDifference(cells[i], cells[j]);
            EXPECT_GT(difference, kDistinctThreshold)
                << PieceName(*pieces[i]) << " and " << PieceName(*pieces[j]) << " look alike";
            if (difference < smallest) {
                smallest = difference;
                closest = PieceName(*pieces[i]) + " / " + PieceName(*pieces[j]);
            }
        }
    }
    std::cout << SetName(GetParam()) << ": closest pair " << closest << ", mean difference "
              << smallest << "\n";

    if (const char* folder = SheetFolder()) {
        WritePng(ContactSheet(rasteriser, pieces, 160, 6),
                 std::filesystem::path(folder) / (SetName(GetParam()) + ".png"));
    }
}

TEST_P(PieceArt, LayersOfOnePieceShareTheSetsCanvas) {
    const SpriteCanvas canvas = CanvasFor(GetParam());
    const std::regex viewBox(R"(viewBox="0 0 (\d+) (\d+)\")");
    std::set<std::string> seen;
    for (const auto& piece : AllPieces(GetParam())) {
        for (const Layer& layer : PieceLayers(*piece)) {
            if (!seen.insert(layer.sprite).second) continue;
            SCOPED_TRACE(layer.sprite);
            std::ifstream file(kSprites / (layer.sprite + ".svg"));
            ASSERT_TRUE(file) << "missing";
            std::stringstream text;
            text << file.rdbuf();
            std::smatch match;
            const std::string svg = text.str();
            ASSERT_TRUE(std::regex_search(svg, match, viewBox));
            EXPECT_EQ(std::stoi(match[1]), canvas.width);
            EXPECT_EQ(std::stoi(match[2]), canvas.height);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySet, PieceArt, testing::ValuesIn(kSets),
                         [](const testing::TestParamInfo<CollectableType>& info) {
                             return SetName(info.param);
                         });

TEST(PieceArtMeasure, FindsNoDifferenceBetweenTwoDrawingsOfOnePieceAndSomeAcrossColours) {
    SpriteRasteriser rasteriser(kSprites);
    const auto gems = AllPieces(CollectableType::gem);  // dimond ruby, rectangle ruby, ...
    const Picture first = RenderPiece(rasteriser, *gems[0], kCellWidth);
    EXPECT_EQ(MeanPixelDifference(first, RenderPiece(rasteriser, *gems[0], kCellWidth)), 0.0);
    EXPECT_GT(MeanPixelDifference(first, RenderPiece(rasteriser, *gems[4], kCellWidth)), 0.0);
}

TEST(PieceArtSheets, AllSetsOnOneSheet) {
    const char* folder = SheetFolder();
    if (!folder) GTEST_SKIP() << "set TWINLESS_ART_SHEETS to write the contact sheets";
    SpriteRasteriser rasteriser(kSprites);
    std::vector<Picture> blocks;
    int width = 0, height = 0;
    for (CollectableType type : kSets) {
        blocks.push_back(ContactSheet(rasteriser, AllPieces(type), 100, 12));
        width = std::max(width, blocks.back().width);
        height += blocks.back().height;
    }
    Picture sheet(width, height, Color32{60, 60, 70, 255});
    int y = 0;
    for (const Picture& block : blocks) {
        DrawOver(sheet, block, 0, y, Color32{255, 255, 255, 255});
        y += block.height;
    }
    WritePng(sheet, std::filesystem::path(folder) / "all.png");
}
