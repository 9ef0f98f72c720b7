#pragma once

#include "core/enums/RuneEnums.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace vg {

class HeroPreview;
class SelectedHeroProvider;
class ItemDescriber;
class ItemFaces;
class PopupLoader;
class PrimalSlotUnlockService;
class Router;
class RuneDataRepo;
class RuneService;
struct RuneItemData;
class SheetDatabaseSo;

/// The thirteen rune slots around the hero, and every way in which a rune gets into one or out of it.
class RuneSlotsController final : public Behaviour {
public:
    struct Deps {
        RuneDataRepo& repo;
        RuneService& service;
        const PrimalSlotUnlockService& primalSlots;
        const SelectedHeroProvider& heroes;
        const SheetDatabaseSo& tables;
        const ItemFaces& faces;
        const ItemDescriber& describer;
        PopupLoader& popups;
        Router& router;
    };
    RuneSlotsController(Node& node, Deps deps);

    /// Opens a rune's popup, and does what the player asks for there.
    void ShowDetails(const std::string& runeGuid);

private:
    void OnEnable() override { UpdateSlots(); }
    void UpdateSlots();
    void UpdateSlot(RuneCategory category, int index);
    void ExplainLock(int primalSlot) const;

    void ToggleEquipped(const std::string& runeGuid);
    void Equip(const RuneItemData& rune);
    /// Animates what the save says by now. `replaced` is whether the slot still shows another rune.
    Task<> ShowEquipped(std::string runeGuid, bool replaced);

    // Into a category that is full
    void StartReplaceMode(const RuneItemData& rune);
    Task<> LeaveReplaceMode();
    /// Of one category; `None` hides them all.
    void ShowReplaceButtons(RuneCategory category);
    Task<> OnReplaceSlotPicked(RuneCategory category, int index);
    void Replace(const RuneItemData& oldRune, const std::string& newGuid);

    Node& SlotNode(RuneCategory category, int index) const;
    RuneCategory CategoryOf(const RuneItemData& rune) const;
    const RuneItemData* WornIn(RuneCategory category, int index) const;

    Deps _deps;
    HeroPreview& _hero;
    Node& _inventory = Find("inventory");
    std::string _pendingReplaceGuid;
};

} // namespace vg
