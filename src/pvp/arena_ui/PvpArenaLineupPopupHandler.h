#pragma once

#include "base/container/Handler.h"
#include "pvp/arena_ui/ArenaNotices.h"
#include "pvp/arena_ui/PvpArenaLineupPopup.h"
#include "pvp/arena_ui/PvpArenaLineupSelectHeroPopup.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vg {

class HeroService;
class PopupLoader;
class PvpArenaAnalyticsService;
class PvpLineupService;
class Router;

/// The arena lineup's editor, from the lobby's lineup button until it closes. The player edits a copy of the lineup:
/// a slot's hero is chosen in the hero selection, and only the confirm button commits the copy, covering the screen
/// while the commit runs. Closing with changes asks whether to drop them.
class PvpArenaLineupPopupHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        PvpLineupService& lineup;
        HeroService& heroes;
        PvpArenaAnalyticsService& analytics;
        Router& router;
    };
    explicit PvpArenaLineupPopupHandler(Deps deps) : _deps(deps), _notices({deps.router}) {}

    /// Ends when the editor has closed, whether its lineup was committed or dropped.
    Task<> Execute();

private:
    PvpArenaLineupData BuildLineupData();
    /// Opens the hero selection for a slot; a tap on any empty one fills the first free place.
    Task<> HandleSlotClicked(int slot);
    PvpArenaSelectHeroData BuildSelectHeroData();
    /// A tapped hero of the grid takes the header, and the one there goes back to the grid in its place.
    void HandleSelectHeroClicked(const std::string& heroId);
    /// The header's hero goes back to its place in the grid, and the slot is to be left free.
    void HandleRemovePressed();
    /// Puts the header's hero in the slot, or frees the slot, on the lineup being edited.
    void HandleSavePressed();
    void RefreshSelectHero();
    /// Whether an owned hero stands in a slot of the edited lineup other than `slot`.
    bool InAnotherSlot(const std::string& heroId, int slot) const;
    /// Commits the edited lineup when it differs from the stored one, and closes the editor once it is stored.
    Task<> HandleConfirm();
    /// Asks before unsaved changes are dropped.
    Task<> HandleClose();
    /// Every hero, for a slot: those free first, then those in another slot, then those not owned.
    std::vector<std::string> BuildGridOrder(int slot) const;

    Deps _deps;
    ArenaNotices _notices;
    PvpArenaLineupPopup* _lineupPopup = nullptr;
    PvpArenaLineupSelectHeroPopup* _selectPopup = nullptr;
    /// A commit, or the question before changes are dropped, is under way.
    bool _isBusy = false;
    std::vector<std::string> _pendingLineup;
    /// The hero selection: the slot it fills, the hero in its header, and the grid without that hero.
    int _editingSlot = 0;
    std::optional<std::string> _pendingHeroId;
    bool _editingOpenSlot = false;
    std::vector<std::string> _gridOrder;
    /// Each hero's place in the grid as first sorted, where a hero taken out of the header goes back.
    std::map<std::string, int, std::less<>> _gridRank;
};

} // namespace vg
