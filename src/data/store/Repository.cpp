#include "data/store/Repository.h"

#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "core/time/ITimestampProvider.h"
#include "data/store/SaveJournal.h"

namespace vg {

Repository::Repository(SaveSlot slot) : _slot(std::move(slot)), _file(_slot.filePath) {}

Repository::~Repository() = default;

std::optional<RecordSnapshot> Repository::Load() {
    bool clamped = false;
    const auto accept = [&](std::string_view text) {
        clamped = Deserialize(Json::Parse(text, _slot.recordName), _slot.recordName, text);
    };
    // A commit whose files could not be replaced at the start holds the newest content.
    const std::string* pending = _slot.journal.Journal().Pending(_slot.fileName);
    const SafeFile::Found found =
        pending && RunLogged("DATA", [&] { accept(*pending); }) ? SafeFile::Found::Latest : _file.Read(accept);
    _savedRevision = _revision;
    _wasReadAsSaved = found == SafeFile::Found::Latest;
    if (_wasReadAsSaved) _slot.journal.NoteReadAsSaved();
    _awaitsRebuild = !_wasReadAsSaved && IsRebuiltLater();
    if (clamped) MarkDirty();
    switch (found) {
    case SafeFile::Found::Latest: break;
    case SafeFile::Found::Nothing:
    case SafeFile::Found::Previous: MarkDirty(); break;
    case SafeFile::Found::Unreadable:
        Deserialize(Json::Object{}, _slot.recordName, {});
        MarkDirty();
        break;
    }
    if (DataVersion() < _slot.currentVersion) Migrate();
    Mend();
    if (PullBackTimes(_slot.time.GetUtcNow())) MarkDirty();
    _isLoaded = true;
    return found == SafeFile::Found::Nothing && !_awaitsRebuild ? TakeSnapshot() : std::nullopt;
}

void Repository::Mend() {
    // Both run, whatever the first finds.
    const bool merged = MergeRepeatedKeys();
    if (MendDamage() || merged) MarkDirty();
}

void Repository::WarnMerged(std::string_view list, std::size_t copies, std::string_view kept) const {
    if (copies > 0)
        GameLogger::LogWarning("DATA",
                               "[{0}] {1}: merged {2} entr(ies) whose key an earlier one held into that one, {3}",
                               _slot.fileName, list, copies, kept);
}

void Repository::Migrate() {
    const int fromVersion = DataVersion();
    GameLogger::Log("DATA", "[Migration] {0}: v{1} → v{2}", _slot.recordName, fromVersion, _slot.currentVersion);
    ApplyMigrations(fromVersion);
    DataVersion() = _slot.currentVersion;
    GameLogger::Log("DATA", "[Migration Complete] {0} schema updated", _slot.recordName);
    MarkDirty();
}

std::optional<RecordSnapshot> Repository::TakeSnapshot() const {
    RecordSnapshot snapshot;
    const std::optional<std::int64_t> revision = TakeSnapshotInto(snapshot.fileName, snapshot.text);
    if (!revision) return std::nullopt;
    snapshot.revision = *revision;
    return snapshot;
}

std::optional<std::int64_t> Repository::TakeSnapshotInto(std::string& fileName, std::string& text) const {
    if (!IsDirty()) return std::nullopt;
    fileName.assign(_slot.fileName);
    SerializeInto(text);
    return _revision;
}

void Repository::Close() {
    if (IsDirty() && !_slot.journal.IsAbandoned())
        RunLogged("DATA", [this] { _slot.journal.Journal().CommitLast({{_slot.fileName, Serialize()}}); });
}

bool Repository::AnyEarlierReadAsSaved() const { return _slot.journal.AnyReadAsSaved(); }

std::optional<DateTime> Repository::TrustedNow() const { return _slot.time.TryGetUtcNow(); }

void Repository::PullBackToNow() {
    if (_isLoaded && PullBackTimes(_slot.time.GetUtcNow())) Commit();
}

void Repository::NotifyDataChanged() {
    _needsNotification = false;
    EmitChange();
}

std::optional<std::string> Repository::GetJsonForCloud() const {
    return _isLoaded ? std::optional(Serialize()) : std::nullopt;
}

void Repository::SetDataFromCloud(std::string_view text) {
    const std::string source = "cloud save " + std::string(_slot.cloudKey);
    const Json json = Json::Parse(text, source);
    // Missing keys read as zero, so without this check any object at all would wipe the record.
    const Json* version = json.Find("dataVersion");
    if (!version || !version->IsNumber()) throw JsonError("{}: not a record with a \"dataVersion\"", source);
    Deserialize(json, source, text);
    _wasReadAsSaved = true;
    _awaitsRebuild = false;
    if (DataVersion() < _slot.currentVersion) Migrate();
    Mend();
    Commit();
}

std::string Repository::Serialize() const {
    std::string text;
    SerializeInto(text);
    return text;
}

void Repository::SerializeInto(std::string& text) const {
    // Written straight to text. Text that can't hold what the last time took is given that and a little more, so that
    // it seldom grows on the way; text that can is left as it is, since growing it now would be for nothing.
    text.clear();
    if (text.capacity() < _textSize) text.reserve(_textSize + _textSize / 8);
    _slot.recordType.WriteText(RecordAddress(), text);
    _textSize = text.size();
}

bool Repository::Deserialize(const Json& json, std::string_view source, std::string_view text) {
    std::vector<std::string> outOfRange;
    std::vector<std::string> setAside;
    ReplaceRecord([&](void* record) {
        outOfRange.clear();
        setAside.clear();
        detail::ReadRoot(_slot.recordType, json, record, MissingKeys::Zero, source, &outOfRange, false, &setAside);
    });
    // The count is brought to the nearer end of its range, and the content as read is kept beside the file, as an
    // unreadable one is. So is an item of an unknown kind, which is left out: the player loses that item alone.
    const bool clamped = _file.KeepOutOfRange("DATA", source, outOfRange, text);
    const bool keptAside = _file.KeepSetAside("DATA", source, setAside, text);
    return clamped || keptAside;
}

} // namespace vg
