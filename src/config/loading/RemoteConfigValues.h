#pragma once

#include <vector>

namespace vg {

class IRemoteConfigService;
class IRemoteSection;
struct ConfigurationSource;
struct RemoteConfig;

/// Overwrites `config` in place with the service's active values, in a fixed order, and then the features' own
/// `sections` in theirs. A value only needs the keys that it changes. Each section is taken whole or refused alone,
/// with a warning that names its places: one that doesn't fit its record, or has a value outside its range, left out or
/// null where its records need one. True when none was refused.
bool ApplyRemoteConfigValues(RemoteConfig& config, const IRemoteConfigService& service,
                             const ConfigurationSource& source, const std::vector<IRemoteSection*>& sections = {});

/// Whether `ApplyRemoteConfigValues` would take every section that the service holds now, changing nothing.
bool RemoteConfigValuesFit(const RemoteConfig& config, const IRemoteConfigService& service,
                           const ConfigurationSource& source, const std::vector<IRemoteSection*>& sections = {});

} // namespace vg
