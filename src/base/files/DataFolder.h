#pragma once

#include "base/Error.h"
#include "base/files/OpenFile.h"

#include <string>
#include <string_view>

namespace vg {

/// Another copy of the program holds the data folder.
class DataFolderInUse final : public Error {
public:
    using Error::Error;
};

/// The folder of the player's saves, settings and logs. It is locked while this object lives, because two copies of
/// the game would overwrite each other's progress. The lock is held on the folder itself, which no deleted or renamed
/// file undoes, and on its lock file too; the system lets both go when the copy ends, however it ends.
class DataFolder final {
public:
    /// $XDG_DATA_HOME/`appName`, or ~/.local/share/`appName`.
    static std::string DefaultPath(std::string_view appName);

    /// Creates the folder when it is missing. Throws a FileError when it can't be made or written, and a
    /// DataFolderInUse, worded for the player, when it is in use.
    explicit DataFolder(std::string path);

    const std::string& Path() const { return _path; }
    std::string PathOf(std::string_view fileName) const;

private:
    std::string _path;
    OpenFile _folderLock;
    OpenFile _lock;
};

} // namespace vg
