#pragma once

#include "base/tasks/Task.h"
#include "battle/context/RunHandlers.h"

#include <functional>
#include <optional>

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
    /// player has confirmed it, and stays up until it is hidden; a hero preview has no popup and calls it at once.
    /// `playedChapterNumber` is the chapter as it stood before the payout, for a chapter run.
    Task<bool> ShowResultPopupAsync(GameResult result, int waveNumber, int killCount,
                                    std::optional<int> playedChapterNumber, std::function<void()> onFinish);

private:
    Task<bool> ShowChapterResult(GameResult result, int waveNumber, int killCount, int playedChapterNumber,
                                 std::function<void()> onFinish);
    /// None when the run brought nothing to show, so that the popups hide their way to the items.
    std::function<void()> GetOnViewObtainedItemsAction() const;
    Task<> ShowObtainedItemsPopup() const;

    Deps _deps;
};

} // namespace vg
