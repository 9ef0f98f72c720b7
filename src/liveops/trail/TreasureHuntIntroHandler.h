#pragma once

#include "liveops/events/EventIntroHandler.h"

namespace vg {

class TreasureHuntBoardHandler;
class TreasureHuntLiveopsService;
struct TreasureHuntThemeRegistry;

extern template class EventIntroHandler<TreasureHuntLiveopsService, TreasureHuntBoardHandler>;

/// The intro of a new trail season, which the lobby shows once: confirming it opens the trail, or the cave that
/// was left under way.
class TreasureHuntIntroHandler final : public EventIntroHandler<TreasureHuntLiveopsService, TreasureHuntBoardHandler> {
public:
    struct Deps {
        PopupLoader& popups;
        TreasureHuntLiveopsService& feature;
        Factory<TreasureHuntBoardHandler> boardHandler;
        const TreasureHuntThemeRegistry& themes;
    };
    explicit TreasureHuntIntroHandler(Deps deps);

private:
    std::optional<EventIntroLook> Look() override;

    Deps _deps;
};

} // namespace vg
