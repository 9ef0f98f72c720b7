#pragma once

#include "base/container/Handler.h"

namespace vg {

class PopupLoader;
class TreasureHuntBoardHandler;
class TreasureHuntLiveopsService;
struct TreasureHuntThemeRegistry;

/// The intro of a new trail season, which the lobby shows once: confirming it opens the trail, or the cave that
/// was left under way.
class TreasureHuntIntroHandler final : public Handler {
public:
    static constexpr float MostSecondsToWait = 5;

    struct Deps {
        PopupLoader& popups;
        TreasureHuntLiveopsService& feature;
        Factory<TreasureHuntBoardHandler> boardHandler;
        const TreasureHuntThemeRegistry& themes;
    };
    explicit TreasureHuntIntroHandler(Deps deps) : _deps(deps) {}

    /// Shows the intro when it is due, once the event knows whether it runs.
    Task<> Execute();

private:
    Deps _deps;
    bool _confirmed = false;
};

} // namespace vg
