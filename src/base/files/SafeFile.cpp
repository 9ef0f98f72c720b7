/*
 * Reads a file with its previous copy as the fallback, and moves copies that can't be read out of
 * the way. `Read` remembers which copy it is handing over, so that `KeepSetAside`, when called
 * from within `accept`, names the kept content after that copy.
 */
#include "base/files/SafeFile.h"

#include "base/Guard.h"
#include "base/files/Files.h"
#include "base/log/GameLogger.h"

namespace vg {

SafeFile::Found SafeFile::Read(const std::function<void(std::string_view)>& accept) const {
    Found outcome = Found::Nothing;
    for (const auto& [path, found] : {std::pair(_path, Found::Latest), std::pair(PreviousPath(), Found::Previous)}) {
        try {
            const std::optional<std::string> content = ReadFile(path);
            // Leaves `outcome` alone: when the latest was unreadable and there is no previous, the
            // answer is still Unreadable, not Nothing.
            if (!content) continue;
            _reading = path;
            // Clears the name also when `accept` throws.
            const Guard done([this] { _reading.clear(); });
            accept(*content);
            return found;
        } catch (const Error& error) {
            GameLogger::LogError("DATA", "Failed to load data from {0}: {1}", path, error.what());
            // Without this, the next `Write` would move the damaged file over the good previous
            // one. A failure here leaves `Read`, since it is thrown outside the try block.
            RenameFile(path, path + ".unreadable");
            outcome = Found::Unreadable;
        }
    }
    return outcome;
}

void SafeFile::Write(std::string_view content) const { ReplaceFileKeepingPrevious(_path, content, PreviousPath()); }

bool SafeFile::KeepOutOfRange(std::string_view tag, std::string_view source, std::span<const std::string> outOfRange,
                              std::string_view content) const {
    if (outOfRange.empty()) return false;
    // No game writes such a value: the file was damaged or changed by hand.
    for (const std::string& field : outOfRange)
        GameLogger::LogWarning(tag, "[{0}] Brought into its range: {1}", source, field);
    RunLogged(tag, [&] { ReplaceFile(_path + ".out-of-range", content); });
    return true;
}

bool SafeFile::KeepSetAside(std::string_view tag, std::string_view source, std::span<const std::string> setAside,
                            std::string_view content) const {
    if (setAside.empty()) return false;
    // While "saves/a.json.previous" is being read this is "saves/a.json.previous.unreadable";
    // outside a read it is built from the file's own path.
    const std::string kept = (_reading.empty() ? _path : _reading) + ".unreadable";
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0: the whole path is the
    // name.
    const std::string_view keptName = std::string_view(kept).substr(kept.find_last_of("/\\") + 1);
    for (const std::string& item : setAside)
        GameLogger::LogWarning(tag,
                               "[{0}] Set aside an item of a kind that no game writes, kept the content whole as {1}, "
                               "and read the rest: {2}",
                               source, keptName, item);
    RunLogged(tag, [&] { ReplaceFile(kept, content); });
    return true;
}

} // namespace vg
