/*
 * Draws the gear and material cells of a merge grid and passes their taps on. Each UpdateView
 * stores the model, ends any state as a copy, draws the card, sets the marks and then decides on
 * the grey cover. A view turns into a copy only through SetAsClone, so that call has to come after
 * the drawing. The shared base holds the button, the lock, the check mark and the cover, and asks
 * the derived view whether there is a background to cover.
 */
#include "meta/screens/merge/MergeItemViews.h"

#include "engine/ui/Button.h"
#include "meta/kit/visuals/ItemCard.h"
#include "meta/kit/visuals/ItemFaces.h"

namespace vg {
namespace {

/// The card's background, which the grey cover lies over.
bool ShowsBackground(const Node& cell) {
    // A cell with no such node counts as having no background, so it never gets the cover.
    const Node* background = cell.TryFind("cardBackground");
    return background && background->IsActiveSelf();
}

} // namespace

MergeItemViewBase::MergeItemViewBase(Node& node)
    : Behaviour(node), _card(Find("card").GetOrAdd<ItemCard>()), _button(node.Get<Button>()) {}

void MergeItemViewBase::OnEnable() {
    // The subscription is held only while enabled, so a disabled cell emits nothing.
    _click = _button.OnClick.Subscribe([this] { OnClicked.Emit(this); });
}

void MergeItemViewBase::OnDisable() { _click.Reset(); }

void MergeItemViewBase::UpdateGrayedOutState(bool showOverlay) {
    _grayedOutBackground.SetActive(showOverlay && ShouldShowGrayedBackground());
}

void MergeItemViewBase::SetInteractable(bool interactable) { _button.SetInteractable(interactable); }

void MergeItemViewBase::ShowMarks(bool isLocked, bool isChecked) {
    _lockIcon.SetActive(isLocked);
    _checkIcon.SetActive(isChecked);
    // Only the lock stops taps: a checked cell that isn't locked can still be tapped.
    SetInteractable(!isLocked);
}

EquipmentMergeItemView::EquipmentMergeItemView(Node& node, const ItemFaces& faces)
    : MergeItemViewBase(node), _faces(faces) {}

bool EquipmentMergeItemView::ShouldShowGrayedBackground() const { return ShowsBackground(GetNode()); }

void EquipmentMergeItemView::UpdateView(const EquipmentItemModel& model, bool isLocked, bool isSelected,
                                        bool isBaseItem, bool showNotification) {
    _currentModel = model;
    _isClone = false;
    _cloneItemGuid.clear();
    GetNode().SetName(model.Data.ItemId);
    // The background, the picture, the slot's mark on its colour, the plus level and the S tier's mark.
    Card().Show(_faces.Gear(model.Data.ItemId, model.Data.Rarity));
    Find("betterIndicator").SetActive(false);
    Find("equippedIndicator").SetActive(model.Data.IsEquipped);
    // The notification gives way to any other state: asked for on a selected piece, it stays
    // hidden.
    Find("notificationIcon").SetActive(showNotification && !isLocked && !isSelected && !isBaseItem);
    ShowMarks(isLocked, isSelected || isBaseItem);
    // Comes after the card is drawn, because the cover depends on whether the card's background is
    // active now.
    UpdateGrayedOutState(isLocked || isSelected || isBaseItem);
}

void EquipmentMergeItemView::SetAsClone(std::string itemGuid) {
    _isClone = true;
    _cloneItemGuid = std::move(itemGuid);
}

MaterialMergeItemView::MaterialMergeItemView(Node& node, const ItemFaces& faces)
    : MergeItemViewBase(node), _faces(faces) {}

bool MaterialMergeItemView::ShouldShowGrayedBackground() const { return ShowsBackground(GetNode()); }

void MaterialMergeItemView::UpdateView(const MaterialItemModel& material, bool isLocked, bool isSelected,
                                       bool useMiniIcon) {
    _currentMaterial = material;
    // The copied type and rarity keep their old values here, so they mean something only while
    // IsClone is true.
    _isClone = false;
    GetNode().SetName("material");
    Card().Show(_faces.Material(material.EquipmentType, material.Rarity, useMiniIcon));
    for (const char* mark : {"betterIndicator", "equippedIndicator", "notificationIcon"}) Find(mark).SetActive(false);
    ShowMarks(isLocked, isSelected);
    UpdateGrayedOutState(isLocked || isSelected);
}

void MaterialMergeItemView::SetAsClone(EquipmentType type, EquipmentBaseRarity rarity) {
    _isClone = true;
    _cloneMaterialType = type;
    _cloneMaterialRarity = rarity;
}

} // namespace vg
