#include "platform/analytics/LocalAnalytics.h"

#include "base/files/DataFolder.h"
#include "base/records/Json.h"
#include "base/tasks/Scheduler.h"

namespace vg {

LocalAnalytics::LocalAnalytics(Deps deps) : _scheduler(deps.scheduler), _file(deps.folder.PathOf("analytics.jsonl")) {}

Task<bool> LocalAnalytics::InitializationTaskAsync() {
    co_await _scheduler.NextFrame();
    co_return true;
}

void LocalAnalytics::SetConsent(const ConsentData& consent) {
    Write("consent", "modes",
          {{"analytics_storage", consent.hasAnalyticsConsent},
           {"ad_storage", consent.hasAdvertisingConsent},
           {"ad_user_data", consent.hasAdvertisingConsent},
           {"ad_personalization", consent.hasAdvertisingConsent}});
}

void LocalAnalytics::Start(std::string_view userId, const ConsentData& consent) {
    AnalyticsParameters values{{"user_id", userId}, {"regulated", consent.isRegulationApplicable}};
    if (consent.isRegulationApplicable)
        values.insert(values.end(), {{"data_usage", consent.hasAttributionConsent},
                                     {"ads_personalization", consent.hasAdvertisingConsent},
                                     {"ad_storage", consent.hasAdvertisingConsent}});
    SendEvent("start", values);
}

void LocalAnalytics::Write(std::string_view kind, std::string_view name, const AnalyticsParameters& parameters) {
    Json::Object values;
    for (const auto& [key, value] : parameters)
        values.push_back({key, std::visit([](const auto& typed) { return Json(typed); }, value)});
    _file.Append(Json(Json::Object{{std::string(kind), name}, {"parameters", std::move(values)}}).Dump());
}

} // namespace vg
