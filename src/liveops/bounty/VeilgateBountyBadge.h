/*
 * Presents the bounty pass as a lobby badge. Visibility and the notification mark are asked of the
 * bounty service at each call, so the badge holds no state that could go stale, and opening it
 * hands over to the popup's handler.
 */
#pragma once

#include "base/container/Handler.h"
#include "core/text/Loc.h"
#include "liveops/bounty/VeilgateBountyHandler.h"
#include "liveops/bounty/VeilgateBountyService.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/lobby/ILobbyBadge.h"

namespace vg {

/// The lobby's way to the bounty pass, from its unlock level on.
class VeilgateBountyBadge final : public ILobbyBadge {
public:
    struct Deps {
        VeilgateBountyService& bounty;
        Factory<VeilgateBountyHandler> popup;
    };
    explicit VeilgateBountyBadge(Deps deps) : _deps(deps) {}

    LobbyBadgeInfo Info() const override {
        return {.name = "veilgateBountyBadge",
                .side = BadgeSide::Right,
                .tapName = UIAnalytics::Tap::Sent("veilgate_bounty_badge_open"),
                .raisesHeader = true};
    }
    bool IsVisible() override { return _deps.bounty.ShouldShowBadge(); }
    // The same check colours the popup's Claim All button, so mark and button agree.
    bool HasNotification() const override { return _deps.bounty.HasUnclaimedEarnedRewards(); }
    std::string_view Icon() const override { return "sidemodes/bounty"; }
    std::string_view Caption() const override { return Loc::View("VeilgateBounty/Badge"); }
    // The task is the handler's own, which completes once the popup has closed.
    Task<> Open() override { return _deps.popup.Execute(); }

private:
    Deps _deps;
};

} // namespace vg
