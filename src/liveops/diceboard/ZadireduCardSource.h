#pragma once

#include "liveops/events/EventCardSource.h"

namespace vg {

class ZadireduAssetProvider;
class ZadireduBoardHandler;
class ZadireduLiveopsService;

extern template class EventCardSource<ZadireduLiveopsService, ZadireduBoardHandler>;

/// The hero screen's way to the dice board, while its event runs and once the board's pictures are in.
class ZadireduCardSource final : public EventCardSource<ZadireduLiveopsService, ZadireduBoardHandler> {
public:
    struct Deps {
        const ZadireduLiveopsService& feature;
        const ZadireduAssetProvider& assets;
        ITimestampProvider& clock;
        Factory<ZadireduBoardHandler> board;
        TaskScope& tasks;
    };
    explicit ZadireduCardSource(Deps deps);

private:
    std::optional<ShowGlobalInfoCommand> ScreenRefusal() const override;

    const ZadireduAssetProvider& _assets;
};

} // namespace vg
