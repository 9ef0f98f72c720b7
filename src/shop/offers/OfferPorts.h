#pragma once

namespace vg {

/// How much the piggy bank filled during a run, for the run's result to show.
struct PiggyBankBannerData {
    /// False, with all else zero, while the bank is locked or cooling down.
    bool isActive = false;
    float fromFill = 0; ///< When the run began.
    float toFill = 0;
    int fromPayout = 0;
    int toPayout = 0;
    int startGemAmount = 0;
    int fullGemAmount = 0;
};

class IPiggyBankBannerProvider {
public:
    virtual ~IPiggyBankBannerProvider() = default;
    /// Forgets where the run began, so that a second call shows no growth.
    virtual PiggyBankBannerData GetRunBannerData() = 0;
};

} // namespace vg
