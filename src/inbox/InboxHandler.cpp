/*
 * Lists the player's mails, opens single ones and pays their rewards. Each notification is matched
 * with the resolver that handles its code, becomes an item in the list, and carries its resolved
 * mail on to the detail popup when tapped. Both ways of claiming ask the inbox service to delete
 * first, pay only for what was removed, then refresh and redraw. They share one flag, so neither
 * can start while the other runs; a second flag tells whether a list is open to redraw.
 */
#include "inbox/InboxHandler.h"

#include "base/Guard.h"
#include "base/containers/Append.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/time/IDeviceClock.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/time/ITimestampProvider.h"
#include "inbox/InboxService.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>
#include <map>

namespace vg {
namespace {

constexpr std::string_view Tag = "INBOX";

void LogInbox(IAnalyticsService& analytics, std::string_view type, std::optional<int> code = {}) {
    AnalyticsParameters parameters{{"type", type}};
    if (code) parameters.emplace_back("inbox_id", *code);
    analytics.LogEvent("inbox", std::move(parameters));
}

} // namespace

std::string InboxHandler::FormatDate(std::int64_t unixMs, const IDeviceClock& clock) {
    // The offset goes in before formatting, so the day is the device's: 23:30 UTC at two hours
    // ahead prints the next day.
    const DateTime local = DateTime::FromUnixMilliseconds(unixMs) + clock.UtcOffset();
    return local.ToString("yyyy/M/d");
}

std::string InboxHandler::FormatRelative(std::int64_t unixMs, DateTime now) {
    // Whole divisions round down: 90 minutes show as 1 hour and 10 days as 1 week. A time ahead of
    // the clock gives no positive count and reads as just now.
    const std::int64_t minutes = (now.ToUnixMilliseconds() - unixMs) / 60'000;
    if (minutes < 1) return Loc::Get("Inbox/JustNow");
    if (minutes < 60) return Loc::Format("Inbox/MAgo", minutes);
    if (minutes < 24 * 60) return Loc::Format("Inbox/HAgo", minutes / 60);
    const std::int64_t days = minutes / (24 * 60);
    if (days < 7) return Loc::Format("Inbox/DAgo", days);
    return Loc::Format("Inbox/WAgo", days / 7);
}

Task<> InboxHandler::Execute() {
    _popup = _deps.popups.GetOrLoad<InboxPopup>();
    if (!_popup) co_return;
    // Stays raised until the popup closes and this coroutine ends. It goes up only after the null
    // check above, which is what lets RebuildList use the popup unchecked.
    const Guard open = Guard::Raise(_isOpen);
    LogInbox(_deps.analytics, "open");
    co_await _popup->ShowUntilClosed({BuildItems(), Bind(this, &InboxHandler::ClaimAll)});
}

// Mails already paid are left out of the result, and their ids go to `stale` if the caller passes
// one, for deletion without pay.
std::vector<InboxHandler::Resolved> InboxHandler::ResolveAll(std::vector<std::string>* stale) {
    std::vector<Resolved> resolved;
    for (const InboxNotification& notification : _deps.inbox.Notifications()) {
        const auto resolver = std::ranges::find_if(
            _deps.resolvers, [&](const IInboxMailResolver* one) { return one->Handles(notification.code); });
        if (resolver == _deps.resolvers.end()) {
            GameLogger::LogWarning(Tag, "[InboxHandler] Unknown notification code {0}, skipping", notification.code);
            continue;
        }
        std::optional<InboxMail> mail = (*resolver)->TryResolve(notification);
        if (!mail) continue;
        if (!mail->claimKey.empty() && (*resolver)->IsClaimed(mail->claimKey)) {
            if (stale) stale->push_back(notification.id);
            continue;
        }
        resolved.push_back(
            {notification.id, notification.code, notification.createTimeMs, *resolver, std::move(*mail)});
    }
    return resolved;
}

std::vector<InboxItemData> InboxHandler::BuildItems() {
    std::vector<std::string> stale;
    std::vector<Resolved> resolved = ResolveAll(&stale);
    // A period that was paid already: its late copy leaves the server, unpaid.
    if (!stale.empty()) _deps.inbox.ClaimAsync(std::move(stale));
    // Newest first; mails of the same time keep the service's order.
    std::ranges::stable_sort(resolved, std::greater{}, &Resolved::createTimeMs);
    std::vector<InboxItemData> items;
    for (Resolved& entry : resolved) {
        InboxItemData item{entry.id,
                           entry.mail.title,
                           FormatRelative(entry.createTimeMs, _deps.time.GetUtcNow()),
                           _deps.display.ToRewardItemDataList(_deps.rewardFactory.Create(entry.mail.rewards)),
                           {}};
        // The entry is moved only here, after the item has taken what it needs from it.
        item.onTap = Bind([this, entry = std::move(entry)] { OpenDetail(entry); });
        items.push_back(std::move(item));
    }
    return items;
}

void InboxHandler::RebuildList() {
    if (_isOpen) _popup->UpdateItems(BuildItems());
}

void InboxHandler::OpenDetail(const Resolved& entry) {
    LogInbox(_deps.analytics, "tap_message", entry.code);
    _detail = _deps.popups.GetOrLoad<InboxDetailPopup>();
    if (!_detail) return;
    _detail->Show({entry.mail.title, entry.mail.body, entry.mail.sender, FormatDate(entry.createTimeMs, _deps.clock),
                   _deps.display.ToRewardItemDataList(_deps.rewardFactory.Create(entry.mail.rewards)),
                   Bind([this, entry] { return ClaimSingle(entry); })});
}

// The entry comes by value because the coroutine outlives the tap that started it, and still needs
// the mail after each wait.
Task<> InboxHandler::ClaimSingle(Resolved entry) {
    // A tap during a running claim is dropped, not queued. The guard holds through the reward
    // display and the refresh, and is released on every early return too.
    if (_isClaiming) co_return;
    const Guard claiming = Guard::Raise(_isClaiming);
    LogInbox(_deps.analytics, "claim", entry.code);
    // Deletion comes before payment, so a rejected one leaves the mail unpaid and claimable again.
    // An empty answer means that nothing was removed.
    if ((co_await _deps.inbox.ClaimAsync({entry.id})).empty()) {
        GameLogger::LogWarning(Tag, "[InboxHandler] Claim failed (delete rejected) for {0}", entry.id);
        co_return;
    }
    RebuildList();
    std::vector<Reward> granted = Pay({std::move(entry)});
    if (_detail) _detail->Hide();
    co_await _deps.rewards.Create()->Execute(std::move(granted));
    co_await _deps.inbox.RefreshAsync();
    RebuildList();
}

Task<> InboxHandler::ClaimAll() {
    if (_isClaiming) co_return;
    const Guard claiming = Guard::Raise(_isClaiming);
    LogInbox(_deps.analytics, "claim_all");
    std::vector<std::string> ids;
    // Ids of mails paid before start the batch. They have no entry in `resolved`, so they are
    // deleted but can't be paid.
    std::vector<Resolved> resolved = ResolveAll(&ids);
    // Mails without rewards are not part of the batch and stay in the inbox to be read.
    std::erase_if(resolved, [](const Resolved& entry) { return entry.mail.rewards.empty(); });
    for (const Resolved& entry : resolved) ids.push_back(entry.id);
    if (ids.empty()) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Common/NothingToClaim")});
        co_return;
    }
    const std::vector<std::string> removed = co_await _deps.inbox.ClaimAsync(ids);
    if (removed.empty()) {
        GameLogger::LogWarning(Tag, "[InboxHandler] Claim All: batch delete rejected for {0} mails, nothing granted",
                               ids.size());
        co_return;
    }
    RebuildList();
    // The service may remove only some of the batch: if a, b and c were sent and a and c came
    // back, b is dropped here and not paid.
    std::erase_if(resolved, [&](const Resolved& entry) { return !Contains(removed, entry.id); });
    std::vector<Reward> granted = Pay(resolved);
    // Empty when the batch held nothing but mails paid before, and then there is nothing to show.
    if (!granted.empty()) co_await _deps.rewards.Create()->Execute(std::move(granted));
    co_await _deps.inbox.RefreshAsync();
    RebuildList();
}

// Call it only with mails that the server has already deleted, since it grants without asking
// again.
std::vector<Reward> InboxHandler::Pay(const std::vector<Resolved>& paid) {
    // One grant for each source, in the sources' order, shown together.
    std::map<RewardSource, std::vector<RewardItem>> bySource;
    for (const Resolved& entry : paid) {
        // Marking also catches two mails with the same key in one batch: both pass the earlier
        // check, but the second finds the key recorded and pays nothing.
        if (!entry.mail.claimKey.empty() && !entry.resolver->TryMarkClaimed(entry.mail.claimKey)) {
            GameLogger::LogWarning(Tag, "[InboxHandler] Arena result {0} already claimed — deleted without granting",
                                   entry.mail.claimKey);
            continue;
        }
        // Two mails of one source with 2 and 1 rewards become a single grant of 3.
        auto& rewards = bySource[entry.mail.source];
        rewards.insert(rewards.end(), entry.mail.rewards.begin(), entry.mail.rewards.end());
    }
    std::vector<Reward> granted;
    for (const auto& [source, items] : bySource) {
        if (items.empty()) continue;
        std::vector<Reward> some = _deps.grants.Grant(_deps.rewardFactory.Create(items), source);
        granted.insert(granted.end(), some.begin(), some.end());
    }
    return granted;
}

} // namespace vg
