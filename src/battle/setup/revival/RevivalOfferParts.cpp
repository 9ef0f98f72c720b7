/*
 * Builds the callbacks and the coin figures that the popup handlers pass to their popups. The
 * payments and the late advert lead back to RevivalService, which checks the balance or allowance
 * again when called, so what a popup was told at opening may go stale without overspending.
 */
#include "battle/setup/revival/RevivalOfferParts.h"

#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/setup/revival/RevivalService.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/time/ITimestampProvider.h"

namespace vg {
namespace {

/// A payment that explains its own failure. It holds only the app's service, so a popup may keep it past the battle.
std::function<bool()> Payment(RevivalService& revival, Router& router, bool (RevivalService::*pay)(),
                              std::string refusalKey) {
    // The key is moved into the closure, which therefore owns its text. The service and the router
    // are held by reference and must outlive it.
    return [&revival, &router, pay, refusalKey = std::move(refusalKey)] {
        const bool isPaid = (revival.*pay)();
        if (!isPaid) router.Publish(ShowGlobalInfoCommand{Loc::Get(refusalKey)});
        return isPaid;
    };
}

} // namespace

RevivalCoinOption RevivalOfferParts::CoinOption(std::string refusalKey) const {
    // Availability and count are read once, when the option is built; the payment decides for
    // itself when it is called.
    return {revival.CanReviveWithRevivalCoin(), revival.GetRevivalCoinCount(),
            Payment(revival, router, &RevivalService::ConsumeCoinRevival, std::move(refusalKey)),
            tasks.Bind(&analytics, &IGameplayAnalytics::LogRevivalView)};
}

std::function<void()> RevivalOfferParts::AttemptLogger() const {
    return tasks.Bind(&analytics, &IGameplayAnalytics::LogRevivalAttempt);
}

std::function<bool()> RevivalOfferParts::GemPayment() const {
    return Payment(revival, router, &RevivalService::ConsumeGemRevival, "Gameplay/InsufficientGem");
}

std::function<void()> RevivalOfferParts::LateAdRevival(ITimestampProvider& clock) const {
    // Captures the service itself rather than this struct, which is a local of the caller. With no
    // advert revival left the call changes nothing, and its false is dropped.
    return [&revival = revival, &clock] { revival.ConsumeAdRevival(clock.GetUtcNow()); };
}

} // namespace vg
