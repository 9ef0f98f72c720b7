/*
 * Declares the handler that shows the bag, reorders it and opens its chests, with the open popup
 * as the state its steps share.
 */
#pragma once

#include "base/container/Handler.h"
#include "meta/model/rewards/Reward.h"

namespace vg {

class BagSortSettings;
class ChoiceChestHandler;
class PlayerBagPopup;
class PlayerBagService;
class PopupLoader;
class RewardDisplayService;
struct PlayerBagPopupData;

/// One opening of the bag.
class PlayerBagHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        PlayerBagService& bag;
        BagSortSettings& sortSettings;
        RewardDisplayService& display;
        Factory<ChoiceChestHandler> choiceChest;
    };
    explicit PlayerBagHandler(Deps deps) : _deps(deps) {}

    Task<> Execute();

private:
    PlayerBagPopupData BuildData();
    void ToggleSort();
    // The chest is taken by value, so the coroutine still has it after the caller's copy is gone.
    Task<> OpenChest(Reward chest);

    Deps _deps;
    /// Null once it has closed.
    PlayerBagPopup* _popup = nullptr;
};

} // namespace vg
