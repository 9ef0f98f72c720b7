#pragma once

#include <vector>

namespace vg {

class IRemoteConfigService;
class Json;
class IRemoteSection;
struct ConfigurationSource;
struct RemoteConfig;

/// Overwrites `config` in place with the service's values, in a fixed order among the features' own `sections`. A
/// value only needs the keys that it changes. Where the source keeps a section's shipped value and `defaults`, the
/// values handed to the service, hold it, that one is taken instead. Each section is taken whole or refused alone,
/// with a warning that names its places: one that doesn't fit its record, or has a value outside its range, left out or
/// null where its records need one. True when none was refused.
bool ApplyRemoteConfigValues(RemoteConfig& config, const IRemoteConfigService& service,
                             const ConfigurationSource& source, const std::vector<IRemoteSection*>& sections = {},
                             const Json* defaults = nullptr);

/// Whether `ApplyRemoteConfigValues` would take every section that the service holds now, changing nothing.
bool RemoteConfigValuesFit(const RemoteConfig& config, const IRemoteConfigService& service,
                           const ConfigurationSource& source, const std::vector<IRemoteSection*>& sections = {});

} // namespace vg
