#pragma once

#include "base/text/GuidSource.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vg {

class IAnalyticsService;

/// The race's funnel, as one event "rush_arena" whose type names the step. Every step carries the board instances it
/// happened on; the steps from pressing start to sending the score share one attempt id.
class RushArenaAnalytics final {
public:
    struct Deps {
        IAnalyticsService& analytics;
    };
    explicit RushArenaAnalytics(Deps deps) : _deps(deps) {}

    /// Read at each step: the event's and the day's instance ids, empty while unknown.
    void SetBoardInstanceIdProviders(std::function<std::string()> periodId, std::function<std::string()> dailyId) {
        _periodId = std::move(periodId);
        _dailyId = std::move(dailyId);
    }

    void LogOpenAttempt() { Send("open_attempt"); }
    void LogOpen() { Send("open"); }
    void LogStartAttempt();
    void LogStart() { Send("start", _attemptId); }
    /// Closes the attempt.
    void LogSubmitScore(std::string_view gameId, int score);
    void LogTapRewards() { Send("tap_rewards"); }
    void LogProfileTap() { Send("profile_tap"); }

private:
    void Send(std::string_view type, std::string_view attemptId = {}, std::string_view gameId = {},
              std::optional<int> score = std::nullopt);

    Deps _deps;
    /// Attempt ids draw nothing from the game's own sequence.
    GuidSource _ids;
    std::string _attemptId;
    std::function<std::string()> _periodId;
    std::function<std::string()> _dailyId;
};

} // namespace vg
