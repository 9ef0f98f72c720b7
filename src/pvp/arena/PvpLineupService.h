#pragma once

#include "base/tasks/Task.h"
#include "data/pvp/PvpSnapshotSideDto.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class CloudSyncService;
class CombatPowerService;
class EquipmentDataRepo;
class EvolutionRepo;
class HeroDataRepo;
class HeroService;
class IPlayerStatService;
class IRemoteSyncRepository;
class InventoryDataRepo;
class PlayerDataRepo;
class ProfileDataRepo;
class PvpArenaDataRepo;
class PvpDataRepo;
class PvpLineupDataRepo;
class RuneDataRepo;
class Scheduler;
class SyncMetadataRepo;
class TaskScope;

/// What the arena uploads before the server relies on the player's defence: the defence, the lineup and the records
/// that the server makes the defence and its powers of again (heroes, gear, runes, evolution, the player's record),
/// the profile, the save's identity, the arena's own record and the gems that pay for a redraw.
class PvpCloudSaveSet final {
public:
    struct Deps {
        PvpDataRepo& pvp;
        PvpLineupDataRepo& lineup;
        HeroDataRepo& heroes;
        EquipmentDataRepo& equipment;
        RuneDataRepo& runes;
        EvolutionRepo& evolution;
        PlayerDataRepo& player;
        ProfileDataRepo& profile;
        SyncMetadataRepo& metadata;
        PvpArenaDataRepo& arena;
        InventoryDataRepo& inventory;
    };
    explicit PvpCloudSaveSet(Deps deps);

    const std::vector<IRemoteSyncRepository*>& Repos() const { return _repos; }

private:
    std::vector<IRemoteSyncRepository*> _repos;
};

/// The three heroes that fight for the player in the arena, leader first. Edits go to a copy that the caller holds;
/// only a commit stores it, and a commit whose upload fails is taken back.
class PvpLineupService final {
public:
    static constexpr int MaxLineupSize = PvpLineupSize;
    static constexpr float SyncTimeoutSeconds = 5;

    struct Deps {
        PvpLineupDataRepo& lineup;
        HeroService& heroes;
        CombatPowerService& combatPower;
        CloudSyncService& cloud;
        IPlayerStatService& stats;
        PvpCloudSaveSet& saveSet;
        TaskScope& tasks;
    };
    explicit PvpLineupService(Deps deps) : _deps(deps) {}

    /// Drops heroes that are not owned and makes sure of an owned leader.
    void EnsureLeader();
    const std::vector<std::string>& GetLineup() const;
    int GetLineupPower(std::span<const std::string> lineup) const;
    bool CanAddHero(std::span<const std::string> lineup) const;
    bool HasSpareHero(std::span<const std::string> lineup) const;
    static bool IsInLineup(std::span<const std::string> lineup, std::string_view heroId);

    /// An existing slot or the first empty one; a hero already in the lineup swaps places.
    bool AssignHeroToPending(std::vector<std::string>& lineup, int slotIndex, const std::string& heroId) const;
    /// The last hero stays.
    static bool RemoveFromPending(std::vector<std::string>& lineup, std::string_view heroId);
    /// True once stored and uploaded.
    Task<bool> TryCommitLineupAsync(std::vector<std::string> pendingLineup);
    /// The upload of the arena's records, bounded. A late answer still lands, but counts as a failure here. The
    /// time-out is logged as `subject` "timed out after" its milliseconds.
    Task<bool> SyncToCloudBoundedAsync(std::string_view subject = "[PvpLineup] Cloud save");

private:
    Task<> KeepLateCommit(Future<bool> upload, std::vector<std::string> pendingLineup,
                          std::vector<std::string> previous);

    Deps _deps;
};

} // namespace vg
