#pragma once

#include "base/container/EntryPoints.h"
#include "base/container/Resolver.h"
#include "core/assets/IRemoteAssetProvider.h"

#include <functional>
#include <string_view>

namespace vg {

class IBundleStore;
class IDesktop;
class TaskScope;

/// Downloads each provider's content in turn at the start, and retries what failed when the player or the network
/// comes back.
class RemoteAssetService final : public IStartable, public ITickable {
public:
    /// What every line it logs is filed under.
    static constexpr std::string_view Tag = "ASSETS";

    struct Deps {
        List<IRemoteAssetProvider> providers;
        IBundleStore& bundles;
        IDesktop& desktop;
        TaskScope& tasks;
    };
    explicit RemoteAssetService(Deps deps);

    void Start() override;
    void Tick() override;

    /// Does nothing for a provider that is ready or on its way. A failure only marks the provider.
    Task<> DownloadProvider(std::reference_wrapper<IRemoteAssetProvider> content);

private:
    Task<> DownloadAll();
    Task<> RetryFailed();

    Deps _deps;
    bool _hasFocus = true;
    /// As seen at the last tick that found a failed provider; the network's is taken at construction.
    bool _wasApplicationPaused = false;
    bool _lastReachability;
};

} // namespace vg
