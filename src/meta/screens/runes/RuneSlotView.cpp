/*
 * Shows one slot in one of three states, worn, empty or locked, and flies the worn rune out when
 * it leaves. The setters switch the cell and the lock, while a flight hides the holder and moves a
 * separate card, so that a redraw and a flight don't disturb each other. The face kept by the last
 * SetEquipped is what the flying card shows, so a flight has to start before the slot is redrawn.
 */
#include "meta/screens/runes/RuneSlotView.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "meta/kit/items/ItemCell.h"
#include "meta/kit/visuals/ItemCard.h"
#include "meta/model/items/RarityLadder.h"

namespace vg {

RuneSlotView::RuneSlotView(Node& node, RuneCategory category, int slotIndex)
    : Behaviour(node), _category(category), _slotIndex(slotIndex), _isPrimal(category == RuneCategory::Primal) {
    DisableReplaceMode();
    _locked.SetActive(false);
    Listen(_replace.Get<Button>().OnClick, [this] { OnReplaceModeClicked.Emit(this); });
    // Only a Primal slot answers a tap on its lock.
    if (_isPrimal) Listen(_locked.Get<Button>().OnClick, [this] { OnLockedClicked.Emit(this); });
}

void RuneSlotView::SetEquipped(const RuneItemData& rune, std::string_view cardBackground, std::string_view frame,
                               std::string_view itemIcon, std::string_view levelBg, std::string_view pTierIcon,
                               std::function<void()> onTap) {
    _equippedRune = rune;
    // The face is kept for PlayUnequipAnimation, which draws it on the leaving card. Only Primal
    // slots carry the tier icon.
    _face = ItemFace{.background = std::string(cardBackground),
                     .icon = std::string(itemIcon),
                     .frame = std::string(frame),
                     .tierIcon = _isPrimal ? std::string(pTierIcon) : std::string(),
                     .tag = std::string(levelBg),
                     .plusLevel = GetPlusLevel(rune.Rarity)};
    _locked.SetActive(false);
    _cell.SetActive(true);
    _cell.GetOrAdd<ItemCell>().Show("cell", _face, {}, std::move(onTap));
    // A rune slot has no level-up arrow.
    Find("levelUpArrow").SetActive(false);
}

void RuneSlotView::SetEmpty() {
    _equippedRune.reset();
    _cell.SetActive(false);
    _locked.SetActive(false);
}

void RuneSlotView::SetLocked() {
    _equippedRune.reset();
    _cell.SetActive(false);
    _locked.SetActive(true);
}

void RuneSlotView::EnableReplaceMode() { _replace.SetActive(true); }
void RuneSlotView::DisableReplaceMode() { _replace.SetActive(false); }

void RuneSlotView::PlayUnequipAnimation(const Node& target, float duration, std::function<void()> onComplete) {
    // An earlier flight is completed first, because the new one uses the same leaving card and the
    // same lift.
    _flight.Complete();
    // With nothing to fly, the callback still runs, at once, so that a caller waiting for the
    // landing goes on.
    if (!_equippedRune || !_cell.IsActiveSelf()) {
        if (onComplete) onComplete();
        return;
    }
    _leaving.GetOrAdd<ItemCard>().Show(_face);
    _leaving.SetPosition({});
    _leaving.SetAlpha(1);
    _leaving.SetActive(true);
    // The setters never touch the holder, so a rune put in during the flight stays hidden until
    // ResetAnimationState shows it again.
    _holder.SetActive(false);
    // On its way out the rune passes over the panels below it and the shelf.
    _flightLift = LiftToSortOrder(_leaving, LayerSortOrder(GetNode()) + 1);
    _flight = Tweens::MoveWorld(_leaving, target.WorldPosition(), duration)
                  .Eased(Ease::InQuad)
                  .With(Tweens::Fade(_leaving, 0, duration).Eased(Ease::InQuad))
                  .OnComplete([this, onComplete = std::move(onComplete)] {
                      // The slot is put back before the callback runs, so the callback finds the
                      // new content on show.
                      ResetAnimationState();
                      if (onComplete) onComplete();
                  });
}

void RuneSlotView::ResetAnimationState() {
    _flightLift.Release();
    _leaving.SetActive(false);
    _leaving.SetPosition({});
    _leaving.SetAlpha(1);
    _holder.SetActive(true);
}

void RuneSlotView::RestartPrimalShine() {
    Node* shine = _cell.TryFind("primalShine");
    if (!_isPrimal || !_equippedRune || !shine) return;
    ParticleEmitter& emitter = shine->Get<ParticleEmitter>();
    // Clearing removes the particles still alive, so that the shine starts over instead of adding
    // to the old one.
    emitter.Clear();
    emitter.Play();
}

} // namespace vg
