#pragma once
// The file back-end of SaveLoadMobile and SaveLoadWebGL: each document is "NAME.dat" in the data
// directory, its JSON text wrapped as one [MS-NRBF] string message. Saving replaces the file in one
// step (see AtomicFile.h); loading answers the store before it returns, with the repaired document
// or with nothing. No failure leaves the back-end: each one is one log line, an error, except a
// missing file (every first launch has four), which is a message.
//
// Something under a document's name that exists but cannot be read (a damaged file, one the game
// may not open, a pipe, a device, a link that loops or leads nowhere, a file over 16 MiB) is never
// overwritten: the first save after such a load moves it aside as "NAME.dat.unreadable-SEQUENCE-
// STAMP" and says so in the log; the newest five such copies of a document are kept. A data folder
// removed while the game runs is made again by the next save.
//
// Long documents are written by a thread of their own (not on the web, which has none), so that a
// save never costs the frame that asks for it more than a copy of the document: the thread makes
// the text and writes it in the same crash-safe order. When saves of one document come faster than
// the disk, the newest waiting one replaces the one waiting before it. What the thread has to log
// is logged by the next call on the back-end; the back-end's destruction waits for every write.
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/IGameState.h"
#include "persistence/ISaveLoad.h"
#include "persistence/JsonTranslator.h"
#include "persistence/NrbfStringMessage.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

namespace twinless {

class BackgroundWriter;

struct NoPathExeption : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FileSaveLoad : public ISaveLoad {
  public:
    // The largest file read as a document (16 MiB); a larger one is unreadable.
    static constexpr size_t kLargestFile = kLargestReadFile;
    // How many aside copies of one document's unreadable files are kept.
    static constexpr size_t kKeptAside = 5;
    // Documents whose text is expected to be longer than this are written by the writer thread.
    static constexpr size_t kBackgroundTextBytes = size_t(64) << 10;
    // The label of aside copies: "NAME.dat.unreadable-SEQUENCE-STAMP".
    static constexpr const char* kAsideLabel = "unreadable";

    FileSaveLoad(IGameState& gameState, std::filesystem::path dataDirectory);
    ~FileSaveLoad() override;

    void Save(const ISaveable* data) override;
    // Waits until every save asked for so far is on the disk, and logs what the writes met.
    void Flush();
    // Writes to the disk wait for no network: all of them, whatever the limit.
    void Flush(std::chrono::milliseconds) override { Flush(); }

    std::filesystem::path PathFor(const std::string& pathName) const;

    // The bytes of a .dat file for a document, and a document of kind T from such bytes (not yet
    // repaired). Reading throws, saying why, for anything that is not such a document.
    static std::string FileBytes(const JsonTranslator& translator, const ISaveable* data);
    static std::shared_ptr<ISaveable> ReadDocument(const JsonTranslator& translator,
                                                   std::string_view bytes,
                                                   const DocumentKind& kind) {
        return kind.Translate(translator, NrbfStringMessage::Decode(bytes));
    }
    template <class T>
    static std::shared_ptr<T> ReadDocument(const JsonTranslator& translator,
                                           std::string_view bytes) {
        return std::static_pointer_cast<T>(ReadDocument(translator, bytes, DocumentKind::Of<T>()));
    }

  protected:
    void LoadDocument(const std::string& path, const DocumentKind& kind) override;

  private:
    // Moves an unreadable file aside if the last load found one, then writes. Runs on either
    // thread.
    void WriteDocument(const std::string& pathName, const std::string& bytes);
    void MarkUnreadable(const std::string& pathName);
    bool TakeUnreadable(const std::string& pathName);
    // Keeps a line for the log until the main thread writes it out.
    void Report(LogLevel level, std::string text);
    void LogReports();

    JsonTranslator jsonTraslator;
    IGameState& gameState;
    std::filesystem::path dataDirectory;
    std::mutex mutex;  // guards `unreadable` and `reports`, which the writer thread touches too
    // Path names whose file was read and found unreadable, and not yet moved aside.
    std::set<std::string> unreadable;
    std::vector<LogEntry> reports;
    std::unique_ptr<BackgroundWriter> writer;  // none on the web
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
std::unique_ptr<ISaveLoad> MakeFileSaveLoad(IGameState& gameState,
                                            std::filesystem::path dataDirectory);

}  // namespace twinless
