#pragma once

#include "base/tasks/Task.h"
#include "core/enums/GameModeEnums.h"

#include <functional>
#include <string_view>

namespace vg {

// What a battle needs of the side modes that it plays.

/// The coin cave as a battle sees it: the chosen difficulty, its entry tickets and the news of a win.
class ICoinCaveService {
public:
    virtual ~ICoinCaveService() = default;
    [[nodiscard]] virtual int SelectedDifficulty() const = 0;
    virtual bool TrySpendTicket(std::string_view source) = 0;
    virtual void OnDifficultyBeaten(int difficulty) = 0;
};

struct SideModeResult {
    GameModeType mode{};
    GameResult result{};
    int killCount = 0;
    int coinsEarned = 0;
    int difficulty = 0; ///< Of the coin cave.
    /// Once the player has confirmed. The popup stays up: whoever leaves the battle takes it down.
    std::function<void()> onFinish;
    /// Empty when the run gained no items.
    std::function<void()> onViewObtainedItems;
};

class ISideModeResultPopups {
public:
    virtual ~ISideModeResultPopups() = default;
    /// Completes when the popup has been taken down; the player's confirm calls `onFinish`. False when the popup could
    /// not be shown.
    virtual Task<bool> ShowResult(SideModeResult result) = 0;
};

/// Both, for a game whose menu offers no side modes.
class NoSideModes final : public ICoinCaveService, public ISideModeResultPopups {
public:
    int SelectedDifficulty() const override { return 1; }
    bool TrySpendTicket(std::string_view) override { return false; }
    void OnDifficultyBeaten(int) override {}
    Task<bool> ShowResult(SideModeResult) override { co_return false; }
};

} // namespace vg
