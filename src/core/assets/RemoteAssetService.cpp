#include "core/assets/RemoteAssetService.h"

#include "base/log/GameLogger.h"
#include "base/tasks/TaskScope.h"
#include "core/assets/IBundleStore.h"
#include "engine/input/IDesktop.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "ASSETS";
constexpr double Megabyte = 1 << 20;

} // namespace

void RemoteAssetService::Start() {
    GameLogger::Log(Tag, "RemoteAssetService started with {0} providers", _deps.providers.size());
    _wasReachable = _deps.bundles.IsReachable();
    _deps.tasks.Listen(_deps.desktop.OnFocusChanged, [this](bool focused) {
        if (focused) RetryFailed();
    });
    _deps.tasks.Spawn(DownloadAll(RemoteAssetStatus::NotStarted));
}

void RemoteAssetService::Tick() {
    if (!std::exchange(_wasReachable, _deps.bundles.IsReachable())) RetryFailed();
}

void RemoteAssetService::RetryFailed() {
    const auto hasFailed = [](const auto* provider) { return provider->Status() == RemoteAssetStatus::Failed; };
    if (!_deps.bundles.IsReachable() || std::ranges::none_of(_deps.providers, hasFailed)) return;
    GameLogger::Log(Tag, "Retrying failed remote downloads");
    _deps.tasks.Spawn(DownloadAll(RemoteAssetStatus::Failed));
}

Task<> RemoteAssetService::DownloadAll(RemoteAssetStatus having) {
    for (IRemoteAssetProvider* provider : _deps.providers)
        if (provider->Status() == having) co_await DownloadProvider(*provider);
}

Task<> RemoteAssetService::DownloadProvider(std::reference_wrapper<IRemoteAssetProvider> content) {
    IRemoteAssetProvider& provider = content;
    if (provider.Status() == RemoteAssetStatus::Downloading || provider.Status() == RemoteAssetStatus::Ready) co_return;

    provider.SetStatus(RemoteAssetStatus::Downloading);
    const std::string label = provider.Label();
    try {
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
