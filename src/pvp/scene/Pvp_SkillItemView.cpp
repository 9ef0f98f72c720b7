/*
 * Draws learned items into a row's fixed frames in one pass, filling from the first frame on and
 * then hiding the frames left over.
 */
#include "pvp/scene/Pvp_SkillItemView.h"

#include "combat/items/ItemGrants.h"
#include "config/tables/FindRow.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/visuals/ItemVisuals.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

namespace vg {

void ShowLearnedItems(Node& row, std::span<const std::string> itemIds, const Pvp_SkillItemLooks& looks) {
    constexpr int ItemSlots = 4;
    int slot = 0;
    for (const std::string& item : itemIds) {
        if (slot == ItemSlots) break;
        const std::string_view icon = looks.icons.GetIconById(item);
        if (icon.empty()) continue;
        // The slot moves on only here, after the icon check, so a skipped item leaves no gap: of
        // items A, B and C where B has no icon, A takes item0 and C takes item1.
        Node& frame = row.Find(fmt::format("item{}", slot++));
        frame.SetActive(true);
        frame.Find<Image>("icon").SetSprite(icon);
        // The frame shows the item's rarity, as its row of the item table gives it.
        const Item* config = looks.tables ? FindRow(looks.tables->items, &Item::id, item) : nullptr;
        const ItemRarityVisuals* rarity =
            looks.rarities.GetRarityVisuals(GetRarityFromQuality(config ? config->quality : ""));
        // Without a frame sprite for the rarity, the frame keeps the one it already has.
        if (rarity && !rarity->itemFrame.empty()) frame.Get<Image>().SetSprite(rarity->itemFrame);
    }
    // Clears what an earlier, longer list left visible: two items shown hide item2 and item3, and
    // an empty list hides all four.
    for (; slot < ItemSlots; ++slot) row.Find(fmt::format("item{}", slot)).SetActive(false);
}

} // namespace vg
