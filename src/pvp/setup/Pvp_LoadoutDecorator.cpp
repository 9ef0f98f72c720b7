/*
 * Makes one fighter's loadout by putting its hero into the side's loadout and running each part of
 * the fighter through the shared LoadoutDecorator.
 */
#include "pvp/setup/Pvp_LoadoutDecorator.h"

#include "meta/model/loadout/LoadoutDecorator.h"

namespace vg {

PvpFighterLoadout Pvp_LoadoutDecorator::Decorate(const PvpHeroDto& hero, std::vector<ItemEffect> effects) const {
    // A copy, because one decorator serves the side's heroes in turn and the hero set below must
    // not carry over to the next.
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
    // Must run before the strike timers are set below, so that their zeros stand over whatever
    // this call writes.
    _decorator.Decorate(fighter.phaseRune, loadout);
    // In the arena a fighter's timed strikes don't wait: each round, the first of each comes in its first step.
    fighter.phaseRune.thunderStrikeTimer = 0;
    fighter.phaseRune.meteorStrikeTimer = 0;
    fighter.phaseRune.poisonStrikeTimer = 0;
    _decorator.Decorate(fighter.ability, loadout);
    return fighter;
}

} // namespace vg
