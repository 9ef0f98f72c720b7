/*
 * Fills a scope with what the engine runs on: the host's own objects first, then the random
 * streams, the modules and the tags that prefabs may use. One optional seed settles both the
 * randomness and whether sound is heard. Order matters where something is fetched at once: the
 * prefab library has to be registered before the tag functions ask for it.
 */
#include "engine/host/InstallEngine.h"

#include "base/container/Scope.h"
#include "base/math/Random.h"
#include "base/tasks/Workers.h"
#include "base/text/GuidSource.h"
#include "base/time/IDeviceClock.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ManualSpriteAnimator.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/Host.h"
#include "engine/physics/Physics.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Stage.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTags.h"
#include "engine/world/InstallDrawing.h"

#include <random>

namespace vg {
namespace {

void InstallHost(Scope& scope, Host& host) {
    scope.AddInstance(host.assets);
    scope.AddInstance(host.screen);
    scope.AddInstance(host.input);
    scope.AddInstance(host.Clock());
    scope.AddInstance<IDesktop>(host);
}

void InstallRandomness(Scope& scope, std::optional<std::uint64_t> seed) {
    // Without a seed the start comes from the system, so each run differs. Both streams begin at
    // the same number but are separate objects, so drawing from the cosmetic one doesn't shift
    // what gameplay rolls next.
    const std::uint64_t start = seed ? *seed : std::random_device()();
    // The rules that the container builds take the face, and the gameplay stream serves it.
    scope.Add<Random>(start).As<RandomSource>();
    scope.Add<CosmeticRandom>(start);
    scope.Add<GuidSource>(seed ? GuidSource(*seed) : GuidSource());
}

void InstallSound(Scope& scope, Host& host, AudioOutput output) {
    scope.Add<AudioDevice>(host.assets.PathOf("baked/audio").value_or(""), output);
    // The device is looked up when the signal comes, not here. The listener holds the scope by
    // reference, so it must not outlive it, though the host does.
    scope.Tasks().Listen(host.OnMinimizedChanged,
                         [&scope](bool minimized) { scope.Get<AudioDevice>().SetPaused(minimized); });
}

} // namespace

void InstallEngine(Scope& scope, Host& host, std::optional<std::uint64_t> seed) {
    InstallHost(scope, host);
    InstallRandomness(scope, seed);
    scope.Add<Workers>();
    scope.Add<Stage>();
    scope.Add<PrefabLibrary>();
    // Presence decides, not value: a seed of 0 is still a seed, and silent.
    InstallSound(scope, host, seed ? AudioOutput::Silent : AudioOutput::Speakers);
    scope.Add<TweenService>();
    InstallDrawing(scope);
    scope.Add<UiSystem>().As<IOverlay>();
    scope.Add<PointerRouter>();
    RegisterUiTags(scope.Get<PrefabLibrary>());
    RegisterAnimatorTag(scope.Get<PrefabLibrary>());
    RegisterFramesTag(scope.Get<PrefabLibrary>());

    // Created at once, because it brings prefab tags.
    scope.Add<Physics>();
    scope.Get<Physics>();
}

} // namespace vg
