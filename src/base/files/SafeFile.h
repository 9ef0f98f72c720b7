#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vg {

/// A file of the player's that survives damage. Writes are atomic and keep the previous content beside the file, as
/// NAME.previous; content that cannot be read is set aside, as NAME.unreadable, and never written over.
class SafeFile final {
public:
    enum class Found {
        /// There has never been such a file.
        Nothing,
        Latest,
        /// The latest content is lost; the one before it was read.
        Previous,
        /// There was a file, and no copy of it could be read.
        Unreadable,
    };

    explicit SafeFile(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }

    /// Hands the newest good content to `accept`, which rejects content by throwing an Error. Failures are logged; only
    /// one to set a file aside is thrown, and then the file must not be written.
    Found Read(const std::function<void(std::string_view)>& accept) const;

    /// Throws FileError. May be called from any thread, one call at a time.
    void Write(std::string_view content) const;

    /// For content that read, but held values that reading brought into their ranges, as `outOfRange` tells: warns of
    /// each under `tag` and `source`, and keeps `content` as read beside the file, as NAME.out-of-range, for whoever
    /// wants to see what was changed. False, and nothing done, when there are none.
    bool KeepOutOfRange(std::string_view tag, std::string_view source, std::span<const std::string> outOfRange,
                        std::string_view content) const;

    /// For content that read, but held items of a kind that no game writes, which reading left out of their lists, as
    /// `setAside` tells: warns of each under `tag` and `source`, and keeps `content` whole beside the copy that it was
    /// read from, as NAME.unreadable (or NAME.previous.unreadable, so that the latest content set aside as unreadable
    /// at the same read is kept too), as it keeps content that can't be read at all. False, and nothing done, when
    /// there are none.
    bool KeepSetAside(std::string_view tag, std::string_view source, std::span<const std::string> setAside,
                      std::string_view content) const;

private:
    std::string PreviousPath() const { return _path + ".previous"; }

    std::string _path;
    /// The copy that `Read` hands over, while `accept` runs; otherwise empty, as for content from elsewhere.
    mutable std::string _reading;
};

} // namespace vg
