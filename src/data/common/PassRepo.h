#pragma once

#include "data/common/ClaimedSet.h"

namespace vg {

/// Where a record keeps one reward track of a pass.
template <class T> struct PassTrack {
    bool T::* owned; ///< Null for the free track.
    ClaimedSet<int> T::* claimedSteps;
};

/// Adds the tracks of a pass to the repository `Base`. `Tracks` lists them in the order of `Tier`.
template <class Base, class Tier, const auto& Tracks> class PassRepo : public Base {
public:
    using Base::Base;

    bool HasTier(Tier tier) const { return !Track(tier).owned || this->_runtimeData.*Track(tier).owned; }
    void PurchaseTier(Tier tier) {
        if (Track(tier).owned) this->Store(this->_runtimeData.*Track(tier).owned, true);
    }

    const ClaimedSet<int>& GetClaimedList(Tier tier) const { return this->_runtimeData.*Track(tier).claimedSteps; }
    /// Whether the track is owned is the caller's affair.
    void ClaimTierStep(Tier tier, int stepIndex) {
        this->CommitIf((this->_runtimeData.*Track(tier).claimedSteps).insert(stepIndex));
    }

private:
    static const auto& Track(Tier tier) { return Tracks.at(static_cast<std::size_t>(tier)); }
};

} // namespace vg
