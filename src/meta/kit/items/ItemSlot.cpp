/*
 * Fills or clears one slot and flies the item it last showed to another node. The remembered face
 * decides what can happen: without one, neither the flight nor the shine starts. During a flight
 * the usual contents are hidden, so filling or clearing the slot meanwhile changes only what
 * appears once the flight completes.
 */
#include "meta/kit/items/ItemSlot.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "meta/kit/items/ItemCell.h"
#include "meta/kit/visuals/ItemCard.h"

namespace vg {
namespace {
constexpr float UnequipAnimationDuration = 0.5f;
}

ItemCard& ItemSlot::SetEquipped(const ItemFace& face, bool canLevelUp, std::function<void()> onTap) {
    _face = face;
    _cell.SetActive(true);
    // Every refresh starts the arrow's hop again from its resting pose.
    Node& arrow = Find("levelUpArrow");
    arrow.SetActive(canLevelUp);
    if (canLevelUp) arrow.Get<Animator>().Play("hop");
    return _cell.GetOrAdd<ItemCell>().Show("cell", face, {}, std::move(onTap));
}

void ItemSlot::SetEmpty() {
    _face.reset();
    _cell.SetActive(false);
}

void ItemSlot::SetEmpty(std::string_view background, std::string_view icon) {
    GetNode().Get<Image>().SetSprite(background);
    Find<Image>("emptyIcon").SetSprite(icon);
    SetEmpty();
}

Future<> ItemSlot::PlayUnequipAnimation(const Node& target) {
    // A flight still running is finished first, since both would move and fade the same leaving
    // card.
    _flight.Complete();
    if (!_face) return _flight.Done();

    _leaving.GetOrAdd<ItemCard>().Show(*_face);
    // The last flight left the card at its target with an alpha of 0, so both are reset before it
    // shows again.
    _leaving.SetPosition({});
    _leaving.SetAlpha(1);
    _leaving.SetActive(true);
    _holder.SetActive(false);
    _flight = Tweens::MoveWorld(_leaving, target.WorldPosition(), UnequipAnimationDuration)
                  .Eased(Ease::InQuad)
                  .With(Tweens::Fade(_leaving, 0, UnequipAnimationDuration).Eased(Ease::InQuad))
                  .OnComplete([this] {
                      _leaving.SetActive(false);
                      _holder.SetActive(true);
                  });
    return _flight.Done();
}

void ItemSlot::RestartPrimalShine() {
    Node* shine = _cell.TryFind("primalShine");
    if (!_face || !shine) return;
    ParticleEmitter& emitter = shine->Get<ParticleEmitter>();
    emitter.Clear();
    emitter.Play();
}

} // namespace vg
