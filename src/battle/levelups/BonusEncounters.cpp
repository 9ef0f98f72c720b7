#include "battle/levelups/BonusEncounters.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "battle/levelups/train/LuckyTrainAction.h"
#include "battle/levelups/wheel/CoinWheelAction.h"
#include "combat/components/OffScreen.h"
#include "core/actions/ActionManager.h"

namespace vg {

void BonusEncounters::OnGameplayActivated() {
    _deps.battle.Keep(_deps.router.Subscribe<TriggerLuckyTrainEvent>(
        [this] { _deps.actions.AddAction(_deps.trains.Create(_trainsSoFar++)); }));
    _deps.battle.Keep(_deps.router.Subscribe<TriggerCoinWheelEvent>([this](const TriggerCoinWheelEvent& event) {
        GameLogger::Log("COINWHEEL", "[CoinWheelController] Coin Wheel collected with {} coins",
                        event.selection.SelectedAmount());
        _deps.actions.AddAction(_deps.wheels.Create(event.selection));
    }));
}

void LuckyTrainChestView::Initialize() {
    PickupDropView::Initialize();
    AddAll<LuckyTrainChestComponent>();
    Set(OffScreenTrackableComponent{&GetNode(), TrackableType::LuckyTrainChest});
}

void CoinWheelView::Initialize() {
    PickupDropView::Initialize();
    AddAll<CoinWheelComponent>();
    Set(OffScreenTrackableComponent{&GetNode(), TrackableType::CoinWheel});
}

} // namespace vg
