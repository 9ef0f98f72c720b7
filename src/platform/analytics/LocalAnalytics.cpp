#include "platform/analytics/LocalAnalytics.h"

#include "base/files/DataFolder.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/records/JsonWriting.h"
#include "base/tasks/Scheduler.h"

#include <algorithm>
#include <fstream>
#include <type_traits>
#include <utility>

namespace vg {

namespace {

constexpr std::string_view IdKey = "event_id";
constexpr std::string_view IdMark = R"("event_id":")";

/// Room for the ids of two whole files, which a start reads, and as many again of its own before the room grows.
constexpr std::size_t LeastIdSlots = 1 << 15;
constexpr std::size_t PieceSize = 1 << 16;
constexpr std::size_t LongestId = 256;

/// Never 0, which marks an empty slot.
std::uint64_t HashOf(std::string_view id) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char letter : id) hash = (hash ^ letter) * 1099511628211ull;
    return hash == 0 ? 1 : hash;
}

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
    if (!_idsRead) {
        _idsRead = true;
        _idHashes.assign(LeastIdSlots, 0);
        for (const std::string& path : {_path + ".old", _path}) ReadIds(path);
    }
    return AddId(HashOf(eventId));
}

void LocalAnalytics::ReadIds(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return;
    std::string text;
    std::vector<char> piece(PieceSize);
    while (file.read(piece.data(), static_cast<std::streamsize>(piece.size())) || file.gcount() > 0) {
        text.append(piece.data(), static_cast<std::size_t>(file.gcount()));
        // What the next piece may complete is kept: a mark begun, or an id whose end is still to come.
        std::size_t keepFrom = text.size() > IdMark.size() ? text.size() - IdMark.size() : 0;
        for (std::size_t at = 0;;) {
            const std::size_t mark = text.find(IdMark, at);
            if (mark == std::string::npos) {
                keepFrom = std::max(keepFrom, at);
                break;
            }
            const std::size_t start = mark + IdMark.size();
            const std::size_t end = text.find('"', start);
            if (end == std::string::npos) {
                // No id of the game's is this long: the rest is passed over.
                keepFrom = text.size() - start > LongestId ? text.size() : mark;
                break;
            }
            AddId(HashOf(std::string_view(text).substr(start, end - start)));
            at = end + 1;
        }
        text.erase(0, keepFrom);
    }
}

bool LocalAnalytics::AddId(std::uint64_t hash) {
    if ((_idCount + 1) * 2 > _idHashes.size()) {
        const std::vector<std::uint64_t> noted =
            std::exchange(_idHashes, std::vector<std::uint64_t>(std::max(_idHashes.size() * 2, LeastIdSlots), 0));
        _idCount = 0;
        for (const std::uint64_t one : noted)
            if (one != 0) AddId(one);
    }
    const std::size_t mask = _idHashes.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        if (_idHashes[slot] == hash) return false;
        if (_idHashes[slot] == 0) {
            _idHashes[slot] = hash;
            ++_idCount;
            return true;
        }
    }
}

Task<bool> LocalAnalytics::InitializationTaskAsync() {
    GameLogger::DisableCrashReporting();
    co_await _scheduler.NextFrame();
    // Everything that the backend needs is on the machine, and its crash report is a file of the data folder.
    GameLogger::EnableCrashReporting();
    GameLogger::Log("BACKEND_SDK", "[BackendSdk] Dependencies initialized, crash reporting on");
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
    // A login that failed names no player, and none is set.
    AnalyticsParameters values;
    if (!userId.empty()) values.emplace_back("user_id", userId);
    values.emplace_back("regulated", consent.isRegulationApplicable);
    if (consent.isRegulationApplicable)
        values.insert(values.end(), {{"data_usage", consent.hasAttributionConsent},
                                     {"ads_personalization", consent.hasAdvertisingConsent},
                                     {"ad_storage", consent.hasAdvertisingConsent}});
    SendEvent("start", values);
}

void LocalAnalytics::ReportAdRevenue(const AdRevenueReport& report, const AnalyticsParameters& values) {
    AnalyticsParameters written{{"monetization_network", report.monetisationNetwork},
                                {"mediation_network", EnumName(report.mediationNetwork)},
                                {"currency", report.currency},
                                {"revenue", report.revenue}};
    written.insert(written.end(), values.begin(), values.end());
    Write("revenue", "ad", written);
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
