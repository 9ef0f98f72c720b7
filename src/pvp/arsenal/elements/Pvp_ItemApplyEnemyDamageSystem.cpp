#include "pvp/arsenal/elements/Pvp_ItemApplyEnemyDamageSystem.h"

#include "base/log/GameLogger.h"
#include "combat/components/Elements.h"
#include "combat/components/Hero.h"
#include "combat/elements/ElementalValueResolver.h"
#include "config/tuning/GameplayConfig.h"

#include <algorithm>

namespace vg {
namespace {

const char* Shown(bool value) { return value ? "True" : "False"; }

/// One fighter's items, and the lines that tell of its kits coming and going.
struct Kits {
    World& world;
    Entity fighter;
    std::span<const std::string> itemIds;

    [[nodiscard]] bool Owns(std::string_view id) const { return std::ranges::find(itemIds, id) != itemIds.end(); }
    [[nodiscard]] const Pvp_TeamComponent& Team() const { return world.Get<Pvp_TeamComponent>(fighter); }

    /// Writes the kit afresh while its item is held; says "ON" only when it comes.
    template <class Kit, class Values, class Announce>
    void Keep(std::string_view itemId, std::string_view name, const Values& values, Announce announce) const {
        if (!Owns(itemId)) {
            Drop<Kit>(name);
            return;
        }
        const bool isNew = !world.Has<Kit>(fighter);
        world.Set(fighter, Kit{values});
        if (isNew) announce(values);
    }
    template <class Kit> void Drop(std::string_view name) const {
        if (!world.Has<Kit>(fighter)) return;
        world.Remove<Kit>(fighter);
        GameLogger::Log("PVP", "[PvpElemental] side={0} idx={1} {2} OFF", Team().teamId, Team().heroIndex, name);
    }
};

} // namespace

void Pvp_ItemApplyEnemyDamageSystem::OnUpdate(float) {
    for (auto [fighter, stats] : _fighters) Apply(fighter, stats);
}

void Pvp_ItemApplyEnemyDamageSystem::Apply(Entity fighter, const Pvp_FighterStatsComponent& stats) {
    const Kits kits{_world, fighter, stats.acquiredItemIds};
    const int side = kits.Team().teamId;
    const int index = kits.Team().heroIndex;
    const ElementalValueResolver resolver{_world, fighter, _gameplay,
                                          [&kits](std::string_view id) { return kits.Owns(id); }};

    kits.Keep<BurningBulletsComponent>("item_burning_bullets", "burning", resolver.ResolveBurning(), [&](auto& v) {
        GameLogger::Log("PVP",
                        "[PvpElemental] side={0} idx={1} burning ON: rate={2} escalation={3} extraTicks={4} "
                        "contagion={5}",
                        side, index, v.fireRateMultiplier, v.ignitionDamageEscalation, v.extraBurnTicks,
                        Shown(v.contagionEnabled));
    });
    kits.Keep<PoisonousBulletsComponent>("item_poison_bullets", "poison", resolver.ResolvePoison(), [&](auto& v) {
        GameLogger::Log("PVP", "[PvpElemental] side={0} idx={1} poison ON: rate={2} durationMult={3} contagion={4}",
                        side, index, v.fireRateMultiplier, v.poisonDurationMultiplier, Shown(v.contagionEnabled));
    });
    kits.Keep<ShockingBulletsComponent>("item_shocking_bullets", "shocking", resolver.ResolveShocking(), [&](auto& v) {
        GameLogger::Log("PVP",
                        "[PvpElemental] side={0} idx={1} shocking ON: stun={2} weakenReduction={3} weakenDuration={4}",
                        side, index, v.stunDuration, v.weakenDamageReduction, v.weakenDuration);
    });
    kits.Keep<FreezingBulletsComponent>("item_freezing_bullets", "freezing", resolver.ResolveFreezing(), [&](auto& v) {
        GameLogger::Log("PVP", "[PvpElemental] side={0} idx={1} freezing ON: duration={2} cooldown={3} brittle={4}",
                        side, index, v.freezeDuration, v.cooldownDuration, v.brittleDamageMultiplier);
    });

    // The element of the kit item that was picked last leads.
    ElementalType latest = ElementalType::None;
    for (const std::string& id : stats.acquiredItemIds)
        for (const auto& [item, element] : BulletElementItems)
            if (id == item) latest = element;
    if (latest != ElementalType::None)
        _world.Set(fighter, ActiveElementalComponent{latest});
    else
        _world.Remove<ActiveElementalComponent>(fighter);

    if (!kits.Owns("item_vampire")) {
        kits.Drop<VampireComponent>("vampire");
        return;
    }
    if (!_world.Has<VampireComponent>(fighter))
        GameLogger::Log("PVP", "[PvpElemental] side={0} idx={1} vampire ON: healMult={2}", side, index,
                        _vampireHealMultiplier);
    _world.Set(fighter, VampireComponent{_vampireHealMultiplier});
}

} // namespace vg
