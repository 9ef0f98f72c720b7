#include "pvp/scene/Pvp_FighterView.h"

#include "combat/components/Lifecycle.h"
#include "combat/hero/HeroSelectionController.h"
#include "engine/scene/Node.h"
#include "pvp/components/CombatMessages.h"
#include "tests/pvp/support/PvpFixture.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

struct Pvp_FighterViewTest : PvpFixture {
    PvpMatch& started = StartMatch(LoadRecord());
    const PvpFighterHandle& fighter = started.Fighters().front();
    Node& node = Root().Instantiate("pvp/fighter_blue");
    Pvp_FighterView& view = node.Add<Pvp_FighterView>(started.GetWorld(), fighter.entity,
                                                      node.Add<HeroSelectionController>().ApplyHero(fighter.heroId));

    bool ShowsLink() { return node.Find("linkBadge").IsActiveSelf(); }
};

TEST_F(Pvp_FighterViewTest, TheChainShowsWhileTheFighterIsLinkedAndGoesWhenItFalls) {
    World& world = started.GetWorld();
    RunFrames(2);
    EXPECT_FALSE(ShowsLink());
    world.Set(fighter.entity, Pvp_LinkedComponent{.timeRemaining = 3, .damageShare = 0.3f});
    RunFrames(1);
    EXPECT_TRUE(ShowsLink());
    // Still linked by the record, but fallen: a fallen fighter passes nothing on.
    world.Set(fighter.entity, IsDeadTagComponent{});
    RunFrames(1);
    EXPECT_FALSE(ShowsLink());
    world.Remove<IsDeadTagComponent>(fighter.entity);
    RunFrames(1);
    EXPECT_TRUE(ShowsLink());
    world.Remove<Pvp_LinkedComponent>(fighter.entity);
    RunFrames(1);
    EXPECT_FALSE(ShowsLink());
}

} // namespace
} // namespace vg
