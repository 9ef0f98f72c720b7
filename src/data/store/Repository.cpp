#include "data/store/Repository.h"

#include "base/Guard.h"
#include "base/files/Files.h"
#include "base/files/SafeFile.h"
#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "base/tasks/Scheduler.h"

#include <mutex>

namespace vg {

/// A repository's file, shared with its background writes, which may outlive it.
class SaveWriter final {
public:
    explicit SaveWriter(std::string path) : _file(std::move(path)) {}

    const SafeFile& File() const { return _file; }

    void Write(std::string_view text) {
        const std::lock_guard lock(_mutex);
        if (!_isClosed) _file.Write(text);
    }

    /// Waits for a write that has begun, and turns away those that haven't: they would put older text over newer.
    void Close() {
        const std::lock_guard lock(_mutex);
        _isClosed = true;
    }

private:
    SafeFile _file;
    std::mutex _mutex;
    bool _isClosed = false;
};

Repository::Repository(SaveSlot slot) : _slot(std::move(slot)), _writer(std::make_shared<SaveWriter>(_slot.filePath)) {}

Repository::~Repository() = default;

void Repository::Load() {
    const SafeFile::Found found = _writer->File().Read(
        [this](std::string_view text) { Deserialize(Json::Parse(text, _slot.recordName), _slot.recordName); });
    _savedRevision = _revision;
    switch (found) {
    case SafeFile::Found::Latest: break;
    case SafeFile::Found::Nothing: CreateFile(); break;
    case SafeFile::Found::Previous: MarkDirty(); break;
    case SafeFile::Found::Unreadable:
        Deserialize(Json::Object{}, _slot.recordName);
        MarkDirty();
        break;
    }
    if (DataVersion() < _slot.currentVersion) Migrate();
    MendDamage();
    _isLoaded = true;
}

void Repository::CreateFile() {
    try {
        _writer->Write(Serialize());
    } catch (const FileError&) {
        // No file means nothing to lose. The regular save reports the failure, and keeps trying.
        MarkDirty();
    }
}

void Repository::Migrate() {
    const int fromVersion = DataVersion();
    GameLogger::Log("DATA", "[Migration] {0}: v{1} → v{2}", _slot.recordName, fromVersion, _slot.currentVersion);
    ApplyMigrations(fromVersion);
    DataVersion() = _slot.currentVersion;
    GameLogger::Log("DATA", "[Migration Complete] {0} schema updated", _slot.recordName);
    MarkDirty();
}

Task<bool> Repository::SaveAsync() {
    if (!_isLoaded || _isSaving) co_return false;
    const Guard saving = Guard::Raise(_isSaving);
    const std::int64_t revision = _revision;
    co_await _slot.scheduler.RunInBackground([writer = _writer, text = Serialize()] { writer->Write(text); });
    _savedRevision = revision;
    co_return true;
}

void Repository::Close() {
    _writer->Close();
    if (IsDirty()) RunLogged("DATA", [this] { _writer->File().Write(Serialize()); });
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
    Deserialize(json, source);
    if (DataVersion() < _slot.currentVersion) Migrate();
    MendDamage();
    Commit();
}

std::string Repository::Serialize() const { return _slot.recordType.Write(RecordAddress()).Dump(); }

void Repository::Deserialize(const Json& json, std::string_view source) {
    ReplaceRecord([&](void* record) { detail::ReadRoot(_slot.recordType, json, record, MissingKeys::Zero, source); });
}

} // namespace vg
