#include "engine/physics/CrowdPairing.h"

#include "base/math/Random.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vg {
namespace {

constexpr int16 CrowdGroup = -1;

/// A crowd of round bodies that never touch each other, closing in on a few bodies of no crowd inside a walled yard,
/// built the same in any number of worlds.
class Yard final {
public:
    explicit Yard(bool isPaired) {
        if (isPaired) pairing = std::make_unique<CrowdPairing>(world);
        b2BodyDef wallDef;
        b2Body* walls = world.CreateBody(&wallDef);
        const b2Vec2 corners[] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
        b2ChainShape loop;
        loop.CreateLoop(corners, 4);
        walls->CreateFixture(&loop, 0);
        b2PolygonShape pillar;
        pillar.SetAsBox(1, 3, {6, 0}, 0);
        walls->CreateFixture(&pillar, 0);

        Random dice(5);
        for (int index = 0; index < 400; ++index) Add(dice.InsideUnitCircle() * 18.f, index % 5 != 0, index % 7 == 0);
        for (int index = 0; index < 4; ++index) Add({static_cast<float>(index * 3 - 4), 1}, false, false);
        // A sensor of the crowd's group, which the library pairs with anything that its layers allow.
        b2BodyDef sensorDef;
        sensorDef.type = b2_kinematicBody;
        b2Body* sensor = world.CreateBody(&sensorDef);
        b2CircleShape wide;
        wide.m_radius = 4;
        b2FixtureDef sensorFixture;
        sensorFixture.shape = &wide;
        sensorFixture.isSensor = true;
        sensorFixture.filter.groupIndex = CrowdGroup;
        sensor->CreateFixture(&sensorFixture);
    }

    /// A body of the crowd, or of none. One held in place is kinematic.
    b2Body* Add(Vec2 at, bool isCrowd, bool isHeld) {
        b2BodyDef definition;
        definition.type = isHeld ? b2_kinematicBody : b2_dynamicBody;
        definition.position = {at.x, at.y};
        definition.fixedRotation = true;
        b2Body* body = world.CreateBody(&definition);
        b2CircleShape circle;
        circle.m_radius = isCrowd ? 0.45f : 0.8f;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1;
        fixture.filter.groupIndex = isCrowd ? CrowdGroup : 0;
        body->CreateFixture(&fixture);
        bodies.push_back(body);
        return body;
    }

    /// Every crowd body but every ninth is told to the pairing: one left out is only searched for as any other.
    void Step() {
        for (b2Body* body : bodies) {
            b2Vec2 toMiddle = -body->GetPosition();
            toMiddle.Normalize();
            if (body->GetType() == b2_dynamicBody) body->SetLinearVelocity(2 * toMiddle);
        }
        if (pairing) {
            pairing->BeginStep();
            for (std::size_t index = 0; index < bodies.size(); ++index) {
                const b2Fixture* fixture = bodies[index]->GetFixtureList();
                if (index % 9 != 0 && fixture->GetFilterData().groupIndex == CrowdGroup)
                    pairing->AddCrowdShape(reinterpret_cast<const b2FixtureProxy&>(fixture->GetAABB(0)).proxyId);
            }
        }
        world.Step(0.02f, 4, 2);
    }

    /// Some of the crowd go, and bodies of no crowd come, which may take up the places in the tree that they left.
    void Replace(int count) {
        for (int index = 0; index < count; ++index) {
            world.DestroyBody(bodies[static_cast<std::size_t>(index * 3)]);
            bodies[static_cast<std::size_t>(index * 3)] = bodies.back();
            bodies.pop_back();
        }
        for (int index = 0; index < count; ++index) Add({static_cast<float>(index % 10) - 5, -12}, false, false);
    }

    b2World world{b2Vec2_zero};
    std::unique_ptr<CrowdPairing> pairing;
    std::vector<b2Body*> bodies;
};

// The library makes the same contacts in the same order, so that every body ends each step where it would without the
// pairing, to the bit, through the crowd's packing against the walls, the pillar, the bodies of no crowd and a sensor.
TEST(CrowdPairingTest, EveryBodyMovesAsWithTheLibrarysOwnSearch) {
    Yard paired(true);
    Yard plain(false);
    for (int step = 0; step < 300; ++step) {
        if (step == 100 || step == 200) {
            paired.Replace(30);
            plain.Replace(30);
        }
        paired.Step();
        plain.Step();
        ASSERT_EQ(paired.world.GetContactCount(), plain.world.GetContactCount()) << "at step " << step;
        for (std::size_t index = 0; index < plain.bodies.size(); ++index) {
            const b2Vec2 at = paired.bodies[index]->GetPosition();
            const b2Vec2 expected = plain.bodies[index]->GetPosition();
            ASSERT_TRUE(at.x == expected.x && at.y == expected.y) << "body " << index << " at step " << step;
        }
    }
    EXPECT_GT(plain.world.GetContactCount(), 200) << "the crowd packs against what it meets";
}

} // namespace
} // namespace vg
