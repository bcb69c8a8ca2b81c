#include "platform/io/AtomicFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace twinless {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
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

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    return temporary;
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryPathFor(target);
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (file.get() < 0) Fail("cannot create", temporary, errno);
    try {
        WriteAll(file.get(), bytes, temporary);
        if (::fsync(file.get()) != 0) Fail("cannot flush", temporary, errno);
        if (file.Close() != 0) Fail("cannot close", temporary, errno);
        if (::rename(temporary.c_str(), target.c_str()) != 0) Fail("cannot replace", target, errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncDirectoryOf(target);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) Fail("cannot open", path, errno);
    std::string contents;
    char buffer[8192];
    for (;;) {
        ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            Fail("cannot read", path, errno);
        }
        if (count == 0) break;
        contents.append(buffer, size_t(count));
    }
    return contents;
}

}  // namespace twinless
