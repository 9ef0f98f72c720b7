/*
 * Runs a real match and checks what a fighter's view draws on screen for the state held in the
 * match's world. The tests write components such as health, link, burn or revival straight into
 * that world, run some frames, then look at the nodes and sprites under the fighter's prefab. The
 * view is never told of a change by the tests: it has to notice it on its own while frames run, so
 * a write with no frame after it shows nothing yet. The spawn test is the exception, as it calls
 * the view's own methods.
 */
#include "pvp/scene/Pvp_FighterView.h"

#include "combat/components/Damage.h"
#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementRules.h"
#include "combat/hero/BodyGunMovement.h"
#include "combat/hero/HeroSelectionController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Fighters.h"
#include "pvp/scene/PvpContext.h"
#include "tests/pvp/support/PvpFixture.h"
#include "ui/widgets/SpriteControls.h"

#include <gtest/gtest.h>

#include <array>

namespace vg {
namespace {

// The members are built in the order written, and each needs the ones above it: the match gives
// the fighter, the prefab node carries the view, and the view takes the world, the fighter's
// entity and the result of applying its hero to the same node. Moving a line up would read a
// member that isn't built yet.
struct Pvp_FighterViewTest : PvpFixture {
    PvpMatch& started = StartMatch(LoadRecord());
    const PvpFighterHandle& fighter = started.Fighters().front();
    Node& node = Root().Instantiate("pvp/fighter_blue");
    Pvp_FighterView& view = node.Add<Pvp_FighterView>(started.GetWorld(), fighter.entity,
                                                      node.Add<HeroSelectionController>().ApplyHero(fighter.heroId));

    bool ShowsLink() { return node.Find("linkBadge").IsActiveSelf(); }
    bool ShowsBurn() { return node.Find("statusRig/burnVfx").IsActiveSelf(); }
};

TEST_F(Pvp_FighterViewTest, TheGunsFadeInOnlyOnceTheHeroHasDroppedInAndAGunNotDrawnBeforeStaysHidden) {
    auto& pistol = node.Find("weaponPistolVisual").Get<SpriteRenderer>();
    auto& left = node.Find("weaponSmgLeftVisual").Get<SpriteRenderer>();
    auto& right = node.Find("weaponSmgRightVisual").Get<SpriteRenderer>();
    // Switched off before PrepareSpawn, this gun stands for one that the weapon doesn't draw. The
    // other two are hidden by PrepareSpawn itself and have to come back, while this one must still
    // be off at the end.
    right.SetEnabled(false);
    view.PrepareSpawn();
    EXPECT_FALSE(pistol.IsEnabled());
    EXPECT_FALSE(left.IsEnabled());
    // The second argument is the wait before the guns fade in. The checks fall on either side of
    // it: at 0.3 s the body has a size but the guns are off, and at 0.5 s the fade is about 0.08 s
    // old, so alpha must lie strictly between 0 and 1.
    view.Spawn(view.PlaySpawnAsync(0, 0.4166667f));
    RunSeconds(0.3f);
    EXPECT_GT(node.Scale().x, 0);
    EXPECT_FALSE(pistol.IsEnabled());
    // The fade starts as soon as the given wait is over.
    RunSeconds(0.2f);
    for (const SpriteRenderer* gun : {&pistol, &left}) {
        EXPECT_TRUE(gun->IsEnabled());
        EXPECT_GT(gun->GetNode().Alpha(), 0);
        EXPECT_LT(gun->GetNode().Alpha(), 1);
    }
    RunSeconds(1.5f);
    EXPECT_EQ(pistol.GetNode().Alpha(), 1);
    EXPECT_EQ(left.GetNode().Alpha(), 1);
    EXPECT_FALSE(right.IsEnabled());
}

TEST_F(Pvp_FighterViewTest, EachOfTwoGunsTurnsToTheSideOfItsOwnTarget) {
    WeaponComponent smg;
    smg.weaponVisualId = "weapon_smg";
    smg.dualWield = true;
    auto& rig = node.Find("heroBody").GetInChildren<BodyGunMovement>();
    rig.SetWeapon(smg);
    // The loop changes the directions through this reference, in place, so the component isn't set
    // again between the two sides.
    auto& guns = started.GetWorld().Add<DualWieldComponent>(fighter.entity).weapons;
    const auto shown = [&rig](std::string_view gun) {
        return std::string(rig.GetNode().Find(gun).Get<SpriteRenderer>().GetSprite()->name);
    };
    for (const float side : {-1.0f, 1.0f}) {
        // Both guns get the same sign of x and opposite signs of y, so the sprites below may
        // depend on the side alone. With side 1 the right gun shows the front sprite and the left
        // gun the back one; with side -1 they swap.
        guns[0].direction = {side, 0.5f};
        guns[1].direction = {side, -0.5f};
        RunSeconds(0.1f);
        SCOPED_TRACE(side);
        EXPECT_EQ(shown("weaponSmgRightVisual"), side > 0 ? "weapons/weapon_smg" : "weapons/weapon_smg_back");
        EXPECT_EQ(shown("weaponSmgLeftVisual"), side > 0 ? "weapons/weapon_smg_back" : "weapons/weapon_smg");
    }
}

TEST_F(Pvp_FighterViewTest, TheChainShowsWhileTheFighterIsLinkedAndGoesWhenItFalls) {
    World& world = started.GetWorld();
    RunFrames(2);
    EXPECT_FALSE(ShowsLink());
    // The 3 s left are far more than the few frames run here, so a badge that hides later can't be
    // put down to the link running out.
    world.Set(fighter.entity, Pvp_LinkedComponent{.timeRemaining = 3, .damageShare = 0.3f});
    RunFrames(1);
    EXPECT_TRUE(ShowsLink());
    // Still linked by the record, but fallen: a fallen fighter passes nothing on.
    world.Set(fighter.entity, IsDeadTagComponent{});
    RunFrames(1);
    EXPECT_FALSE(ShowsLink());
    // The link was never taken off, so the badge has to return by itself. A view that dropped the
    // link for good at the fall would fail here.
    world.Remove<IsDeadTagComponent>(fighter.entity);
    RunFrames(1);
    EXPECT_TRUE(ShowsLink());
    world.Remove<Pvp_LinkedComponent>(fighter.entity);
    RunFrames(1);
    EXPECT_FALSE(ShowsLink());
}

TEST_F(Pvp_FighterViewTest, EveryBurnPutOnOrRenewedFlashesEvenOnAFullRingAndATickNeverDoes) {
    World& world = started.GetWorld();
    // Puts the burn on if there is none and otherwise merges new ticks into the one there, so the
    // same call serves for lighting and for renewing.
    const auto renew = [&] {
        auto* burn = world.Find<BurningComponent>(fighter.entity);
        if (!burn) burn = &world.Set(fighter.entity, BurningComponent{.timer = 1, .values = {.fireRateMultiplier = 1}});
        ElementRules::MergeTicks(*burn, {5}, MaxPendingTicks, [](float) { return 1.f; });
    };
    SpriteRenderer& body = *node.Find("heroBody").GetAllInChildren<SpriteRenderer>().front();
    // One frame lets the view settle the body before its own colour is read; later checks compare
    // against this value.
    RunFrames(1);
    const Color own = body.GetColor();
    // The sprite and the tint together.
    const auto flashesAfter = [&](auto&& change) {
        RunSeconds(0.3f); // Any flash before has run out.
        EXPECT_FALSE(ShowsBurn());
        EXPECT_EQ(body.GetColor(), own);
        change();
        RunFrames(1);
        // Checks that sprite and tint agree, whichever way it went; the caller then says whether a
        // flash was due.
        EXPECT_EQ(ShowsBurn(), body.GetColor() != own);
        return ShowsBurn();
    };
    EXPECT_TRUE(flashesAfter(renew)) << "lit";
    // The first burn already fills the ring, so the renewal below leaves the count of ticks as it
    // was. A view that looked only for a growing count would miss it.
    EXPECT_EQ(world.Get<BurningComponent>(fighter.entity).ticks.size(), std::size_t{MaxPendingTicks});
    EXPECT_TRUE(flashesAfter(renew)) << "renewed with every tick's place taken";
    EXPECT_EQ(world.Get<BurningComponent>(fighter.entity).ticks.size(), std::size_t{MaxPendingTicks});
    auto& ticks = world.Get<BurningComponent>(fighter.entity).ticks;
    // Taking one entry off the front is what a dealt tick does to the list: the burn changes, but
    // nothing was put on.
    EXPECT_FALSE(flashesAfter([&] { ticks.pop_front(); })) << "a tick";
    EXPECT_TRUE(flashesAfter(renew)) << "renewed after a tick";
    EXPECT_FALSE(flashesAfter([&] { world.Remove<BurningComponent>(fighter.entity); })) << "gone";
    EXPECT_TRUE(flashesAfter(renew)) << "lit again";
}

TEST_F(Pvp_FighterViewTest, ARevivedFighterGetsUpInTheLightOfWhatRevivedIt) {
    World& world = started.GetWorld();
    RunFrames(2);
    struct Case {
        RevivalSource source;
        const char* shown;
        const char* unseen;
    };
    for (const Case& c : {Case{RevivalSource::Ankh, "ankhEffect", "undeathEffect"},
                          Case{RevivalSource::SanctuaryArmor, "undeathEffect", "ankhEffect"}}) {
        SCOPED_TRACE(c.shown);
        auto* revival = world.Find<RevivalComponent>(fighter.entity);
        // Only a fighter without the component gets a new one. The second case finds the one from
        // the first and raises its count further, so the view has to react to a rise and not just
        // to the component appearing.
        if (!revival) revival = &world.Set(fighter.entity, RevivalComponent{});
        ++revival->revivalCount;
        world.Set(fighter.entity, Pvp_ReviveStateComponent{.lastSource = c.source});
        bool seen = false;
        // Waits up to 240 frames and stops at the first one that shows the effect; the other
        // effect must stay dark on each frame until then.
        for (int frame = 0; frame < 240 && !seen; ++frame) {
            RunFrames(1);
            seen = node.Find(c.shown).IsActiveSelf();
            EXPECT_FALSE(node.Find(c.unseen).IsActiveSelf());
        }
        EXPECT_TRUE(seen);
        // The effect has to be over before the next case, where the one just shown becomes the one
        // that must not be seen.
        RunSeconds(2);
        EXPECT_FALSE(node.Find(c.shown).IsActiveSelf());
    }
}

// The player's side is the colour of a full bar and the opponent's that of a nearly empty one, whatever is left.
TEST_F(Pvp_FighterViewTest, AFighterThatComesInHurtBouncesItsBarOnlyAtItsNextLoss) {
    float& health = started.GetWorld().Get<HealthStatComponent>(fighter.entity).current;
    // Lowered before the second view is made, so 0.5 is the health that this view starts from and
    // no loss of its own. The bar must rest until the drop to 0.4.
    health = 0.5f;
    Node& hurt = Root().Instantiate("pvp/fighter_blue");
    hurt.Add<Pvp_FighterView>(started.GetWorld(), fighter.entity,
                              hurt.Add<HeroSelectionController>().ApplyHero(fighter.heroId));
    const Node& bar = hurt.Find("healthBar");
    const Vec2 rest = bar.Position();
    RunSeconds(0.05f);
    EXPECT_EQ(bar.Position(), rest);
    health = 0.4f;
    RunSeconds(0.05f);
    EXPECT_GT(bar.Position().y, rest.y);
}

TEST_F(Pvp_FighterViewTest, EachSidesBarKeepsItsColourAtEveryHealth) {
    World& world = started.GetWorld();
    const PvpFighterHandle& opponent = started.Fighters().back();
    // Guards the setup: the last fighter must belong to the other team, or both bars would stand
    // for one side.
    ASSERT_EQ(opponent.teamId, 1);
    Node& rival = Root().Instantiate("pvp/fighter_red");
    rival.Add<Pvp_FighterView>(world, opponent.entity, rival.Add<HeroSelectionController>().ApplyHero(opponent.heroId));
    // The colours are given once, before the loop. Each frame run after a change of health gives
    // the view a chance to pick another fill, and the sprite's name must stay the same.
    PvpContext::ApplyTeamHealthBarColor(node, 0);
    PvpContext::ApplyTeamHealthBarColor(rival, 1);
    const auto fill = [](const Node& fighter) {
        return fighter.Find("healthBar").Get<SpriteSlider>().FillSprite().GetSprite()->name;
    };
    for (const float left : {1.f, 0.6f, 0.1f}) {
        SCOPED_TRACE(left);
        world.Get<HealthStatComponent>(fighter.entity).current = left;
        world.Get<HealthStatComponent>(opponent.entity).current = left;
        RunFrames(1);
        EXPECT_EQ(fill(node), "ui/bar_fill_high");
        EXPECT_EQ(fill(rival), "ui/bar_fill_very_low");
    }
}

} // namespace
} // namespace vg
