#pragma once

#include "base/records/Json.h"
#include "base/records/Reflect.h"

#include <functional>
#include <string>
#include <vector>

namespace vg {

struct LogCapture;

/// A section of the remote settings, as the checks of its ranges see it.
struct SectionUnderTest {
    /// Its key at the remote service.
    std::string key;
    /// Where the refusals name its places: the key, or the field of `RemoteConfig` where that differs.
    std::string name;
    const TypeInfo& type;
    Json shipped;
    /// Applies `fetched` to the shipped section as the game does, and returns the section afterwards.
    std::function<Json(const Json& fetched)> apply;
    /// The range of a plain value that is a section of its own.
    const FieldRange* range = nullptr;
};

/// Every key that a file `written` holds, at any depth, is one that the record `read` from it has: a misspelt key would
/// silently leave a default in force.
void ExpectKeysIn(const Json& written, const Json& read, const std::string& place);

/// Each number and each list at or below `type` that has no range, by its place after `place`.
void FindUnbounded(const TypeInfo& type, const std::string& place, std::vector<std::string>& found);

/// Sets each number of the shipped value, at any depth, to the extremes of a 32-bit integer and each list to one longer
/// than any may be, one at a time, and expects each that is out of its range to be refused whole with its place named,
/// and each other to be taken without a word. Returns how many were refused.
int ExpectOutOfRangeRefused(const SectionUnderTest& section, LogCapture& log);

/// Puts a null in place of each value of the shipped one, at any depth, and a value of the wrong kind in place of the
/// section, each whole number, record and list, one at a time, and expects each to be refused whole with its place
/// named. Leaves each key out of the first item of each list, and expects that refused by its place too, or taken as a
/// section that holds only values in their ranges. Returns how many were refused.
int ExpectGapsAndWrongKindsRefused(const SectionUnderTest& section, LogCapture& log);

} // namespace vg
