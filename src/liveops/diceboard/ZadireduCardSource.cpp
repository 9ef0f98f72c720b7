/*
 * Plugs the dice board's event and its handler into the shared hero card source, and answers with
 * a download message while the assets aren't ready.
 */
#include "liveops/diceboard/ZadireduCardSource.h"

#include "liveops/diceboard/ZadireduAssetProvider.h"
#include "liveops/diceboard/ZadireduBoardHandler.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"

namespace vg {

// The header declares this instantiation extern, so the template's code is emitted here; without
// this line its users would fail to link.
template class EventCardSource<ZadireduLiveopsService, ZadireduBoardHandler>;

ZadireduCardSource::ZadireduCardSource(Deps deps)
    : EventCardSource(deps, deps.board,
                      {HeroCardPlace::BoardEvent, "GetHeroCards/BoardEvent", "GetHeroCards/RollTheDiceAndCollect",
                       "diceboard/badge"},
                      "GetHeroCards/BoardEventIsNotActive"),
      _assets(deps.assets) {}

std::optional<ShowGlobalInfoCommand> ZadireduCardSource::ScreenRefusal() const {
    if (_assets.IsReady()) return std::nullopt;
    return ShowGlobalInfoCommand{Loc::Get("Common/DownloadingContentPleaseTryAgain")};
}

} // namespace vg
