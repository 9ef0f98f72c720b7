/*
 * Keeps the counters that flying icons can land on, newest first, so that the first match is the
 * latest to become active.
 */
#include "meta/kit/rewards/RewardTargets.h"

#include "engine/particles/ParticleEmitter.h"

namespace vg {

RewardTargetRegistrar* RewardTargetRegistry::GetTarget(TargetType type) const {
    for (const auto& target : _targets)
        if (target && target->IsRunning() && target->Type() == type) return target.Get();
    return nullptr;
}

void RewardTargetRegistrar::OnIconReached() {
    if (auto* sparks = GetNode().TryGetInChildren<ParticleEmitter>()) sparks->Play();
}

void RewardTargetRegistrar::OnEnable() {
    auto& targets = _registry._targets;
    // Removing itself first keeps one entry per registrar however often it is enabled; dead
    // handles go too.
    std::erase_if(targets, [this](const auto& target) { return !target || target.Get() == this; });
    targets.emplace(targets.begin(), this);
}

} // namespace vg
