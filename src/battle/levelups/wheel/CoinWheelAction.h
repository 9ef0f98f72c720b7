#pragma once

#include "base/container/Handler.h"
#include "battle/levelups/modal/ModalAction.h"
#include "combat/components/Pickups.h"

namespace vg {

class CoinWheelPopup;
class GameplayRewardHandler;
class PopupLoader;
class Scene;
struct AutoPlayConfigSo;

/// One spin of the coin wheel, which pays into the run's coins.
class CoinWheelAction final : public ModalAction {
public:
    struct Deps {
        const ModalGround& ground;
        Scene& scene;
        PopupLoader& popups;
        Factory<GameplayRewardHandler> rewards;
        const AutoPlayConfigSo& autoPlay;
    };
    CoinWheelAction(Deps deps, const CoinWheelSelection& selection)
        : ModalAction(deps.ground, PauseReason::CoinWheel, 0), _deps(deps), _selection(selection) {}

private:
    Task<> Run() override;
    void PressButtonsLater(CoinWheelPopup& popup) const;
    Task<> ShowRewardAndAwaitAsync(int coins);
    Task<> CloseRewardLater();

    Deps _deps;
    CoinWheelSelection _selection;
};

} // namespace vg
