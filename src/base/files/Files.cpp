/*
 * Puts files in place by writing a draft beside the target, syncing it, renaming it over the
 * target and then syncing the folder. The steps are separate functions too, so that several drafts
 * can be prepared before the first rename. An absent file is an answer here, given as none or
 * false; other refusals by the system become a FileError.
 */
#include "base/files/Files.h"

#include "base/files/OpenFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace vg {
namespace {

constexpr std::size_t MaxFileSize = 64 << 20;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // The slash stays, so "saves/a.json" gives "saves/" and "/a.json" gives "/" rather than an
    // empty path. A bare name gives the current folder.
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// The draft is complete before the old file is touched, so a full disk fails while `path` still
// has its content.
void Replace(const std::string& path, std::string_view content, const std::string* previousPath) {
    const std::string draftPath = WriteDraft(path, content);
    try {
        // False is ignored: at the first write there is no old file to keep.
        if (previousPath) RenameFile(path, *previousPath);
        if (!RenameFile(draftPath, path)) throw FileError("{} vanished while it was written", draftPath);
    } catch (const FileError&) {
        ::unlink(draftPath.c_str());
        throw;
    }
    // A rename is a change of the folder, and can be lost like any other until the folder is synced.
    SyncFolder(FolderOf(path));
}

} // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    // Only a missing file gives none. Other failures fall through to the open, whose error names
    // the reason.
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) return std::nullopt;
    return OpenFile(OpenFile::KeptPath{path}, O_RDONLY).ReadAll(MaxFileSize);
}

void ReplaceFile(const std::string& path, std::string_view content) { Replace(path, content, nullptr); }

void ReplaceFileKeepingPrevious(const std::string& path, std::string_view content, const std::string& previousPath) {
    Replace(path, content, &previousPath);
}

bool RemoveFile(const std::string& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    throw FileError("Cannot remove {}: {}", path, std::generic_category().message(errno));
}

std::string WriteDraft(const std::string& path, std::string_view content) {
    std::string draftPath = path + ".tmp";
    WriteDraftAt(draftPath, content);
    return draftPath;
}

void WriteDraftAt(const std::string& draftPath, std::string_view content) {
    try {
        OpenFile draft(OpenFile::KeptPath{draftPath}, O_WRONLY | O_CREAT | O_TRUNC);
        draft.Write(content);
        // Must come before the rename, or the new name could reach the disk ahead of the content.
        draft.Sync();
    } catch (const FileError&) {
        ::unlink(draftPath.c_str());
        throw;
    }
}

void SyncFolder(const std::string& folder) { OpenFile(OpenFile::KeptPath{folder}, O_RDONLY | O_DIRECTORY).Sync(); }

bool RenameFile(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    throw FileError("Cannot rename {} to {}: {}", from, to, std::generic_category().message(errno));
}

} // namespace vg
