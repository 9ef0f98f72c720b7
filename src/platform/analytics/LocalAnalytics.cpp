#include "platform/analytics/LocalAnalytics.h"

#include "base/files/DataFolder.h"
#include "base/files/Files.h"
#include "base/log/GameLogger.h"
#include "base/records/JsonWriting.h"
#include "base/tasks/Scheduler.h"

#include <type_traits>

namespace vg {

namespace {

constexpr std::string_view IdKey = "event_id";
constexpr std::string_view IdMark = R"("event_id":")";

std::string_view IdOf(std::span<const AnalyticsParameter> parameters) {
    for (const AnalyticsParameter& parameter : parameters)
        if (parameter.name == IdKey)
            if (const auto* id = std::get_if<std::string>(&parameter.value)) return *id;
    return {};
}

} // namespace

LocalAnalytics::LocalAnalytics(Deps deps)
    : _scheduler(deps.scheduler), _path(deps.folder.PathOf("analytics.jsonl")), _file(_path) {}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    const std::string_view id = IdOf(parameters);
    if (!id.empty() && !IsNew(id))
        return GameLogger::Log("ANALYTICS", "[LocalAnalytics] {0} {1} sent again, dropped", name, id);
    Write("event", name, parameters);
}

// The ids that the game makes hold no quote or backslash, so they stand in the file as they are.
bool LocalAnalytics::IsNew(std::string_view eventId) {
    const std::scoped_lock lock(_idsMutex);
    if (!_eventIds) {
        _eventIds.emplace();
        for (const std::string& path : {_path + ".old", _path}) {
            const std::optional<std::string> text = ReadFile(path);
            if (!text) continue;
            for (std::size_t at = text->find(IdMark); at != std::string::npos; at = text->find(IdMark, at)) {
                at += IdMark.size();
                const std::size_t end = text->find('"', at);
                if (end == std::string::npos) break;
                _eventIds->emplace(text->substr(at, end - at));
            }
        }
    }
    return _eventIds->emplace(eventId).second;
}

Task<bool> LocalAnalytics::InitializationTaskAsync() {
    co_await _scheduler.NextFrame();
    co_return true;
}

void LocalAnalytics::SetConsent(const ConsentData& consent) {
    Write("consent", "modes",
          AnalyticsParameters{{"analytics_storage", consent.hasAnalyticsConsent},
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

// The line that a tree of `Json` would give, written straight into a string that keeps its room: a battle logs an
// event at the end of every wave.
void LocalAnalytics::Write(std::string_view kind, std::string_view name,
                           std::span<const AnalyticsParameter> parameters) {
    thread_local std::string line;
    line = '{';
    JsonWriting::AppendString(line, kind);
    line += ':';
    JsonWriting::AppendString(line, name);
    line += ",\"parameters\":{";
    for (const AnalyticsParameter& parameter : parameters) {
        if (&parameter != parameters.data()) line += ',';
        JsonWriting::AppendString(line, parameter.name);
        line += ':';
        std::visit(
            [](const auto& value) {
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, std::string>)
                    JsonWriting::AppendString(line, value);
                else if constexpr (std::is_same_v<Value, double>)
                    JsonWriting::AppendNumber(line, value);
                else
                    JsonWriting::AppendInteger(line, value);
            },
            parameter.value);
    }
    line += "}}";
    _file.Append(line);
}

} // namespace vg
