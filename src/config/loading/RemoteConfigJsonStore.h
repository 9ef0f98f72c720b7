#pragma once

#include <string_view>

namespace vg {

class AssetFiles;
struct RemoteConfig;

/// The remote settings that ship with the game: one file for each section, named after it.
namespace RemoteConfigJsonStore {

inline constexpr std::string_view ResourcesFolder = "config/RemoteConfig";

/// The records' defaults, overwritten by the files. Throws when one can't be read.
RemoteConfig GetRemoteConfig(const AssetFiles& assets);

} // namespace RemoteConfigJsonStore

} // namespace vg
