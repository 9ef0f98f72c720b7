#pragma once

#include "combat/common/TimedStacks.h"
#include "combat/components/Damage.h"
#include "combat/components/Hero.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

namespace vg {

/// Keeps one of the hero's stacking buffs: a stack for each trigger, and each gone again when its time is up.
template <class Buff> class StackSystem : public System {
public:
    using System::System;

    void OnUpdate(float) final {
        GainStacks();
        for (auto [hero, buff] : _buffs) ExpireStacks(buff, _world.Time());
    }

protected:
    void Gain(Entity holder) {
        if (Buff* buff = _world.Find<Buff>(holder)) AddOrRefreshStack(*buff, _world.Time());
    }
    void GainForHero(std::size_t count) {
        for (; count > 0; --count) Gain(_buffs.First());
    }

private:
    virtual void GainStacks() = 0;

    Filter<Buff> _buffs{_world, With<PlayerTagComponent>};
};

/// Bullets that hit raise the fire rate.
class RageSystem final : public StackSystem<RageComponent> {
    using StackSystem::StackSystem;
    void GainStacks() override {
        for (const RageStackRequest& request : _world.Consume<RageStackRequest>()) Gain(request.playerEntity);
    }
};

/// Bullets that hit raise the critical chance.
class FeralSystem final : public StackSystem<FeralComponent> {
    using StackSystem::StackSystem;
    void GainStacks() override { GainForHero(_world.Consume<FeralStackRequest>().size()); }
};

/// Kills lower the damage taken.
class EnduranceSystem final : public StackSystem<EnduranceComponent> {
    using StackSystem::StackSystem;
    void GainStacks() override { GainForHero(_world.Events<EnemyKilledEvent>().size()); }
};

/// Kills raise the walking speed.
class RushSystem final : public StackSystem<RushComponent> {
    using StackSystem::StackSystem;
    void GainStacks() override { GainForHero(_world.Events<EnemyKilledEvent>().size()); }
};

} // namespace vg
