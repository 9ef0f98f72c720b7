#pragma once

#include "base/container/Handler.h"
#include "meta/model/rewards/Reward.h"

namespace vg {

class BasicRewardHandler;
class ChoiceChestPopup;
class ChoiceChestService;
class PopupLoader;
class RewardDisplayService;

/// Opens the player's choice chests of one kind and rarity: pick, confirm, receive.
class ChoiceChestHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        ChoiceChestService& chests;
        RewardDisplayService& display;
        Factory<BasicRewardHandler> rewardHandler;
    };
    explicit ChoiceChestHandler(Deps deps) : _deps(deps) {}

    /// The amount of `chest` is ignored. Ends at once when the player has none, or it has nothing to offer.
    Task<> Execute(Reward chest);

private:
    Task<> HandleUseClicked(std::vector<int> counts);

    Deps _deps;
    ChoiceChestPopup* _popup = nullptr;
    Reward _chest;
    std::vector<Reward> _items;
    std::vector<Reward> _granted;
    bool _isAsking = false;
};

} // namespace vg
