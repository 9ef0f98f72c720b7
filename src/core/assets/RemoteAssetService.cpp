/*
 * Brings each provider's content onto the device and records the outcome in the provider's status.
 * `Start` spawns one pass over all of them; `Tick` then watches for failures and spawns another
 * pass when focus or the network returns. Both passes go through `DownloadProvider`, whose status
 * check keeps them from fetching the same content twice.
 */
#include "core/assets/RemoteAssetService.h"

#include "base/log/GameLogger.h"
#include "base/tasks/TaskScope.h"
#include "core/assets/IBundleStore.h"
#include "engine/input/IDesktop.h"

#include <algorithm>

namespace vg {
namespace {

constexpr double Megabyte = 1 << 20;

} // namespace

RemoteAssetService::RemoteAssetService(Deps deps)
    : _deps(std::move(deps)), _lastReachability(_deps.bundles.IsReachable()) {}

void RemoteAssetService::Start() {
    GameLogger::Log(Tag, "RemoteAssetService started with {0} providers", _deps.providers.size());
    _deps.tasks.Listen(_deps.desktop.OnFocusChanged, [this](bool focused) { _hasFocus = focused; });
    _deps.tasks.Spawn(DownloadAll());
}

void RemoteAssetService::Tick() {
    const auto hasFailed = [](const auto* provider) { return provider->Status() == RemoteAssetStatus::Failed; };
    if (std::ranges::none_of(_deps.providers, hasFailed)) return;
    const bool focused = _hasFocus;
    const bool reachable = _deps.bundles.IsReachable();
    // Both conditions are edges against the values stored at the previous check, so a lasting
    // state triggers one retry, not one per frame.
    const bool cameBack = focused && _wasApplicationPaused;
    const bool networkReturned = !_lastReachability && reachable;
    _wasApplicationPaused = !focused;
    _lastReachability = reachable;
    if (!cameBack && !networkReturned) return;
    GameLogger::Log(Tag, "Retrying failed remote downloads");
    _deps.tasks.Spawn(RetryFailed());
}

Task<> RemoteAssetService::DownloadAll() {
    for (IRemoteAssetProvider* provider : _deps.providers) co_await DownloadProvider(*provider);
}

Task<> RemoteAssetService::RetryFailed() {
    // Regaining focus while offline ends here. The providers stay failed, so the network's return
    // triggers the next attempt.
    if (!_deps.bundles.IsReachable()) co_return;
    for (IRemoteAssetProvider* provider : _deps.providers)
        if (provider->Status() == RemoteAssetStatus::Failed) co_await DownloadProvider(*provider);
}

Task<> RemoteAssetService::DownloadProvider(std::reference_wrapper<IRemoteAssetProvider> content) {
    IRemoteAssetProvider& provider = content;
    if (provider.Status() == RemoteAssetStatus::Downloading || provider.Status() == RemoteAssetStatus::Ready) co_return;

    // Set before the first `co_await`, so that an overlapping pass sees the download under way and
    // skips it.
    provider.SetStatus(RemoteAssetStatus::Downloading);
    const std::string label = provider.Label();
    try {
        // A size of 0 skips only the download; the content is still initialized below. For 1572864
        // bytes the log says 1.50 MB.
        if (const std::int64_t size = co_await _deps.bundles.GetDownloadSizeAsync(label); size < 1) {
            GameLogger::Log(Tag, "Bundle cached, skip download: {0}", label);
        } else {
            GameLogger::Log(Tag, "Downloading {0}: {1:.2f} MB", label, static_cast<double>(size) / Megabyte);
            co_await _deps.bundles.DownloadAsync(label);
            GameLogger::Log(Tag, "Download complete: {0}", label);
        }
        co_await provider.InitializeAsync();
        provider.SetStatus(RemoteAssetStatus::Ready);
        GameLogger::Log(Tag, "Remote bundle ready: {0}", label);
    } catch (const std::exception& error) {
        provider.SetStatus(RemoteAssetStatus::Failed);
        GameLogger::LogWarning(Tag, "Failed to prepare {0}: {1}", label, error.what());
    }
}

} // namespace vg
