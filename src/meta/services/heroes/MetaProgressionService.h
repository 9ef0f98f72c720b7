#pragma once

#include "base/Subscription.h"
#include "meta/model/items/EvolutionTrack.h"

namespace vg {

class EvolutionRepo;
class IAnalyticsService;
class IAttributionService;
class InventoryDataRepo;
class Router;
class SheetDatabaseSo;

/// A buy button of the track was pressed. `ItemIndex` is the row's place in the list as shown, whose top is the last
/// row of the table (0); `ConfigIndex` is a major upgrade's own index, and 0 for a minor step.
struct EvolutionUnlockEvent {
    int Cost = 0;
    bool IsMajor = false;
    int ItemIndex = 0;
    int ConfigIndex = 0;
};

/// A request that the player can pay for. `ItemIndex` is the step's number, from 1.
struct EvolutionBuyEvent {
    int Cost = 0;
    bool IsMajor = false;
    int ItemIndex = 0;
    int ConfigIndex = 0;
};

/// A step has been bought and saved.
struct EvolutionUpdateEvent {
    bool IsMajor = false;
};

/// Sells the steps of the evolution track.
class MetaProgressionService final {
public:
    struct Deps {
        EvolutionRepo& evolution;
        InventoryDataRepo& inventory;
        SheetDatabaseSo& tables;
        Router& router;
        IAnalyticsService& analytics;
        IAttributionService& attribution;
    };
    /// Carries out every `EvolutionBuyEvent`.
    explicit MetaProgressionService(Deps deps);

    EvolutionTrack BuildTrack() const;
    /// Reports that a step's tooltip has opened. `position` is one in `EvolutionTrack::cells`.
    void LogTap(int position, bool isMajor);

    /// What the buy button of the step at `position` of `track.cells` sends.
    static EvolutionUnlockEvent RequestFor(const EvolutionTrack& track, int position, bool isMajor);
    /// The screen's answer to a buy button: without the coins the player is offered the shop; with them, the
    /// purchase is sent on as an `EvolutionBuyEvent`. Only a step that is on sale now is asked for, so a second tap on
    /// a stale button buys nothing. True when it was sent on.
    bool OnUnlockRequested(const EvolutionUnlockEvent& request);
    /// Spends the coins and raises the track, unless the coins are no longer there.
    void On(const EvolutionBuyEvent& evt);

private:
    Deps _deps;
    Subscription _purchases;
};

} // namespace vg
