/*
 * Fills an item card's labels and sprites. Texts are gathered first, by ItemCardText::Of, which
 * has ItemStatLine colour the losses in the stat line; ShowCard then writes them to the nodes and
 * dresses the card by rarity. MakeRoomFor reserves label space beforehand for the same three texts
 * that ShowCard sets.
 */
#include "battle/levelups/acquired/ItemCardFace.h"

#include "base/records/EnumNames.h"
#include "combat/items/ItemGrants.h"
#include "config/tables/ItemRows.h"
#include "config/visuals/ItemVisuals.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace vg {

namespace {

void SetTextOrHide(Label& label, std::string_view text) {
    label.SetText(text);
    // Set both ways, so a label hidden for one item comes back when the next has text for it.
    label.GetNode().SetActive(!text.empty());
}

// An Add of -5 or a Multiply by 0.9 lowers; an Add of 0, a Multiply by 1 and effects of other
// types don't.
bool LowersItsStat(const ItemEffect& effect) {
    // Every stat is the better for being higher.
    return effect.effectType == EffectType::Add ? effect.value < 0
                                                : effect.effectType == EffectType::Multiply && effect.value < 1;
}

} // namespace

std::string ItemStatLine(const Item& item) {
    std::string line = Loc::Get(LocKeys::ItemStatDescription(item.id), item.statDescription);
    if (std::ranges::none_of(item.statEffects, LowersItsStat)) return line;
    static constexpr std::string_view Marks[] = {", ", "\u3001", "\uff0c"};
    std::vector<std::pair<std::size_t, std::size_t>> parts; // where each begins, and its length
    for (std::size_t begin = 0;;) {
        std::size_t end = line.size();
        std::size_t mark = 0;
        // The earliest mark of the three ends the part. When none is found, find gives npos, which
        // is not below the line's size, so the part runs to the end of the line and the loop
        // stops.
        for (const std::string_view each : Marks)
            if (const std::size_t found = line.find(each, begin); found < end) end = found, mark = each.size();
        parts.emplace_back(begin, end - begin);
        if (end == line.size()) break;
        begin = end + mark;
    }
    // Equal counts also keep statEffects[index] in range in the loop below.
    if (parts.size() != item.statEffects.size()) return line;
    std::string marked;
    // `written` is where the last copied part ended, so the text from there to the next part is
    // the mark itself, copied unchanged. With effects +10 and -5, "+10 A, -5 B" splits into (0, 5)
    // and (7, 4) and becomes "+10 A, <color=red>-5 B</color>".
    for (std::size_t index = 0, written = 0; index < parts.size(); ++index) {
        const auto [begin, length] = parts[index];
        marked.append(line, written, begin - written);
        const std::string_view part = std::string_view(line).substr(begin, length);
        marked +=
            LowersItsStat(item.statEffects[index]) ? fmt::format("<color=red>{}</color>", part) : std::string(part);
        written = begin + length;
    }
    return marked;
}

ItemCardText ItemCardText::Of(const Item& item) {
    // Filled by position: all five fields are strings, so a change in their declared order would
    // compile and mix up the texts.
    return {item.id, item.quality, Loc::Get(LocKeys::ItemName(item.id), item.name),
            Loc::Get(LocKeys::ItemDescription(item.id), item.description), ItemStatLine(item)};
}

ItemCardFace::ItemCardFace(Node& node) : Behaviour(node) {}

void ItemCardFace::ShowCard(const ItemCardText& text) { ShowCard(text, GetRarityFromQuality(text.quality)); }

void ItemCardFace::ShowCard(const ItemCardText& text, ItemRarity rarity) {
    Find<Image>("itemIcon").SetSprite(_icons.GetIconById(text.id));
    Find<Label>("itemName").SetText(text.name);
    SetTextOrHide(Find<Label>("itemDescription"), text.description);
    SetTextOrHide(Find<Label>("itemStatDescription"), text.statDescription);
    SetRarity(rarity);
}

void ItemCardFace::MakeRoomFor(std::span<const ItemCardText> texts) {
    // The label names must match those in ShowCard. Lengths are in bytes, as std::string counts
    // them, and no texts at all reserve 0.
    for (const auto [label, field] :
         {std::pair{"itemName", &ItemCardText::name}, std::pair{"itemDescription", &ItemCardText::description},
          std::pair{"itemStatDescription", &ItemCardText::statDescription}}) {
        std::size_t longest = 0;
        for (const ItemCardText& text : texts) longest = std::max(longest, (text.*field).size());
        Find<Label>(label).ReserveText(longest);
    }
}

// A rarity with no look of its own leaves the card dressed as it was, its header's words too.
void ItemCardFace::SetRarity(ItemRarity rarity) {
    const ItemRarityVisuals* visuals = _rarities.GetRarityVisuals(rarity);
    if (!visuals) return;
    // The rarity's own name in every language, as the item tables write it.
    Find<Label>("headerText").SetText(EnumName(rarity));
    Find<Image>("backgroundGlow").SetSprite(visuals->backgroundGlow);
    Find<Image>("background").SetSprite(visuals->background);
    Find<Image>("headerGlow").SetSprite(visuals->headerGlow);
    Find<Image>("header").SetSprite(visuals->header);
    Find<Image>("cornerMark").SetSprite(visuals->ribbon);
    Find<Image>("itemFrame").SetSprite(visuals->itemFrame);
}

} // namespace vg
