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

    /// Each ends at once when the player has no such chest, or it has nothing to offer, and otherwise once the
    /// player has closed the choice, or has received what they picked.
    /// A chest of gear, ordinary or of S-tier gear.
    Task<> Execute(RewardKind kind, EquipmentRarity rarity);
    /// A chest of runes, ordinary or primal.
    Task<> Execute(RewardKind kind, RuneRarity rarity);
    /// A chest of hero cards.
    Task<> ExecuteForHero(RewardKind kind);

private:
    /// The amount of `chest` is ignored.
    Task<> Open(Reward chest);
    Task<> HandleUseClicked(std::vector<int> counts);

    Deps _deps;
    ChoiceChestPopup* _popup = nullptr;
    Reward _chest;
    std::vector<Reward> _items;
    std::vector<Reward> _granted;
    bool _isAsking = false;
};

} // namespace vg
