#pragma once

#include "core/enums/PlayerSegment.h"
#include "data/shop/IapDataRepo.h"

namespace vg {

/// Whether the player has ever bought something, which decides some of the offers that they see.
class SegmentationService final {
public:
    struct Deps {
        IapDataRepo& purchases;
    };
    explicit SegmentationService(Deps deps) : _deps(deps) {}

    PlayerSegment GetPlayerSegment() const {
        return _deps.purchases.GetPurchaseCount() > 0 ? PlayerSegment::Payer : PlayerSegment::Nonpayer;
    }

private:
    Deps _deps;
};

} // namespace vg
