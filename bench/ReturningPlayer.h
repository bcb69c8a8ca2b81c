#pragma once
// A data folder as a returning player leaves it: every tutorial read, the seashell set selected,
// no scores yet. Benchmarks that play start from it, so that no first-time tutorial takes the
// taps or holds the clock, as it does for nobody but a first-time player.
#include <filesystem>
#include <string>

#include "persistence/NrbfStringMessage.h"
#include "platform/io/AtomicFile.h"

namespace twinless {

inline std::filesystem::path ReturningPlayerData(const std::string& name) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::string seen = "{\"seenTutorials\":[";
    for (int type = 0; type < 4; ++type) {
        seen += (type ? "," : "") + std::string("{\"seen\":true,\"tutorialType\":") +
                std::to_string(type) + "}";
    }
    seen += "],\"selectedType\":0}";
    WriteFileAtomically(data / "gameData.dat", NrbfStringMessage::Encode(seen));
    return data;
}

}  // namespace twinless
