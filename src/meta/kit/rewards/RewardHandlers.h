#pragma once

#include "base/container/Handler.h"
#include "meta/kit/rewards/IRewardHandler.h"
#include "meta/kit/rewards/RewardCallbacks.h"
#include "meta/model/rewards/Reward.h"
#include "meta/model/rewards/RewardItemData.h"

#include <optional>

namespace vg {

class PopupLoader;
class RewardCollectionService;
class RewardDisplayService;
class RewardSortService;

/// What the two reward handlers share.
class RewardPopupHandler : public Handler {
protected:
    explicit RewardPopupHandler(PopupLoader& popups) : _popups(popups) {}

    /// Shows tiles in the reward popup, after any that are on show already, and completes as the player closes it.
    /// With `closeAfter`, the popup also closes itself that many seconds after its tiles have all come in.
    Task<> ShowTiles(std::vector<RewardItemData> items, std::optional<float> closeAfter = std::nullopt);

private:
    Task<> CloseOnceSeen(Future<> closed, Future<> hidden, float seconds);

    PopupLoader& _popups;
};

/// Shows granted rewards in the menu, and then flies them to their counters, which hold them back until then.
///
///     co_await _deps.rewardHandler.Execute(_deps.grants.Grant(rewards, source));
class BasicRewardHandler final : public RewardPopupHandler, public IRewardHandler {
public:
    struct Deps {
        PopupLoader& popups;
        RewardDisplayService& display;
        RewardSortService& sorter;
        RewardCollectionService& collection;
    };
    explicit BasicRewardHandler(Deps deps) : RewardPopupHandler(deps.popups), _deps(deps) {}

    Task<> Execute(std::vector<Reward> granted, RewardCallbacks callbacks = {}) {
        return ShowAndCollect(std::move(granted), std::move(callbacks));
    }
    Task<> ShowAndCollect(std::vector<Reward> grantedRewards, RewardCallbacks customCallbacks) override {
        return ShowWithExtras(std::move(grantedRewards), {}, std::move(customCallbacks));
    }
    /// Completes as the icons start to fly. `extras` are tiles for things that are no rewards, such as merge materials,
    /// and come first.
    Task<> ShowWithExtras(std::vector<Reward> granted, std::vector<RewardItemData> extras, RewardCallbacks callbacks);

private:
    Deps _deps;
};

/// The same for a flow that plays on by itself, such as a board's auto play: the popup puts itself away a moment
/// after its rewards have come in, unless the player closes it first. The rewards show as they are given, one tile
/// each: a flow that wants them ordered or merged does that first.
class AutoCloseRewardHandler final : public RewardPopupHandler {
public:
    static constexpr float CloseSeconds = 1.0f;

    struct Deps {
        PopupLoader& popups;
        RewardDisplayService& display;
        RewardCollectionService& collection;
    };
    explicit AutoCloseRewardHandler(Deps deps) : RewardPopupHandler(deps.popups), _deps(deps) {}

    Task<> Execute(std::vector<Reward> granted);

private:
    Deps _deps;
};

/// The same in a battle, which has no counters to fly to.
class GameplayRewardHandler final : public RewardPopupHandler, public IRewardHandler {
public:
    struct Deps {
        PopupLoader& popups;
        RewardDisplayService& display;
        RewardSortService& sorter;
    };
    explicit GameplayRewardHandler(Deps deps) : RewardPopupHandler(deps.popups), _deps(deps) {}

    Task<> Execute(std::vector<Reward> granted) { return ShowAndCollect(std::move(granted), {}); }
    /// Nothing flies here, so the callbacks go unused.
    Task<> ShowAndCollect(std::vector<Reward> grantedRewards, RewardCallbacks customCallbacks) override;

private:
    Deps _deps;
};

} // namespace vg
