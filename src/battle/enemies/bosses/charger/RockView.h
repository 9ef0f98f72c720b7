#pragma once

#include "battle/enemies/bosses/kit/BossMarkers.h"
#include "combat/components/Areas.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace vg {

class SpriteRenderer;
class World;
struct Sprite;

/// A rock that falls on a marked spot and bursts there, whatever has become of the boss that shook it loose. Each rock
/// is made for its one fall from its prefab and goes when its mark does.
class RockView final : public Behaviour {
public:
    static constexpr std::string_view Prefab = "views/charger_rock";

    RockView(Node& node, World& world);

    void StartFall(float height, float seconds, SpawnRotBurstRequest impact) {
        Spawn(Fall(height, seconds, std::move(impact)));
    }

private:
    Task<> Fall(float height, float seconds, SpawnRotBurstRequest impact);

    World& _world;
    Node& _rock = Find("rock");
    SpriteRenderer& _stone = Find<SpriteRenderer>("stone");
    /// Each rock is drawn with one of these, taken at random.
    std::vector<const Sprite*> _sprites;
    GroundMarker& _groundIndicator = Find("marker").Add<GroundMarker>();
};

} // namespace vg
