#pragma once

#include "base/files/SafeFile.h"
#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "config/tables/ValueRanges.h"

#include <string>
#include <vector>

namespace vg {

/// The range of a list of the server's files that no record's field holds, such as the list at a file's root: as far
/// beyond what years of play fill as a save's lists.
inline constexpr FieldRange ServerListRange{"", 0, ValueRanges::Holdings};

/// Reads a file of the server's into `value` as a save is read: a count or a list outside the range that its record
/// declares is brought to the nearer end with a warning, and the content as read is kept beside the file as
/// NAME.out-of-range. `mend(value, outOfRange)` brings into range what no record's field holds, and tells of it there.
/// True when anything was brought into range; the caller then writes the mended file, so that the next start finds it
/// whole.
template <class T, class Mend> bool ReadServerFile(const SafeFile& file, T& value, const Mend& mend) {
    bool mended = false;
    RunLogged("CLOUD_SERVER", [&] {
        file.Read([&](std::string_view text) {
            T read{};
            std::vector<std::string> outOfRange;
            const std::string& source = file.Path();
            detail::ReadRoot(TypeOf<T>(), Json::Parse(text, source), &read, MissingKeys::Default, source, &outOfRange);
            mend(read, outOfRange);
            value = std::move(read);
            mended = file.KeepOutOfRange("CLOUD_SERVER", source, outOfRange, text);
        });
    });
    return mended;
}

/// A file whose root is a list, which is held to ServerListRange.
template <class T> bool ReadServerList(const SafeFile& file, std::vector<T>& list) {
    return ReadServerFile(file, list, [](std::vector<T>& read, std::vector<std::string>& outOfRange) {
        BringIntoRange(read, ServerListRange, "", outOfRange);
    });
}

} // namespace vg
