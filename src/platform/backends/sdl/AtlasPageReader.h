#pragma once
// The desktop's atlas pages: the atlas tool's PNG files, decoded on a thread of their own when
// the game first draws a page's sprites, so that a set shown for the first time costs the frame
// only its texture upload.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/media/SpriteAtlas.h"

namespace twinless {

class AtlasPageReader : public IAtlasPageSource {
  public:
    AtlasPageReader(std::string directory, AtlasIndex index);
    ~AtlasPageReader() override;

    void Request(int page, float density) override;
    std::vector<Made> Take(bool wait) override;

  private:
    void Run();

    const std::string directory;
    const AtlasIndex index;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<int, float>> queue;
    std::vector<Made> made;
    size_t pending = 0;  // asked for, not yet in `made`
    bool stopping = false;
    std::thread worker;
};

}  // namespace twinless
