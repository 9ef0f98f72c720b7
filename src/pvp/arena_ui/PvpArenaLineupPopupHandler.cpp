/*
 * Edits a copy of the stored lineup through two popups and writes it back on confirm. Execute
 * takes the copy and waits on the lineup popup; a slot tap prepares the header's hero, the grid
 * and its ranks, then waits on the hero selection. Picks and removals there change only the header
 * and the grid, until saving carries the result into the copy. Popup data is rebuilt from these
 * shared fields, so they must be up to date before a refresh.
 */
#include "pvp/arena_ui/PvpArenaLineupPopupHandler.h"

#include "base/Guard.h"
#include "config/tables/HeroRows.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "meta/services/heroes/HeroService.h"
#include "pvp/arena/PvpArenaAnalyticsService.h"
#include "pvp/arena/PvpLineupService.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>
#include <limits>

namespace vg {

Task<> PvpArenaLineupPopupHandler::Execute() {
    // Comes before the copy is taken, so that the copy starts from whatever lineup this leaves.
    _deps.lineup.EnsureLeader();
    _pendingLineup = _deps.lineup.GetLineup();
    _lineupPopup = _deps.popups.GetOrLoad<PvpArenaLineupPopup>();
    if (!_lineupPopup) co_return _notices.Toast(ArenaNotices::ErrorToast);
    co_await _lineupPopup->ShowUntilClosed(BuildLineupData());
    // Cleared so that a later save, confirm or close doesn't reach for a popup that is no longer
    // shown.
    _lineupPopup = nullptr;
}

// Power and slots are read from the edited copy, so they follow each save in the selection before
// anything is committed.
PvpArenaLineupData PvpArenaLineupPopupHandler::BuildLineupData() {
    PvpArenaLineupData data{.powerText = NumberFormatter::ToCompact(_deps.lineup.GetLineupPower(_pendingLineup)),
                            .canAdd = _deps.lineup.CanAddHero(_pendingLineup),
                            .onSlot = Bind(this, &PvpArenaLineupPopupHandler::HandleSlotClicked),
                            .onConfirm = Bind(this, &PvpArenaLineupPopupHandler::HandleConfirm),
                            .onClose = Bind(this, &PvpArenaLineupPopupHandler::HandleClose)};
    for (const std::string& id : _pendingLineup) {
        data.slots.push_back({id, _deps.heroes.GetTier(id), _deps.heroes.GetDisplayInfo(id).name,
                              _deps.heroes.GetHeroLevel(id), _deps.heroes.GetHeroStars(id)});
    }
    return data;
}

Task<> PvpArenaLineupPopupHandler::HandleSlotClicked(int slot) {
    // The selection's pointer stays set while it is open, so a second tap can't open it again and
    // overwrite the slot being edited.
    if (_isBusy || _selectPopup || slot < 0 || slot >= PvpLineupService::MaxLineupSize) co_return;
    const int count = static_cast<int>(_pendingLineup.size());
    // The lineup has no gaps: with one hero in it, a tap on slot 2 edits slot min(2, 1) = 1.
    _editingSlot = std::min(slot, count);
    _pendingHeroId.reset();
    if (_editingSlot < count) _pendingHeroId = _pendingLineup[static_cast<std::size_t>(_editingSlot)];
    // Picking a hero later leaves this as it is, so the grid's notifications stay on for a slot
    // that was opened empty.
    _editingOpenSlot = !_pendingHeroId;
    _gridOrder = BuildGridOrder(_editingSlot);
    // Ranks are taken from the full order, while the slot's own hero is still in it, so that a
    // removal can place that hero too.
    _gridRank.clear();
    for (std::size_t place = 0; place < _gridOrder.size(); ++place)
        _gridRank.emplace(_gridOrder[place], static_cast<int>(place));
    // The slot's own hero stands in the header.
    if (_pendingHeroId) std::erase(_gridOrder, *_pendingHeroId);
    _selectPopup = _deps.popups.GetOrLoad<PvpArenaLineupSelectHeroPopup>();
    if (!_selectPopup) co_return _notices.Toast(ArenaNotices::ErrorToast);
    co_await _selectPopup->ShowUntilClosed(BuildSelectHeroData());
    _selectPopup = nullptr;
}

PvpArenaSelectHeroData PvpArenaLineupPopupHandler::BuildSelectHeroData() {
    // A lone leader in slot 0 can't be removed, as that would empty the lineup. From slot 1 on, or
    // with two heroes or more, the button shows whenever the header holds a hero.
    PvpArenaSelectHeroData data{.showRemoveButton = _pendingHeroId && (_editingSlot >= 1 || _pendingLineup.size() > 1),
                                .onHeroClicked = Bind(this, &PvpArenaLineupPopupHandler::HandleSelectHeroClicked),
                                .onRemove = Bind(this, &PvpArenaLineupPopupHandler::HandleRemovePressed),
                                .onSave = Bind(this, &PvpArenaLineupPopupHandler::HandleSavePressed)};
    if (_pendingHeroId) {
        const std::string& id = *_pendingHeroId;
        const HeroDisplayInfo info = _deps.heroes.GetDisplayInfo(id);
        data.header = {.isEmpty = false,
                       .heroId = id,
                       .tier = _deps.heroes.GetTier(id),
                       .name = info.name,
                       .level = std::max(info.level, 1),
                       .stars = _deps.heroes.GetHeroStars(id),
                       .damageText = std::to_string(info.attack),
                       .hpText = std::to_string(info.hp)};
    }
    for (const std::string& id : _gridOrder) {
        const bool owned = _deps.heroes.IsUnlocked(id);
        const bool inUse = InAnotherSlot(id, _editingSlot);
        data.heroes.push_back({.heroId = id,
                               .tier = _deps.heroes.GetTier(id),
                               .name = _deps.heroes.GetDisplayInfo(id).name,
                               .level = owned ? _deps.heroes.GetHeroLevel(id) : 0,
                               .stars = owned ? _deps.heroes.GetHeroStars(id) : 0,
                               .inUse = inUse,
                               .locked = !owned,
                               .showNotification = owned && _editingOpenSlot && !inUse});
    }
    return data;
}

void PvpArenaLineupPopupHandler::HandleSelectHeroClicked(const std::string& heroId) {
    // The grid changes below, and with it the record the id may come from.
    const std::string id = heroId;
    if (!_deps.heroes.IsUnlocked(id)) return _notices.Toast("PvpArena/HeroIsLocked");
    // A hero not in the grid, such as the one already in the header, changes nothing. With A in
    // the header and B, C, D in the grid, a tap on C leaves B, A, D and puts C in the header.
    const auto at = std::ranges::find(_gridOrder, id);
    if (at == _gridOrder.end()) return;
    // The header's hero takes the chosen one's place, so the grid does not move under the finger.
    if (_pendingHeroId)
        *at = *_pendingHeroId;
    else
        _gridOrder.erase(at);
    _pendingHeroId = id;
    RefreshSelectHero();
}

void PvpArenaLineupPopupHandler::HandleRemovePressed() {
    if (!_pendingHeroId) return;
    const auto rank = [this](const std::string& id) {
        const auto found = _gridRank.find(id);
        return found == _gridRank.end() ? std::numeric_limits<int>::max() : found->second;
    };
    const int own = rank(*_pendingHeroId);
    // Swaps can leave the grid out of rank order, so the hero goes before the first one with a
    // higher rank, or at the end if there is none. With ranks A 0, B 1, C 2, D 3 and a grid of B,
    // A, D, removing C gives B, A, C, D.
    const auto place = std::ranges::find_if(_gridOrder, [&](const std::string& id) { return rank(id) > own; });
    _gridOrder.insert(place, *_pendingHeroId);
    _pendingHeroId.reset();
    _editingOpenSlot = true;
    RefreshSelectHero();
}

void PvpArenaLineupPopupHandler::HandleSavePressed() {
    // An empty header on a slot past the last hero meets neither branch, and the copy stays as it
    // was.
    if (_pendingHeroId)
        _deps.lineup.AssignHeroToPending(_pendingLineup, _editingSlot, *_pendingHeroId);
    else if (_editingSlot < static_cast<int>(_pendingLineup.size()))
        PvpLineupService::RemoveFromPending(_pendingLineup, _pendingLineup[static_cast<std::size_t>(_editingSlot)]);
    if (_selectPopup) _selectPopup->Hide();
    if (_lineupPopup) _lineupPopup->Refresh(BuildLineupData());
}

void PvpArenaLineupPopupHandler::RefreshSelectHero() {
    if (_selectPopup) _selectPopup->Refresh(BuildSelectHeroData());
}

bool PvpArenaLineupPopupHandler::InAnotherSlot(const std::string& heroId, int slot) const {
    const auto at = std::ranges::find(_pendingLineup, heroId);
    // The slot's own hero doesn't count: with A and B in the copy and slot 0 edited, this is true
    // for B and false for A.
    return at != _pendingLineup.end() && at - _pendingLineup.begin() != slot && _deps.heroes.IsUnlocked(heroId);
}

Task<> PvpArenaLineupPopupHandler::HandleConfirm() {
    if (_isBusy) co_return;
    const Guard busy = Guard::Raise(_isBusy);
    // Copied before the commit, as the report below needs the old lineup once the new one is
    // stored.
    const std::vector<std::string> before = _deps.lineup.GetLineup();
    // The order counts too, so the same heroes in other slots still go through a commit.
    if (before == _pendingLineup) {
        if (_lineupPopup) _lineupPopup->Hide();
        co_return;
    }
    // On failure the editor stays open with the copy intact, and nothing is reported.
    if (!co_await _notices.Blocking(_deps.lineup.TryCommitLineupAsync(_pendingLineup), "Common/SomethingWentWrong"))
        co_return;
    // Heroes are compared by membership, so one that only changes slot is not logged. From A, B, C
    // to A, D, B, it logs C as removed from slot 3 and D as added in slot 2, counting slots from
    // 1.
    const auto report = [this](auto log, const std::vector<std::string>& from,
                               const std::vector<std::string>& against) {
        for (std::size_t slot = 0; slot < from.size(); ++slot)
            if (!PvpLineupService::IsInLineup(against, from[slot]))
                (_deps.analytics.*log)(from[slot], _deps.heroes.GetHeroLevel(from[slot]),
                                       _deps.heroes.GetHeroStars(from[slot]), static_cast<int>(slot) + 1);
    };
    report(&PvpArenaAnalyticsService::LogLineupHeroRemoved, before, _pendingLineup);
    report(&PvpArenaAnalyticsService::LogLineupHeroAdded, _pendingLineup, before);
    if (_lineupPopup) _lineupPopup->Hide();
}

Task<> PvpArenaLineupPopupHandler::HandleClose() {
    if (_isBusy || !_lineupPopup) co_return;
    if (_pendingLineup != _deps.lineup.GetLineup()) {
        // While the question is open, slot taps, confirm and another close return at once.
        const Guard busy = Guard::Raise(_isBusy);
        if (!co_await AskToConfirm(_deps.popups, Loc::Get("PvpArena/DiscardChanges"),
                                   Loc::Get("PvpArena/YourLineupChangesAreNot"), Loc::Get("PvpArena/Discard"),
                                   Loc::Get("RuneSwap/Cancel")))
            co_return;
    }
    // Tested again, as Execute may have cleared the pointer during the wait.
    if (_lineupPopup) _lineupPopup->Hide();
}

std::vector<std::string> PvpArenaLineupPopupHandler::BuildGridOrder(int slot) const {
    // Free heroes first, then those in another slot, then those not yet owned; the strongest first in each.
    const auto group = [this, slot](const std::string& id) {
        if (!_deps.heroes.IsUnlocked(id)) return 2;
        return InAnotherSlot(id, slot) ? 1 : 0;
    };
    std::vector<std::string> ids;
    for (const Hero& hero : _deps.heroes.GetRoster()) ids.push_back(hero.id);
    // The group outweighs attack: a free hero with attack 50 comes before one in another slot with
    // 90. The sort is stable, so equal heroes keep the roster's order.
    std::ranges::stable_sort(ids, [&](const std::string& a, const std::string& b) {
        const int groupA = group(a);
        const int groupB = group(b);
        if (groupA != groupB) return groupA < groupB;
        return _deps.heroes.GetDisplayInfo(a).attack > _deps.heroes.GetDisplayInfo(b).attack;
    });
    return ids;
}

} // namespace vg
