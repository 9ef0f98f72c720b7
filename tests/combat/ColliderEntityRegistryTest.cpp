#include "combat/views/ColliderEntityRegistry.h"

#include "base/math/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vg {
namespace {

// The registry never looks into a collider, so places in a buffer stand in for them.
struct Colliders {
    std::vector<char> buffer = std::vector<char>(3000 * 96);
    const Collider* operator[](int i) const { return reinterpret_cast<const Collider*>(&buffer[i * 96]); }
};

Entity EntityNumber(int i) { return Entity{static_cast<std::uint32_t>(i + 1), 1}; }

TEST(ColliderEntityRegistryTest, AnswersAsAPlainMapDoesThroughACrowdsComingsAndGoings) {
    const Colliders colliders;
    ColliderEntityRegistry registry;
    std::map<const Collider*, Entity> expected;
    Random random(7);
    // Enough at once to make the table grow, and enough goings to move entries back over the wrap.
    for (int step = 0; step < 20000; ++step) {
        const int i = random.Range(0, step < 8000 ? 3000 : 600);
        if (random.Range(0, 3) == 0) {
            registry.Unregister(colliders[i]);
            expected.erase(colliders[i]);
        } else {
            registry.Register(colliders[i], EntityNumber(step));
            expected[colliders[i]] = EntityNumber(step);
        }
    }
    ASSERT_EQ(registry.Count(), expected.size());
    for (int i = 0; i < 3000; ++i) {
        const auto found = expected.find(colliders[i]);
        EXPECT_EQ(registry.TryGetEntity(colliders[i]), found == expected.end() ? Entity{} : found->second) << i;
    }

    registry.Register(nullptr, EntityNumber(1));
    registry.Unregister(nullptr);
    EXPECT_EQ(registry.Count(), expected.size()) << "a null collider changes nothing";
    EXPECT_FALSE(registry.TryGetEntity(nullptr));
    registry.Clear();
    EXPECT_EQ(registry.Count(), 0u);
    EXPECT_FALSE(registry.TryGetEntity(colliders[0]));
}

} // namespace
} // namespace vg
