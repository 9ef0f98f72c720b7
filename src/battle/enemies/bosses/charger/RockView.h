#pragma once

#include "battle/enemies/bosses/kit/BossMarkers.h"
#include "combat/components/Areas.h"
#include "engine/ecs/EntityProvider.h"

#include <vector>

namespace vg {

class SpriteRenderer;
struct Sprite;

/// A rock that falls on a marked spot and bursts there, whatever has become of the boss that shook it loose.
class RockView final : public EntityProvider {
public:
    static constexpr std::string_view ViewId = "charger_rock";

    explicit RockView(Node& node);

    void StartFall(float height, float seconds, SpawnRotBurstRequest impact) {
        Spawn(Fall(height, seconds, std::move(impact)));
    }

private:
    Task<> Fall(float height, float seconds, SpawnRotBurstRequest impact);

    Node& _rock = Find("rock");
    SpriteRenderer& _stone = Find<SpriteRenderer>("stone");
    /// Each rock is drawn with one of these, taken at random.
    std::vector<const Sprite*> _sprites;
    GroundMarker& _groundIndicator = Find("marker").Add<GroundMarker>();
};

} // namespace vg
