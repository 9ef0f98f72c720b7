#pragma once

#include "backend/server/ArenaRecords.h"
#include "base/container/Handler.h"
#include "meta/model/loadout/PlayerLoadout.h"
#include "meta/screens/profile/IPlayerProfiles.h"

#include <optional>

namespace vg {

class EquipmentDataRepo;
class HeroDataRepo;
class HeroService;
class IArenaBackend;
class IPlayerStatService;
class InventoryDataRepo;
class PlayerInfoHandler;
class ProfileService;
class CloudSyncService;
class PvpCloudSaveSet;
class PvpLineupDataRepo;
class Pvp_StatBuilder;
class Router;
class RuneDataRepo;
class SheetDatabaseSo;
class TaskScope;

/// Builds what the player info popup shows: this player's loadout from their own records, or another's from the
/// server's profile of them, with their stats folded by the match's own rules.
class PlayerLoadoutService final : public IPlayerProfiles {
public:
    static constexpr float ProfileDetailTimeoutSeconds = 10;

    struct Deps {
        ProfileService& profile;
        IPlayerStatService& stats;
        InventoryDataRepo& inventory;
        EquipmentDataRepo& equipment;
        RuneDataRepo& runes;
        HeroDataRepo& heroes;
        PvpLineupDataRepo& lineup;
        HeroService& heroService;
        const SheetDatabaseSo& tables;
        const Pvp_StatBuilder& statBuilder;
        IArenaBackend& arena;
        Factory<PlayerInfoHandler> popup;
        Router& router;
        TaskScope& tasks;
        CloudSyncService& cloud;
        const PvpCloudSaveSet& saveSet;
    };
    explicit PlayerLoadoutService(Deps deps) : _deps(std::move(deps)) {}

    PlayerLoadout BuildLocalPlayer() const;
    Task<std::optional<PlayerLoadout>> FetchRemotePlayerAsync(std::string ownerId, std::string username,
                                                              std::string avatarKey);
    /// None for an answer that holds no usable side.
    std::optional<PlayerLoadout> BuildRemotePlayer(const ArenaProfileDetailResponse& detail, std::string displayName,
                                                   std::string avatarKey) const;

    Task<> ShowLocalPlayerAsync(bool showLineup) override;
    Task<bool> ShowPlayerAsync(std::string ownerId, std::string username, std::string avatarKey,
                               bool showLineup) override;
    Task<bool> ShareOwnProfileAsync() override;

private:
    Deps _deps;
};

} // namespace vg
