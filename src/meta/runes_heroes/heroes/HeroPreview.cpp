/*
 * Keeps one hero's puppet on a stand and plays its clips, singly or a spawn followed by another.
 */
#include "meta/runes_heroes/heroes/HeroPreview.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/PrefabLibrary.h"

namespace vg {
namespace {
constexpr char SpawnState[] = "PlayerX_Spawn";
}

Animator* HeroPreview::Show(const std::string& heroId) {
    // Dropping the sequence first keeps an earlier spawn from starting its second clip later on.
    _sequence = {};
    // The same hero keeps its puppet; the answer is null if that hero has no prefab.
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
    _sequence = {};
    if (_animator) _animator->Play(clip);
}

void HeroPreview::PlayUnlockVFX() {
    ParticleEmitter& burst = Find<ParticleEmitter>("unlockBurst");
    burst.Clear();
    burst.Play();
}

// The strings are taken by value, because the coroutine outlives the call that started it.
Task<> HeroPreview::PlayInTurn(std::string first, std::string second) {
    co_await _animator->PlayToEnd(first);
    // If another clip has taken over meanwhile, the second one is skipped.
    if (_animator->CurrentClip() == first) _animator->Play(second);
}

} // namespace vg
