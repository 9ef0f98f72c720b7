/*
 * Each update brings the components on a fighter into line with the items its stats say it holds.
 * The four elemental kits go through the same helper, with values worked out by the resolver, and
 * the leading element and the lifesteal follow. No record of the previous update is kept: whether
 * a component is already present tells a new item from one held before, and that decides what is
 * logged.
 */
#include "pvp/arsenal/elements/Pvp_ItemApplyEnemyDamageSystem.h"

#include "base/log/GameLogger.h"
#include "combat/components/Elements.h"
#include "combat/components/Hero.h"
#include "combat/elements/ElementalValueResolver.h"
#include "config/tuning/GameplayConfig.h"

#include <string_view>

namespace vg {
namespace {

const char* Shown(bool value) { return value ? "True" : "False"; }

/// One fighter's kits, and the lines that tell of them coming and going.
struct Kits {
    World& world;
    Entity fighter;

    // Looked up on demand, so a fighter handed to Kits must have a Pvp_TeamComponent.
    [[nodiscard]] const Pvp_TeamComponent& Team() const { return world.Get<Pvp_TeamComponent>(fighter); }

    /// Writes the kit afresh while its item is held; says "ON" only when it comes.
    template <class Kit, class Values, class Announce>
    void Keep(bool held, std::string_view name, const Values& values, Announce announce) const {
        if (!held) {
            Drop<Kit>(name);
            return;
        }
        // Has to be read before Set, after which the kit is always present and its arrival could
        // no longer be told.
        const bool isNew = !world.Has<Kit>(fighter);
        // Written on every update, not only the first, so a change in gear or runes reaches a kit
        // that is already there, without a log line.
        world.Set(fighter, Kit{values});
        if (isNew) announce(values);
    }
    // Without the kit this does nothing and logs nothing, so it can be called on each update for
    // items that are not held.
    template <class Kit> void Drop(std::string_view name) const {
        if (!world.Has<Kit>(fighter)) return;
        world.Remove<Kit>(fighter);
        GameLogger::Log("PVP", "[PvpElemental] side={0} idx={1} {2} OFF", Team().teamId, Team().heroIndex, name);
    }
};

} // namespace

// Only raises the flag in the stats. The VampireComponent, with its multiplier, comes when Apply
// next runs for this fighter.
void Pvp_ItemApplyEnemyDamageSystem::ArmVampire(World& world, Entity fighter) {
    world.Get<Pvp_FighterStatsComponent>(fighter).vampire = true;
}

void Pvp_ItemApplyEnemyDamageSystem::OnUpdate(float) {
    for (auto [fighter, stats] : _fighters) Apply(fighter, stats);
}

void Pvp_ItemApplyEnemyDamageSystem::Apply(Entity fighter, const Pvp_FighterStatsComponent& stats) {
    const Kits kits{_world, fighter};
    const int side = kits.Team().teamId;
    const int index = kits.Team().heroIndex;
    const ElementalItems& held = stats.elements;
    const ElementalValueResolver resolver{_world, fighter, _gameplay, held};

    // The values are resolved before Keep looks at the held flag; for an item that is not held
    // they are simply discarded.
    kits.Keep<BurningBulletsComponent>(held.burningBullets, "burning", resolver.ResolveBurning(), [&](auto& v) {
        GameLogger::Log("PVP",
                        "[PvpElemental] side={0} idx={1} burning ON: rate={2} escalation={3} extraTicks={4} "
                        "contagion={5}",
                        side, index, v.fireRateMultiplier, v.ignitionDamageEscalation, v.extraBurnTicks,
                        Shown(v.contagionEnabled));
    });
    kits.Keep<PoisonousBulletsComponent>(held.poisonBullets, "poison", resolver.ResolvePoison(), [&](auto& v) {
        GameLogger::Log("PVP", "[PvpElemental] side={0} idx={1} poison ON: rate={2} durationMult={3} contagion={4}",
                        side, index, v.fireRateMultiplier, v.poisonDurationMultiplier, Shown(v.contagionEnabled));
    });
    kits.Keep<ShockingBulletsComponent>(held.shockingBullets, "shocking", resolver.ResolveShocking(), [&](auto& v) {
        GameLogger::Log("PVP",
                        "[PvpElemental] side={0} idx={1} shocking ON: stun={2} weakenReduction={3} weakenDuration={4}",
                        side, index, v.stunDuration, v.weakenDamageReduction, v.weakenDuration);
    });
    kits.Keep<FreezingBulletsComponent>(held.freezingBullets, "freezing", resolver.ResolveFreezing(), [&](auto& v) {
        GameLogger::Log("PVP", "[PvpElemental] side={0} idx={1} freezing ON: duration={2} cooldown={3} brittle={4}",
                        side, index, v.freezeDuration, v.cooldownDuration, v.brittleDamageMultiplier);
    });

    // A fighter may carry several kits at once but has a single active element, the leading one.
    // None is expressed by having no component.
    if (held.leading != ElementalType::None)
        _world.Set(fighter, ActiveElementalComponent{held.leading});
    else
        _world.Remove<ActiveElementalComponent>(fighter);

    if (!stats.vampire) {
        kits.Drop<VampireComponent>("vampire");
        return;
    }
    // The check and its log line come before Set for the same reason as in Keep. The multiplier is
    // fixed when the system is built and is the same for each fighter.
    if (!_world.Has<VampireComponent>(fighter))
        GameLogger::Log("PVP", "[PvpElemental] side={0} idx={1} vampire ON: healMult={2}", side, index,
                        _vampireHealMultiplier);
    _world.Set(fighter, VampireComponent{_vampireHealMultiplier});
}

} // namespace vg
