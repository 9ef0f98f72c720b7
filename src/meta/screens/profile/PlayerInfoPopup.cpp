/*
 * Shows a player's loadout read-only: header, worn gear, hero, runes and, if asked for, the
 * lineup. The sections are drawn one after another from the same loadout, and gear and runes
 * become reward tiles by way of the display service. The nodes stay between showings, so each
 * section also sets its empty places, or the last player's things would remain. The handler at the
 * end shows the popup and waits until it closes.
 */
#include "meta/screens/profile/PlayerInfoPopup.h"

#include "base/records/EnumNames.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/text/NumberFormatter.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "meta/kit/items/ItemInfoService.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "meta/kit/visuals/ItemCard.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/screens/heroes/HeroItemView.h"
#include "meta/screens/loadout/HeroPreview.h"
#include "meta/screens/profile/AvatarUI.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr EquipmentType Slots[] = {EquipmentType::Weapon,     EquipmentType::Amulet, EquipmentType::Gloves,
                                   EquipmentType::BodyArmour, EquipmentType::Belt,   EquipmentType::Boots};
// The hero shown when the loadout names none.
constexpr std::string_view DefaultHero = "hero_joe";
constexpr std::string_view ResetState = "Reset";
constexpr int LineupSlots = 3;

} // namespace

PlayerInfoPopup::PlayerInfoPopup(Node& node, Deps deps) : PopupBase(node), _deps(deps) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

void PlayerInfoPopup::OnShow(const PlayerInfoPopupData& data) {
    ShowHeader(data.loadout);
    ShowEquipment(data.loadout);
    ShowHero(data.loadout);
    ShowRunes(data.loadout);
    // The section is switched both ways, as an earlier showing may have left it on or off; its
    // contents are filled only when it shows.
    Find("lineupSection").SetActive(data.showLineup);
    if (data.showLineup) ShowLineup(data.loadout);
}

void PlayerInfoPopup::ShowHeader(const PlayerLoadout& loadout) {
    // A name is the player's own: shown as it is.
    Find<Label>("nameText").SetText(loadout.displayName);
    // The level is written out in full, while the large figures below are shortened.
    Find<Label>("levelText").SetText(fmt::format("{}", loadout.xpLevel));
    Find<Label>("combatPowerText").SetText(NumberFormatter::ToCompact(loadout.combatPower));
    Find<Label>("damageText").SetText(NumberFormatter::ToCompact(loadout.totalDamage));
    Find<Label>("healthText").SetText(NumberFormatter::ToCompact(loadout.totalHealth));
    Find("avatar").GetOrAdd<AvatarUI>().SetAvatar(loadout.avatarKey);
}

// An entry doesn't say where it is worn, so its slot comes from the tables by its id. An id that
// the tables lack is passed over, and of two entries for one slot the first wins. The result
// points into the loadout and is valid only as long as that is; null means an empty slot.
const PlayerLoadout::EquipmentEntry* PlayerInfoPopup::WornIn(const PlayerLoadout& loadout, EquipmentType slot) const {
    for (const auto& entry : loadout.equipment) {
        const EquipmentConfig* config = EquipmentUtil::FindEquipmentConfig(_deps.tables.database.equipments, entry.id);
        if (config && config->slot == slot) return &entry;
    }
    return nullptr;
}

void PlayerInfoPopup::ShowEquipment(const PlayerLoadout& loadout) {
    for (const EquipmentType slot : Slots) {
        // The node's name is built from the enum's, as in "slotWeapon", so renaming either one
        // breaks the lookup.
        Node& place = Find("slot" + std::string(EnumName(slot)));
        const PlayerLoadout::EquipmentEntry* entry = WornIn(loadout, slot);
        // Background and card are opposites: exactly one of them shows, whether or not the slket
        // was filled last time.
        place.Find("emptyBg").SetActive(!entry);
        Node& card = place.Find("card");
        card.SetActive(entry != nullptr);
        if (!entry) continue;
        // A tile of the reward kind, so that a tap explains the piece.
        const Reward piece{.kind = RewardKind::Equipment,
                           .amount = 1,
                           .equipmentType = slot,
                           .itemId = entry->id,
                           .rarity = entry->rarity,
                           .level = entry->level};
        RewardItemData tile = _deps.display.ToRewardItemData(piece);
        // The piece is explained at its owner's level, where a reward's is at ours.
        if (tile.onClick)
            tile.onClick = [info = _deps.info, id = entry->id, rarity = entry->rarity, level = entry->level](Vec2) {
                // Id, rarity and level were copied into the tap, which comes long after this loop
                // and its entry.
                info->ShowGear(id, rarity, level);
            };
        card.GetOrAdd<RewardItemView>().Setup(tile);
        // The level is put on after Setup has drawn the tile, and is the owner's too.
        card.GetOrAdd<ItemCard>().ShowTopRightLevel(entry->level);
    }
}

void PlayerInfoPopup::ShowHero(const PlayerLoadout& loadout) {
    HeroPreview& preview = Find("heroPreview").GetOrAdd<HeroPreview>();
    const std::string hero = loadout.previewHeroId.empty() ? std::string(DefaultHero) : loadout.previewHeroId;
    Animator* animator = preview.Show(hero);
    // Without an animator there is nothing to pose, so the weapon doesn't matter.
    if (!animator) return;
    const PlayerLoadout::EquipmentEntry* weapon = WornIn(loadout, EquipmentType::Weapon);
    // The idle depends on the weapon worn: no weapon gives an empty name, which falls through to
    // the unarmed idle below, as does a name that this hero's animator has no clip for.
    std::string idle = weapon ? EquipmentUtil::GetIdleAnimationName(weapon->id) : "";
    // A weapon with no idle of its own is held as no weapon at all, never in the pose of the last loadout shown.
    if (idle.empty() || !animator->HasClip(idle)) idle = EquipmentUtil::GetUnequipIdleAnimationName();
    // The reset comes before the idle, as playing it afterwards would replace the pose just
    // chosen; an animator without that state goes straight to the idle.
    if (animator->HasClip(ResetState)) animator->Play(ResetState);
    preview.Play(idle);
}

void PlayerInfoPopup::ShowRunes(const PlayerLoadout& loadout) {
    // The slots are the rune screen's: a rune shows in its category's slot of its index, and nowhere without one.
    for (const RuneCategory category : EnumValues<RuneCategory>)
        for (int index = 0; index < RuneUtil::GetSlotCount(category); ++index) ShowRuneSlot(category, index, nullptr);
    // All slots were emptied above, so only this loadout's runes show. If two runes share a
    // category and an index, the later one is drawn over the earlier.
    for (const auto& rune : loadout.runes) {
        const RuneCategory category = RuneUtil::GetCategoryForRune(_deps.tables.database.runes, rune.id);
        // The index comes with the loadout and is checked before it becomes part of a node's name:
        // with three slots, 0 to 2 are drawn, while -1 and 3 are skipped.
        if (rune.slotIndex >= 0 && rune.slotIndex < RuneUtil::GetSlotCount(category))
            ShowRuneSlot(category, rune.slotIndex, &rune);
    }
}

void PlayerInfoPopup::ShowRuneSlot(RuneCategory category, int index, const PlayerLoadout::RuneEntry* rune) {
    // The path joins category and index, so index 1 looks for "slot1" under the node named "slots"
    // plus the category's name. A null rune shows the empty background and stops there.
    Node& place = Find(fmt::format("slots{}/slot{}", EnumName(category), index));
    place.Find("emptyBg").SetActive(!rune);
    Node& card = place.Find("card");
    card.SetActive(rune != nullptr);
    if (!rune) return;
    RewardItemData tile = _deps.display.ToRewardItemData({.kind = RewardKind::Rune,
                                                          .amount = 1,
                                                          .itemId = rune->id,
                                                          .runeCategory = category,
                                                          .runeRarity = rune->rarity});
    // The picture keeps the full rarity's card, but shows no plus step and no tier mark.
    tile.face.plusLevel = 0;
    // Both marks must be cleared before Setup, which draws from this tile.
    tile.face.tierIcon.clear();
    card.GetOrAdd<RewardItemView>().Setup(tile);
}

void PlayerInfoPopup::ShowLineup(const PlayerLoadout& loadout) {
    Find<Label>("lineupPowerText").SetText(NumberFormatter::ToCompact(loadout.lineupPower));
    for (int index = 0; index < LineupSlots; ++index) {
        Node& slot = Find(fmt::format("lineup{}", index));
        // Heroes fill the slots from the left: with two in the lineup, slots 0 and 1 show cards
        // and slot 2 its empty background. Heroes beyond the third aren't shown.
        const bool filled = index < static_cast<int>(loadout.lineupHeroes.size());
        slot.Find("card").SetActive(filled);
        slot.Find("emptyBg").SetActive(!filled);
        // An empty slot keeps its old card contents, hidden, until a later lineup fills it again.
        if (!filled) continue;
        const PlayerLoadout::HeroEntry& hero = loadout.lineupHeroes[static_cast<std::size_t>(index)];
        slot.Find("card").GetOrAdd<HeroItemView>().Show(hero.id, hero.tier, hero.level);
        ShowHeroStars(slot.Find("stars"), hero.star);
    }
}

Task<> PlayerInfoHandler::Execute(PlayerLoadout loadout, bool showLineup) {
    // The loadout is moved into the popup's record, so it must not be read here afterwards.
    co_await _deps.popups.ShowUntilClosed<PlayerInfoPopup>({std::move(loadout), showLineup});
}

} // namespace vg
