#pragma once

#include "base/container/Handler.h"

#include <string>

namespace vg {

class PopupLoader;
class ZadireduAssetProvider;
class ZadireduBoardHandler;
class ZadireduBoardService;
class ZadireduLiveopsService;
struct ZadireduThemeRegistry;

/// The intro of a new season, which the lobby shows once: confirming it opens the board.
class ZadireduIntroHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        ZadireduLiveopsService& feature;
        ZadireduBoardService& board;
        ZadireduAssetProvider& assets;
        const ZadireduThemeRegistry& themes;
        Factory<ZadireduBoardHandler> boardHandler;
    };
    explicit ZadireduIntroHandler(Deps deps) : _deps(deps) {}

    static constexpr float MostSecondsToWait = 5;

    /// Shows the intro when it is due, once the event knows whether it runs.
    Task<> Execute();

private:
    Deps _deps;
    bool _confirmed = false;
};

} // namespace vg
