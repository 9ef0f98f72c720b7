#pragma once

#include "base/container/Handler.h"

namespace vg {

class PopupLoader;
class RewardDisplayService;
class ZadireduBoardDataRepo;
class ZadireduBoardService;

enum class MagicDiceRollStatus { Closed, Selected };

/// The value that the player chose for a magic die, or none when the picker was closed.
struct MagicDiceRollResult {
    MagicDiceRollStatus Status = MagicDiceRollStatus::Closed;
    int SelectedNumber = 0;

    bool operator==(const MagicDiceRollResult&) const = default;
};

/// Asks which value a magic die should show. The picker opens even for a player who has no magic dice left.
class MagicDiceRollHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        ZadireduBoardDataRepo& data;
        RewardDisplayService& display;
        ZadireduBoardService& board;
    };
    explicit MagicDiceRollHandler(Deps deps) : _deps(deps) {}

    /// Answers as a face is tapped or the picker closes, while it starts to fade; a picker put away by any other means
    /// answers as a close.
    Task<MagicDiceRollResult> TryRoll();

private:
    Deps _deps;
};

} // namespace vg
