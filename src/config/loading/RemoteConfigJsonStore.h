#pragma once

#include <string_view>
#include <vector>

namespace vg {

class AssetFiles;
struct RemoteConfig;

/// The remote settings that ship with the game: one file for each section, named after it.
namespace RemoteConfigJsonStore {

inline constexpr std::string_view ResourcesFolder = "config/RemoteConfig";

/// The records' defaults, overwritten by the files. Throws when one can't be read. A file that is neither a field
/// nor one of the features' `sections` (see `IRemoteSection`) is warned of.
RemoteConfig GetRemoteConfig(const AssetFiles& assets, const std::vector<std::string_view>& sections = {});

} // namespace RemoteConfigJsonStore

} // namespace vg
