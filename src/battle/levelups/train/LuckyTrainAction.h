#pragma once

#include "battle/levelups/modal/ModalAction.h"
#include "battle/levelups/train/LuckyTrainUtil.h"

namespace vg {

class AcquisitionLog;
class IGameplayAnalytics;
class LuckyTrainPopup;
class PopupLoader;
struct LuckyTrainResultPopupData;
struct RunLoadout;

/// One ride of the lucky train, from the draw to the prizes in the hero's hands. The battle's popup acts it out and
/// tells the action as the ride goes; the battle stays paused until the result is closed.
class LuckyTrainAction final : public ModalAction {
public:
    struct Deps {
        const ModalGround& ground;
        PopupLoader& popups;
        const AcquisitionLog& log;
        const RunLoadout& loadout;
        IGameplayAnalytics& analytics;
    };
    /// Without a popup the ride completes at once.
    LuckyTrainAction(Deps deps, LuckyTrainPopup* popup)
        : ModalAction(deps.ground, PauseReason::LuckyTrain, 0), _deps(deps), _popup(popup) {}

    // The popup's callbacks.
    void OnSpinStarted();
    void OnSkipped();
    void OnSpinCompleted();
    void OnResultPopupClosed();

private:
    Task<> Run() override;
    Task<> ShowResult();
    void GrantPrizes(const LuckyTrainResultPopupData& result);
    /// Pays the prizes and ends the encounter, once a showing.
    void SettleResult(const LuckyTrainResultPopupData& result);
    void Report(std::string_view type) const;

    Deps _deps;
    LuckyTrainPopup* _popup;
    // What analytics are told of the ride, as it stood when the spin started.
    int _itemCount = 0;
    int _coinCount = 0;
    std::vector<std::string> _itemIds;
    TaskSource<> _closed;
    bool _resultSettled = false;
};

} // namespace vg
