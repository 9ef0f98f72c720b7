#pragma once

#include <string_view>

namespace vg {

/// Where a limited-time offer's grants come from, in the words that analytics hears.
namespace LimitedTimeOfferRewardSources {
inline constexpr std::string_view LimitedTimeOffer = "limited_time_offer";
inline constexpr std::string_view LimitedTimeOfferAd = "limited_time_offer_ad";
} // namespace LimitedTimeOfferRewardSources

} // namespace vg
