#pragma once

#include "battle/levelups/modal/ModalAction.h"
#include "battle/levelups/train/LuckyTrainUtil.h"

namespace vg {

class AcquisitionLog;
class IGameplayAnalytics;
class ItemPoolManager;
class LuckyTrainPopup;
class PopupLoader;
class Scene;
class Router;
struct AutoPlayConfigSo;
struct RunLoadout;

/// One ride of the lucky train, from the draw to the prizes in the hero's hands.
class LuckyTrainAction final : public ModalAction {
public:
    struct Deps {
        const ModalGround& ground;
        Scene& scene;
        PopupLoader& popups;
        ItemPoolManager& pool;
        const AcquisitionLog& log;
        const RunLoadout& loadout;
        const AutoPlayConfigSo& autoPlay;
        IGameplayAnalytics& analytics;
        Random& random;
        Router& router;
    };
    LuckyTrainAction(Deps deps, int ridesSoFar)
        : ModalAction(deps.ground, PauseReason::LuckyTrain, 0), _deps(deps), _ridesSoFar(ridesSoFar) {}

private:
    Task<> Run() override;
    LuckyTrainDraw Draw() const;
    Guard PlayRideAudio() const;
    void PressButtonsLater(LuckyTrainPopup& popup) const;
    Task<> ShowResult();
    void GrantPrizes();
    void Report(std::string_view type) const;

    Deps _deps;
    int _ridesSoFar;
    LuckyTrainDraw _draw;
};

} // namespace vg
