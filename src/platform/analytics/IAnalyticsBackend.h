#pragma once

#include "core/boot/ConsentData.h"
#include "platform/analytics/AnalyticsParameter.h"

#include <boost/describe/enum.hpp>

namespace vg {

/// Where analytics events go.
class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    /// Drops an event whose `event_id` it has had before.
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void SetConsent(const ConsentData& consent) = 0;
};

/// The mediations that an ad revenue report can name as the one that served the advert.
enum class MediationNetwork {
    /// The game's own mediation, which picks among the ad networks itself.
    Custom,
};
BOOST_DESCRIBE_ENUM(MediationNetwork, Custom)

/// What an advert that was shown earned, reported as revenue rather than as an event.
struct AdRevenueReport {
    /// The network whose advert it was.
    std::string monetisationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::Custom;
    std::string currency;
    double revenue = 0;
};

/// Where attribution events go. They may come before it is started.
class IAttributionBackend {
public:
    virtual ~IAttributionBackend() = default;
    virtual void Start(std::string_view userId, const ConsentData& consent) = 0;
    virtual void SendEvent(std::string_view name, const AnalyticsParameters& values) = 0;
    /// `values` says more of the advert: its unit, its placement and its kind.
    virtual void ReportAdRevenue(const AdRevenueReport& report, const AnalyticsParameters& values) = 0;
    virtual void SetUninstallToken(std::string_view token) = 0;
};

} // namespace vg
