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
    using TrackOfTier = PassTrack<typename Base::Record>;

    /// The free track is always owned; a tier that the pass doesn't have never is.
    bool HasTier(Tier tier) const {
        const TrackOfTier* track = Track(tier);
        return track && (!track->owned || this->_runtimeData.*track->owned);
    }
    /// Buying the free track, or a tier that the pass doesn't have, sets nothing, but is told all the same.
    void PurchaseTier(Tier tier) {
        if (const TrackOfTier* track = Track(tier); track && track->owned) this->_runtimeData.*track->owned = true;
        this->Commit();
    }

    /// The steps claimed on a track of `data`; empty for a tier that the pass doesn't have.
    static const ClaimedSet<int>& GetClaimedList(const typename Base::Record& data, Tier tier) {
        static const ClaimedSet<int> none;
        const TrackOfTier* track = Track(tier);
        return track ? data.*track->claimedSteps : none;
    }
    /// Whether the track is owned is the caller's affair.
    void ClaimTierStep(Tier tier, int stepIndex) {
        if (const TrackOfTier* track = Track(tier))
            this->CommitIf((this->_runtimeData.*track->claimedSteps).insert(stepIndex));
    }

private:
    static const TrackOfTier* Track(Tier tier) {
        const auto index = static_cast<std::size_t>(tier);
        return index < std::size(Tracks) ? &Tracks[index] : nullptr;
    }
};

} // namespace vg
