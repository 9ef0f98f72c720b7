#pragma once

#include "base/tasks/Task.h"
#include "battle/context/RunHandlers.h"

#include <functional>

namespace vg {

class AcquisitionLog;
class BaseWaveGameMode;
class IBattlePopups;
class ICoinCaveService;
class IFTUEService;
class IPiggyBankBannerProvider;
class ISideModeResultPopups;
class PlayerDataRepo;
class Router;
class RunPayout;
class TaskScope;
struct WaveGameModeSessionData;

/// The popup that closes a run: a chapter's win or loss with its record and its rewards, or a side mode's result,
/// each with a way to the items the run brought.
class RunResultScreen final {
public:
    struct Deps {
        const BaseWaveGameMode& mode;
        WaveGameModeSessionData& session;
        RunPayout& payout;
        const AcquisitionLog& acquisitions;
        IBattlePopups& popups;
        ISideModeResultPopups& sideModePopups;
        ICoinCaveService& coinCave;
        IPiggyBankBannerProvider& piggyBank;
        IFTUEService& ftue;
        PlayerDataRepo& player;
        TaskScope& tasks;
        Router& router;
    };
    explicit RunResultScreen(Deps deps) : _deps(deps) {}

    /// False when there should have been a popup, but it could not be shown. The popup calls `onFinish` when the
    /// player has confirmed it, and stays up until it is hidden.
    Task<bool> ShowResultPopupAsync(GameResult result, std::function<void()> onFinish);

private:
    Task<bool> ShowChapterResult(GameResult result, std::function<void()> onFinish);
    std::function<void()> GetOnViewObtainedItemsAction() const;

    Deps _deps;
};

} // namespace vg
