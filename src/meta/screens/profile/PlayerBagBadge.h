#pragma once

#include "core/text/Loc.h"
#include "data/player/FtueDataRepo.h"
#include "meta/screens/profile/PlayerBagHandler.h"
#include "meta/services/profile/PlayerBagService.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/lobby/ILobbyBadge.h"

namespace vg {

/// The lobby's way to the bag. It waits for the quests to unlock and for something to be in the bag, and then stays.
class PlayerBagBadge final : public ILobbyBadge {
public:
    struct Deps {
        PlayerBagService& bag;
        FtueDataRepo& tutorial;
        FtueTriggerService& unlocks;
        Factory<PlayerBagHandler> popup;
    };
    explicit PlayerBagBadge(Deps deps) : _deps(deps) {}

    LobbyBadgeInfo Info() const override { return {.name = "bagBadge", .tapName = OpenTap}; }
    bool IsVisible() override {
        // With the quests switched off there is nothing to wait for, and the chests in the bag must still be reachable.
        if (!_deps.tutorial.HasSeenBag() && !_deps.unlocks.TryGetUnlockLevel(FtueTriggerId::QuestsUnlock) &&
            _deps.bag.HasBagItems())
            _deps.tutorial.MarkBagSeen();
        return _deps.tutorial.HasSeenBag();
    }
    bool HasNotification() const override { return _deps.bag.HasActionableItems(); }
    std::string_view Icon() const override { return "icons/bag"; }
    std::string_view Caption() const override { return Loc::View("Menu/Bag"); }
    Task<> Open() override { return _deps.popup.Execute(); }

private:
    static constexpr auto OpenTap = UIAnalytics::Tap::Sent("player_bag_badge_open");

    Deps _deps;
};

} // namespace vg
