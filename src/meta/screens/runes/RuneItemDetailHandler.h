#pragma once

#include "base/container/Handler.h"
#include "core/enums/RuneEnums.h"
#include "data/loadout/RuneData.h"
#include "meta/screens/runes/RuneItemDetailPopup.h"

#include <string>

namespace vg {

class GuidSource;
class HighlightTargets;
class IRuneService;
class PopupLoader;
class PrimalSlotUnlockService;
class Router;
class RuneDataRepo;
class SheetDatabaseSo;

/// One opening of a rune's detail popup: one of the player's runes, with the button that equips, swaps or unequips it,
/// or any rune id and rarity to look at only.
class RuneItemDetailHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popupLoader;
        const SheetDatabaseSo& sheetDatabase;
        RuneDataRepo& runeDataRepo;
        IRuneService& runeService;
        const PrimalSlotUnlockService& primalSlotUnlockService;
        Router& router;
        HighlightTargets& highlightTargets;
        GuidSource& guids;
    };
    explicit RuneItemDetailHandler(Deps deps) : _deps(deps) {}

    /// Shows an owned rune and does what the player presses; finishes when the popup closes. Nothing is shown for a
    /// rune that the tables don't describe.
    Task<> Execute(RuneItemData rune);
    /// Shows any rune, with no button; finishes once it is shown.
    Task<> Execute(std::string runeId, RuneRarity rarity);

    /// What the popup shows of an owned rune: whether a twin is worn, and the stats of its category at its rarity.
    RuneItemDetailPopupData BuildPopupData(const RuneItemData& rune, const RuneConfig& config) const;

private:
    void HandleEquipPressed();
    void HandleUnequipPressed();
    /// Draws the rune anew from the save, or closes the popup once it is gone.
    void HandleDataChanged();
    /// Asks the slots to swap the rune with its worn twin, if it has one.
    bool TryStartAnimatedSwap(const RuneItemData& rune, RuneCategory category);
    /// Once the popup that asked for it has gone, lifts the category's slots for the player to pick the one to replace.
    Task<> StartReplaceHighlight(std::string runeGuid, RuneCategory category);
    void Close();

    Deps _deps;
    RuneItemDetailPopup* _currentPopup = nullptr;
    std::string _runeGuid;
};

} // namespace vg
