#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace vg {

class CosmeticRandom;
struct WinLosePopupAnimationConfig;

/// Packs a run's rewards away, on the prefab "battle/reward_bag": a bag slides in, icons fly into it, and it leaves.
class RewardBagView final : public Behaviour {
public:
    struct Deps {
        const WinLosePopupAnimationConfig& config;
        CosmeticRandom& random;
    };
    RewardBagView(Node& node, Deps deps) : Behaviour(node), _deps(deps) {}

    /// Drops whatever an earlier collection left in the air.
    void Reset();
    /// Each of `streamIcons` flies many times over; then each of `singleIcons` flies once.
    Task<> Collect(std::vector<std::string> streamIcons, std::vector<std::string> singleIcons);

private:
    Future<> SlideBagTo(Vec2 position);
    Future<> SpawnAndFlyIcon(std::string_view sprite);

    Deps _deps;
    Node& _bag = Find("bag");
    Node& _iconTemplate = Find("rewardIcon");
    Node& _icons = Find("rewardIcons");
    Node& _spawnArea = Find("spawnArea");
    Vec2 _bagRest = _bag.Position();
};

} // namespace vg
