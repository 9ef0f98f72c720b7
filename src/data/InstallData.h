#pragma once

#include <string_view>
#include <vector>

namespace vg {

class Scope;
class TypeInfo;

/// Registers every repository, and the service that loads and saves them. They are loaded when the scope starts, so
/// install this before any service that reads the save in its `Initialize`; no constructor may rely on it.
///
/// Needs `DataFolder`, `Router`, `GuidSource` and `IDeviceClock`.
void InstallData(Scope& scope);

/// The record that each repository keeps, by the name of its file.
struct SavedRecord {
    std::string_view fileName;
    const TypeInfo& type;
};
std::vector<SavedRecord> SavedRecords();

} // namespace vg
