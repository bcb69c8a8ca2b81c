/*
 * Tries for the lock without waiting, and only when another holds it reads that holder's id for
 * the message and blocks. Once locked, the file gets this process's id and leftover temporaries
 * go; the returned object owns the descriptor, whose closing gives up the lock.
 */
#include "platform/io/DataFolderLock.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/io/AtomicFile.h"
#include "platform/io/DataDirectory.h"

namespace twinless {

namespace {

// Takes the cause from errno, so call it before anything else can overwrite that.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// The process id the holder wrote into the file, or "" when there is none yet.
std::string HolderOf(int fd) {
    char text[32] = {};
    // Reads at most 31 bytes from the start; a failed read counts as an empty file.
    const ssize_t count = ::pread(fd, text, sizeof text - 1, 0);
    std::string holder(text, count > 0 ? size_t(count) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return holder;
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Take(
    const std::filesystem::path& directory,
    const std::function<void(const std::string&)>& waiting) {
#ifdef __EMSCRIPTEN__
    (void)directory;
    (void)waiting;
    return nullptr;
#else
    EnsureDataDirectory(directory);
    const std::filesystem::path file = directory / kFileName;
    // Never through a link: the lock file is the folder's own.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) Fail("cannot open the lock", file);
    // Owned from here on, so a throw below still closes the descriptor.
    std::unique_ptr<DataFolderLock> lock(new DataFolderLock(fd));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) Fail("cannot lock", file);
        const std::string holder = HolderOf(fd);
        waiting(directory.string() + " is in use by another Twinless" +
                (holder.empty() ? std::string() : " (process " + holder + ")") +
                "; waiting for it to end, then this one goes on with its progress");
        // A signal may interrupt the blocking wait; EINTR just starts it again.
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR) Fail("cannot lock", file);
        }
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter id would leave digits of a longer one: 99 written over 12345
    // would read as 99, a line break and 45.
    if (::ftruncate(fd, 0) == 0) {
        // Only for the message of a second game: a failed write loses nothing.
        [[maybe_unused]] ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    RemoveLeftoverTemporaries(directory);
    return lock;
#endif
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace twinless
