#pragma once

#include "backend/server/IArenaReferee.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/setup/Pvp_StatBuilder.h"
#include "pvp/sim/PvpReplay.h"

#include <optional>
#include <string>

namespace vg {

class AssetFiles;
class EquipmentEffectsCsvLoader;

class LoadoutDecorator;
class LoadoutRules;
class RuneEffectsCsvLoader;
struct FeatureFlagsSo;
struct LevelConfigSo;
struct RemoteConfig;
struct SheetDatabase;

/// The game server's referee of the arena: it makes the match of a run as the game's scene makes it, from the same
/// record text and with the same tables, and plays it with no scene to see who wins.
class ArenaFightReferee final : public IArenaReferee {
public:
    struct Deps {
        const SheetDatabase& tables;
        const AssetFiles& files;
        const RemoteConfig& remote;
        const LevelConfigSo& level;
        const LoadoutRules& rules;
        const EquipmentEffectsCsvLoader& gearEffects;
        const RuneEffectsCsvLoader& runeEffects;
        const LoadoutDecorator& decorator;
        const FeatureFlagsSo& flags;
    };
    explicit ArenaFightReferee(Deps deps) : _deps(deps) {}

    bool AttackerWins(const ArenaAttackStartResponse& issued) override;
    std::string FindImpossible(const PvpSnapshotSideDto& side, std::span<const std::string> lineup) override;
    std::string FindUnlikeSave(const SavedObject& saved) override;
    std::optional<Powers> PowersOf(const SavedObject& saved) override;
    std::vector<std::string> HeroesLike(const std::string& heroId) override;
    std::int64_t RateLineup(const PvpSnapshotSideDto& side, std::span<const std::string> lineup) override;
    /// A match record, read as the scene reads it, played through; none when it can't be read.
    std::optional<PvpReplayResult> Replay(const std::string& recordJson);

private:
    Deps _deps;
    /// One for the game's run, so that what it warns of is said once.
    const Pvp_StatBuilder _stats{{_deps.tables, _deps.rules, _deps.gearEffects, _deps.runeEffects}};
    std::optional<PvpModeConfig> _mode; ///< Read at the first fight.
};

} // namespace vg
