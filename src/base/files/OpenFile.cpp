/*
 * Wraps the system calls on one descriptor, which is opened by the constructor and closed by the
 * destructor. Reads and writes carry on after short counts and interruptions, and other errors go
 * through `Fail`, which turns errno into a FileError.
 */
#include "base/files/OpenFile.h"

#include "base/files/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace vg {

OpenFile::OpenFile(std::string path, int flags) : _ownPath(std::move(path)), _path(&_ownPath) { Open(flags); }

// `_ownPath` stays empty and `_path` points at the caller's string, so that must not be a
// temporary.
OpenFile::OpenFile(KeptPath path, int flags) : _path(&path.path) { Open(flags); }

void OpenFile::Open(int flags) {
    // O_CLOEXEC keeps the descriptor from programs started with exec. The mode counts only when
    // the file is created.
    _descriptor = ::open(_path->c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_descriptor < 0) Fail("open");
}

OpenFile::~OpenFile() { ::close(_descriptor); }

std::size_t OpenFile::Size() const {
    struct stat status{};
    if (::fstat(_descriptor, &status) != 0) Fail("measure");
    return static_cast<std::size_t>(status.st_size);
}

std::string OpenFile::ReadAll(std::size_t maxSize) {
    std::string content;
    std::array<char, 16384> chunk;
    // Content of exactly `maxSize` needs one more round to meet the end of the file. With a limit
    // of 10, a file of 10 bytes reads 10, then 0, and is returned; one of 11 leaves the loop and
    // throws.
    while (content.size() <= maxSize) {
        const ssize_t count = ::read(_descriptor, chunk.data(), chunk.size());
        if (count == 0) return content;
        if (count > 0)
            content.append(chunk.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("read");
    }
    throw FileError("{} is larger than {} bytes", *_path, maxSize);
}

void OpenFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(_descriptor, bytes.data(), bytes.size());
        // The system may take fewer bytes than offered; the rest goes into the next round. After
        // EINTR nothing was taken, and the same bytes are offered again.
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("write");
    }
}

void OpenFile::Truncate(std::size_t size) {
    if (::ftruncate(_descriptor, static_cast<off_t>(size)) != 0) Fail("truncate");
}

void OpenFile::Sync() {
    // EINVAL: the file system has no such operation for this kind of file, so there is nothing to wait for.
    if (::fsync(_descriptor) != 0 && errno != EINVAL) Fail("write");
}

bool OpenFile::TryLock() {
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail("lock");
    return false;
}

// Reads errno, so nothing that could change it may come between the failed call and this one.
void OpenFile::Fail(std::string_view action) const {
    throw FileError("Cannot {} {}: {}", action, *_path, std::generic_category().message(errno));
}

} // namespace vg
