/*
 * Draws a rune on a merge card, and strips the same view down to a bare copy of the rune.
 * SetAsClone takes away parts of what UpdateView drew, and UpdateView clears the copy's flag and
 * guid, so a copy is drawn first and marked second.
 */
#include "meta/screens/runes/RuneMergeItemView.h"

#include "meta/kit/visuals/ItemCard.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/kit/visuals/RuneVisualConfig.h"

namespace vg {

// The mark's place is read before anything moves it, so that UpdateView can put it back.
RuneMergeItemView::RuneMergeItemView(Node& node, const ItemFaces& faces)
    : MergeItemViewBase(node), _faces(faces), _primalMarkHome(PlaceOf(Find("cardTier"))) {}

bool RuneMergeItemView::ShouldShowGrayedBackground() const {
    const Node* background = GetNode().TryFind("cardBackground");
    // False once SetHideBackground has hidden the square, and for a cell that has none.
    return background && background->IsActiveSelf();
}

void RuneMergeItemView::UpdateView(const RuneCellModel& model, const RuneVisualConfig& config, bool isLocked,
                                   bool isSelected, bool isBaseItem, bool showNotification) {
    _currentData = model.Data;
    _currentCategory = model.Category;
    _isClone = false;
    _cloneRuneGuid.clear();
    GetNode().SetName(model.Data.RuneId);
    // The square of its rarity, the frame of its category, its picture and its plus level; the Primal mark for a rune
    // of that category alone.
    ItemFace face = _faces.Rune(model.Data.RuneId, model.Data.Rarity);
    face.tierIcon = model.Category == RuneCategory::Primal ? std::string(config.pTierIcon) : std::string();
    Card().Show(face);
    Put(Find("cardTier"), _primalMarkHome);
    Find("betterIndicator").SetActive(false);
    Find("equippedIndicator").SetActive(model.Data.IsEquipped);
    // A dot that the caller asks for still gives way to a lock, a selection or the base mark.
    Find("notificationIcon").SetActive(showNotification && !isLocked && !isSelected && !isBaseItem);
    // The base rune and the chosen ones share one mark; they are grayed just as locked ones are.
    ShowMarks(isLocked, isSelected || isBaseItem);
    UpdateGrayedOutState(isLocked || isSelected || isBaseItem);
}

void RuneMergeItemView::SetAsClone(std::string runeGuid) {
    _isClone = true;
    _cloneRuneGuid = std::move(runeGuid);
    SetHideBackground(true);
    Find("notificationIcon").SetActive(false);
    Find("cardPlus").SetActive(false);
    Node& mark = Find("cardTier");
    // Read before the anchors change: once both sit on the middle point, the size delta is the
    // whole size, so the mark keeps the size it had.
    const Vec2 size = mark.Size();
    Put(mark,
        {.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .sizeDelta = size, .position = ClonePrimalMarkPosition});
}

void RuneMergeItemView::Put(Node& node, const Place& place) {
    node.SetAnchors(place.anchorMin, place.anchorMax);
    node.SetSizeDelta(place.sizeDelta);
    node.SetPosition(place.position);
}

void RuneMergeItemView::SetHideBackground(bool hide) {
    if (Node* background = GetNode().TryFind("cardBackground")) background->SetActive(!hide);
}

} // namespace vg
