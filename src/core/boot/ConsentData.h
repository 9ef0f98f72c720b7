#pragma once

namespace vg {

/// What the player has agreed to.
struct ConsentData {
    bool isRegulationApplicable = false;
    bool hasAnalyticsConsent = false;
    bool hasAdvertisingConsent = false;
    bool hasAttributionConsent = false;

    bool operator==(const ConsentData&) const = default;
};

} // namespace vg
