#pragma once

#include "liveops/events/EventIntroHandler.h"

namespace vg {

class ZadireduAssetProvider;
class ZadireduBoardHandler;
class ZadireduBoardService;
class ZadireduLiveopsService;
struct ZadireduThemeRegistrySo;

extern template class EventIntroHandler<ZadireduLiveopsService, ZadireduBoardHandler>;

/// The intro of a new season, which the lobby shows once: confirming it opens the board.
class ZadireduIntroHandler final : public EventIntroHandler<ZadireduLiveopsService, ZadireduBoardHandler> {
public:
    struct Deps {
        PopupLoader& popups;
        ZadireduLiveopsService& feature;
        ZadireduBoardService& board;
        ZadireduAssetProvider& assets;
        const ZadireduThemeRegistrySo& themes;
        Factory<ZadireduBoardHandler> boardHandler;
    };
    explicit ZadireduIntroHandler(Deps deps);

private:
    std::optional<EventIntroLook> Look() override;
    /// The board opens only once the event's content is in.
    bool ReadyToOpen() override;

    Deps _deps;
};

} // namespace vg
