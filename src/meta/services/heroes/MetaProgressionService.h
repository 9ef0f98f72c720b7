#pragma once

#include "meta/model/items/EvolutionTrack.h"

namespace vg {

class EvolutionRepo;
class IAnalyticsService;
class IAttributionService;
class InventoryDataRepo;
class Router;
class SheetDatabaseSo;

/// A step has been bought and saved.
struct EvolutionUpdateEvent {
    bool isMajor = false;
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
    explicit MetaProgressionService(Deps deps) : _deps(deps) {}

    EvolutionTrack BuildTrack() const;
    /// Reports that a step's tooltip has opened. `position` is one in `EvolutionTrack::cells`.
    void LogTap(int position, bool isMajor);
    /// Only a step that is available now is sold, so a second tap on a stale button buys nothing. Without the coins,
    /// the player is offered the shop.
    bool TryBuy(int position, bool isMajor);

private:
    void Advance(const EvolutionCellData& cell, bool isMajor);

    Deps _deps;
};

} // namespace vg
