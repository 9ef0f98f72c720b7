/*
 * Checks the two passes of the view system's frame: views that can follow alone do so first, then
 * those that still need it get the ordinary update. A fake view counts its calls and shares one
 * counter with the others, which tells a follow whether an update has already run. Entities hold
 * plain pointers to the fixture's views, and Update resets the shared counter before it commits
 * the world and runs the system.
 */
#include "combat/views/EntityViewSystem.h"

#include "tests/engine/support/EngineFixture.h"

#include <optional>

namespace vg {
namespace {

struct EntityViewSystemTest : EngineFixture {
    struct View final : IEntityView {
        void OnViewInitialized() override {}
        void OnViewUpdated() override {
            ++updates;
            ++*updatesSoFar;
            // Destroys another entity in the middle of the update pass, so the system must notice
            // views that end while it is still going through them.
            if (ends) ends->world.Destroy(ends->victim);
        }
        bool FollowAlone(float deltaTime) override {
            ++follows;
            followedFor = deltaTime;
            // Any nonzero count means that an update ran before this follow in the same frame. The
            // flag is never cleared, so one late follow in either round fails the test.
            if (*updatesSoFar != 0) followedLate = true;
            return !finishesAlone;
        }

        struct Ending {
            World& world;
            Entity victim;
        };

        int* updatesSoFar;
        std::optional<Ending> ends;
        bool finishesAlone = false;
        int follows = 0;
        int updates = 0;
        float followedFor = 0;
        bool followedLate = false;
    };

    /// Many, so that the look-ahead runs past its lead.
    static constexpr int Count = 600;
    static constexpr float FrameTime = 0.25f;

    void Update() {
        updatesSoFar = 0;
        world.Commit();
        system.OnUpdate(FrameTime);
    }

    World world;
    EntityViewSystem system{{world}};
    Node& root = Root().CreateChild("view");
    int updatesSoFar = 0;
    // Sized once and never grown, since the components point into it and a reallocation would
    // leave them dangling.
    std::vector<View> views = std::vector<View>(Count);
};

TEST_F(EntityViewSystemTest, ViewsFollowAloneFirstAndAreUpdatedAfterOnlyWhereTheyStillNeedIt) {
    // Every third updates in the usual way alone, and every other one that follows alone finishes there.
    for (int index = 0; index < Count; ++index) {
        View& view = views[static_cast<std::size_t>(index)];
        view.updatesSoFar = &updatesSoFar;
        // The two remainders mix the cases: view 1 follows and is updated, view 2 follows and
        // finishes, view 3 is only updated. View 6 has finishesAlone set but never follows alone,
        // so it must still be updated.
        view.finishesAlone = index % 2 == 0;
        const bool followsAlone = index % 3 != 0;
        world.CreateWith(EntityViewComponent{
            .entityViewRef = &view, .followsAlone = followsAlone, .placedNode = index % 4 == 1 ? &root : nullptr});
    }
    world.CreateWith(EntityViewComponent{}); // A view that has gone: passed over.

    // The counts add up over the rounds, so after the second one a view must have exactly two
    // calls of its kind, not merely some.
    for (int round = 1; round <= 2; ++round) {
        Update();
        for (int index = 0; index < Count; ++index) {
            const View& view = views[static_cast<std::size_t>(index)];
            const bool followsAlone = index % 3 != 0;
            ASSERT_EQ(view.follows, followsAlone ? round : 0) << index;
            ASSERT_EQ(view.updates, followsAlone && view.finishesAlone ? 0 : round) << index;
            ASSERT_FALSE(view.followedLate) << index;
            ASSERT_EQ(view.followedFor, followsAlone ? FrameTime : 0) << index;
        }
    }
}

TEST_F(EntityViewSystemTest, AViewThatAnEarlierOneEndsIsPassedOver) {
    View& killer = views[0];
    View& victim = views[1];
    killer.updatesSoFar = victim.updatesSoFar = &updatesSoFar;
    // The newest comes first.
    const Entity doomed = world.CreateWith(EntityViewComponent{.entityViewRef = &victim, .followsAlone = true});
    world.CreateWith(EntityViewComponent{.entityViewRef = &killer});
    killer.ends.emplace(world, doomed);

    Update();
    EXPECT_EQ(killer.updates, 1);
    // The victim follows before any update runs, so it gets that call. It does not finish alone
    // and would be due an update, but the killer has destroyed its entity by then.
    EXPECT_EQ(victim.follows, 1);
    EXPECT_EQ(victim.updates, 0);
}

} // namespace
} // namespace vg
