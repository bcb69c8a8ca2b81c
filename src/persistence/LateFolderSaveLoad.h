#pragma once
// The file back-end over a data folder whose contents arrive after the game has started: the page
// mounts the browser's storage beside its first frame when it has never saved anything. Until
// Arrived(), loads read the folder as it is (on such a visit empty, so every document starts as
// its default), saves are held back (the arriving contents would replace whatever was written
// before them), and Settled() is false, so a game waits for them.
//
// Arrived() reads again every document the folder holds after all (a player whose note that they
// had saved was lost): the saved progress replaces the defaults, and the saves held of those
// documents are dropped, since they were made from the defaults. The other held saves are written
// then, each with the store's current document of its kind.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "persistence/FileSaveLoad.h"
#include "persistence/IGameState.h"
#include "persistence/ISaveLoad.h"

namespace twinless {

class LateFolderSaveLoad final : public ISaveLoad {
  public:
    LateFolderSaveLoad(IGameState& store, std::unique_ptr<FileSaveLoad> files);

    // The folder holds what it will hold: found documents are read, held saves written.
    void Arrived();
    bool HasArrived() const { return arrived; }

    void Save(const ISaveable* data) override;
    void Pump() override { files->Pump(); }
    bool Settled() const override { return arrived && files->Settled(); }
    void Flush(std::chrono::milliseconds limit) override { files->Flush(limit); }

  protected:
    void LoadDocument(const std::string& path, const DocumentKind& kind) override;

  private:
    const DocumentKind* KindOf(const std::string& path) const;

    IGameState& store;
    std::unique_ptr<FileSaveLoad> files;
    bool arrived = false;
    std::vector<std::pair<std::string, const DocumentKind*>> loaded;  // in the order asked
    std::set<std::string> held;  // path names saved before the folder arrived
};

}  // namespace twinless
