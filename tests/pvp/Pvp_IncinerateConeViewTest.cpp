#include "pvp/scene/Pvp_IncinerateConeView.h"

#include "combat/components/HeroSkills.h"
#include "combat/components/Movement.h"
#include "engine/ecs/World.h"
#include "engine/particles/ParticleEmitter.h"
#include "pvp/components/Fighters.h"
#include "tests/engine/support/EngineFixture.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

constexpr std::string_view Flames = R"(<node><particles src="fx/puff" play="false" loop="true" rate="60"/></node>)";

/// The scene's world, held by a base of its own so that it outlives the engine, whose nodes take their entities out
/// of it as they go.
struct SceneWorld {
    World world;
};

struct Pvp_IncinerateConeViewTest : SceneWorld, EngineFixture {
    /// The two flames that the cone's prefab names.
    bool Prepare() {
        scope.AddInstance(world);
        AddAsset("prefabs/test/narrow.xml", Flames);
        AddAsset("prefabs/test/wide.xml", Flames);
        return true;
    }

    /// A cone of `arc` degrees cast by `owner` toward `aim`, as the rules spawn it.
    Entity Cast(Pvp_IncinerateConeView& view, float arc, Vec2 aim) {
        const Entity cone = view.GetEntity();
        world.Set(cone, BlazeConeComponent{.cachedEnemyPos = aim, .arc = arc});
        world.Set(cone, Pvp_BulletOwnerComponent{owner});
        view.OnViewInitialized();
        return cone;
    }
    Node& Tier(Node& node, int index) { return *node.Children()[static_cast<std::size_t>(index)]; }
    bool Burns(Node& tier) { return tier.IsActiveSelf() && tier.GetInChildren<ParticleEmitter>().IsPlaying(); }

    Entity owner = world.CreateWith(MovementComponent{{1, 2}});
    bool isPrepared = Prepare();
    Node& node = Build(R"(<node data-star1="test/narrow" data-star2="test/wide" data-star2-arc="75"/>)");
    Pvp_IncinerateConeView& view = node.Add<Pvp_IncinerateConeView>();
};

TEST_F(Pvp_IncinerateConeViewTest, TheArcPicksTheFlamesAndALaterUseOfTheViewPutsTheOtherOnesOut) {
    ASSERT_EQ(node.Children().size(), 2u);
    Node& narrow = Tier(node, 0);
    Node& wide = Tier(node, 1);
    EXPECT_FALSE(narrow.IsActiveSelf());
    EXPECT_FALSE(wide.IsActiveSelf());

    struct Case {
        float arc;
        bool isWide;
    };
    for (const Case& cast : {Case{75, true}, Case{74.9f, false}, Case{90, true}}) {
        Cast(view, cast.arc, {5, 2});
        EXPECT_EQ(Burns(wide), cast.isWide) << cast.arc;
        EXPECT_EQ(Burns(narrow), !cast.isWide) << cast.arc;
    }
}

TEST_F(Pvp_IncinerateConeViewTest, TheConeStandsAtItsCasterFacingTheAimAndStaysOnceTheCasterIsGone) {
    Cast(view, 60, {5, 2});
    EXPECT_EQ(node.WorldPosition(), Vec2(1, 2));
    EXPECT_FLOAT_EQ(node.Rotation(), 0);

    // A caster who walks past the aim turns the cone round to face it from the other side.
    world.Get<MovementComponent>(owner).worldPosition = {7, 2};
    view.OnViewUpdated();
    EXPECT_EQ(node.WorldPosition(), Vec2(7, 2));
    EXPECT_FLOAT_EQ(std::abs(node.Rotation()), 180);

    // Right on the aim, the cone keeps the way it faced.
    world.Get<MovementComponent>(owner).worldPosition = {5, 2};
    view.OnViewUpdated();
    EXPECT_FLOAT_EQ(std::abs(node.Rotation()), 180);

    world.Get<MovementComponent>(owner).worldPosition = {5, 0};
    world.Destroy(owner);
    view.OnViewUpdated();
    EXPECT_EQ(node.WorldPosition(), Vec2(5, 2));
    EXPECT_FLOAT_EQ(std::abs(node.Rotation()), 180);
}

TEST_F(Pvp_IncinerateConeViewTest, TheFlamesGoOutWhenTheConeGoes) {
    Cast(view, 90, {5, 2});
    auto& flames = Tier(node, 1).GetInChildren<ParticleEmitter>();
    RunFrames(3);
    ASSERT_TRUE(flames.IsPlaying());
    node.SetActive(false);
    EXPECT_FALSE(flames.IsPlaying());
    EXPECT_EQ(flames.ParticleCount(), 0u);
}

TEST_F(Pvp_IncinerateConeViewTest, AnEffectWithNoPrefabIsReportedAndShowsNothing) {
    Node& bare = Build(R"(<node data-star2="test/wide"/>)");
    auto& lacking = bare.Add<Pvp_IncinerateConeView>();
    EXPECT_THAT(log.warnings,
                testing::ElementsAre(testing::HasSubstr(
                    "[PvpIncinerateConeView] VFX prefab for Star1 is not assigned — no cone VFX will play")));
    log.warnings.clear();
    Cast(lacking, 60, {5, 2});
    ASSERT_EQ(bare.Children().size(), 1u);
    EXPECT_FALSE(bare.Children()[0]->IsActiveSelf());
}

} // namespace
} // namespace vg
