#pragma once

#include "base/tasks/Task.h"
#include "pvp/arena_ui/PvpArenaTicketPurchasePopup.h"

namespace vg {

class ArenaVisit;
class IAdmonService;
class PopupLoader;
class PvpArenaService;

/// More tickets for today, from the lobby or a challenge without one: one for gems, one a day for an advert. A
/// ticket bought or granted sends the player back to the lobby.
class PvpArenaTicketFlow final {
public:
    struct Deps {
        PopupLoader& popups;
        PvpArenaService& arena;
        IAdmonService& ads;
    };
    PvpArenaTicketFlow(Deps deps, ArenaVisit& visit) : _deps(deps), _visit(visit) {}

    Task<> Open();
    /// Shows the popup anew, while it is open.
    void Refresh();
    void Hide();

private:
    PvpArenaTicketPurchaseData BuildData();
    Task<> Buy();
    Task<> WatchAd();
    /// A ticket was bought or granted: the ticket popup makes way for the lobby.
    void Taken();

    Deps _deps;
    ArenaVisit& _visit;
    PvpArenaTicketPurchasePopup* _popup = nullptr;
};

} // namespace vg
