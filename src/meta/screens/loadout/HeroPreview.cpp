#include "meta/screens/loadout/HeroPreview.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/PrefabLibrary.h"
#include "meta/screens/loadout/AspectRatioCameraSize.h"

namespace vg {
namespace {
constexpr char SpawnState[] = "PlayerX_Spawn";
constexpr char PoseState[] = "PlayerX_Unlock";
constexpr char IdleState[] = "PlayerX_Idle";
constexpr float UnlockAnimationDelay = 0.3f;
} // namespace

HeroPreview::HeroPreview(Node& node) : Behaviour(node) { _stand.Add<AspectRatioCameraSize>(); }

Animator* HeroPreview::Show(const std::string& heroId) {
    EndSequence();
    if (heroId == _heroId) return _animator;

    _heroId = heroId;
    _stand.DestroyChildren();
    const std::string puppet = "puppets/" + heroId;
    _animator = Service<PrefabLibrary>().Exists(puppet) ? &_stand.Instantiate(puppet).Get<Animator>() : nullptr;
    return _animator;
}

void HeroPreview::PlaySpawnThen(const std::string& heroId, std::string clip) {
    if (Show(heroId)) _sequence = PlayInTurn(SpawnState, std::move(clip));
}

void HeroPreview::Play(std::string_view clip) {
    // A weapon without clips of its own leaves the hero as it stands.
    if (clip.empty()) return;
    EndSequence();
    if (_animator) _animator->Play(clip);
}

void HeroPreview::Present(const std::string& heroId) {
    if (Show(heroId)) _sequence = PlayInTurn(PoseState, IdleState);
}

void HeroPreview::PlayUnlock() {
    EndSequence();
    if (_animator) _sequence = Reappear();
}

void HeroPreview::EndSequence() {
    _sequence = {};
    _stand.SetAlpha(1);
}

Task<> HeroPreview::Reappear() {
    _stand.SetAlpha(0);
    co_await Delay(UnlockAnimationDelay);
    _stand.SetAlpha(1);
    PlayUnlockVFX();
    co_await PlayInTurn(PoseState, IdleState);
}

void HeroPreview::PlayUnlockVFX() {
    ParticleEmitter& burst = Find<ParticleEmitter>("unlockBurst");
    burst.Clear();
    burst.Play();
}

Task<> HeroPreview::PlayInTurn(std::string first, std::string second) {
    co_await _animator->PlayToEnd(first);
    if (!second.empty() && _animator->CurrentClip() == first) _animator->Play(second);
}

} // namespace vg
