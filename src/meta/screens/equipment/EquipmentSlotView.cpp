/*
 * Shows the piece worn in one gear slot, or the slot's empty picture, and publishes a click event
 * when a worn piece is tapped. SetEquipped and SetEmpty record what the slot holds, and the tap
 * handler, the fly-out and the arrow consult that record later. Neither of them touches the arrow,
 * so a caller stops it before the change and starts it again afterwards. The resting poses of the
 * piece and the arrow are read at construction, and the animations return to them.
 */
#include "meta/screens/equipment/EquipmentSlotView.h"

#include "base/signals/Router.h"
#include "core/text/Loc.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "meta/kit/items/ItemCell.h"
#include "meta/kit/visuals/ItemCard.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/screens/loadout/EquipmentTabMessages.h"
#include "platform/analytics/UIAnalytics.h"

namespace vg {
namespace {

constexpr auto EquipmentSlotWeaponTap = UIAnalytics::Tap::Quiet("equipment_slot_weapon");
constexpr auto EquipmentSlotBodyArmourTap = UIAnalytics::Tap::Quiet("equipment_slot_body_armour");
constexpr auto EquipmentSlotAmuletTap = UIAnalytics::Tap::Quiet("equipment_slot_amulet");
constexpr auto EquipmentSlotBeltTap = UIAnalytics::Tap::Quiet("equipment_slot_belt");
constexpr auto EquipmentSlotGlovesTap = UIAnalytics::Tap::Quiet("equipment_slot_gloves");
constexpr auto EquipmentSlotBootsTap = UIAnalytics::Tap::Quiet("equipment_slot_boots");

// The weapon's case breaks out to the last return, which also gives a value outside the listed
// types a tap to report.
UIAnalytics::Tap SlotTap(EquipmentType slot) {
    switch (slot) {
    case EquipmentType::BodyArmour: return EquipmentSlotBodyArmourTap;
    case EquipmentType::Amulet: return EquipmentSlotAmuletTap;
    case EquipmentType::Belt: return EquipmentSlotBeltTap;
    case EquipmentType::Gloves: return EquipmentSlotGlovesTap;
    case EquipmentType::Boots: return EquipmentSlotBootsTap;
    case EquipmentType::Weapon: break;
    }
    return EquipmentSlotWeaponTap;
}

} // namespace

EquipmentSlotView::EquipmentSlotView(Node& node, EquipmentType slotType) : Behaviour(node), _slotType(slotType) {}

void EquipmentSlotView::SetEquipped(const EquipmentItemData& itemData, std::string_view itemBackground,
                                    std::string_view itemIcon, std::string_view miniBg, std::string_view miniIconSprite,
                                    std::string_view levelBg, bool isSTier, std::string_view sTierIcon,
                                    bool canLevelUp) {
    // The tap handler publishes this model later, so it is replaced with each new piece; otherwise
    // a click would report the previous one.
    _currentModel = EquipmentItemModel{itemData, _slotType, false};
    _hasEquippedItem = true;
    const ItemFace face{.background = std::string(itemBackground),
                        .icon = std::string(itemIcon),
                        .symbol = std::string(miniIconSprite),
                        .badge = std::string(miniBg),
                        .tierIcon = isSTier ? std::string(sTierIcon) : std::string(),
                        .tag = std::string(levelBg),
                        .plusLevel = GetPlusLevel(itemData.Rarity)};
    _cell.SetActive(true);
    _cell.GetOrAdd<ItemCell>()
        .Show("cell", face, {}, [this] { OnTapped(); })
        .SetCaption(Loc::Format("Common/Lvl", itemData.Level));
    // Stored without showing the arrow: it takes effect at the next StartLevelUpArrowAnimation.
    _canLevelUp = canLevelUp;
}

void EquipmentSlotView::SetEmpty(std::string_view emptyBackground, std::string_view emptyIcon) {
    GetNode().Get<Image>().SetSprite(emptyBackground);
    Find<Image>("emptyIcon").SetSprite(emptyIcon);
    _cell.SetActive(false);
    // With both flags down a tap does nothing, a fly-out calls back at once and the arrow will not
    // start, though one already hopping still has to be stopped.
    _hasEquippedItem = false;
    _canLevelUp = false;
}

void EquipmentSlotView::PlayUnequipAnimation(const Node& target, float duration, std::function<void()> onComplete) {
    _flight.Complete();
    if (!_hasEquippedItem) {
        if (onComplete) onComplete();
        return;
    }
    // On its way out the piece passes the slots below it and the shelf, and shows over them.
    _flightLift = LiftToSortOrder(_equipped, LayerSortOrder(GetNode()) + 1);
    // Move and fade share one duration and easing, so the piece is fully transparent just as it
    // arrives.
    _flight = Tweens::MoveWorld(_equipped, target.WorldPosition(), duration)
                  .Eased(Ease::InQuad)
                  .With(Tweens::Fade(_equipped, 0, duration).Eased(Ease::InQuad))
                  .OnComplete([this, onComplete = std::move(onComplete)] {
                      // Pose and alpha are restored before the callback, which may put the next
                      // piece into the same container; the other way round, that piece would be
                      // set up faded out at the target.
                      ResetAnimationState();
                      if (onComplete) onComplete();
                  });
}

void EquipmentSlotView::ResetAnimationState() {

    _equipped.SetPosition(_originalPosition);
    _equipped.SetAlpha(1);
}

void EquipmentSlotView::StartLevelUpArrowAnimation() {
    if (!_canLevelUp) return;
    _arrow.SetActive(true);
    _arrowPicture.SetPosition(_arrowOriginalPosition);
    _arrowPicture.SetScale(1);
    _arrow.Get<Animator>().Play("hop");
}

void EquipmentSlotView::StopLevelUpArrowAnimation() {
    // The clip stops before the pose is reset, or it could move the picture once more afterwards.
    _arrow.Get<Animator>().Stop();
    _arrowPicture.SetPosition(_arrowOriginalPosition);
    _arrowPicture.SetScale(1);
    _arrow.SetActive(false);
}

void EquipmentSlotView::OnTapped() const {
    if (!_hasEquippedItem) return;
    UIAnalytics::Track(UIAnalytics::Screen::Equipment, SlotTap(_slotType));
    Service<Router>().Publish(EquipmentItemClickedEvent{_currentModel, true});
}

} // namespace vg
