#pragma once

#include "base/Guard.h"
#include "base/container/Handler.h"
#include "battle/context/RunHandlers.h"
#include "battle/hero/pickups/PickupDropView.h"

namespace vg {

class ActionManager;
class CoinWheelAction;
class CoinWheelPopup;
class ItemPoolManager;
class LuckyTrainAction;
class LuckyTrainPopup;
class Random;
class Router;
class Scene;
struct AutoPlayConfigSo;
struct ModalGround;

/// Queues a bonus game for each of their pickups that the hero collects. The lucky train's popup and the coin wheel's
/// are each made once for the battle, and serve each of its rides and spins.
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
    /// A prefab that doesn't make one leaves the battle without it.
    void MakeTrainPopup();
    void MakeWheelPopup();

    Deps _deps;
    LuckyTrainPopup* _trainPopup = nullptr;
    bool _trainPopupTried = false;
    Guard _trainPopupNode;
    CoinWheelPopup* _wheelPopup = nullptr;
    bool _wheelPopupTried = false;
    Guard _wheelPopupNode;
};

/// The chest that calls the lucky train. An arrow points at it from afar.
class LuckyTrainChestView final : public PickupDropView {
public:
    using PickupDropView::PickupDropView;

private:
    void Initialize() override;
};

/// The coin that opens the coin wheel. An arrow points at it from afar, and its hop slows as it lands.
class CoinWheelView final : public PickupDropView {
public:
    explicit CoinWheelView(Node& node) : PickupDropView(node) { SetJumpEase(Ease::OutQuad); }

private:
    void Initialize() override;
};

} // namespace vg
