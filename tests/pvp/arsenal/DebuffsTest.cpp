/*
 * Checks the timed debuffs, the slow, the damage link and the lifesteal by updating their four
 * systems in one group. Tests publish requests or raise events, run a step and then read either
 * the fighters' components or the requests that the systems send on. Strengths and durations come
 * from gear and runes set on the fighters, so the same request has another effect when the gear
 * changes. Most of the expected times are one step short of the full length, because a debuff
 * begins to run down in the very step that sets it.
 */
#include "combat/components/Damage.h"
#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/Runes.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/elements/Pvp_VampiricSystem.h"
#include "pvp/arsenal/statuses/Pvp_LinkedSystem.h"
#include "pvp/arsenal/statuses/Pvp_WeakenedSystem.h"
#include "pvp/components/Messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace vg {
namespace {

constexpr float Step = 1 / 60.f;

/// The debuffs, the link and the lifesteal, on a world of plain fighters.
class DebuffsTest : public ::testing::Test {
protected:
    DebuffsTest() {
        // The match starts in its default state, in which the heals are given. The lifesteal test
        // switches it to an ended round.
        match = world.CreateWith(Pvp_MatchComponent{});
        group.Add(weakened);
        group.Add(slow);
        group.Add(linked);
        group.Add(vampiric);
    }
    Entity Fighter(int team, int heroIndex) {
        // Every fighter gets an empty set of debuffs from the start, since the tests read and
        // write it directly.
        return world.CreateWith(Pvp_TeamComponent{team, heroIndex}, WeakenedComponent{});
    }
    /// The shared damage that each fighter is dealt in one step.
    std::vector<std::pair<Entity, int>> Shared() {
        // Runs one whole step of all four systems, so each call also takes a step off every timer,
        // the links included.
        group.Update(Step);
        std::vector<std::pair<Entity, int>> dealt;
        for (const DamageRequest& request : world.Consume<DamageRequest>()) {
            EXPECT_TRUE(request.damageContext.isLinkSpread);
            dealt.emplace_back(request.targetEntity, request.damageContext.finalDamage);
        }
        return dealt;
    }

    // Damage and heal requests are what these systems send out, and no system in the group takes
    // them. Keeping the unread ones leaves them for the tests to consume.
    World world{World::UnreadRequests::Keep};
    Pvp_WeakenedSystem weakened{world};
    Pvp_SlowEffectSystem slow{world};
    Pvp_LinkedSystem linked{world};
    Pvp_VampiricSystem vampiric{world};
    SystemGroup group{world};
    Entity match;
};

TEST_F(DebuffsTest, TheOpposingLeadsGearSetsEachDebuffAfreshAndItRunsFromThatStep) {
    // The requests below name only the victim. The systems have to find the source themselves, as
    // hero 0 of the other team.
    const Entity lead = Fighter(0, 0);
    const Entity other = Fighter(0, 1);
    const Entity victim = Fighter(1, 0);
    world.Set(lead, PrimalRuneComponent{.aoeVulnerabilityDuration = 0, .aoeVulnerabilityDamageAddition = 0.3f});
    world.Set(lead,
              GlovesComponent{
                  .impaleDamageBonus = 0.15f, .impaleDuration = 3, .exposeDamageBonus = 0.2f, .exposeDuration = 2});
    world.Set(lead, BootsComponent{.maimDamageReduction = 0.2f, .maimDuration = 1});
    // Stronger and longer than anything the lead wears, so it would show at once if a teammate's
    // boots were read.
    world.Set(other, BootsComponent{.suppressDamageReduction = 0.5f, .suppressDuration = 5});
    // Longer than the 3 seconds the gloves give, so that overwriting can be told from keeping the
    // longer time.
    world.Get<WeakenedComponent>(victim).impaleTimeRemaining = 5;

    world.Publish(ApplyAoeVulnerabilityRequest{victim});
    world.Publish(ApplyImpaleRequest{victim});
    world.Publish(ApplyMaimRequest{victim});
    group.Update(Step);
    const auto& weak = world.Get<WeakenedComponent>(victim);
    EXPECT_EQ(weak.aoeDamageIncreaseTimeRemaining, 0) << "a rune of no duration adds nothing";
    EXPECT_FLOAT_EQ(weak.exposeDamageBonus, 0.2f);
    EXPECT_FLOAT_EQ(weak.exposeTimeRemaining, 2 - Step);
    EXPECT_EQ(weak.suppressTimeRemaining, 0) << "only the lead's gear counts";
    EXPECT_FLOAT_EQ(weak.impaleTimeRemaining, 3 - Step) << "set to the full length, not kept at the longer";
    EXPECT_FLOAT_EQ(weak.maimDamageReduction, 0.2f);

    world.Add<IsDeadTagComponent>(victim);
    // Changed so that a wrongly accepted request would show up as 9 seconds and not pass for the
    // old value.
    world.Get<GlovesComponent>(lead).impaleDuration = 9;
    world.Publish(ApplyImpaleRequest{victim});
    // An update of no time runs the systems but takes nothing off the timers, so the value from
    // before must come back exactly.
    group.Update(0);
    EXPECT_FLOAT_EQ(world.Get<WeakenedComponent>(victim).impaleTimeRemaining, 3 - Step) << "the dead take none";
}

TEST_F(DebuffsTest, TheShocksTimersStopAtZeroAndTheDebuffsRunOnPastIt) {
    const Entity victim = Fighter(1, 0);
    auto& weak = world.Get<WeakenedComponent>(victim);
    // All of these are shorter than one step of about 0.0167 seconds, so the first update takes
    // each past its end. The second shows whether a finished timer is left alone.
    weak = {.shockTimeRemaining = 0.01f,
            .shockedEnemyDamageIncreaseTimeRemaining = 0.01f,
            .aoeDamageIncreaseTimeRemaining = 0.01f,
            .impaleTimeRemaining = 0.01f,
            .exposeTimeRemaining = 0.01f,
            .maimTimeRemaining = 0.01f,
            .suppressTimeRemaining = 0.01f,
            .shackleTimeRemaining = 0.01f};
    group.Update(Step);
    group.Update(Step);
    EXPECT_EQ(weak.shockTimeRemaining, 0);
    EXPECT_EQ(weak.shockedEnemyDamageIncreaseTimeRemaining, 0);
    // 0.01 - 0.0167 leaves about -0.0067. Code that reads these timers has to test for above 0,
    // not for unequal to 0.
    for (const float timer : {weak.aoeDamageIncreaseTimeRemaining, weak.impaleTimeRemaining, weak.maimTimeRemaining,
                              weak.suppressTimeRemaining, weak.shackleTimeRemaining, weak.exposeTimeRemaining})
        EXPECT_FLOAT_EQ(timer, 0.01f - Step) << "counted down once, and no further once it is not above 0";
}

TEST_F(DebuffsTest, APoisonsWeakenEndsWithThePoisonAndASlowWithItsTimeOrItsBearer) {
    const Entity poisoned = Fighter(1, 0);
    const Entity cured = Fighter(1, 1);
    // This is the one difference that matters to the weakening: the other fighter has the same
    // reduction but no poison, so it loses it in the next step.
    world.Set(poisoned, PoisonComponent{});
    world.Get<WeakenedComponent>(poisoned).poisonDamageReduction = 0.2f;
    world.Get<WeakenedComponent>(cured).poisonDamageReduction = 0.2f;
    // Exactly one step long, to catch a slow that would linger for a further step at 0.
    world.Set(poisoned, SlowEffectComponent{.remainingDuration = Step, .speedMultiplier = 0.5f});
    world.Set(cured, SlowEffectComponent{.remainingDuration = 1, .speedMultiplier = 0.5f});
    group.Update(Step);
    EXPECT_FLOAT_EQ(world.Get<WeakenedComponent>(poisoned).poisonDamageReduction, 0.2f);
    EXPECT_EQ(world.Get<WeakenedComponent>(cured).poisonDamageReduction, 0);
    EXPECT_FALSE(world.Has<SlowEffectComponent>(poisoned)) << "gone in the step it reaches 0";
    // About a second of the slow is still left, so it is the death that removes it.
    world.Add<IsDeadTagComponent>(cured);
    group.Update(Step);
    EXPECT_FALSE(world.Has<SlowEffectComponent>(cured));
}

TEST_F(DebuffsTest, ALinkedFighterPassesAShareOfItsDamageToItsLinkedLivingTeammatesOnce) {
    const Entity attacker = Fighter(0, 0);
    world.Set(attacker, GlovesComponent{.linkDamageShare = 0.25f, .linkDuration = 3});
    const Entity a = Fighter(1, 0);
    const Entity b = Fighter(1, 1);
    const Entity dead = Fighter(1, 2);
    const Entity reviving = Fighter(1, 3);
    const Entity unlinked = Fighter(1, 4);
    // All four are linked while alive and well, and the tags come later. That way it is the tag
    // that keeps a fighter out, and not a missing link.
    for (const Entity fighter : {a, b, dead, reviving}) world.Publish(Pvp_ApplyLinkRequest{fighter, attacker});
    EXPECT_TRUE(Shared().empty());
    world.Add<IsDeadTagComponent>(dead);
    world.Add<Pvp_RevivingTagComponent>(reviving);
    world.Raise(Pvp_FighterDamagedEvent{a, attacker, 10});
    // The large hit on a fighter without a link would stand out in the result if it were shared.
    world.Raise(Pvp_FighterDamagedEvent{unlinked, attacker, 100});
    // 10 * 0.25 = 2.5 becomes 3. The fighter that was hit gets no share of its own damage back.
    EXPECT_EQ(Shared(), (std::vector<std::pair<Entity, int>>{{b, 3}})) << "a quarter of 10, rounded up";
    EXPECT_TRUE(Shared().empty()) << "an event is seen in one step only";

    // The link runs out three seconds of steps after the step of the request; a new one starts them again.
    for (int i = 0; i < 170; ++i) group.Update(Step);
    // Renewed for one fighter in step 174. After 20 more steps, at 193, the first link has run out
    // while the renewed one has most of its time left.
    world.Publish(Pvp_ApplyLinkRequest{b, attacker});
    for (int i = 0; i < 20; ++i) group.Update(Step);
    EXPECT_FALSE(world.Has<Pvp_LinkedComponent>(a));
    EXPECT_TRUE(world.Has<Pvp_LinkedComponent>(b));
    // The duration is read from the attacker's gloves when a request is handled, so this change
    // affects new links.
    world.Get<GlovesComponent>(attacker).linkDuration = 0;
    world.Publish(Pvp_ApplyLinkRequest{a, attacker});
    group.Update(Step);
    EXPECT_FALSE(world.Has<Pvp_LinkedComponent>(a)) << "gloves of no duration link nobody";
}

TEST_F(DebuffsTest, LifestealHealsByEveryHitAndTheGlovesByEveryCriticalKill) {
    const Entity vampire = Fighter(0, 0);
    world.Set(vampire, VampireComponent{0.001f});
    world.Set(vampire, GlovesComponent{.vampiricCritKillHealPercent = 0.05f});
    const Entity victim = Fighter(1, 0);
    // 250 * 0.001 = 0.25, a fraction of a point that has to reach the request without being
    // rounded away to 0.
    world.Raise(Pvp_FighterDamagedEvent{victim, vampire, 250});
    // A hit for no damage must not send a heal of 0, and the one after it comes from a fighter
    // without lifesteal. Together they explain the single request expected below.
    world.Raise(Pvp_FighterDamagedEvent{victim, vampire, 0});
    world.Raise(Pvp_FighterDamagedEvent{victim, victim, 250});
    // The two kills differ only in the last flag, so the one heal by percentage must come from the
    // critical kill.
    world.Raise(Pvp_FighterKilledEvent{victim, vampire, 0, true});
    world.Raise(Pvp_FighterKilledEvent{victim, vampire, 0, false});
    group.Update(Step);
    const auto amounts = world.Consume<Pvp_HealByAmountRequest>();
    ASSERT_EQ(amounts.size(), 1u);
    EXPECT_EQ(amounts[0].target, vampire);
    EXPECT_FLOAT_EQ(amounts[0].amount, 0.25f);
    const auto shares = world.Consume<Pvp_HealByPercentageRequest>();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_FLOAT_EQ(shares[0].percentage, 0.05f);

    // The same hit that healed above is raised again, so the ended round is the only thing that
    // can stop the heal.
    world.Get<Pvp_MatchComponent>(match).state = Pvp_MatchState::RoundEnded;
    world.Raise(Pvp_FighterDamagedEvent{victim, vampire, 250});
    group.Update(Step);
    EXPECT_TRUE(world.Consume<Pvp_HealByAmountRequest>().empty()) << "no heals outside a running round";
}

} // namespace
} // namespace vg
