/*
 * Fills the scene's ready-made lineup rows from two lists of heroes. PopulatePairs walks the rows
 * and gives each one the two heroes of its slot and a single list of items. Populate then hides
 * the row, or shows its two hero cards and hands the items to ShowLearnedItems.
 */
#include "pvp/scene/Pvp_PauseScreenRowView.h"

#include "config/tables/SheetDatabase.h"
#include "config/visuals/ItemVisuals.h"
#include "core/enums/HeroEnums.h"
#include "engine/scene/Node.h"
#include "meta/model/items/HeroUtil.h"
#include "meta/screens/heroes/HeroItemView.h"
#include "pvp/scene/Pvp_SkillItemView.h"

#include <fmt/format.h>

namespace vg {

void Pvp_PauseScreenRowView::PopulatePairs(Node& holder, std::span<const Pvp_HeroDisplay> player,
                                           std::span<const Pvp_HeroDisplay> opponent, const SheetDatabase* tables) {
    // The scene decides how many rows there are: the loop ends at the first index without a node,
    // so the numbering must have no gap, and slots past the last row aren't shown. With three
    // rows, three player heroes and two opponents, row 2 gets an empty enemy id.
    for (std::size_t slot = 0;; ++slot) {
        Node* row = holder.TryFind(fmt::format("pauseRow{}", slot));
        if (!row) return;
        const Pvp_HeroDisplay* local = slot < player.size() ? &player[slot] : nullptr;
        const Pvp_HeroDisplay* enemy = slot < opponent.size() ? &opponent[slot] : nullptr;
        // Both heroes of a slot learn the same items.
        const Pvp_HeroDisplay* items = local ? local : enemy;
        row->GetOrAdd<Pvp_PauseScreenRowView>().Populate(
            local ? std::string_view(local->heroId) : std::string_view(),
            enemy ? std::string_view(enemy->heroId) : std::string_view(),
            items ? std::span<const std::string>(items->itemIds) : std::span<const std::string>(), tables);
    }
}

void Pvp_PauseScreenRowView::Populate(std::string_view localHeroId, std::string_view enemyHeroId,
                                      std::span<const std::string> itemIds, const SheetDatabase* tables) {
    const bool isEmpty = localHeroId.empty() && enemyHeroId.empty();
    // Set in both directions, so that a row hidden by an earlier call comes back once it has a
    // hero.
    GetNode().SetActive(!isEmpty);
    if (isEmpty) return;
    ShowHero("localHeroCard", localHeroId, tables);
    ShowHero("enemyHeroCard", enemyHeroId, tables);
    ShowLearnedItems(GetNode(), itemIds, {Service<ItemIconDatabaseSo>(), Service<ItemRarityConfigSo>(), tables});
}

void Pvp_PauseScreenRowView::ShowHero(std::string_view card, std::string_view heroId, const SheetDatabase* tables) {
    Node& node = Find(card);
    node.SetActive(!heroId.empty());
    if (heroId.empty()) return;
    // Without the tables a hero is shown at the Normal tier.
    const HeroTier tier = tables ? HeroUtil::GetTier(HeroUtil::FindConfig(tables->heroes, heroId)) : HeroTier::Normal;
    node.GetOrAdd<HeroItemView>().Show(heroId, tier);
}

} // namespace vg
