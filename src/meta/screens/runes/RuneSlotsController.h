#pragma once

#include "base/container/Handler.h"
#include "core/enums/RuneEnums.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace vg {

class HeroPreview;
class SelectedHeroProvider;
class ItemDescriber;
class ItemFaces;
class PopupLoader;
class PrimalSlotUnlockService;
class Router;
class RuneDataRepo;
class RuneSlotView;
class IRuneService;
struct RuneVisualConfig;
struct RuneAnimatedSwapRequestEvent;
struct RuneEquippedEvent;
class RuneItemDetailHandler;
struct RuneItemData;
struct RuneReplaceTargetRequestEvent;
class SheetDatabaseSo;

/// The thirteen rune slots around the hero, and every way in which a rune gets into one or out of it.
class RuneSlotsController final : public Behaviour {
public:
    struct Deps {
        RuneDataRepo& repo;
        IRuneService& service;
        const PrimalSlotUnlockService& primalSlots;
        const SelectedHeroProvider& heroes;
        const SheetDatabaseSo& tables;
        const ItemFaces& faces;
        const RuneVisualConfig& visuals;
        const ItemDescriber& describer;
        PopupLoader& popups;
        Router& router;
        Factory<RuneItemDetailHandler> details;
    };
    RuneSlotsController(Node& node, Deps deps);

    /// Opens a rune's popup, and does what the player asks for there.
    void ShowDetails(const std::string& runeGuid);

private:
    void OnEnable() override { UpdateSlots(); }
    void UpdateSlots();
    void UpdateSlot(RuneSlotView& slot);
    /// The first slot view of that category and index; null when there is none.
    RuneSlotView* FindSlot(RuneCategory category, int index) const;
    void ExplainLock(int primalSlot) const;

    /// The twin leaves its slot, and then the rune takes it.
    Task<> SwapWithTwin(RuneAnimatedSwapRequestEvent request);
    /// The slot's flourish and the hero's pose for a rune that has just gone in.
    void OnRuneEquipped(const RuneEquippedEvent& event);

    // Into a category that is full
    void OnReplaceTargetRequested(const RuneReplaceTargetRequestEvent& request);
    void LeaveReplaceMode();
    Task<> HideHighlight();
    /// Of one category; `None` hides them all.
    void ShowReplaceButtons(RuneCategory category);
    Task<> OnReplaceSlotPicked(RuneCategory category, int index);
    Task<> Replace(RuneItemData oldRune, std::string newGuid, RuneCategory category);

    RuneCategory CategoryOf(const RuneItemData& rune) const;
    const RuneItemData* WornIn(RuneCategory category, int index) const;

    Deps _deps;
    HeroPreview& _hero;
    Node& _inventory = Find("inventory");
    std::vector<RuneSlotView*> _slots;
    std::string _pendingReplaceGuid;
    RuneCategory _pendingReplaceCategory = RuneCategory::None;
};

} // namespace vg
