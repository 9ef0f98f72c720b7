#pragma once

#include "base/Error.h"

#include <optional>
#include <string>
#include <string_view>

namespace vg {

/// A file operation that the system refused. The message names the file and the reason.
class FileError final : public Error {
public:
    using Error::Error;
};

// These functions throw FileError, and may be called from any thread.

/// The whole file; none when there is no such file. A file of more than 64 MB is an error.
std::optional<std::string> ReadFile(const std::string& path);

/// Gives the file this content, readable by its owner only. Whatever happens, even a power cut, a reader finds either
/// the old content or the new one, whole.
void ReplaceFile(const std::string& path, std::string_view content);

/// Like ReplaceFile, and moves the old content to `previousPath`. After a power cut that may be the only file.
void ReplaceFileKeepingPrevious(const std::string& path, std::string_view content, const std::string& previousPath);

/// Renames a file, replacing any file at `to`. False when there is no file at `from`.
bool RenameFile(const std::string& from, const std::string& to);

/// False when there is no such file.
bool RemoveFile(const std::string& path);

/// Writes `path`.tmp, whole and on the disk, ready to be renamed into place, and gives its path.
std::string WriteDraft(const std::string& path, std::string_view content);
/// The same, at a draft's path that the caller keeps.
void WriteDraftAt(const std::string& draftPath, std::string_view content);

/// Makes the renames and removals in the folder last through a power cut.
void SyncFolder(const std::string& folder);

} // namespace vg
