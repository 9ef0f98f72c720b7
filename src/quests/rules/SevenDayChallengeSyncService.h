#pragma once

#include "base/container/EntryPoints.h"
#include "base/signals/Signal.h"

#include <set>
#include <string>

namespace vg {

class EquipmentDataRepo;
class EvolutionRepo;
class FtueTriggerService;
class ITimestampProvider;
class InventoryDataRepo;
class PlayerDataRepo;
class SevenDayChallengeAnalytics;
class SevenDayChallengeDataRepo;
class SevenDayChallengeService;
class SheetDatabaseSo;

/// Every frame, from the first start on: copies the player's values into the challenge's own record, where bests
/// never go down; starts the challenge when its chapter is reached; reports challenges newly completed.
class SevenDayChallengeSyncService final : public ITickable {
public:
    struct Deps {
        SevenDayChallengeDataRepo& repo;
        SevenDayChallengeService& challenge;
        InventoryDataRepo& inventory;
        PlayerDataRepo& player;
        EvolutionRepo& evolution;
        EquipmentDataRepo& equipment;
        SheetDatabaseSo& tables;
        SevenDayChallengeAnalytics& analytics;
        ITimestampProvider& clock;
        FtueTriggerService& unlocks;
    };
    explicit SevenDayChallengeSyncService(Deps deps) : _deps(deps) {}

    void Tick() override;

    /// After a pass that changed the record.
    Signal<> OnDataSynced;

private:
    void TrackChallengeAnalytics();

    Deps _deps;
    std::set<std::string, std::less<>> _seenComplete;
    bool _isPrimed = false;
};

} // namespace vg
