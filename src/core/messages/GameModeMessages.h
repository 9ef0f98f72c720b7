#pragma once

#include "core/enums/GameModeEnums.h"

#include <string>

namespace vg {

// Each is sent once a run, also for one that is resumed.

/// Sent as a run begins, with the mode that it plays.
struct GameModeStartedEvent {
    GameModeType gameMode{};
};
struct GameModeEndedEvent {
    GameModeType gameMode{};
    GameResult result{};
};
struct ChapterStartedCommand {
    int chapter = 0;
};
/// A score race is over, won or lost.
struct SubmitRushArenaScoreCommand {
    int score = 0;
    std::string gameId;
};

} // namespace vg
