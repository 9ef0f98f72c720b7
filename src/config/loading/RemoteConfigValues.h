#pragma once

#include <vector>

namespace vg {

class IRemoteConfigService;
class IRemoteSection;
struct ConfigurationSource;
struct RemoteConfig;

/// Overwrites `config` in place with the service's active values, in a fixed order, and then the features' own
/// `sections` in theirs. A value only needs the keys that it changes. One that can't be read is logged and ends the
/// pass: it and all later ones stay as they were.
void ApplyRemoteConfigValues(RemoteConfig& config, const IRemoteConfigService& service,
                             const ConfigurationSource& source, const std::vector<IRemoteSection*>& sections = {});

} // namespace vg
