/*
 * Checks that an item, piece of gear, rune or hero ability has a visible effect in a match, and
 * that the effect is absent without it. Each case pairs a change to a plain mirrored record with a
 * way to make a Sight, a predicate run on the world after a step. Sees plays a record to the end
 * and tells whether the sight held in any step. The test does this twice per case, first on the
 * plain record and then on the changed one, and expects no and then yes.
 */
#include "combat/components/Areas.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Elements.h"
#include "combat/components/Hero.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Movement.h"
#include "combat/components/Orbitals.h"
#include "combat/components/Stacks.h"
#include "combat/components/Stats.h"
#include "engine/ecs/Filter.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "tests/pvp/support/PvpFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vg {
namespace {

/// Whether, in the step just played, what a case is there to show can be seen.
using Sight = std::function<bool(World&)>;

// True as soon as one of the listed components exists on some entity, whichever side it belongs
// to.
template <class... Shown> Sight Any() {
    return [](World& world) { return (!Filter<Shown>(world).IsEmpty() || ...); };
}
// For effects where the component's presence is not enough and its values decide. The predicate is
// captured by copy, because the returned sight outlives this call.
template <class T> Sight Where(std::function<bool(const T&)> holds) {
    return [holds](World& world) {
        for (auto [entity, value] : Filter<T>(world))
            if (holds(value)) return true;
        return false;
    };
}
// Takes a pointer to one of the timers in WeakenedComponent, so a single function serves several
// debuffs. A timer at 0 does not count, even though the component is there.
Sight Debuffed(float WeakenedComponent::* timer) {
    return Where<WeakenedComponent>([timer](const WeakenedComponent& weak) { return weak.*timer > 0; });
}
template <class Buff> Sight Stacked() {
    return Where<Buff>([](const Buff& buff) { return buff.activeStacks > 0; });
}
/// A fighter of the player's side gained health without coming back to life.
Sight Healed() {
    // Holds the health last seen for each fighter. It is shared because a Sight is a copyable
    // std::function: its copies then work on one memory, which also means that a sight used in a
    // second match would start with the first one's values.
    auto last = std::make_shared<std::vector<std::pair<Entity, float>>>();
    return [last](World& world) {
        bool healed = false;
        Filter<HealthStatComponent, Pvp_TeamComponent> fighters(world, Without<Pvp_RevivingTagComponent>);
        for (auto [fighter, health, team] : fighters) {
            // Compares the entity alone, through the projection to the pair's first member.
            auto before = std::ranges::find(*last, fighter, &std::pair<Entity, float>::first);
            // A fighter met for the first time has nothing to compare with, so its health is only
            // stored. Adding to the vector may invalidate the iterator, which is not used again
            // before the next search.
            if (before == last->end()) {
                last->emplace_back(fighter, health.current);
                continue;
            }
            // Compares with the previous step, not with the starting health: 40, 38, 41 counts as
            // healing at 41, though 40, 38, 38 does not. Both teams are stored, but only team 0
            // can set the flag.
            healed = healed || (team.teamId == 0 && health.current > before->second + 1e-6f);
            before->second = health.current;
        }
        // Returned after the loop and not at the first hit, so that the stored health of the
        // remaining fighters is brought up to date too.
        return healed;
    };
}

/// A lineup of heroes with no ability and gear with no effect that the arsenal reads, against its mirror.
class PvpItemEffectsTest : public PvpFixture {
protected:
    struct Case {
        std::string name;
        std::function<void(PvpSideDto&, PvpMatchDto&)> give;
        // Makes a sight instead of holding one, since a sight may carry memory, as Healed does,
        // and each match needs a new one.
        std::function<Sight()> sight;
    };

    // The base that both halves of a case start from. The loaded record must have both sides with
    // their loadouts, as they are dereferenced here.
    PvpMatchDto Plain() {
        PvpMatchDto record = LoadRecord("fixtures/pvp/guns_only.json");
        // Gives three rounds with identical grants; Items later overwrites one slot in each of
        // them.
        record.itemGrantCheat.assign(3, {{"item_hit_harder"}, {"item_shoot_faster"}, {"item_live_longer"}});
        for (PvpSideDto* side : {&*record.playerSide, &*record.opponentSide}) {
            // Lineup and roster are set together to the same three heroes, and Lead keeps them
            // equal in the same way.
            side->heroes = side->rosterHeroes = {{"hero_bolt", 15, 0}, {"hero_bolt", 14, 0}, {"hero_bolt", 13, 0}};
            side->loadout->equipment = {{"eqp_pistol", "Rare", 10}};
            side->loadout->runes.clear();
        }
        return record;
    }

    /// Whether the sight is seen in any step of the match.
    bool Sees(PvpMatchDto record, const Sight& sight) {
        PvpMatch& played = StartMatch(std::move(record));
        bool seen = false;
        // Set before the first step is played. Once the sight has held, it is no longer called,
        // but the match still runs to its end.
        played.onStep = [&](const PvpMatch&) { seen = seen || sight(played.GetWorld()); };
        PlayToEnd(played, 1 / 60.f);
        return seen;
    }
};

// Replaces slot1 in each round, so the item that the plain record has there is gone; the other
// slots stay.
void Items(PvpMatchDto& record, std::vector<std::string> items) {
    for (PvpItemGrantCheatRoundDto& round : record.itemGrantCheat) round.slot1 = items;
}
// Adds to what the side already has, so after one call on a plain side the pistol and the new
// piece are both equipped.
void Gear(PvpSideDto& side, const char* id, const char* rarity) { side.loadout->equipment.push_back({id, rarity, 10}); }
void Rune(PvpSideDto& side, const char* id, const char* rarity) { side.loadout->runes.push_back({id, rarity}); }
// Overwrites the first hero and leaves the other two. The lists must not be empty, which Plain
// ensures.
void Lead(PvpSideDto& side, const char* hero, int star) { side.heroes[0] = side.rosterHeroes[0] = {hero, 20, star}; }

// Each item, gear and rune field that the match reads and each ability, given to the player's leader alone: the match
// shows what it does, and the plain match never does.
TEST_F(PvpItemEffectsTest, EachItemFieldAndAbilityShowsItsEffectAndNothingElseDoes) {
    using W = WeakenedComponent;
    // Some effects need two things at once: impale, for example, gives a piercing item along with
    // the gloves. The change goes to the player's side or the shared record, never to the
    // opponent's side directly.
    const std::vector<Case> cases{
        {"burning bullets", [](auto&, auto& r) { Items(r, {"item_burning_bullets"}); }, Any<BurningComponent>},
        {"freezing bullets", [](auto&, auto& r) { Items(r, {"item_freezing_bullets"}); }, Any<FreezingComponent>},
        {"shocking bullets", [](auto&, auto& r) { Items(r, {"item_shocking_bullets"}); }, Any<ShockingComponent>},
        {"poison bullets", [](auto&, auto& r) { Items(r, {"item_poison_bullets"}); }, Any<PoisonComponent>},
        {"vampire", [](auto&, auto& r) { Items(r, {"item_vampire"}); }, Healed},
        {"purge", [](auto&, auto& r) { Items(r, {"item_purge"}); }, Any<Pvp_PulseComponent>},
        {"damage orbital", [](auto&, auto& r) { Items(r, {"item_damage_orbital"}); }, Any<OrbitalComponent>},
        {"shield orbital", [](auto&, auto& r) { Items(r, {"item_shield_orbital"}); },
         [] { return Where<OrbitalComponent>([](auto& o) { return o.orbitalEffect == OrbitalEffectType::Shield; }); }},
        {"enhanced orbitals", [](auto&, auto& r) { Items(r, {"item_damage_orbital", "item_enhanced_orbitals"}); },
         [] { return Where<OrbitalComponent>([](auto& o) { return o.isEnhanced; }); }},
        {"meteor", [](auto&, auto& r) { Items(r, {"item_meteor"}); }, Any<MeteorStrikeComponent>},
        {"lightning", [](auto&, auto& r) { Items(r, {"item_lightning_strike"}); }, Any<LightningStrikeComponent>},
        {"corpse explosion", [](auto&, auto& r) { Items(r, {"item_corpse_explosion"}); },
         Any<CorpseExplosionComponent>},
        {"link", [](auto& s, auto& r) { Items(r, {"item_chain"}), Gear(s, "eqp_spiked_gloves", "Epic"); },
         Any<Pvp_LinkedComponent>},
        {"impale", [](auto& s, auto& r) { Items(r, {"item_pierce"}), Gear(s, "eqp_spiked_gloves", "Rare"); },
         [] { return Debuffed(&W::impaleTimeRemaining); }},
        {"maim", [](auto& s, auto& r) { Items(r, {"item_pierce"}), Gear(s, "eqp_ranger_boots", "Epic"); },
         [] { return Debuffed(&W::maimTimeRemaining); }},
        {"expose", [](auto& s, auto& r) { Items(r, {"item_splash_damage"}), Gear(s, "eqp_ember_mitts", "Epic"); },
         [] { return Debuffed(&W::exposeTimeRemaining); }},
        {"suppress", [](auto& s, auto& r) { Items(r, {"item_splash_damage"}), Gear(s, "eqp_stomper_boots", "Epic"); },
         [] { return Debuffed(&W::suppressTimeRemaining); }},
        {"area vulnerability",
         [](auto& s, auto& r) { Items(r, {"item_splash_damage"}), Rune(s, "rune_quake", "Epic"); },
         [] { return Debuffed(&W::aoeDamageIncreaseTimeRemaining); }},
        {"inside the aura", // With a bat, so that the aura's owner comes close.
         [](auto& s, auto& r) {
             Items(r, {"item_purge"}), Rune(s, "rune_aura", "Rare");
             // Replaces the pistol, where Gear would add to it, so the bat is the only equipment
             // left.
             s.loadout->equipment.front() = {"eqp_metal_bat", "Rare", 10};
         },
         [] { return Where<W>([](auto& w) { return w.purgeDamageAddition > 0; }); }},
        {"poison weaken", [](auto& s, auto& r) { Items(r, {"item_poison_bullets"}), Rune(s, "rune_toxin", "Rare"); },
         [] { return Where<W>([](auto& w) { return w.poisonDamageReduction > 0; }); }},
        {"contagion", [](auto& s, auto& r) { Items(r, {"item_poison_bullets"}), Gear(s, "eqp_plague_coat", "Epic"); },
         Any<PoisonContagionCooldownComponent>},
        {"venom strike", [](auto& s, auto&) { Rune(s, "rune_venom", "Good"); }, Any<PoisonComponent>},
        {"bullet rain", [](auto& s, auto&) { Rune(s, "rune_bullet_rain", "Mythic"); }, Any<BulletRainRotComponent>},
        {"starfall", [](auto& s, auto&) { Rune(s, "rune_starfall", "Legendary"); }, Any<MeteorStrikeComponent>},
        {"thunder", [](auto& s, auto&) { Rune(s, "rune_thunder", "Legendary"); }, Any<LightningStrikeComponent>},
        {"reverse spin", [](auto& s, auto& r) { Items(r, {"item_damage_orbital"}), Rune(s, "rune_orbit", "Mythic"); },
         [] { return Where<ReverseSpinComponent>([](auto& r) { return r.currentDirectionSign < 0; }); }},
        {"rage", [](auto& s, auto&) { Gear(s, "eqp_berserker_hide", "Epic"); }, Stacked<RageComponent>},
        {"feral", [](auto& s, auto&) { Gear(s, "eqp_berserker_gloves", "Epic"); }, Stacked<FeralComponent>},
        {"endurance", [](auto& s, auto&) { Gear(s, "eqp_berserker_belt", "Epic"); }, Stacked<EnduranceComponent>},
        {"rush", [](auto& s, auto&) { Gear(s, "eqp_berserker_boots", "Epic"); }, Stacked<RushComponent>},
        {"cluster grenade", [](auto& s, auto&) { Lead(s, "hero_joe", 0); }, Any<GrenadeBulletComponent>},
        {"archers", [](auto& s, auto&) { Lead(s, "hero_amber", 0); }, Any<CompanionComponent>},
        {"blaze cone", [](auto& s, auto&) { Lead(s, "hero_blaze", 0); }, Any<BlazeConeComponent>},
        {"shadow", [](auto& s, auto&) { Lead(s, "hero_nyx", 0); }, Any<ShadowComponent>},
        {"katana", [](auto& s, auto& r) { Items(r, {"item_damage_orbital"}), Lead(s, "hero_mia", 0); },
         Any<KatanaOrbitalComponent>},
    };
    for (const Case& c : cases) {
        // Run first as the control: a sight that already holds in the plain match would make the
        // second check worthless. These checks do not stop the test, so one failing case still
        // lets the others run.
        EXPECT_FALSE(Sees(Plain(), c.sight())) << c.name << " shows without its item";
        PvpMatchDto given = Plain();
        // The side passed belongs to the same record as the second argument, so both changes end
        // up in the match played next.
        c.give(*given.playerSide, given);
        EXPECT_TRUE(Sees(given, c.sight())) << c.name;
    }
}

} // namespace
} // namespace vg
