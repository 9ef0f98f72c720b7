#pragma once

#include "base/Guard.h"
#include "base/files/SafeFile.h"
#include "base/records/Json.h"

#include <set>
#include <string>
#include <string_view>

namespace vg {

class DataFolder;

/// Small values that belong to the device rather than to the player's save, such as the sound switches. Every change
/// is written at once, unless writes are held; when that fails it is logged, and the value holds for this run.
class KeyValueSettings final {
public:
    struct Deps {
        DataFolder& folder;
    };
    explicit KeyValueSettings(Deps deps);

    bool HasKey(std::string_view key) const;

    // The fallback also stands in for a stored value of another kind.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// Switches are stored as 1 and 0.
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback ? 1 : 0) == 1; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    void DeleteKey(std::string_view key);

    /// Holds the writes back while it lives, so that many changes reach the disk in one write.
    Guard HoldWrites();

private:
    template <class T> T ValueOr(std::string_view key, auto get, T fallback) const;
    void Set(std::string_view key, Json value);
    void Save();

    SafeFile _file;
    Json _values = Json::Object{};
    int _holds = 0;
    bool _unsaved = false;
    /// The keys whose stored value was of the wrong kind, each logged once.
    mutable std::set<std::string, std::less<>> _mistyped;
};

} // namespace vg
