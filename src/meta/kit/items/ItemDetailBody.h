#pragma once

#include "engine/scene/Behaviour.h"
#include "meta/kit/items/ItemDetails.h"

namespace vg {

struct RarityPalette;

/// Lays an item's details out on the prefab "equipment/detail_body": card, stats, level and abilities. Its node may be
/// any above that prefab, and a "ribbon" below it takes the name.
class ItemDetailBody final : public Behaviour {
public:
    struct Deps {
        const RarityPalette& palette;
    };
    ItemDetailBody(Node& node, Deps deps) : Behaviour(node), _deps(deps) {}

    void Show(const ItemDetails& details);

private:
    void ShowLevel(const std::optional<ItemDetails::Level>& level);
    void ShowAbility(Node& line, const ItemDetails::Ability& ability);
    void ShowRarity(Node& chip, EquipmentRarity rarity);

    Deps _deps;
};

} // namespace vg
