/*
 * Turns a damage amount into a signed text, writes it on the one label that fits the kind of hit,
 * and lets that label rise until the node goes back to its pool.
 */
#include "battle/presentation/effects/DamageTextView.h"

#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/world/WorldText.h"

#include <fmt/format.h>

namespace vg {

void DamageTextView::SetDamage(int damage) { Rise("plain", fmt::format("-{0}", damage)); }
void DamageTextView::SetDamageForCharacter(int damage) { Rise("player", fmt::format("-{0}", damage)); }
void DamageTextView::SetCriticalDamage(int damage) { Rise("critical", fmt::format("-{0}!", damage)); }

void DamageTextView::Rise(std::string_view look, const std::string& text) {
    // A rise still under way would otherwise keep moving its label, and its completion could
    // return the node in the middle of the new one.
    Tweens::StopInside(GetNode());
    for (Node* child : GetNode().Children()) child->SetActive(child->Name() == look);
    Node& label = Find(look);
    label.Get<WorldText>().SetText(text);
    label.SetPosition({});
    Tweens::MoveY(label, label.Source()->Float("data-rise"), GetNode().Source()->Float("data-duration"))
        .Eased(Ease::OutCubic)
        .OnComplete([this] { ReturnToPool(); });
}

} // namespace vg
