#pragma once

#include "base/container/Handler.h"
#include "pvp/arena/ArenaLeagueService.h"

#include <optional>
#include <string_view>

namespace vg {

class PopupLoader;
struct LeagueIconDatabaseSo;

/// Shows how a seating moved the player, or kept them where they were, and ends once the player has closed it. The
/// popup hides itself.
class PvpArenaLeagueChangePopupHandler final : public Handler {
public:
    /// The colour that the message gives the league's name. The name is ours, so it may sit in rich text.
    static constexpr std::string_view LeagueNameColorHex = "8CE712";

    struct Deps {
        PopupLoader& popups;
        const LeagueIconDatabaseSo& leagueIcons;
    };
    explicit PvpArenaLeagueChangePopupHandler(Deps deps) : _deps(deps) {}

    /// Fails when the popup can't be loaded.
    Task<> Execute(ArenaLeagueChange change);

private:
    void HandleClose();

    Deps _deps;
    std::optional<TaskSource<>> _closed;
};

} // namespace vg
