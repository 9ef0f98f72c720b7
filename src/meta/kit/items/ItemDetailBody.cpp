/*
 * Writes one ItemDetails into the named nodes of a detail prefab. Show can be called again and
 * again on the same node: it overwrites the fixed texts and pictures, and throws away and clones
 * anew the stat and ability lines, whose number differs between items. Optional parts such as the
 * kind, the description and the level bar are switched on or off each time, so nothing of the
 * previous item stays visible.
 */
#include "meta/kit/items/ItemDetailBody.h"

#include "core/text/Loc.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/kit/visuals/ItemCard.h"
#include "meta/kit/visuals/RarityPalette.h"
#include "ui/widgets/SelectedLook.h"

#include <regex>

namespace vg {
namespace {

/// Even level 1 shows a stub of the bar.
constexpr float EmptyBar = 0.1f;

// Both literals are dereferenced without a check, so they must remain texts that Color::Parse
// accepts.
const Color UnlockedAbilityColour = *Color::Parse("#FFFFFF");
const Color LockedAbilityColour = *Color::Parse("#22252F");

/// A locked ability reads in one colour: its colour tags go, and every other tag stays.
std::string WithoutColourTags(const std::string& text) {
    // For example, "<color=#FF0000>5</color> <b>damage</b>" becomes "5 <b>damage</b>". The pattern
    // is static, so it is built once and not for each ability.
    static const std::regex ColourTag("</?color[^>]*>", std::regex::optimize);
    return std::regex_replace(text, ColourTag, "");
}

} // namespace

void ItemDetailBody::Show(const ItemDetails& details) {
    const RarityLook& look = _deps.palette.Of(details.rarity);
    Find<Image>("ribbon").SetSprite(details.header);
    Find<Label>("ribbon").SetText(details.name);
    Find("itemGlow").SetTint(ThemeColor(look.color));
    // GetOrAdd, because a second Show finds the card that the first one added.
    Find("itemCard").GetOrAdd<ItemCard>().Show(details.face);
    ShowRarity(Find("rarityChip"), details.rarity);
    Find<Label>("kindText").SetText(details.kind);
    Find("kindText").SetActive(!details.kind.empty());
    Find<Label>("descriptionText").SetText(details.description);
    Find("descriptionText").SetActive(!details.description.empty());
    ShowLevel(details.level);

    Node& stats = Find("stats");
    // Without this, the lines of the last item would pile up above the new ones. The templates
    // must therefore lie outside the containers that are emptied.
    stats.DestroyChildren();
    for (const ItemDetails::Stat& stat : details.stats) {
        // A rune with 12 damage and 0 health gets one line, while a piece of gear keeps its main
        // stat at 0.
        if (stat.value <= 0 && !stat.shownAtZero) continue;
        Node& line = Find("statTemplate").Clone(stats);
        line.SetName("stat");
        line.Find<Image>("icon").SetSprite(stat.icon);
        line.Find<Label>("label").SetText(stat.label);
        line.Find<Label>("valueText").SetText(std::to_string(stat.value));
    }

    Node& abilities = Find("abilities");
    abilities.DestroyChildren();
    abilities.SetActive(!details.abilities.empty());
    for (const ItemDetails::Ability& ability : details.abilities)
        ShowAbility(Find("abilityTemplate").Clone(abilities), ability);
}

void ItemDetailBody::ShowLevel(const std::optional<ItemDetails::Level>& level) {
    Find("levelBar").SetActive(level.has_value());
    if (!level) return;
    Find<Label>("levelBar").SetText(Loc::Format("Common/Lvl_2", level->current, level->max));
    const float progress = Clamp01(static_cast<float>(level->current) / static_cast<float>(level->max));
    // Level 3 of 10 fills 0.1 + 0.9 * 0.3 = 0.37 of the bar. A level above the maximum is clamped,
    // so the bar stops at 1.
    Find<FillBar>("levelBar").SetValue(EmptyBar + (1 - EmptyBar) * progress);
}

void ItemDetailBody::ShowAbility(Node& line, const ItemDetails::Ability& ability) {
    line.SetName("ability");
    Node& chip = line.Find("tierChip");
    chip.Get<Image>().SetSprite(ability.icon);
    chip.GetInChildren<Label>().SetText(ToDisplayName(ability.rarity));
    // The line's look, the text's tags and its colour all follow the same flag, so a new state has
    // to be handled in each.
    ShowSelected(line, ability.isUnlocked);
    Label& text = line.Find<Label>("abilityText");
    text.SetText(ability.isUnlocked ? ability.text : WithoutColourTags(ability.text));
    text.SetColor(ability.isUnlocked ? UnlockedAbilityColour : LockedAbilityColour);
}

void ItemDetailBody::ShowRarity(Node& chip, EquipmentRarity rarity) {
    chip.Get<Image>().SetSprite(_deps.palette.Of(rarity).tag);
    chip.GetInChildren<Label>().SetText(ToDisplayName(rarity));
}

} // namespace vg
