#pragma once

#include "base/files/OpenFile.h"

#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// Replaces several files of one folder as one change, so that after a kill or a power cut at any moment they hold
/// all their new contents or all their old. Each file keeps its previous content beside it, as NAME.previous.
///
/// A commit writes the new contents together into a journal, and the journal's rename into place is the change. Only
/// then are the files replaced, and at last the journal is removed. A start that finds a journal finishes its change.
/// A journal that doesn't read back whole was never renamed into place, and is set aside: the last change stands.
class FileJournal final {
public:
    /// The new content of each file, by plain file name.
    using Contents = std::map<std::string, std::string, std::less<>>;

    /// `folder` without a trailing slash. The journal is `name` in it, and its draft `name`.tmp.
    FileJournal(std::string folder, std::string_view name);

    /// Finishes the change that a journal on disk holds. For the start, before any of the files is read. Failures are
    /// logged: the files that could not be replaced are then `Pending`.
    void Recover();

    /// The content that a file was given by a change whose files could not all be replaced yet. None for a file that
    /// holds its latest content.
    const std::string* Pending(std::string_view name) const;

    /// Throws a FileError when the change could not be made, and then no file has changed; or when some of the files
    /// could not be replaced once it was made, and then the next commit replaces them, or else the next start. May be
    /// called from any thread, and gives false, doing nothing, once the journal is closed.
    bool Commit(Contents contents);

    /// Waits for a commit that has begun, and turns away those that come later: they would put older text over newer.
    void Close();

    /// An entry of an earlier commit's contents that is done with, for the next commit to write over: its name and
    /// content keep their room. Empty when none waits.
    Contents::node_type TakeSpareEntry();
    void GiveSpareEntry(Contents::node_type entry);
    /// A commit that comes after `Close`, from the side that closed it.
    void CommitLast(Contents contents);

private:
    /// Where a file of the folder is written: its own path, its draft's and its previous content's.
    struct Paths {
        std::string file;
        std::string draft;
        std::string previous;
    };
    /// A file's new content, as `Apply` writes it.
    struct Draft {
        Contents::iterator entry;
        const Paths* paths = nullptr;
        bool isChanged = false;
        /// Empty for a draft that is written when it is needed.
        std::future<void> written;
    };

    void CommitLocked(Contents contents);
    const Paths& PathsOf(std::string_view name);
    void SyncTheFolder();
    /// Replaces the files that the journal on disk holds, and then removes it. Throws the first failure, after trying
    /// every file.
    void Apply(bool skipUnchanged);
    std::string PathOf(std::string_view name) const;

    std::string _folder;
    std::string _path;
    std::string _draftPath;
    mutable std::mutex _mutex;
    // Kept from one commit to the next, so that a commit of files seen before allocates nothing here.
    std::string _encoded;
    std::map<std::string, Paths, std::less<>> _paths;
    std::vector<Draft> _drafts;
    std::optional<OpenFile> _folderFile;
    /// Its own lock, so that the main thread never waits for a commit on another for one.
    std::mutex _sparesMutex;
    std::vector<Contents::node_type> _spareEntries;
    /// What the journal on disk holds, until all of its files are replaced.
    Contents _unapplied;
    bool _isClosed = false;
};

} // namespace vg
