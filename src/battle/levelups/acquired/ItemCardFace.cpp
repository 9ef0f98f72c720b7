#include "battle/levelups/acquired/ItemCardFace.h"

#include "base/records/EnumNames.h"
#include "combat/items/ItemGrants.h"
#include "config/tables/ItemRows.h"
#include "config/visuals/ItemVisuals.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <utility>

namespace vg {

namespace {

void SetTextOrHide(Label& label, std::string_view text) {
    label.SetText(text);
    label.GetNode().SetActive(!text.empty());
}

} // namespace

ItemCardText ItemCardText::Of(const Item& item) {
    return {item.id, item.quality, Loc::Get(LocKeys::ItemName(item.id), item.name),
            Loc::Get(LocKeys::ItemDescription(item.id), item.description),
            Loc::Get(LocKeys::ItemStatDescription(item.id), item.statDescription)};
}

ItemCardFace::ItemCardFace(Node& node) : Behaviour(node) {}

void ItemCardFace::ShowCard(const ItemCardText& text) {
    Find<Image>("itemIcon").SetSprite(_icons.GetIconById(text.id));
    Find<Label>("itemName").SetText(text.name);
    SetTextOrHide(Find<Label>("itemDescription"), text.description);
    SetTextOrHide(Find<Label>("itemStatDescription"), text.statDescription);
    SetRarity(GetRarityFromQuality(text.quality));
}

void ItemCardFace::MakeRoomFor(std::span<const ItemCardText> texts) {
    for (const auto [label, field] :
         {std::pair{"itemName", &ItemCardText::name}, std::pair{"itemDescription", &ItemCardText::description},
          std::pair{"itemStatDescription", &ItemCardText::statDescription}}) {
        std::size_t longest = 0;
        for (const ItemCardText& text : texts) longest = std::max(longest, (text.*field).size());
        Find<Label>(label).ReserveText(longest);
    }
}

void ItemCardFace::SetRarity(ItemRarity rarity) {
    Find("header").SetActive(rarity != ItemRarity::None);
    const std::string_view name = EnumName(rarity);
    Find<Label>("headerText").SetText(Loc::Get("Common/" + std::string(name), name));

    const ItemRarityVisuals* visuals = _rarities.GetRarityVisuals(rarity);
    if (!visuals) visuals = _rarities.GetRarityVisuals(ItemRarity::None);
    if (!visuals) return;
    Find<Image>("backgroundGlow").SetSprite(visuals->backgroundGlow);
    Find<Image>("background").SetSprite(visuals->background);
    Find<Image>("headerGlow").SetSprite(visuals->headerGlow);
    Find<Image>("header").SetSprite(visuals->header);
    Find<Image>("cornerMark").SetSprite(visuals->ribbon);
    Find<Image>("itemFrame").SetSprite(visuals->itemFrame);
}

} // namespace vg
