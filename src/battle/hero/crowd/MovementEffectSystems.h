#pragma once

#include "combat/components/Elements.h"
#include "combat/components/Enemies.h"
#include "combat/components/Movement.h"
#include "combat/components/Runes.h"
#include "combat/targets/TargetGrid.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

// The timers of all that changes an enemy's pace. The physics step turns them into motion.
namespace vg {

/// Counts down the push of a hit.
class KnockbackSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<KnockbackComponent> _pushed{_world, With<MovementComponent>};
};

/// Counts down the slow of a hit, and spreads the permafrost rune's slow from frozen enemies to those around them.
class SlowEffectSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    void TickSlowEffects(float deltaTime);
    void ClearPermafrostSlows();
    void EmitPermafrostAuras(const PhaseRuneComponent& rune);
    [[nodiscard]] float PermafrostSlowOf(Target enemy, const PhaseRuneComponent& rune) const;

    Filter<SlowEffectComponent> _slowed{_world};
    Filter<PhaseRuneComponent> _rune{_world};
    Filter<FreezingComponent, MovementComponent> _freezing{_world, With<EnemyTagComponent>};
    Filter<MovementComponent> _enemies{_world, With<EnemyTagComponent>};
    Filter<> _chilled{_world, With<PermafrostSlowComponent>};
    std::vector<Target> _frozen;
    TargetGrid _frozenGrid;
};

/// Takes dashing enemies through burst and rest, and starts their attack as a burst ends.
class SpeedUpSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    void StartAttack(Entity enemy);

    Filter<SpeedUpComponent> _dashers{_world};
};

} // namespace vg
