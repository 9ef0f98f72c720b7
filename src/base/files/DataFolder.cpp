/*
 * Picks the data folder's place, creates it, and holds two locks on it for as long as the object
 * lives. A failure at any step throws, so a constructed `DataFolder` has both locks.
 */
#include "base/files/DataFolder.h"

#include "base/files/Files.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

namespace vg {
namespace {

std::string CreateFolder(std::string path) {
    std::error_code error;
    // True only when the folder was newly made, so an existing one keeps its permissions. A new
    // one is opened to its owner alone.
    if (std::filesystem::create_directories(path, error))
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
    if (error) throw FileError("Cannot create the data folder {}: {}", path, error.message());
    return path;
}

} // namespace

std::string DataFolder::DefaultPath(std::string_view appName) {
    // The convention asks that a relative path be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fmt::format("{}/{}", data, appName);
    if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.local/share/{}", home, appName);
    throw FileError("Cannot find a place for the data folder: neither XDG_DATA_HOME nor HOME is set");
}

// The members are initialised in the order they are declared: the folder must exist before it is
// opened, and `PathOf` reads `_path`.
DataFolder::DataFolder(std::string path)
    : _path(CreateFolder(std::move(path))),
      _folderLock(_path, O_RDONLY | O_DIRECTORY),
      _lock(PathOf(".lock"), O_RDWR | O_CREAT) {
    if (!_folderLock.TryLock() || !_lock.TryLock())
        throw DataFolderInUse("Another copy of the game is using the data folder {}. Close it first.", _path);
}

std::string DataFolder::PathOf(std::string_view fileName) const { return fmt::format("{}/{}", _path, fileName); }

} // namespace vg
