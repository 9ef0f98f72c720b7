#pragma once

#include "base/container/Handler.h"
#include "base/time/DateTime.h"
#include "inbox/IInboxMailResolver.h"
#include "inbox/InboxDetailPopup.h"
#include "inbox/InboxPopup.h"
#include "meta/model/rewards/Reward.h"

#include <cstdint>

namespace vg {

class BasicRewardHandler;
class IAnalyticsService;
class IDeviceClock;
class ITimestampProvider;
class InboxService;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class RewardGrantService;
class Router;

/// One opening of the inbox. It lists what the features' resolvers can read, and claims a mail by deleting it on the
/// server first: only what that deletion removed is paid, and taps are ignored while a claim runs.
class InboxHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        InboxService& inbox;
        List<IInboxMailResolver> resolvers;
        RewardFactory& rewardFactory;
        RewardDisplayService& display;
        RewardGrantService& grants;
        Factory<BasicRewardHandler> rewards;
        IAnalyticsService& analytics;
        IDeviceClock& clock;
        /// The mail's times are the server's, so its age is counted on the game's clock, not on the calendar.
        ITimestampProvider& time;
        Router& router;
    };
    explicit InboxHandler(Deps deps) : _deps(std::move(deps)) {}

    Task<> Execute();

    /// The day, in the device's time zone: "2026/3/9".
    static std::string FormatDate(std::int64_t unixMs, const IDeviceClock& clock);
    /// How long before `now`, truncated: just now, minutes, hours, days, then weeks.
    static std::string FormatRelative(std::int64_t unixMs, DateTime now);

private:
    struct Resolved {
        std::string id;
        int code = 0;
        std::int64_t createTimeMs = 0;
        IInboxMailResolver* resolver = nullptr;
        InboxMail mail;
    };
    /// The readable mail of the cache, in the cache's order. A mail whose key was paid before goes to `stale`.
    std::vector<Resolved> ResolveAll(std::vector<std::string>* stale);
    std::vector<InboxItemData> BuildItems();
    void RebuildList();
    void OpenDetail(const Resolved& entry);

    Task<> ClaimSingle(Resolved entry);
    Task<> ClaimAll();
    /// Records the claim keys and grants, for the mails that the server let go.
    std::vector<Reward> Pay(const std::vector<Resolved>& paid);

    Deps _deps;
    InboxPopup* _popup = nullptr;
    InboxDetailPopup* _detail = nullptr;
    bool _isOpen = false;
    bool _isClaiming = false;
};

} // namespace vg
