#pragma once

#include "base/files/SafeFile.h"
#include "base/time/DateTime.h"
#include "data/store/IPersistentRepository.h"
#include "data/store/IRemoteSyncRepository.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vg {

class ITimestampProvider;
class Json;
class SaveJournal;
class TypeInfo;

/// Where and in which form one repository keeps its record. InstallData gives each repository its own.
struct SaveSlot {
    std::string fileName;
    std::string filePath;
    std::string_view cloudKey;
    std::string_view recordName;
    const TypeInfo& recordType;
    int currentVersion;
    SaveJournal& journal;
    /// The game's clock, which stored times are held to.
    ITimestampProvider& time;
};

/// The half of `DataRepo<T>` that is the same for every record: loading, migrating, saving and the cloud copy.
class Repository : public IPersistentRepository, public IRemoteSyncRepository {
public:
    Repository(const Repository&) = delete;
    ~Repository() override;

    /// Ends a change: at the next tick the listeners hear of it, and the record is saved.
    void Commit() {
        ++_revision;
        _needsNotification = true;
    }

    std::optional<RecordSnapshot> Load() final;
    std::optional<RecordSnapshot> TakeSnapshot() const final;
    std::optional<std::int64_t> TakeSnapshotInto(std::string& fileName, std::string& text) const final;
    void MarkSaved(std::int64_t revision) final { _savedRevision = std::max(_savedRevision, revision); }
    bool IsDirty() const final { return _isLoaded && !_awaitsRebuild && _savedRevision != _revision; }
    bool NeedsNotification() const final { return _needsNotification; }
    void NotifyDataChanged() final;
    void PullBackToNow() final;

    /// Whether this start read the record as it was last saved. False when its file was missing, or damaged, or stood
    /// only as its previous copy: the record then began anew, or older. A record of a new player reads so too.
    bool WasReadAsSaved() const { return _wasReadAsSaved; }
    /// Whether the record waits for the step that rebuilds it, and is neither saved nor counted as saved until then.
    bool AwaitsRebuild() const { return _awaitsRebuild; }
    /// For the step that rebuilds a record that this start didn't read as saved (see IsRebuiltLater): the record holds
    /// its rebuild, and is saved from now on.
    void EndRebuild() { _awaitsRebuild = false; }

    std::string_view CloudKey() const final { return _slot.cloudKey; }
    std::optional<std::string> GetJsonForCloud() const final;
    void SetDataFromCloud(std::string_view json) final;

protected:
    explicit Repository(SaveSlot slot);

    /// Brings a record that was stored by an older version up to date. The fields that it lacked are zero.
    virtual void ApplyMigrations(int /*fromVersion*/) {}
    /// Puts right, after every read of a stored record, the values that no game writes: a damaged file can hold
    /// anything that has the right type. True when it changed any, so that the mended record is written at the next
    /// save point rather than read and mended again at every start.
    virtual bool MendDamage() { return false; }
    /// Puts back, after every read of a stored record and whenever the game's clock goes back, the times that lie
    /// ahead of the game's clock `now` (see PullBack): they were stored while it held a time that it has since let go
    /// of. True when it changed any.
    virtual bool PullBackTimes(DateTime /*now*/) { return false; }
    /// True for a record that a later step of the start rebuilds where this start didn't read it as saved, from what
    /// the other records tell. Such a record is then written neither at once, as a missing file is, nor at a save
    /// point, until that step calls EndRebuild: it reaches the disk in one write with its rebuild, and a kill before
    /// leaves it as lost as it was, for the next start to rebuild.
    virtual bool IsRebuiltLater() const { return false; }
    /// Whether a record loaded before this one was read as it was last saved at this start.
    bool AnyEarlierReadAsSaved() const;

    /// Warns that the file held `copies` entries of `list` under a key that an earlier entry held, which were merged
    /// into that one, and how: for a MendDamage that does so.
    void WarnMerged(std::string_view list, std::size_t copies, std::string_view kept) const;

    /// Saves a commit that came after the persistence service's last one. For the destructor of the class that holds
    /// the record.
    void Close();
    /// The game's clock, where it knows the time.
    std::optional<DateTime> TrustedNow() const;

private:
    virtual const void* RecordAddress() const = 0;
    virtual int& DataVersion() = 0;
    /// Has a new record filled, and takes it unless that throws.
    virtual void ReplaceRecord(const std::function<void(void*)>& fill) = 0;
    virtual void EmitChange() = 0;
    /// Keeps one entry a key in each tally of the record, with a warning for each that held copies. True when any did.
    virtual bool MergeRepeatedKeys() = 0;
    /// What a start does after every read of a stored record.
    void Mend();

    std::string Serialize() const;
    void SerializeInto(std::string& text) const;
    /// True when a field was out of its range, and has been brought into it, or an item of an unknown kind was left
    /// out. `text` is what `json` was read from.
    bool Deserialize(const Json& json, std::string_view source, std::string_view text);
    void Migrate();
    void MarkDirty() { ++_revision; }

    SaveSlot _slot;
    SafeFile _file;
    // Commits are counted, so that one that comes during a write is not taken for saved.
    std::int64_t _revision = 0;
    std::int64_t _savedRevision = 0;
    /// The length of the last text that was written, for the room of the next.
    mutable std::size_t _textSize = 0;
    bool _needsNotification = false;
    bool _isLoaded = false;
    bool _wasReadAsSaved = false;
    bool _awaitsRebuild = false;
};

} // namespace vg
