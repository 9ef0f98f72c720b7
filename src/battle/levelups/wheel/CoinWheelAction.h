#pragma once

#include "base/container/Handler.h"
#include "battle/levelups/modal/ModalAction.h"
#include "combat/components/Pickups.h"

namespace vg {

class CoinWheelPopup;
class GameplayRewardHandler;
class PopupLoader;
struct AutoPlayConfigSo;

/// One spin of the coin wheel, which pays into the run's coins. The battle's popup acts it out; the battle stays paused
/// until the reward that it shows is closed.
class CoinWheelAction final : public ModalAction {
public:
    struct Deps {
        const ModalGround& ground;
        PopupLoader& popups;
        Factory<GameplayRewardHandler> rewards;
        const AutoPlayConfigSo& autoPlay;
    };
    /// Without a popup the wheel completes at once, and pays nothing.
    CoinWheelAction(Deps deps, CoinWheelPopup* popup, const CoinWheelSelection& selection)
        : ModalAction(deps.ground, PauseReason::CoinWheel, 0), _deps(deps), _popup(popup), _selection(selection) {}

    /// The popup's word that the wheel has landed: the win goes into the run's coins.
    void OnPhase3Complete();

private:
    Task<> Run() override;
    Task<> ShowRewardAndAwaitAsync(int coins);
    Task<> CloseRewardLater();

    Deps _deps;
    CoinWheelPopup* _popup;
    CoinWheelSelection _selection;
    TaskSource<> _landed;
};

} // namespace vg
