// twinless-atlas: packs the rasterised sprites into atlas pages and writes their index.
//   twinless-atlas OUTPUT_DIR LIST_FILE [PAGE_SIZE]
// LIST_FILE holds one sprite a line: its name ("<set>/<stem>"), a tab, and its PNG file.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "atlas/AtlasPacker.h"

using namespace twinless;

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: twinless-atlas OUTPUT_DIR LIST_FILE [PAGE_SIZE]\n";
        return 2;
    }
    const std::string outputDir = argv[1];
    const int pageSize = argc == 4 ? std::atoi(argv[3]) : 2048;
    if (pageSize < 64 || pageSize > 8192) {
        std::cerr << "twinless-atlas: page size must be between 64 and 8192\n";
        return 2;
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
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) {
            std::cerr << "twinless-atlas: " << argv[2] << ":" << lineNumber
                      << ": expected NAME<tab>FILE\n";
            return 1;
        }
        std::string error;
        auto image = LoadPng(line.substr(tab + 1), &error);
        if (!image) {
            std::cerr << "twinless-atlas: " << error << "\n";
            return 1;
        }
        images.push_back({line.substr(0, tab), std::move(*image)});
    }
    PackedAtlas atlas;
    std::string error;
    if (!PackAtlas(images, pageSize, "atlas-", atlas, &error)) {
        std::cerr << "twinless-atlas: " << error << "\n";
        return 1;
    }
    for (size_t i = 0; i < atlas.pages.size(); ++i) {
        if (!SavePng(outputDir + "/" + atlas.index.pages[i], atlas.pages[i], &error)) {
            std::cerr << "twinless-atlas: " << error << "\n";
            return 1;
        }
    }
    // Pages left from an earlier build with more of them would only mislead whoever looks.
    for (size_t stale = atlas.pages.size();; ++stale) {
        const std::string path = outputDir + "/atlas-" + std::to_string(stale) + ".png";
        if (std::remove(path.c_str()) != 0) break;
    }
    std::ofstream index(outputDir + "/" + SpriteAtlas::kIndexFile);
    index << AtlasIndexToJson(atlas.index) << "\n";
    if (!index) {
        std::cerr << "twinless-atlas: cannot write the index in " << outputDir << "\n";
        return 1;
    }
    std::cout << "twinless-atlas: " << images.size() << " sprites on " << atlas.pages.size()
              << " page(s)\n";
    return 0;
}
