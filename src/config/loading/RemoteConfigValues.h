#pragma once

namespace vg {

class IRemoteConfigService;
struct ConfigurationSource;
struct RemoteConfig;

/// Overwrites `config` in place with the service's active values, in a fixed order. A value only needs the keys that
/// it changes. One that can't be read is logged and ends the pass: it and all later ones stay as they were.
void ApplyRemoteConfigValues(RemoteConfig& config, const IRemoteConfigService& service,
                             const ConfigurationSource& source);

} // namespace vg
