/*
 * Holds all settings in memory as one JSON object, read once by the constructor. Lookups never
 * touch the disk. A change goes through `Set` or `DeleteKey` to `Save`, which writes the whole
 * object, or only notes that a write is due while a guard from `HoldWrites` lives.
 */
#include "base/files/KeyValueSettings.h"

#include "base/files/DataFolder.h"
#include "base/log/GameLogger.h"

namespace vg {
// `get` is a pointer to one of Json's reading members, such as &Json::AsInt, and `T` comes from
// the fallback. The stored value is left as it is when it can't be read.
template <class T> T KeyValueSettings::ValueOr(std::string_view key, auto get, T fallback) const {
    const Json* stored = _values.Find(key);
    if (!stored) return fallback;
    try {
        return (stored->*get)();
    } catch (const JsonError& error) {
        // A value edited by hand into the wrong kind would otherwise be ignored in silence. Said once a run.
        if (_mistyped.emplace(key).second) {
            GameLogger::LogWarning("DATA", "{}: the setting '{}' can't be read ({}), so {} stands in for it",
                                   _file.Path(), key, error.what(), Json(fallback).Dump());
        }
        return fallback;
    }
}

KeyValueSettings::KeyValueSettings(Deps deps) : _file(deps.folder.PathOf("settings.json")) {
    RunLogged("DATA", [this] {
        // Assigned only once the text has parsed as an object, so a rejected copy leaves `_values`
        // as it was.
        _file.Read([this](std::string_view text) { _values = Json::Parse(text, _file.Path()).AsObject(); });
    });
}

bool KeyValueSettings::HasKey(std::string_view key) const { return _values.Find(key) != nullptr; }

int KeyValueSettings::GetInt(std::string_view key, int fallback) const { return ValueOr(key, &Json::AsInt, fallback); }

float KeyValueSettings::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(key, &Json::AsFloat, fallback);
}

std::string KeyValueSettings::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(key, &Json::AsString, std::string(fallback));
}

void KeyValueSettings::DeleteKey(std::string_view key) {
    if (_values.Remove(key)) Save();
}

void KeyValueSettings::Set(std::string_view key, Json value) {
    // An equal value costs no write.
    if (const Json* stored = _values.Find(key); stored && *stored == value) return;
    _values.Set(key, std::move(value));
    Save();
}

Guard KeyValueSettings::HoldWrites() {
    // Holds nest: with two guards, the first to go takes the count from 2 to 1 and writes nothing,
    // the second takes it to 0 and writes once, if anything changed. The guards point at this
    // object, so it must outlive them.
    ++_holds;
    return Guard([this] {
        if (--_holds == 0 && std::exchange(_unsaved, false)) Save();
    });
}

void KeyValueSettings::Save() {
    _unsaved = _holds > 0;
    if (!_unsaved) RunLogged("DATA", [this] { _file.Write(_values.Dump()); });
}

} // namespace vg
