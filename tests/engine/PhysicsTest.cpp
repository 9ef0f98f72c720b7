/*
 * Steps real physics worlds by hand and checks where bodies end up, what queries report and which
 * entity a collider answers for. Most tests share a fixture that wires scope, stage and physics
 * together and hands out half-unit balls. A query follows the changes made to nodes before it,
 * while movement needs Step, and the pose a node shows comes from Interpolate. The crowd
 * comparison builds a whole stage per run, so that two runs with different thread counts share
 * nothing. The last test leaves the stage aside and asks Box2D's allocation functions directly.
 */
#include "engine/physics/Physics.h"

#include "base/container/Scope.h"
#include "base/files/AssetFiles.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/Workers.h"
#include "engine/ecs/EntityProvider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Stage.h"

#include <box2d/b2_settings.h>
#include <gtest/gtest.h>

#include <cstring>

namespace vg {
namespace {

// Layers are bits, so one mask can name several: Crowd | Walls is 3.
constexpr LayerMask Crowd = 1;
constexpr LayerMask Walls = 2;
constexpr float StepTime = 0.02f;

struct PhysicsTest : testing::Test {
    PhysicsTest() {
        scope.AddInstance(files);
        scope.Add<PrefabLibrary>();
        scope.Add<Workers>(1);
        scope.Add<Physics>();
        scope.Add<World>();
        // Each layer names the layers it meets. The pair Crowd and Walls stands in both masks,
        // while walls don't meet walls.
        Sim().DefineLayer("Crowd", Crowd, Crowd | Walls);
        Sim().DefineLayer("Walls", Walls, Crowd);
    }
    // Runs before any member is destroyed, so the stage shuts down while scope, scheduler and
    // files still exist.
    ~PhysicsTest() override { stage.Shutdown(); }

    Physics& Sim() { return scope.Get<Physics>(); }

    // The ball keeps the collider's default shape, which the tests take to be a circle of radius
    // 0.5. It is placed through its node, not its body, so every test also relies on the body
    // following the node.
    Collider& AddBall(Vec2 position) {
        Collider& ball = root.CreateChild().Add<Collider>();
        ball.SetLayer(Crowd);
        ball.Body().SetType(BodyType::Dynamic);
        ball.GetNode().SetPosition(position);
        return ball;
    }

    std::size_t CountAt(Vec2 point) { return Sim().OverlapCircle(point, 0.01f, AllLayers, found).size(); }

    // The order of declaration matters: the scope needs the scheduler, the stage needs both, and
    // root is a reference into the stage.
    AssetFiles files;
    Scheduler scheduler;
    Scope scope{scheduler};
    Stage stage{{scheduler, scope}};
    Node& root = stage.PersistentScene().Root();
    // Shared room for query results. The next query writes over it, so look at a result before
    // asking again.
    std::array<Collider*, 8> found{};
};

TEST_F(PhysicsTest, RaysKeepTheNearestHitsAndSeeWhatTheyStartIn) {
    // The farthest ball comes first and the buffer holds two, so a query that merely kept the
    // first hits it met could fail here.
    AddBall({6, 0});
    const Collider& near = AddBall({3, 0});
    const Collider& around = AddBall({0.2f, 0});
    std::array<RayHit, 2> buffer;

    // The direction is five units long on purpose: the distances must still be in world units. The
    // ball at 3 is met at 3 - 0.5 = 2.5, not at a fifth of that.
    const auto hits = Sim().Raycast({0, 0}, {5, 0}, 10, Crowd, buffer);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &around);
    EXPECT_EQ(hits[1].collider, &near);
    EXPECT_NEAR(hits[1].distance, 2.5f, 1e-3f);
    EXPECT_TRUE(Sim().Raycast({0, 0}, {1, 0}, 10, Walls, buffer).empty());
}

TEST_F(PhysicsTest, ShapesFollowTheirNodesAndLeaveQueriesWhenSwitchedOff) {
    Collider& collider = AddBall({10, 0});
    // One wide and three high around (11, 0) once the offset is added: it reaches up to 1.5, so
    // 1.4 lies inside, and its right side is at 11.5.
    collider.SetCapsule({1, 3});
    collider.SetOffset({1, 0});
    EXPECT_EQ(CountAt({11, 1.4f}), 1u);
    EXPECT_NEAR(collider.ClosestPoint({20, 0}).x, 11.5f, 0.02f);
    // Turned by 90 degrees, the long query spans x from 11 to 17 and meets the shape. The upright
    // box spans only 13.9 to 14.1 and misses it.
    EXPECT_EQ(Sim().OverlapCapsule({14, 0}, {0.2f, 6}, 90, Crowd, found).size(), 1u);
    EXPECT_EQ(Sim().OverlapBox({14, 0}, {0.2f, 6}, 0, Crowd, found).size(), 0u);

    // The offset is scaled and mirrored with the node: 10 - 2 * 1 = 8. The half height grows from
    // 1.5 to 3, so 2.8 is inside.
    collider.GetNode().SetScale({-2, 2});
    Sim().SyncTransforms();
    EXPECT_EQ(CountAt({8, 2.8f}), 1u);
    collider.SetEnabled(false);
    EXPECT_EQ(CountAt({8, 0}), 0u);
    collider.SetEnabled(true);
    EXPECT_EQ(CountAt({8, 0}), 1u);
    collider.GetNode().Destroy();
    EXPECT_EQ(CountAt({8, 0}), 0u);
}

TEST_F(PhysicsTest, AMoveIsHeldUpByContactsUnlessTheLayerIsExcluded) {
    AddBall({2, 0}).Body().SetType(BodyType::Static);
    Collider& walker = AddBall({0, 0});
    const auto walk = [&] {
        for (int step = 0; step < 40; ++step) {
            // Each target is set from where the body is now, so way lost against a contact is not
            // made up later.
            walker.Body().MovePosition(walker.Body().Position() + Vec2{0.1f, 0});
            Sim().Step(StepTime);
            Sim().Interpolate(0.5f);
        }
        return walker.Body().Position().x;
    };
    // Forty steps of 0.1 would lead to 4. Two radii of 0.5 before the ball at 2 stop the walker at
    // 1.
    EXPECT_NEAR(walk(), 1, 0.05f);
    walker.SetExcludedLayers(Crowd);
    // From 1 the full 4 units are covered now. The node is shown halfway between the last two
    // steps, at 4.95 while the body is at 5.
    EXPECT_NEAR(walk(), 5, 0.05f);
    EXPECT_NEAR(walker.Body().Position().x - walker.GetNode().Position().x, 0.05f, 1e-3f) << "shown halfway";
}

// Balls of half a unit, a few steps after they were put down overlapping.
TEST_F(PhysicsTest, ACrowdKeepsItselfApartAndMeetsAllElseAsAnyBodyDoes) {
    const auto member = [&](Vec2 at, BodyType type = BodyType::Dynamic, float mass = 1) -> Collider& {
        Collider& ball = AddBall(at);
        ball.Body().SetCrowd(true);
        ball.Body().SetType(type);
        ball.Body().SetMass(mass);
        return ball;
    };
    // Each pair stands five units from the next, so that no pair disturbs another.
    Collider& light = member({0, 0});
    Collider& heavy = member({0.6f, 0}, BodyType::Dynamic, 3);
    Collider& post = member({0, 5}, BodyType::Kinematic);
    Collider& pushed = member({0.5f, 5});
    Collider& ghost = member({0, 10});
    Collider& passed = member({0.5f, 10});
    ghost.SetExcludedLayers(Crowd);
    Collider& wall = AddBall({0.5f, 15});
    wall.Body().SetType(BodyType::Static);
    Collider& walker = member({-0.5f, 15});
    Collider& outsider = AddBall({0.5f, 20});
    Collider& bumped = member({0, 20});
    for (int step = 0; step < 10; ++step) {
        walker.Body().MovePosition(walker.Body().Position() + Vec2{0.1f, 0});
        Sim().Step(StepTime);
    }

    const auto at = [](const Collider& ball) { return ball.Body().Position(); };
    constexpr float Near = 0.01f;
    EXPECT_NEAR(Distance(at(light), at(heavy)), 1, Near);
    // The overlap is 1 - 0.6 = 0.4, shared out against the masses 1 and 3: the light ball moves
    // 0.3 and the heavy one 0.1.
    EXPECT_NEAR(at(light).x, -0.3f, Near) << "the lighter gives way three times as far";
    EXPECT_EQ(at(post), Vec2(0, 5));
    // A kinematic body gives no way, so the other one covers the whole missing half unit.
    EXPECT_NEAR(at(pushed).x, 1, Near);
    EXPECT_EQ(at(ghost), Vec2(0, 10)) << "one that passes through the crowd";
    // Only the ghost excludes the crowd, yet the other ball isn't pushed either: one side's
    // exclusion is enough for both.
    EXPECT_EQ(at(passed), Vec2(0.5f, 10));
    EXPECT_NEAR(at(walker).x, -0.5f, Near) << "held up by a wall as before";
    EXPECT_GT(Distance(at(outsider), at(bumped)), 0.95f) << "and pushed about by bodies of no crowd, as softly";

    // Pushed apart, they don't drift on.
    const Vec2 rested = at(light);
    Sim().Step(StepTime);
    // Compared exactly: any speed left over from the pushing would show as a small drift.
    EXPECT_EQ(at(light), rested);
    EXPECT_EQ(light.Body().Velocity(), Vec2());
}

TEST_F(PhysicsTest, ABallBouncesInsideALoopAndMayVanishOnContact) {
    Collider& walls = root.CreateChild().Add<Collider>();
    walls.SetLayer(Walls);
    walls.SetEdgeLoop({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    Collider& ball = AddBall({0, 0});
    ball.SetBounciness(1);
    ball.Body().SetVelocity({10, 0});
    std::vector<float> normals;
    // Switches the ball off from inside its own contact callback. At 10 units a second, 60 steps
    // would take it 12 units, enough for four contacts at 1.5, 4.5, 7.5 and 10.5 units of way.
    // Only two may be heard.
    ball.Listen(ball.Body().OnContact, [&](const Contact& contact) {
        normals.push_back(std::round(contact.normal.x));
        if (normals.size() == 2) ball.GetNode().SetActive(false);
    });

    for (int step = 0; step < 60; ++step) Sim().Step(StepTime);
    // The normal points from the wall towards the ball: left at the right wall, then right at the
    // left one.
    EXPECT_EQ(normals, (std::vector{-1.f, 1.f}));
}

TEST_F(PhysicsTest, ANodesProvidersShareOneEntityThatIsFreshForEachUse) {
    struct Health {
        int amount = 0;
    };
    Node& node = AddBall({0, 0}).GetNode();
    const auto& health = node.Add<ComponentProvider<Health>>(Health{5});
    const Entity first = node.Add<EntityProvider>().GetEntity();
    EXPECT_EQ(health.GetEntity(), first);
    // A change to the running entity's data must end with that entity. The next one starts from
    // the 5 the provider was given.
    health.Data().amount = 1;

    node.SetActive(false);
    EXPECT_FALSE(scope.Get<World>().IsAlive(first));
    node.SetActive(true);
    EXPECT_NE(EntityOf(node), first);
    EXPECT_EQ(health.Data().amount, 5);
}

// The collider keeps its node's link to the entity rather than searching the node: a pooled node's next use must never
// be taken for its last, and an entity that ended must not linger on the collider.
TEST_F(PhysicsTest, AColliderAnswersForItsNodesEntityOfTheMoment) {
    Collider& ball = AddBall({0, 0});
    const Collider& wall = AddBall({3, 0});
    Node& node = ball.GetNode();
    node.Add<EntityProvider>();
    // The query comes before the entity is read, so that the collider's shape is in the world by
    // then.
    ASSERT_EQ(CountAt({0, 0}), 1u);
    const Entity first = EntityOf(node);
    EXPECT_EQ(ball.GetEntity(), first);
    EXPECT_FALSE(wall.GetEntity());

    node.SetActive(false);
    EXPECT_FALSE(ball.GetEntity());
    node.SetActive(true);
    ASSERT_EQ(CountAt({0, 0}), 1u);
    EXPECT_TRUE(ball.GetEntity());
    EXPECT_NE(ball.GetEntity(), first);
    EXPECT_EQ(ball.GetEntity(), EntityOf(node));

    // A provider that comes after the shape was built is seen too.
    wall.GetNode().Add<EntityProvider>();
    EXPECT_EQ(wall.GetEntity(), EntityOf(wall.GetNode()));
    EXPECT_TRUE(wall.GetEntity());
}

// Where a crowd of bodies ends up, frame after frame, when the world steps with so many threads about.
std::vector<Vec2> PlayCrowd(int threads) {
    AssetFiles files;
    Scheduler scheduler;
    Scope scope{scheduler};
    Stage stage{{scheduler, scope}};
    scope.AddInstance(files);
    scope.Add<PrefabLibrary>();
    scope.Add<Workers>(threads);
    scope.Add<World>();
    scope.Add<Physics>();
    Physics& physics = scope.Get<Physics>();
    physics.DefineLayer("Crowd", Crowd, Crowd);

    Node& crowd = stage.PersistentScene().Root().CreateChild("crowd");
    crowd.SetPosition({3, 1});
    // Scales the spacing as well as the balls: neighbours stand 0.5 apart with radii of 0.25, so
    // they begin just touching.
    crowd.SetScale(0.5f);
    std::vector<Collider*> balls;
    for (int i = 0; i < 600; ++i) {
        Collider& ball = crowd.CreateChild().Add<Collider>();
        ball.SetLayer(Crowd);
        ball.Body().SetType(BodyType::Dynamic);
        ball.GetNode().SetPosition({static_cast<float>(i % 25), static_cast<float>(i / 25)});
        // Recorded two levels below the body, to show that a moved body's descendants follow it
        // too.
        ball.GetNode().CreateChild("shadow").CreateChild("sprite");
        ball.Body().SetSimulated(i % 200 != 0);
        ball.Body().SetCrowd(i % 2 == 0);
        balls.push_back(&ball);
    }
    std::vector<Vec2> seen;
    for (int frame = 0; frame < 40; ++frame) {
        // Every hundredth is led to its place instead, and those that aren't simulated teleport there.
        for (std::size_t i = 0; i < balls.size(); ++i) {
            RigidBody& body = balls[i]->Body();
            const Vec2 velocity = (Vec2{12, 12} - body.Position()) * 2.f;
            if (i % 100 == 0)
                body.MovePosition(body.Position() + velocity * StepTime);
            else
                body.SetVelocity(velocity);
        }
        if (frame == 20) balls[3]->GetNode().SetParent(balls[2]->GetNode(), KeepPose::World);
        // The crowd is carried aside for a frame, and its bodies with it.
        if (frame == 17 || frame == 18) crowd.SetPosition({frame == 17 ? 2.f : 3.f, 1});
        // From (-3, 4) in the crowd's space the ball starts at (3 - 1.5, 1 + 2) = (1.5, 3) in the
        // world. The step takes it 10 * 0.02 = 0.2 on, and this frame shows half of that: (1.6,
        // 3).
        if (frame == 25) {
            balls[9]->GetNode().SetPosition({-3, 4});
            balls[9]->Body().SetVelocity({10, 0});
        }
        // On more than one thread the step runs meanwhile, and whatever touches a body waits for it.
        physics.StartStep(StepTime);
        // Both of these touch a ball after the step has started, one through its body and one
        // through its node.
        if (frame == 15) balls[5]->Body().SetPosition({-5, 5});
        if (frame == 10) balls[7]->GetNode().SetPosition({-5, -5});
        physics.Interpolate(0.25f + static_cast<float>(frame % 3) / 4);
        for (Collider* ball : balls) {
            seen.push_back(ball->GetNode().WorldPosition());
            seen.push_back(ball->GetNode().Find("sprite").WorldPosition());
        }
    }
    stage.Shutdown();
    return seen;
}

// Stepped at once or beside the caller, with a body below another and a parent that moves: the same either way.
TEST(PhysicsCrowdTest, BodiesShownOnManyThreadsLandWhereTheyWouldOnOne) {
    const std::vector<Vec2> alone = PlayCrowd(1);
    // Compared without tolerance: 40 frames of 600 balls with two positions each must match to the
    // last bit.
    EXPECT_EQ(PlayCrowd(4), alone);
    // A frame takes 2 * 600 entries and a ball two, its own position first. In the crowd's space
    // (-5, -5) is (3 - 2.5, 1 - 2.5) in the world.
    EXPECT_LT(Distance(alone[2 * 600 * 10 + 2 * 7], {0.5f, -1.5f}), 1e-4f)
        << "a node moved by hand takes its body along";
    EXPECT_LT(Distance(alone[2 * 600 * 15 + 2 * 5], {-5, 5}), 1e-4f) << "a body moved by hand stays there";
    EXPECT_LT(Distance(alone[2 * 600 * 25 + 2 * 9], {1.6f, 3}), 1e-4f)
        << "a node moved before a step sets out from there";
}

// A crowd's step takes a few blocks of some hundred kilobytes from the heap and gives them back as it ends. The next
// step gets the same room rather than fresh pages, as long as it asks for about as much.
TEST(PhysicsMemoryTest, ALargeBlockGivenBackServesTheNextAskOfAboutItsSize) {
    constexpr int Size = 300 * 1024;
    void* first = b2Alloc(Size);
    std::memset(first, 1, Size);
    b2Free(first);
    void* again = b2Alloc(Size + 8 * 1024);
    EXPECT_EQ(again, first) << "a slightly larger block fits in the kept one";
    // Taken while the other block is still held, so the two can't share an address.
    void* far = b2Alloc(Size * 2);
    EXPECT_NE(far, first);
    b2Free(far);
    b2Free(again);
    // Both larger blocks are back by now, and neither may serve an ask for 75 kilobytes.
    void* small = b2Alloc(Size / 4);
    EXPECT_NE(small, again) << "nor is a kept block handed out for a far smaller ask";
    EXPECT_NE(small, far);
    b2Free(small);
}

} // namespace
} // namespace vg
