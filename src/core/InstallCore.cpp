/*
 * Registers the game's shared services in a container `Scope`, with small factories for those that
 * need a value or a choice before they can be made. The service addresses are read from the data
 * folder, and the one for time decides which time source the clock gets. Interfaces such as
 * `IBundleStore` and `IHaptics` are bound here to one implementation each, so another can be
 * swapped in without touching the code that uses them.
 */
#include "core/InstallCore.h"

#include "base/container/Scope.h"
#include "base/files/KeyValueSettings.h"
#include "base/http/HttpClient.h"
#include "core/assets/IBundleStore.h"
#include "core/assets/RemoteAssetService.h"
#include "core/audio/AudioManager.h"
#include "core/device/HapticsManager.h"
#include "core/device/UniqueIdentifierService.h"
#include "core/flow/MainThreadDispatcher.h"
#include "core/messages/EventBus.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneTransitionController.h"
#include "core/text/Loc.h"
#include "core/text/LocalizationService.h"
#include "core/text/LocalizedLabel.h"
#include "core/time/BuildDay.h"
#include "core/time/HeldClock.h"
#include "core/time/SystemTimestampProvider.h"
#include "core/time/TimeSources.h"
#include "core/util/ServiceAddresses.h"
#include "engine/text/ITextSource.h"

namespace vg {
namespace {

/// Made first, so destroyed last: the bus works for as long as any of the game's services exists.
struct EventBusBinding {
    struct Deps {
        Router& router;
    };
    explicit EventBusBinding(Deps deps) : guard(EventBus::Bind(deps.router)) {}

    Guard guard;
};

// Gives engine code its texts through `ITextSource`, so that it needs no knowledge of `Loc` or
// `LocalizedLabel`.
struct PrefabTexts final : ITextSource {
    std::string Text(std::string_view key) const override { return Loc::Get(key); }
    void Localize(Node& label, std::string_view key) const override { label.Add<LocalizedLabel>(std::string(key)); }
};

std::unique_ptr<Router> MakeRouter(Resolver& services) { return std::make_unique<Router>(services.Get<Scheduler>()); }

std::unique_ptr<ServiceAddresses> LoadAddresses(Resolver& services) {
    return std::make_unique<ServiceAddresses>(ServiceAddresses::Load(services.Get<DataFolder>()));
}

std::unique_ptr<ITimeSource> MakeTimeSource(Resolver& services) {
    const std::string& url = services.Get<ServiceAddresses>().timeSource;
    // Without an address there is nothing to ask over the network, so the clock runs on
    // `LocalTimeSource`; otherwise the address goes to the web source's constructor.
    if (url.empty()) return services.Make<LocalTimeSource>();
    return services.Make<WebTimeSource>(url);
}

} // namespace

void InstallGameClock(Scope& scope) {
    scope.Add<BuildDay>();
    scope.Add<HeldClock>();
    scope.AddMade<ITimeSource>(MakeTimeSource);
    scope.Add<TrustedTimestampProvider>().Eager();
    scope.Add<SystemTimestampProvider>().As<ITimestampProvider>();
}

void InstallCore(Scope& scope) {
    scope.AddMade<Router>(MakeRouter);
    // Nothing outside this file can name the type and so ask for it, hence it is made eagerly.
    scope.Add<EventBusBinding>().Eager();
    scope.Add<KeyValueSettings>();
    scope.Add<LocalizationService>().Eager();
    scope.Add<PrefabTexts>().As<ITextSource>();
    scope.Add<UniqueIdentifierService>();
    scope.Add<MainThreadDispatcher>();

    scope.Add<HttpClient>().As<IHttpClient>();
    scope.AddMade<ServiceAddresses>(LoadAddresses);
    InstallGameClock(scope);
    scope.Add<ShippedBundles>().As<IBundleStore>();
    scope.Add<RemoteAssetService>();

    // Its constructor subscribes to the audio messages; until it is made, requests for sound reach
    // nobody.
    scope.Add<AudioManager>().Eager();
    scope.Add<NoHaptics>().As<IHaptics>();
    scope.Add<HapticsManager>();

    scope.Add<SceneLoader>();
    scope.Add<SceneTransitionController>().Eager();
}

} // namespace vg
