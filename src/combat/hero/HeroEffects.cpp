/*
 * Turns what happens to the hero into short showings of nodes in its prefab. Events and direct
 * calls alike end in `Play`, which starts `ShowAsync` to wait, show and hide the node. The
 * invulnerability effect takes another path: its event only feeds a timer, and `OnUpdate` shows
 * the node while time is left.
 */
#include "combat/hero/HeroEffects.h"

#include "base/signals/Router.h"
#include "combat/components/HeroEvents.h"
#include "engine/ecs/EntityProvider.h"
#include "engine/scene/PrefabElement.h"

#include <algorithm>

namespace vg {

template <class Event> void HeroEffects::On(auto answer) {
    Keep(Service<Router>().Subscribe<Event>([this, answer](const Event& event) {
        // An event that names no owner is taken as meant for this hero too.
        if (!event.owner || event.owner == EntityOf(GetNode())) answer(event);
    }));
}

HeroEffects::HeroEffects(Node& node) : Behaviour(node) {
    const auto play = [this](std::string_view name) {
        return [this, &effect = Find(name)](const auto&) { Play(effect, Clock::Game); };
    };
    On<PlayerHealEvent>(play("healVfx"));
    On<ClusterGrenadeCastEvent>(play("clusterGrenadeCastVfx"));
    On<ElvenArchersCastEvent>(play("amberSkillVfx"));
    On<ShadowCastEvent>(play("shadowSkillVfx"));
    On<InvulnerabilityTriggeredEvent>([this](const InvulnerabilityTriggeredEvent& event) {
        // The longer of the two wins and they don't add up: with 2 s left, a grant of 1 s changes
        // nothing, while one of 3 s leaves 3.
        _invulnerabilityTimer = std::max(_invulnerabilityTimer, event.duration);
    });
}

void HeroEffects::PlayCoinBurst(int index) {
    const auto bursts = Find("coinBurstEffects").Children();
    // The index counts from 1 and the children from 0. Comparing signed numbers keeps a negative
    // index out.
    if (index >= 1 && index <= std::ssize(bursts)) Play(*bursts[static_cast<std::size_t>(index - 1)], Clock::Real);
}

void HeroEffects::PlayRevival(RevivalSource source) {
    Play(Find(source == RevivalSource::Ankh ? "ankhEffect" : "undeathEffect"), Clock::Real);
}

void HeroEffects::OnUpdate() {
    _invulnerabilityTimer = std::max(_invulnerabilityTimer - DeltaTime(), 0.f);
    _invulnerabilityVfx.SetActive(_invulnerabilityTimer > 0);
}

void HeroEffects::Play(Node& effect, Clock clock) {
    if (!effect.IsActiveSelf()) Spawn(ShowAsync(effect, clock));
}

Task<> HeroEffects::ShowAsync(Handle<Node> effect, Clock clock) {
    const auto wait = [&](std::string_view attribute) {
        const float seconds = effect->Source()->Float(attribute);
        return clock == Clock::Real ? DelayUnscaled(seconds) : Delay(seconds);
    };
    co_await wait("data-delay");
    effect->SetActive(true);
    co_await wait("data-duration");
    effect->SetActive(false);
}

} // namespace vg
