/*
 * Fills a fighter's components from a copy of the side's loadout with the given hero put in, and
 * separately applies its items' bullet changes. Decorate keeps a fixed order: gear and runes,
 * derived values, arena overrides, then the hero ability. The stored loadout is never altered, so
 * one instance can serve several fighters.
 */
#include "pvp/sim/Pvp_LoadoutDecorator.h"

#include "combat/components/Damage.h"
#include "combat/components/Gear.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/Runes.h"
#include "combat/components/Shooters.h"
#include "combat/items/ItemRules.h"
#include "engine/ecs/World.h"
#include "meta/model/loadout/LoadoutDecorator.h"

namespace vg {

void Pvp_LoadoutDecorator::Decorate(World& world, Entity fighter, const PvpHeroDto& hero) const {
    Loadout loadout = _side;
    loadout.hero = HeroData{.id = hero.id, .heroLevel = hero.level, .starLevel = hero.star, .selected = true};
    _decorator.Decorate(world.Get<WeaponComponent>(fighter), loadout);
    _decorator.Decorate(world.Get<BodyArmourComponent>(fighter), loadout);
    _decorator.Decorate(world.Get<AmuletComponent>(fighter), loadout);
    _decorator.Decorate(world.Get<BeltComponent>(fighter), loadout);
    _decorator.Decorate(world.Get<GlovesComponent>(fighter), loadout);
    _decorator.Decorate(world.Get<BootsComponent>(fighter), loadout);
    _decorator.Decorate(world.Get<CoreRuneComponent>(fighter), loadout);
    _decorator.Decorate(world.Get<IronRuneComponent>(fighter), loadout);
    _decorator.Decorate(world.Get<PrimalRuneComponent>(fighter), loadout);
    auto& phase = world.Get<PhaseRuneComponent>(fighter);
    _decorator.Decorate(phase, loadout);
    // In the arena the first venom strike, too, waits a full interval.
    phase.poisonStrikeTimer = phase.poisonStrikeTimerInterval;
    // This call gets no loadout, just the world and the fighter, so the gear and rune components
    // must be filled before it.
    DeriveFromLoadout(world, fighter);
    // A saved loadout brings no Ankh into the arena: revivals there come from the body armour alone.
    auto& revival = world.Get<RevivalComponent>(fighter);
    // Cleared after the fillers and DeriveFromLoadout, so that no earlier write survives. At a
    // count of 0, Pvp_HealthSystem::TryRevive passes over the Ankh and looks at the sanctuary
    // armour.
    revival.remainingAnkhReviveChanceCount = 0;
    revival.ankhFullHpRevive = false;
    _decorator.Decorate(world.Get<HeroAbilityComponent>(fighter), loadout);
}

void Pvp_LoadoutDecorator::DecorateAcquiredItems(World& world, Entity fighter, std::span<const std::string> itemIds,
                                                 const GameplayConfig& gameplay) const {
    // An id that occurs twice is applied twice.
    for (const std::string& id : itemIds) ApplyBulletConfiguration(world, fighter, id, gameplay);
    world.Get<ProjectileShapeComponent>(fighter).projectileId =
        std::string(ChooseProjectileLook(world.Get<WeaponComponent>(fighter), itemIds));
}

} // namespace vg
