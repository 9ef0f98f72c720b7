#include "pvp/setup/Pvp_LoadoutDecorator.h"

#include "meta/model/loadout/LoadoutDecorator.h"

namespace vg {

PvpFighterLoadout Pvp_LoadoutDecorator::Decorate(const PvpHeroDto& hero, std::vector<ItemEffect> effects) const {
    Loadout loadout = _side;
    loadout.hero = HeroData{.id = hero.id, .heroLevel = hero.level, .starLevel = hero.star, .selected = true};
    PvpFighterLoadout fighter{.effects = std::move(effects)};
    _decorator.Decorate(fighter.weapon, loadout);
    _decorator.Decorate(fighter.bodyArmour, loadout);
    _decorator.Decorate(fighter.amulet, loadout);
    _decorator.Decorate(fighter.belt, loadout);
    _decorator.Decorate(fighter.gloves, loadout);
    _decorator.Decorate(fighter.boots, loadout);
    _decorator.Decorate(fighter.coreRune, loadout);
    _decorator.Decorate(fighter.ironRune, loadout);
    _decorator.Decorate(fighter.primalRune, loadout);
    _decorator.Decorate(fighter.phaseRune, loadout);
    // In the arena the first venom strike, too, waits a full interval.
    fighter.phaseRune.poisonStrikeTimer = fighter.phaseRune.poisonStrikeTimerInterval;
    _decorator.Decorate(fighter.ability, loadout);
    return fighter;
}

} // namespace vg
