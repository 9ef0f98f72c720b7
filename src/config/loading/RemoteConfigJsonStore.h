#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vg {

class AssetFiles;
struct RemoteConfig;

/// The remote settings that ship with the game: one file for each section, named after it.
namespace RemoteConfigJsonStore {

inline constexpr std::string_view ResourcesFolder = "config/RemoteConfig";

/// One shipped file: the section that it is named after, and its text.
struct Resource {
    std::string name;
    std::string text;
};

/// Every shipped file, in the order of their names.
std::vector<Resource> LoadAll(const AssetFiles& assets);

/// The records' defaults, overwritten by the files. Throws when one can't be read. A file that is neither a field
/// nor one of the features' `sections` (see `IRemoteSection`) is logged.
RemoteConfig GetRemoteConfig(const AssetFiles& assets, const std::vector<std::string_view>& sections = {});

} // namespace RemoteConfigJsonStore

} // namespace vg
