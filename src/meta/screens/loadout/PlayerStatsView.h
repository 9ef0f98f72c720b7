#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class IPlayerStatService;
class LoadoutNotices;

/// The hero's attack and health, on the kit's `<player-stats>`, as whole numbers that follow the loadout.
class PlayerStatsView final : public Behaviour {
public:
    struct Deps {
        const IPlayerStatService& stats;
        LoadoutNotices& notices;
    };
    PlayerStatsView(Node& node, Deps deps);

private:
    void OnEnable() override { Refresh(); }
    void Refresh();

    Deps _deps;
};

} // namespace vg
