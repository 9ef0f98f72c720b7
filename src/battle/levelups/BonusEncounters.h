#pragma once

#include "base/Guard.h"
#include "base/container/Handler.h"
#include "battle/context/RunHandlers.h"
#include "battle/hero/pickups/PickupDropView.h"

namespace vg {

class ActionManager;
class CoinWheelAction;
class ItemPoolManager;
class LuckyTrainAction;
class LuckyTrainPopup;
class Random;
class Router;
class Scene;
struct AutoPlayConfigSo;
struct ModalGround;

/// Queues a bonus game for each of their pickups that the hero collects. The lucky train's popup is made once for the
/// battle, and serves each of its rides.
class BonusEncounters final : public IGameplayListener {
public:
    struct Deps {
        TaskScope& battle;
        Router& router;
        ActionManager& actions;
        Factory<LuckyTrainAction> trains;
        Factory<CoinWheelAction> wheels;
        Scene& scene;
        const ModalGround& ground;
        Random& random;
        ItemPoolManager& pool;
        const AutoPlayConfigSo& autoPlay;
    };
    explicit BonusEncounters(Deps deps) : _deps(deps) {}

    void OnGameplayActivated() override;

private:
    void MakeTrainPopup();

    Deps _deps;
    LuckyTrainPopup* _trainPopup = nullptr;
    Guard _trainPopupNode;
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
