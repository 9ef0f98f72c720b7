#pragma once

#include "meta/model/loadout/IPlayerStatService.h"

namespace vg {

class LoadoutRules;
class PvpLineupDataRepo;
class SavedLoadout;
struct RemoteConfig;

/// Applies `LoadoutRules` to this player's save.
class PlayerStatService final : public IPlayerStatService {
public:
    struct Deps {
        SavedLoadout& saved;
        LoadoutRules& rules;
        PvpLineupDataRepo& lineup;
        RemoteConfig& remoteConfig;
    };
    explicit PlayerStatService(Deps deps) : _deps(deps) {}

    PlayerStats GetPlayerStats() const override;
    std::int64_t GetCombatPower() const override;
    std::int64_t GetLineupPower() const override;
    std::int64_t GetLineupPower(std::span<const std::string> lineupHeroIds) const override;

private:
    Deps _deps;
};

} // namespace vg
