/*
 * Picks and plays the muzzle flash that fits a bullet. The constructor flattens the child nodes
 * into a list of shape, element and node, `GetMuzzle` searches that list, and
 * `TriggerMuzzleAnimation` moves the whole container to the spawn point before it starts the flash
 * found.
 */
#include "combat/hero/MuzzleContainer.h"

#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"
#include "engine/animation/ManualSpriteAnimator.h"
#include "engine/scene/PrefabElement.h"

namespace vg {

MuzzleContainer::MuzzleContainer(Node& node) : Behaviour(node) {
    for (Node* muzzle : node.Children()) {
        const PrefabElement& source = *muzzle->Source();
        // A flash without the attribute counts as plain, and serves any element that has no flash
        // of its own.
        const auto element = ParseEnum<ElementalType>(source.Text("data-element", "None"));
        if (!element) source.Fail("data-element names no element");
        // One child may serve several bullets: two ids in the attribute give two mappings to the
        // same node.
        for (const auto& shapeId : StringUtils::Split(source.RequiredText("data-shapes"), ' '))
            _muzzleMappings.push_back({std::string(shapeId), *element, muzzle});
    }
}

Node* MuzzleContainer::GetMuzzle(std::string_view shapeId, ElementalType element) const {
    // Of two flashes for the same bullet and element, the later child is the one shown.
    Node* elemental = nullptr;
    Node* plain = nullptr;
    for (const ShapeIdMuzzleMapping& mapping : _muzzleMappings) {
        if (mapping.shapeId != shapeId) continue;
        if (mapping.elementalFilter == ElementalType::None)
            plain = mapping.muzzle;
        else if (mapping.elementalFilter == element)
            elemental = mapping.muzzle;
    }
    return elemental ? elemental : plain;
}

void MuzzleContainer::TriggerMuzzleAnimation(const Node& spawnPoint, std::string_view shapeId, ElementalType element) {
    Node* muzzle = GetMuzzle(shapeId, element);
    if (!muzzle) return;
    // The container is moved, not the flash, so each child keeps its own offset from the spawn
    // point.
    GetNode().SetWorldPosition(spawnPoint.WorldPosition());
    GetNode().SetWorldRotation(spawnPoint.WorldRotation());
    GetNode().SetScale(spawnPoint.WorldScale());
    muzzle->SetActive(true);
    muzzle->Get<ManualSpriteAnimator>().ResumeAnimation();
}

} // namespace vg
