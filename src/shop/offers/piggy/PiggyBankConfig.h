#pragma once

#include "base/math/Math.h"
#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace vg {

/// The piggy bank's remote section, `piggyBankConfig`: a bank that fills with kills and pays gems when it is bought.
struct PiggyBankConfig {
    bool isFeatureActive = false;
    std::string configName;
    int unlockLevel = 0;
    int enemyToGem = 0; ///< Kills for each gem.
    int fullGemAmount = 0;
    int startGemAmount = 0;
    int fullDurationMinutes = 2880;
    std::string productId;
    int lastChancePiggyCooldown = 0; ///< Minutes.
    int purchasePiggyCooldown = 0;   ///< Minutes.

    /// The gems in a bank that is `fill` (0 to 1) full. A fill beyond those ends counts as the nearer one.
    [[nodiscard]] int GetPayoutAt(float fill) const {
        const double share = std::isnan(fill) ? 0 : std::clamp(static_cast<double>(fill), 0.0, 1.0);
        return SaturatingCast(static_cast<float>((static_cast<double>(fullGemAmount) - startGemAmount) * share) +
                              static_cast<float>(startGemAmount));
    }
};
BOOST_DESCRIBE_STRUCT(PiggyBankConfig, (),
                      (isFeatureActive, configName, unlockLevel, enemyToGem, fullGemAmount, startGemAmount,
                       fullDurationMinutes, productId, lastChancePiggyCooldown, purchasePiggyCooldown))
VG_DESCRIBE_RANGES(PiggyBankConfig, {"unlockLevel", ValueRanges::OpenGate, ValueRanges::Levels},
                   {"enemyToGem", 0, ValueRanges::Amounts}, {"fullGemAmount", 0, ValueRanges::Amounts},
                   {"startGemAmount", 0, ValueRanges::Amounts}, {"fullDurationMinutes", 1, ValueRanges::Minutes},
                   {"lastChancePiggyCooldown", 0, ValueRanges::Minutes},
                   {"purchasePiggyCooldown", 0, ValueRanges::Minutes})

} // namespace vg
