/*
 * Puts the chapter rewards in the lobby as a badge that is visible at all times. It signals news
 * while the service has a reward to claim, and opening it runs a ChapterRewardsHandler for one
 * visit.
 */
#pragma once

#include "core/text/Loc.h"
#include "meta/screens/rewards/ChapterRewardsHandler.h"
#include "meta/services/rewards/ChapterRewardsService.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/lobby/ILobbyBadge.h"

namespace vg {

/// The lobby's way to the chapter milestones.
class ChapterRewardsBadge final : public ILobbyBadge {
public:
    struct Deps {
        ChapterRewardsService& milestones;
        Factory<ChapterRewardsHandler> popup;
    };
    explicit ChapterRewardsBadge(Deps deps) : _deps(deps) {}

    LobbyBadgeInfo Info() const override {
        return {.name = "chapterRewardsBadge", .tapName = OpenTap, .raisesHeader = true, .shakesWithNews = true};
    }
    bool IsVisible() override { return true; }
    // Asked of the service on each call and not stored here, so the answer can't lag behind a
    // claim.
    bool HasNotification() const override { return _deps.milestones.HasClaimableReward(); }
    std::string_view Icon() const override { return "icons/chest"; }
    std::string_view Caption() const override { return Loc::View("Menu/Rewards"); }
    // This completes when the popup has closed, or early if there was nothing to show.
    Task<> Open() override { return _deps.popup.Execute(); }

private:
    static constexpr auto OpenTap = UIAnalytics::Tap::Sent("chapter_rewards_badge_open");

    Deps _deps;
};

} // namespace vg
