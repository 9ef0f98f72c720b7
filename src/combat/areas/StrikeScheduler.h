#pragma once

#include "base/math/Vec2.h"
#include "combat/areas/DelayQueue.h"
#include "combat/components/DamageContext.h"
#include "engine/ecs/Entity.h"

#include <cstdint>

namespace vg {

class RandomSource;
class World;
struct StrikeTuning;

/// What falls from the sky when a strike is called down.
enum class StrikeType { Lightning, Meteor };

/// A strike that has been called down, and is not yet in the sky.
struct PendingStrike {
    /// The enemy that it was called on, if any, and where that stood at the time.
    Entity targetEntity;
    Vec2 position;
    DamageContext damageContext;
    /// How many strikes lie behind it, each called down by a beam of the last.
    std::uint8_t generation = 0;
    bool fromShadow = false;
};

/// What lightning and meteors have in common: when a caster's come due, how large they are and how hard they hit.
class StrikeScheduler final {
public:
    StrikeScheduler(StrikeType type, World& world, RandomSource& random, const StrikeTuning& config);

    /// Runs the timers of the caster's item and rune, and says how many ran out. The item waits for targets; the rune
    /// doesn't, and may go to waste.
    [[nodiscard]] int TickTimers(Entity caster, float deltaTime, bool hasTargets);
    /// Whether the caster answers a blow with a strike.
    [[nodiscard]] bool RollRetaliation(Entity caster);

    [[nodiscard]] DamageContext RollDamage(Entity caster);
    [[nodiscard]] float Radius(Entity caster) const;
    [[nodiscard]] float KnockbackMultiplier() const;

    void Queue(const PendingStrike& strike, float delay) { _pending.Add(strike, delay); }
    /// Hands `launch` the queued strikes whose delay is over.
    void TickPending(float deltaTime, auto launch) { _pending.Advance(deltaTime, launch); }

private:
    struct Kind;
    static const Kind& KindOf(StrikeType type);

    const Kind& _kind;
    World& _world;
    RandomSource& _random;
    const StrikeTuning& _config;
    DelayQueue<PendingStrike> _pending;
};

} // namespace vg
