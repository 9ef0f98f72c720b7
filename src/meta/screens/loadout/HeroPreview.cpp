/*
 * Plays a hero's puppet through timed sequences of clips, each a coroutine held in _sequence.
 * Public calls that start a clip first end the running sequence, then either play directly or
 * store a new task. The coroutines use _animator unchecked, so they are started only when there is
 * a puppet.
 */
#include "meta/screens/loadout/HeroPreview.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/PrefabLibrary.h"
#include "meta/screens/loadout/AspectRatioCameraSize.h"

namespace vg {
namespace {
constexpr char ResetState[] = "Reset";
constexpr char SpawnState[] = "PlayerX_Spawn";
constexpr char PoseState[] = "PlayerX_Unlock";
constexpr char IdleState[] = "PlayerX_Idle";
constexpr float UnlockAnimationDelay = 0.3f;
} // namespace

HeroPreview::HeroPreview(Node& node) : Behaviour(node) { _stand.Add<AspectRatioCameraSize>(); }

Animator* HeroPreview::Show(const std::string& heroId) {
    // Has to come before the children are destroyed, because a suspended sequence would wake up to
    // an animator that is gone.
    EndSequence();
    // The same hero keeps its puppet, or its null animator, without another lookup.
    if (heroId == _heroId) return _animator;

    _heroId = heroId;
    _stand.DestroyChildren();
    const std::string puppet = "puppets/" + heroId;
    _animator = Service<PrefabLibrary>().Exists(puppet) ? &_stand.Instantiate(puppet).Get<Animator>() : nullptr;
    return _animator;
}

void HeroPreview::PlaySpawnThen(const std::string& heroId, std::string clip, bool hidden) {
    if (Show(heroId)) _sequence = Enter({.arrival = SpawnState, .then = std::move(clip), .hidden = hidden});
}

void HeroPreview::Play(std::string_view clip) {
    // A weapon without clips of its own leaves the hero as it stands.
    if (clip.empty()) return;
    EndSequence();
    if (_animator) _animator->Play(clip);
}

void HeroPreview::PlayAfterReset(std::string clip) {
    if (clip.empty()) return;
    EndSequence();
    if (_animator) _sequence = ResetThen(std::move(clip));
}

void HeroPreview::Present(const std::string& heroId) {
    if (Show(heroId)) _sequence = Enter({.arrival = PoseState, .then = IdleState});
}

void HeroPreview::PlayUnlock() {
    EndSequence();
    if (_animator)
        _sequence = Enter({.arrival = PoseState, .then = IdleState, .delay = UnlockAnimationDelay, .burst = true});
}

void HeroPreview::EndSequence() {
    _sequence = {};
    // A sequence may be cut while the puppet is still hidden, which would otherwise leave it
    // invisible.
    _stand.SetAlpha(1);
}

Task<> HeroPreview::Enter(Entrance entrance) {
    if (entrance.hidden) _stand.SetAlpha(0);
    // The reset plays while the puppet is hidden, so its jump to the rest pose isn't seen. For an
    // unlock, 0.3 seconds more pass before the burst and the pose begin together.
    co_await PlayThrough(ResetState);
    if (entrance.delay > 0) co_await Delay(entrance.delay);
    if (entrance.burst) PlayUnlockVFX();
    _stand.SetAlpha(1);
    co_await PlayThrough(entrance.arrival);
    if (!entrance.then.empty()) _animator->Play(entrance.then);
}

Task<> HeroPreview::ResetThen(std::string clip) {
    co_await PlayThrough(ResetState);
    _animator->Play(clip);
}

Future<> HeroPreview::PlayThrough(std::string_view clip) {
    _animator->Play(clip);
    return Delay(_animator->ClipLength(clip));
}

void HeroPreview::PlayUnlockVFX() {
    ParticleEmitter& burst = Find<ParticleEmitter>("unlockBurst");
    burst.Clear();
    burst.Play();
}

} // namespace vg
