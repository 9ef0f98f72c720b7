#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vg {

/// An open file descriptor, closed with the object. Failures are thrown as FileError.
class OpenFile final {
public:
    /// A path that the caller keeps for as long as the file is open, which is then not copied.
    struct KeptPath {
        const std::string& path;
    };

    /// `flags` are those of open(2). A file that this creates is for its owner only.
    OpenFile(std::string path, int flags);
    OpenFile(KeptPath path, int flags);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    std::size_t Size() const;
    std::string ReadAll(std::size_t maxSize);
    void Write(std::string_view bytes);
    /// Cuts the file back to `size` bytes.
    void Truncate(std::size_t size);
    /// Returns once everything written is on the disk.
    void Sync();
    /// Claims the file until it is closed. False when it is claimed through another descriptor.
    [[nodiscard]] bool TryLock();

private:
    [[noreturn]] void Fail(std::string_view action) const;

    void Open(int flags);

    std::string _ownPath;
    /// The path, for messages: this object's own, or the caller's.
    const std::string* _path;
    int _descriptor;
};

} // namespace vg
