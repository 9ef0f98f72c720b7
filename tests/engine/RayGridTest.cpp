#include "engine/physics/RayGrid.h"

#include "base/container/Scope.h"
#include "base/files/AssetFiles.h"
#include "base/math/Random.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/Workers.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

#include <array>

namespace vg {
namespace {

constexpr LayerMask Crowd = 1;
constexpr LayerMask Hero = 2;
constexpr LayerMask Walls = 4;

struct Ray {
    Vec2 origin;
    Vec2 direction;
    float distance;
};

/// The grid against the world's own queries: every hit the same, to the last bit, in the same order.
struct RayGridTest : testing::Test {
    RayGridTest() {
        scope.AddInstance(files);
        scope.Add<PrefabLibrary>();
        scope.Add<Workers>(1);
        scope.Add<Physics>();
        scope.Add<World>();
        Sim().DefineLayer("Crowd", Crowd, Crowd | Hero | Walls);
        Sim().DefineLayer("Hero", Hero, Crowd);
        Sim().DefineLayer("Walls", Walls, Crowd);
    }
    ~RayGridTest() override { stage.Shutdown(); }

    Physics& Sim() { return scope.Get<Physics>(); }

    Collider& Add(Vec2 position, LayerMask layer = Crowd) {
        Collider& collider = root.CreateChild().Add<Collider>();
        collider.SetLayer(layer);
        collider.Body().SetType(BodyType::Dynamic);
        collider.GetNode().SetPosition(position);
        return collider;
    }

    /// Casts each ray both ways, into buffers of a few sizes, and says where they first differ.
    void ExpectSameHits(const std::vector<Ray>& rays, LayerMask layers = Crowd | Hero | Walls) {
        grid.Build(Sim(), Crowd | Hero | Walls);
        for (const Ray& ray : rays) {
            for (const std::size_t size : {1, 3, 10}) {
                const auto expected =
                    Sim().Raycast(ray.origin, ray.direction, ray.distance, layers, std::span(worldHits).first(size));
                const auto found =
                    grid.Raycast(ray.origin, ray.direction, ray.distance, layers, std::span(gridHits).first(size));
                SCOPED_TRACE(testing::Message()
                             << "ray from " << ray.origin.x << " " << ray.origin.y << " towards " << ray.direction.x
                             << " " << ray.direction.y << ", " << ray.distance << " long, " << size << " hits at most");
                ASSERT_EQ(found.size(), expected.size());
                for (std::size_t i = 0; i < found.size(); ++i) {
                    EXPECT_EQ(found[i].collider, expected[i].collider) << "hit " << i;
                    EXPECT_EQ(found[i].distance, expected[i].distance) << "hit " << i;
                    EXPECT_EQ(found[i].point, expected[i].point) << "hit " << i;
                    EXPECT_EQ(found[i].normal, expected[i].normal) << "hit " << i;
                }
            }
        }
    }

    AssetFiles files;
    Scheduler scheduler;
    Scope scope{scheduler};
    Stage stage{{scheduler, scope}};
    Node& root = stage.PersistentScene().Root();
    RayGrid grid;
    std::array<RayHit, 10> worldHits;
    std::array<RayHit, 10> gridHits;
};

// Balls of the crowd's sizes packed and stacked, octagons, boxes, large bosses, a hero, and walls around, some of
// them switched off; short rays as bullets fly, and some across the whole arena.
TEST_F(RayGridTest, FindsWhatTheWorldFindsInARandomCrowd) {
    Random dice{5};
    Collider& walls = root.CreateChild().Add<Collider>();
    walls.SetLayer(Walls);
    walls.SetEdgeLoop({{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
    Add({0.5f, 0}, Hero).SetCircle(0.4f);
    for (int i = 0; i < 600; ++i) {
        const Vec2 place{dice.Range(-18.f, 18.f), dice.Range(-18.f, 18.f)};
        Collider& collider = Add(place);
        switch (i % 10) {
        case 0: collider.SetBox({dice.Range(0.3f, 2.f), dice.Range(0.3f, 2.f)}); break;
        case 1: collider.SetCapsule({dice.Range(0.5f, 1.f), dice.Range(1.1f, 1.8f)}); break;
        case 2: collider.SetCircle(dice.Range(2.f, 4.f)); break;
        case 3: collider.Body().SetSimulated(false); break;
        case 4: collider.SetEnabled(false); break;
        default: collider.SetCircle(dice.Range(0.3f, 0.9f));
        }
        // Some stand exactly on one another.
        if (i % 7 == 0) Add(place).SetCircle(collider.Size().x / 2);
    }

    std::vector<Ray> rays;
    for (int i = 0; i < 3000; ++i) {
        const Vec2 origin{dice.Range(-21.f, 21.f), dice.Range(-21.f, 21.f)};
        rays.push_back({origin, dice.Direction(), i % 50 == 0 ? dice.Range(10.f, 60.f) : dice.Range(0.f, 0.6f)});
    }
    ExpectSameHits(rays);
    ExpectSameHits(rays, Crowd);
    ExpectSameHits(rays, Walls | Hero);
}

// A ray that grazes a ball, ends inside one or on its edge, starts inside one or on its edge, goes nowhere, or meets
// two at once.
TEST_F(RayGridTest, FindsTheSameAtTheEdges) {
    Add({0, 1}).SetCircle(1);
    Add({5, 0}).SetCircle(1);
    Add({10, 2}).SetCircle(1);
    Add({10, -2}).SetCircle(1);
    Add({-6, 0}).SetCircle(1);
    Add({-6, 0}).SetCircle(1);
    Add({0, -6}).SetBox({2, 2});

    ExpectSameHits({
        {{-3, 0}, {1, 0}, 6},      // tangent to the first ball's bottom
        {{3, 0}, {1, 0}, 2.5f},    // ends inside the second
        {{3, 0}, {1, 0}, 1},       // ends on its edge
        {{5, 0}, {1, 0}, 0.5f},    // starts inside it, at its centre
        {{4, 0}, {1, 0}, 2},       // starts on its edge, heading in
        {{4, 0}, {-1, 0}, 2},      // starts on its edge, heading out
        {{5.5f, 0.5f}, {0, 1}, 0}, // goes nowhere, inside
        {{7, 7}, {1, 0}, 0},       // goes nowhere, in the open
        {{10, -5}, {0, 1}, 10},    // through two balls, one after the other
        {{8, 0}, {1, 0}, 4},       // between two balls, touching both at once
        {{-10, 0}, {1, 0}, 8},     // into two balls in the same place
        {{-6, 0}, {0, 1}, 3},      // out of both from inside
        {{-6, 2}, {0, -1}, 8},     // out of both at once from their shared edge
        {{-1, -5}, {1, 0}, 2},     // along a box's top edge
        {{-1, -7}, {1, 1}, 2},     // into a box's corner
    });
}

} // namespace
} // namespace vg
