#pragma once

#include "base/log/GameLogger.h"
#include "base/records/Records.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vg {

/// An object of a player's cloud save by its key; empty when there is none.
using SavedObjectOf = std::function<std::string(std::string_view key)>;

/// A record of a cloud save; none when the save lacks it or it can't be read.
template <class Record> std::optional<Record> SavedRecord(const SavedObjectOf& saved, std::string_view key) {
    const std::string text = saved(key);
    if (text.empty()) return std::nullopt;
    try {
        return FromJsonText<Record>(text, key);
    } catch (const std::exception& error) {
        GameLogger::LogWarning("CLOUD_SERVER", "[SavedRecord] The saved {0} can't be read: {1}", key, error.what());
        return std::nullopt;
    }
}

} // namespace vg
