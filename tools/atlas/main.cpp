// twinless-atlas: packs the rasterised sprites into atlas pages and writes their index.
//   twinless-atlas OUTPUT_DIR LIST_FILE [PAGE_SIZE [DENSITIES [ASSETS_DIR]]]
// LIST_FILE holds one sprite a line: its name ("<set>/<stem>"), a tab, and its PNG file, then
// (tab-separated) its PNG at each further density. DENSITIES lists them, "1,2,3" (default "1").
// With ASSETS_DIR (the game's texts), the sprites that the start scene draws at its first frame go
// on pages of their own, the group "menu": the page draws those before its first frame, the rest
// after it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "atlas/AtlasPacker.h"
#include "atlas/FirstFrameSprites.h"

using namespace twinless;

int main(int argc, char** argv) {
    if (argc < 3 || argc > 6) {
        std::cerr
            << "usage: twinless-atlas OUTPUT_DIR LIST_FILE [PAGE_SIZE [DENSITIES [ASSETS_DIR]]]\n";
        return 2;
    }
    const std::string outputDir = argv[1];
    const int pageSize = argc >= 4 ? std::atoi(argv[3]) : 2048;
    if (pageSize < 64 || pageSize > 8192) {
        std::cerr << "twinless-atlas: page size must be between 64 and 8192\n";
        return 2;
    }
    std::vector<int> densities;
    {
        std::stringstream list(argc >= 5 ? argv[4] : "1");
        for (std::string item; std::getline(list, item, ',');)
            densities.push_back(std::atoi(item.c_str()));
        if (densities.empty() || densities.front() != 1 ||
            std::any_of(densities.begin(), densities.end(), [](int d) { return d < 1 || d > 4; })) {
            std::cerr << "twinless-atlas: densities are whole numbers from 1 to 4, 1 first\n";
            return 2;
        }
    }
    std::ifstream list(argv[2]);
    if (!list) {
        std::cerr << "twinless-atlas: cannot read " << argv[2] << "\n";
        return 1;
    }
    std::vector<NamedImage> images;
    std::string line;
    int lineNumber = 0;
    while (std::getline(list, line)) {
        ++lineNumber;
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        if (fields.size() != densities.size() + 1 ||
            std::any_of(fields.begin(), fields.end(),
                        [](const std::string& f) { return f.empty(); })) {
            std::cerr << "twinless-atlas: " << argv[2] << ":" << lineNumber
                      << ": expected NAME and a FILE per density, tab-separated\n";
            return 1;
        }
        NamedImage named{fields[0], {}};
        for (size_t d = 0; d < densities.size(); ++d) {
            std::string error;
            auto image = LoadPng(fields[d + 1], &error);
            if (!image) {
                std::cerr << "twinless-atlas: " << error << "\n";
                return 1;
            }
            (d == 0 ? named.image : named.denser.emplace_back()) = std::move(*image);
        }
        images.push_back(std::move(named));
    }
    if (argc == 6) {
        const std::set<std::string> first = FirstFrameSprites(argv[5]);
        for (NamedImage& named : images)
            if (first.count(named.name)) named.group = "menu";
    }
    PackedAtlas atlas;
    std::string error;
    if (!PackAtlas(images, pageSize, "atlas-", atlas, &error, densities)) {
        std::cerr << "twinless-atlas: " << error << "\n";
        return 1;
    }
    // Pages left from an earlier build would only mislead whoever looks.
    std::error_code ignored;
    std::vector<std::filesystem::path> stale;
    for (const auto& file : std::filesystem::directory_iterator(outputDir, ignored)) {
        const std::string name = file.path().filename().string();
        if (name.rfind("atlas-", 0) == 0 && file.path().extension() == ".png")
            stale.push_back(file.path());
    }
    for (const auto& path : stale) std::filesystem::remove(path, ignored);
    for (size_t i = 0; i < atlas.pages.size(); ++i) {
        for (size_t d = 0; d < densities.size(); ++d) {
            const Bitmap& page = d == 0 ? atlas.pages[i] : atlas.denser[d - 1][i];
            const std::string file = AtlasPageFile(atlas.index.pages[i], densities[d]);
            if (!SavePng(outputDir + "/" + file, page, &error)) {
                std::cerr << "twinless-atlas: " << error << "\n";
                return 1;
            }
        }
    }
    std::ofstream index(outputDir + "/" + SpriteAtlas::kIndexFile);
    index << AtlasIndexToJson(atlas.index) << "\n";
    if (!index) {
        std::cerr << "twinless-atlas: cannot write the index in " << outputDir << "\n";
        return 1;
    }
    std::cout << "twinless-atlas: " << images.size() << " sprites on " << atlas.pages.size()
              << " page(s) at " << densities.size() << " densit"
              << (densities.size() == 1 ? "y" : "ies") << "\n";
    return 0;
}
