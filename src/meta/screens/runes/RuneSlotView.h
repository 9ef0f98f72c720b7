#pragma once

#include "base/Guard.h"
#include "base/signals/Signal.h"
#include "core/enums/RuneEnums.h"
#include "data/loadout/RuneData.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "meta/model/rewards/ItemFace.h"

#include <functional>
#include <optional>
#include <string_view>

namespace vg {

/// One of the thirteen rune slots around the hero, on the prefab "equipment/slot": the rune worn there, an empty
/// place, or a Primal slot's lock.
class RuneSlotView final : public Behaviour {
public:
    RuneSlotView(Node& node, RuneCategory category, int slotIndex);

    [[nodiscard]] RuneCategory Category() const { return _category; }
    [[nodiscard]] int SlotIndex() const { return _slotIndex; }
    [[nodiscard]] const std::optional<RuneItemData>& EquippedRune() const { return _equippedRune; }

    /// `onTap` opens the rune's details.
    void SetEquipped(const RuneItemData& rune, std::string_view cardBackground, std::string_view frame,
                     std::string_view itemIcon, std::string_view levelBg, std::string_view pTierIcon,
                     std::function<void()> onTap);
    void SetEmpty();
    void SetLocked();
    /// The button that picks this slot for the rune waiting to go in.
    void EnableReplaceMode();
    void DisableReplaceMode();

    /// Lets the rune on show fly to `target` and fade, then calls `onComplete`. Call it as the save changes, before
    /// the redraw of the next tick: whatever the slot is given meanwhile stays hidden until the flight is over. At once
    /// for a slot that shows no rune.
    void PlayUnequipAnimation(const Node& target, float duration, std::function<void()> onComplete);
    /// A Primal slot that holds a rune shows its shine again from the start.
    void RestartPrimalShine();
    /// What shows in the slot is back in its place, whole.
    void ResetAnimationState();

    Signal<RuneSlotView*> OnReplaceModeClicked;
    Signal<RuneSlotView*> OnLockedClicked;

private:
    RuneCategory _category;
    int _slotIndex;
    bool _isPrimal;
    Node& _holder = Find("equippedContainer");
    Node& _cell = Find("cell");
    Node& _leaving = Find("leavingCard");
    Node& _locked = Find("lockedButton");
    Node& _replace = Find("replaceModeButton");
    std::optional<RuneItemData> _equippedRune;
    ItemFace _face;
    Tween _flight;
    Guard _flightLift;
};

} // namespace vg
