#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vg {

/// A repository's record as text, taken for a commit.
struct RecordSnapshot {
    std::string fileName;
    std::string text;
    /// Which of the repository's commits the text holds.
    std::int64_t revision = 0;
};

/// A repository as the persistence service drives it.
class IPersistentRepository {
public:
    virtual ~IPersistentRepository() = default;

    /// Reads the save file, once, at the start. A repository whose load has thrown is never saved. When there was no
    /// file, gives the text for it, which the caller writes before anything else runs; until then the record is dirty.
    virtual std::optional<RecordSnapshot> Load() = 0;
    /// The record as it is now, for the next commit. None when there is nothing to write.
    virtual std::optional<RecordSnapshot> TakeSnapshot() const = 0;
    /// The same, written over the name and text of a finished commit's file, which keep their room: its revision.
    virtual std::optional<std::int64_t> TakeSnapshotInto(std::string& fileName, std::string& text) const = 0;
    /// Once the commit that holds the snapshot of this revision is on the disk.
    virtual void MarkSaved(std::int64_t revision) = 0;
    /// Whether there is a commit that is still to be written.
    virtual bool IsDirty() const = 0;
    virtual bool NeedsNotification() const = 0;
    virtual void NotifyDataChanged() = 0;
    /// The game's clock has gone back: the times stored ahead of it are put back to now, as a change of the record.
    virtual void PullBackToNow() = 0;
};

} // namespace vg
