#pragma once

#include "base/container/Handler.h"
#include "battle/context/RunHandlers.h"
#include "battle/hero/pickups/PickupDropView.h"

namespace vg {

class ActionManager;
class CoinWheelAction;
class LuckyTrainAction;
class Router;

/// Queues a bonus game for each of their pickups that the hero collects.
class BonusEncounters final : public IGameplayListener {
public:
    struct Deps {
        TaskScope& battle;
        Router& router;
        ActionManager& actions;
        Factory<LuckyTrainAction> trains;
        Factory<CoinWheelAction> wheels;
    };
    explicit BonusEncounters(Deps deps) : _deps(deps) {}

    void OnGameplayActivated() override;

private:
    Deps _deps;
    int _trainsSoFar = 0;
};

/// The chest that calls the lucky train. An arrow points at it from afar.
class LuckyTrainChestView final : public PickupDropView {
public:
    using PickupDropView::PickupDropView;

private:
    void Initialize() override;
};

/// The coin that opens the coin wheel. An arrow points at it from afar.
class CoinWheelView final : public PickupDropView {
public:
    using PickupDropView::PickupDropView;

private:
    void Initialize() override;
};

} // namespace vg
