#pragma once
// The file back-end of SaveLoadMobile and SaveLoadWebGL: each document is "NAME.dat" in the data
// directory, its JSON text wrapped as one [MS-NRBF] string message. Saving replaces the file in one
// step (see AtomicFile.h); loading answers the store before it returns, with the repaired document
// or with nothing. No failure leaves the back-end: each one is one log line, an error, except a
// missing file (every first launch has four), which is a message.
//
// A file that exists but holds no readable document is not lost when the store's default first
// replaces it: the save keeps its bytes beside it as "NAME.dat.unreadable" and says so in the log.
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "persistence/IGameState.h"
#include "persistence/ISaveLoad.h"
#include "persistence/JsonTranslator.h"
#include "persistence/NrbfStringMessage.h"

namespace twinless {

struct NoPathExeption : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FileSaveLoad : public ISaveLoad {
public:
    FileSaveLoad(IGameState& gameState, std::filesystem::path dataDirectory);

    void Save(const ISaveable* data) override;

    std::filesystem::path PathFor(const std::string& pathName) const;
    static std::filesystem::path UnreadablePathFor(const std::filesystem::path& file);

    // The bytes of a .dat file for a document, and a document of kind T from such bytes (not yet
    // repaired). Reading throws, saying why, for anything that is not such a document.
    static std::string FileBytes(const JsonTranslator& translator, const ISaveable* data);
    static std::shared_ptr<ISaveable> ReadDocument(const JsonTranslator& translator, std::string_view bytes,
                                                   const DocumentKind& kind) {
        return kind.Translate(translator, NrbfStringMessage::Decode(bytes));
    }
    template <class T>
    static std::shared_ptr<T> ReadDocument(const JsonTranslator& translator, std::string_view bytes) {
        return std::static_pointer_cast<T>(ReadDocument(translator, bytes, DocumentKind::Of<T>()));
    }

protected:
    void LoadDocument(const std::string& path, const DocumentKind& kind) override;

private:
    void KeepUnreadableAside(const std::string& pathName, const std::filesystem::path& file);

    JsonTranslator jsonTraslator;
    IGameState& gameState;
    std::filesystem::path dataDirectory;
    // The first save makes the data directory when it is missing; loading never makes anything.
    bool directoryMade = false;
    // Path names whose file was read and found unreadable, and not yet kept aside.
    std::set<std::string> unreadable;
};

// The two back-ends differ only in where they run; the store takes the one of its platform.
class SaveLoadMobile final : public FileSaveLoad {
public:
    using FileSaveLoad::FileSaveLoad;
};

// On the web the data directory is copied to the browser's storage after every save (see
// DataWritten.h), so that progress survives the page.
class SaveLoadWebGL final : public FileSaveLoad {
public:
    using FileSaveLoad::FileSaveLoad;
    void Save(const ISaveable* data) override;
};

// SaveLoadWebGL when built for the web, SaveLoadMobile everywhere else.
std::unique_ptr<ISaveLoad> MakeFileSaveLoad(IGameState& gameState, std::filesystem::path dataDirectory);

}  // namespace twinless
