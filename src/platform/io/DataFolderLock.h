#pragma once
// One game per data folder. Two games saving into one folder each write their own progress over
// the other's: every save is a whole document, so the last one wins and the other game's games are
// gone. A game therefore holds an advisory lock on "DIR/twinless.lock" (flock) for as long as it
// runs; a second game on the folder says so in one line and waits until the first ends, then
// takes over and reads what the first one left. The lock goes with the process, however it ends,
// so a killed game never leaves the folder locked.
//
// The holder also tidies the folder: temporary files of writes whose process was killed midway
// are removed (see AtomicFile.h). The page has no such files and uses the browser's Web Locks
// instead (web/).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace twinless {

class DataFolderLock {
  public:
    static constexpr const char* kFileName = "twinless.lock";

    // Takes the folder's lock (making the folder when it is missing). When another process holds
    // it, `waiting` is told once, in one line, before the wait. Throws std::system_error when the
    // lock cannot be taken at all (a folder the game may not change); the game then runs
    // unguarded, as it did before there was a lock.
    static std::unique_ptr<DataFolderLock> Take(
        const std::filesystem::path& directory,
        const std::function<void(const std::string& line)>& waiting);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    explicit DataFolderLock(int fd) : fd(fd) {}
    int fd;
};

}  // namespace twinless
