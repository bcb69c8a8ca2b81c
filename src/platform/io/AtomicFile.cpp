#include "platform/io/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace twinless {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// A file refused for what it is rather than for a failing call: "PATH is ...".
[[noreturn]] void Refuse(const std::filesystem::path& path, const std::string& reason,
                         std::errc error) {
    throw std::system_error(std::make_error_code(error), path.string() + " " + reason);
}

// Closes the descriptor on every path out of a function.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd; }
    // Closes now so that a failing close is reported; close errors can mean lost writes.
    int Close() {
        int result = ::close(fd);
        fd = -1;
        return result;
    }

  private:
    int fd;
};

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", path, errno);
        }
        bytes.remove_prefix(size_t(written));
    }
}

void SyncDirectoryOf(const std::filesystem::path& target) {
    std::filesystem::path directory = target.parent_path();
    if (directory.empty()) directory = ".";
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) Fail("cannot open the directory", directory, errno);
    // Some file systems cannot flush a directory; the rename has happened all the same.
    if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        Fail("cannot flush the directory", directory, errno);
    }
}

}  // namespace

namespace {
constexpr std::string_view kTemporaryMark = ".tmp-";
}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target, long processId) {
    std::filesystem::path temporary = target;
    temporary += std::string(kTemporaryMark) + std::to_string(processId);
    return temporary;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    return TemporaryPathFor(target, long(::getpid()));
}

void RemoveLeftoverTemporaries(const std::filesystem::path& directory) {
    std::error_code listing;
    for (std::filesystem::directory_iterator entry(directory, listing), end;
         !listing && entry != end; entry.increment(listing)) {
        const std::string name = entry->path().filename().string();
        const size_t mark = name.rfind(kTemporaryMark);
        if (mark == std::string::npos) continue;
        const std::string digits = name.substr(mark + kTemporaryMark.size());
        if (digits.empty() || digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const pid_t writer = pid_t(std::stol(digits));
        // kill with no signal asks only whether the process exists.
        if (writer == ::getpid() || writer <= 0 || ::kill(writer, 0) == 0 || errno != ESRCH)
            continue;
        ::unlink(entry->path().c_str());
    }
}

namespace {

// A new temporary file. Something left under its name (a killed write's file, or a link planted
// there to make the write land elsewhere) is removed, never opened: the file is made exclusively.
// Another writer racing for the same name makes this fail after a few rounds rather than share it.
int CreateTemporary(const std::filesystem::path& temporary) {
    for (int attempt = 0;; ++attempt) {
        int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST || attempt == 3) return fd;
        if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) return -1;
    }
}

// Every write of this process takes a time of its own, a millisecond past the one before when the
// clock has not moved on that far: a copy that goes by modification times at millisecond grain
// (the page's IndexedDB sync) would otherwise take a second write within the same millisecond
// for the one it already holds and keep the older contents. (The page's stat tells whole seconds
// only, so the replaced file's own time cannot serve.) Not being able to set it loses nothing else.
void StampWrite(int fd) {
    static std::atomic<int64_t> lastStamp{0};
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    int64_t previous = lastStamp.load();
    int64_t stamp = 0;
    do {
        stamp = std::max(now, previous + 1);
    } while (!lastStamp.compare_exchange_weak(previous, stamp));
    // Access and modification alike: the page's file system keeps one time for both.
    const timespec time{time_t(stamp / 1000), long(stamp % 1000) * 1000000};
    const timespec times[2] = {time, time};
    ::futimens(fd, times);
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryPathFor(target);
    Descriptor file(CreateTemporary(temporary));
    if (file.get() < 0) Fail("cannot create", temporary, errno);
    try {
        WriteAll(file.get(), bytes, temporary);
        StampWrite(file.get());
        if (::fsync(file.get()) != 0) Fail("cannot flush", temporary, errno);
        if (file.Close() != 0) Fail("cannot close", temporary, errno);
        if (::rename(temporary.c_str(), target.c_str()) != 0) Fail("cannot replace", target, errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncDirectoryOf(target);
}

std::string ReadWholeFile(const std::filesystem::path& path, size_t limit) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) Fail("cannot open", path, errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) Fail("cannot inspect", path, errno);
    if (!S_ISREG(info.st_mode)) Refuse(path, "is not a regular file", std::errc::invalid_argument);
    const std::string tooLarge = "is larger than " + std::to_string(limit) + " bytes";
    if (uintmax_t(info.st_size) > limit) Refuse(path, tooLarge, std::errc::file_too_large);
    // The size may change while the file is read: the limit holds for what is read, not for what
    // fstat said.
    std::string contents(std::min(size_t(info.st_size), limit) + 1, '\0');
    size_t filled = 0;
    for (;;) {
        if (filled == contents.size()) {
            if (filled > limit) Refuse(path, tooLarge, std::errc::file_too_large);
            contents.resize(std::min(contents.size() * 2, limit + 1));
        }
        ssize_t count = ::read(file.get(), contents.data() + filled, contents.size() - filled);
        if (count < 0) {
            if (errno == EINTR) continue;
            Fail("cannot read", path, errno);
        }
        if (count == 0) break;
        filled += size_t(count);
    }
    if (filled > limit) Refuse(path, tooLarge, std::errc::file_too_large);
    contents.resize(filled);
    return contents;
}

std::optional<std::string> ReadWholeFileOrReason(const std::filesystem::path& path,
                                                 std::string* error) {
    try {
        return ReadWholeFile(path);
    } catch (const std::system_error& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

bool SomethingAt(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

namespace {

// UTC to the microsecond, "20261224T064540.123456Z": names that sort in time order.
std::string Stamp(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(moment.time_since_epoch()).count();
    const std::time_t seconds = std::time_t(micros / 1000000);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[96];  // room for any year the type can hold, as the compiler asks
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d.%06dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  int(micros % 1000000));
    return text;
}

}  // namespace

namespace {

constexpr int kSequenceDigits = 8;

// The sequence number of an aside copy's name (what follows the prefix), 0 for a name of the
// older form without one.
uint64_t SequenceOf(const std::string& rest) {
    if (rest.size() <= size_t(kSequenceDigits) || rest[kSequenceDigits] != '-') return 0;
    uint64_t sequence = 0;
    for (int i = 0; i < kSequenceDigits; ++i) {
        if (rest[i] < '0' || rest[i] > '9') return 0;
        sequence = sequence * 10 + uint64_t(rest[i] - '0');
    }
    return sequence;
}

// Renames unless something has the new name already: false then, and nothing moved.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) return false;
    // A file system that cannot do it answers EINVAL: the check below is the next best thing.
    if (errno != EINVAL && errno != ENOSYS) Fail("cannot move aside", from, errno);
#endif
    if (SomethingAt(to)) return false;
    if (::rename(from.c_str(), to.c_str()) != 0) Fail("cannot move aside", from, errno);
    return true;
}

}  // namespace

std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view label,
                                size_t keep, std::chrono::system_clock::time_point moment) {
    const std::string prefix = file.filename().string() + "." + std::string(label) + "-";
    std::filesystem::path directory = file.parent_path();
    if (directory.empty()) directory = ".";
    // Copies are ordered by a sequence number in their names, one past the highest there: the
    // time in the name is for people, and a clock set back would put the newest copy first.
    struct Copy {
        uint64_t sequence;
        std::filesystem::path path;
    };
    std::vector<Copy> copies;
    std::error_code listing;
    for (std::filesystem::directory_iterator entry(directory, listing), end;
         !listing && entry != end; entry.increment(listing)) {
        const std::string name = entry->path().filename().string();
        if (name.rfind(prefix, 0) == 0)
            copies.push_back({SequenceOf(name.substr(prefix.size())), entry->path()});
    }
    uint64_t sequence = 1;
    for (const Copy& copy : copies) sequence = std::max(sequence, copy.sequence + 1);
    std::filesystem::path aside;
    for (;; ++sequence) {
        char number[32];
        std::snprintf(number, sizeof number, "%0*llu-", kSequenceDigits,
                      static_cast<unsigned long long>(sequence));
        aside = file.parent_path() / (prefix + number + Stamp(moment));
        if (RenameWithoutReplacing(file, aside)) break;
    }
    SyncDirectoryOf(file);

    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
        return a.sequence != b.sequence ? a.sequence < b.sequence : a.path < b.path;
    });
    // Pruning is tidying: a copy that cannot go stays, and the move itself has succeeded. The one
    // just made is the newest and is never among those that go.
    for (size_t i = 0; i + keep < copies.size() + 1 && i < copies.size(); ++i) {
        std::error_code ignored;
        std::filesystem::remove(copies[i].path, ignored);
    }
    return aside;
}

}  // namespace twinless
