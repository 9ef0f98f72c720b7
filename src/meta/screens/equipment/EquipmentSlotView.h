#pragma once

#include "base/Guard.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "meta/model/items/EquipmentGridModels.h"

#include <functional>
#include <string_view>

namespace vg {

/// One of the six gear slots around the hero, on the prefab "equipment/slot": the piece worn there, or the slot's
/// faint picture, and a hopping arrow while the piece can be levelled up.
class EquipmentSlotView final : public Behaviour {
public:
    EquipmentSlotView(Node& node, EquipmentType slotType);

    [[nodiscard]] EquipmentType SlotType() const { return _slotType; }

    void SetEquipped(const EquipmentItemData& itemData, std::string_view itemBackground, std::string_view itemIcon,
                     std::string_view miniBg, std::string_view miniIconSprite, std::string_view levelBg, bool isSTier,
                     std::string_view sTierIcon, bool canLevelUp);
    void SetEmpty(std::string_view emptyBackground, std::string_view emptyIcon);

    /// The piece on show flies to `target` and fades; then the slot is back as it was, ready for what comes next,
    /// and `onComplete` is called. At once for an empty slot.
    void PlayUnequipAnimation(const Node& target, float duration, std::function<void()> onComplete);
    void ResetAnimationState();

    /// Only while the piece can be levelled up: the arrow hops from its resting pose, over and over.
    void StartLevelUpArrowAnimation();
    /// The arrow back at rest, out of sight.
    void StopLevelUpArrowAnimation();

private:
    void OnTapped() const;

    EquipmentType _slotType;
    Node& _equipped = Find("equippedContainer");
    Node& _cell = Find("cell");
    Node& _arrow = Find("levelUpArrow");
    Node& _arrowPicture = Find("levelUpArrow/arrow");
    Vec2 _originalPosition = _equipped.Position();
    Vec2 _arrowOriginalPosition = _arrowPicture.Position();
    Tween _flight;
    Guard _flightLift;
    EquipmentItemModel _currentModel;
    bool _hasEquippedItem = false;
    bool _canLevelUp = false;
};

} // namespace vg
