/*
 * Prepares the two bonus games when gameplay activates, and queues an action for each event that
 * triggers one. The popups are made before the subscriptions, so a handler finds them ready. The
 * views at the end give each pickup its component and its off-screen tracking.
 */
#include "battle/levelups/BonusEncounters.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "battle/levelups/modal/ModalAction.h"
#include "battle/levelups/train/LuckyTrainAction.h"
#include "battle/levelups/train/LuckyTrainAssetProvider.h"
#include "battle/levelups/train/LuckyTrainPopup.h"
#include "battle/levelups/wheel/CoinWheelAction.h"
#include "battle/levelups/wheel/CoinWheelPopup.h"
#include "combat/components/OffScreen.h"
#include "core/actions/ActionManager.h"
#include "engine/scene/Scene.h"

namespace vg {

void BonusEncounters::OnGameplayActivated() {
    MakeTrainPopup();
    MakeWheelPopup();
    _deps.battle.Keep(_deps.router.Subscribe<TriggerLuckyTrainEvent>([this] {
        // Without its popup the train can't be met.
        if (_trainPopup) _deps.actions.AddAction(_deps.trains.Create(_trainPopup));
    }));
    _deps.battle.Keep(_deps.router.Subscribe<TriggerCoinWheelEvent>([this](const TriggerCoinWheelEvent& event) {
        GameLogger::Log("COINWHEEL", "[CoinWheelController] Coin Wheel collected with {} coins",
                        event.selection.SelectedAmount());
        _deps.actions.AddAction(_deps.wheels.Create(_wheelPopup, event.selection));
    }));
}

void BonusEncounters::MakeTrainPopup() {
    // The flag is set before the attempt, so a prefab that failed once isn't tried again.
    if (std::exchange(_trainPopupTried, true)) return;
    Node& node = _deps.scene.Root().Instantiate(LuckyTrainAssetProvider::Prefab, false);
    // The guard is taken before anything that may throw, so that the catch block has something to
    // release.
    _trainPopupNode = EncounterView::KeepOnScreen(node);
    try {
        LuckyTrainPopup& popup = node.Add<LuckyTrainPopup>(LuckyTrainPopup::Battle{_deps.random, _deps.ground.world});
        popup.Initialize(_deps.pool);
        popup.SetAutoPlayConfig(&_deps.autoPlay);
        // Set last: if adding or initialising throws, the pointer stays null, and the train
        // event's handler then queues nothing.
        _trainPopup = &popup;
    } catch (const std::exception& error) {
        GameLogger::LogError("LUCKTRAIN", "[LuckyTrainController] The train's popup can't be made: {0}", error.what());
        _trainPopupNode = {};
    }
}

void BonusEncounters::MakeWheelPopup() {
    if (std::exchange(_wheelPopupTried, true)) return;
    Node& node = _deps.scene.Root().Instantiate("battle/coin_wheel", false);
    _wheelPopupNode = EncounterView::KeepOnScreen(node);
    try {
        _wheelPopup = &node.Add<CoinWheelPopup>(_deps.ground.world);
        // The popup gets the address of the config, which therefore has to live as long as the
        // popup uses it.
        _wheelPopup->SetAutoPlayConfig(&_deps.autoPlay);
    } catch (const std::exception& error) {
        GameLogger::LogError("COINWHEEL", "[CoinWheelController] The wheel's popup can't be made: {0}", error.what());
        _wheelPopupNode = {};
    }
}

void LuckyTrainChestView::Initialize() {
    // This override replaces the base's Initialize, so the base's part has to be called by hand.
    PickupDropView::Initialize();
    AddAll<LuckyTrainChestComponent>();
    Set(OffScreenTrackableComponent{&GetNode(), TrackableType::LuckyTrainChest});
}

void CoinWheelView::Initialize() {
    PickupDropView::Initialize();
    AddAll<CoinWheelComponent>();
    // The component gets the node's address and not a position, so the tracking can follow the
    // coin as it moves.
    Set(OffScreenTrackableComponent{&GetNode(), TrackableType::CoinWheel});
}

} // namespace vg
