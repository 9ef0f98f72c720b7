#pragma once

#include "engine/scene/Behaviour.h"
#include "meta/model/loadout/PlayerStats.h"

namespace vg {

class IPlayerStatService;
class LoadoutNotices;

/// The hero's attack and health, on the kit's `<player-stats>`. They count up or down as the loadout changes.
class PlayerStatsView final : public Behaviour {
public:
    struct Deps {
        const IPlayerStatService& stats;
        LoadoutNotices& notices;
    };
    PlayerStatsView(Node& node, Deps deps);

private:
    void OnEnable() override { Refresh(0); }
    void Refresh(float seconds);
    void Count(std::string_view label, int from, int to, float seconds);

    Deps _deps;
    PlayerStats _shown;
};

} // namespace vg
