#pragma once

#include "meta/model/loadout/IPlayerStatService.h"

namespace vg {

class LoadoutRules;
class PvpLineupDataRepo;
class SavedLoadout;
struct PvpArenaConfig;
struct RemoteConfig;
struct Loadout;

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

    /// The powers of a loadout (`skills` is it as its skills see it) by the rules and settings in force: the selected
    /// hero's, and the arena lineup's.
    static std::int64_t CombatPowerOf(const Loadout& loadout, const Loadout& skills, const LoadoutRules& rules);
    static std::int64_t LineupPowerOf(Loadout loadout, Loadout skills, std::span<const std::string> lineupHeroIds,
                                      const LoadoutRules& rules, const PvpArenaConfig& arena);

    PlayerStats GetPlayerStats() const override;
    std::int64_t GetCombatPower() const override;
    std::int64_t GetLineupPower() const override;
    std::int64_t GetLineupPower(std::span<const std::string> lineupHeroIds) const override;

private:
    Deps _deps;
};

} // namespace vg
