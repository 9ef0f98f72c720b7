#pragma once

#include <vector>

namespace vg {

class ILiveopsFeature;
struct RemoteConfig;

/// Makes the features whose number the remote settings decide, such as one for each stream of offers. The engine asks
/// every registered factory once, at game ready, and runs what they make after the features that were registered.
class ILiveopsStreamFactory {
public:
    virtual ~ILiveopsStreamFactory() = default;

    /// The factory owns the features for the rest of the run, and forgets those of an earlier call.
    virtual std::vector<ILiveopsFeature*> CreateFeatures(const RemoteConfig& remoteConfig) = 0;
};

} // namespace vg
