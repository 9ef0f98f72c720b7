#pragma once

#include <string>

namespace vg {

/// A tap worth reporting; sent through `UIAnalytics::Track`.
struct ButtonTapEvent {
    std::string tapName;
    std::string screenName;
};

/// One step of the tutorial's funnel.
struct FTUEStepCommand {
    std::string name;
    int index = 0;
};

/// A battle's kills, reported once when it ends.
struct EnemyKillsFlushedCommand {
    int killCount = 0;
};

/// A chapter was won or lost. Leaving one doesn't count.
struct ChapterEndedCommand {
    int chapter = 0;
    bool isWin = false;
};

} // namespace vg
