#include "meta/screens/runes/RuneSwapPopup.h"

#include "config/visuals/RuneSwapCardConfig.h"
#include "core/enums/BaseRarity.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/kit/items/ItemDetailBody.h"

#include <fmt/format.h>

namespace vg {

std::string RuneSwapPopup::AbilitiesText(const ItemDetails& rune) {
    std::string text;
    const auto addLine = [&text](std::string_view line) {
        if (!text.empty()) text += '\n';
        text += line;
    };
    // The describer lists a rune's damage first and its health second.
    // Plain words in every language, as the card has always put them.
    if (rune.stats.size() > 0 && rune.stats[0].value > 0) addLine(fmt::format("Damage: {0}", rune.stats[0].value));
    if (rune.stats.size() > 1 && rune.stats[1].value > 0) addLine(fmt::format("Health: {0}", rune.stats[1].value));
    for (const ItemDetails::Ability& ability : rune.abilities)
        if (ability.isUnlocked && !ability.text.empty() && ability.text != "N/A") addLine(ability.text);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

RuneSwapPopup::RuneSwapPopup(Node& node) : PopupBase(node) {
    OnTap("confirmButton", [this] { Answer(Data().onConfirmed); });
    OnTap("cancelButton", [this] { Hide(); });
}

void RuneSwapPopup::OnShow(const RuneSwapPopupData& data) {
    ShowCard("upperCard", data.oldRune, data.oldRarity);
    ShowCard("lowerCard", data.newRune, data.newRarity);
}

void RuneSwapPopup::ShowCard(std::string_view card, ItemDetails rune, RuneRarity rarity) {
    Node& view = Find(card);
    // The card tells its stats and bonuses as lines of text of its own, under the rune's face.
    view.Find<Label>("abilitiesText").SetText(AbilitiesText(rune));
    rune.stats.clear();
    rune.abilities.clear();
    view.GetOrAdd<ItemDetailBody>().Show(rune);
    // The rune's name, its rarity and its face: its category is not told here.
    view.Find("kindText").SetActive(false);
    if (const RuneSwapCardVisuals* look = Service<RuneSwapCardConfig>().GetRarityVisuals(ToBaseRarity(rarity))) {
        view.Get<Image>().SetSprite(look->cardBackground);
        view.Find("rarityChip").Get<Image>().SetSprite(look->headerBackground);
    }
}

} // namespace vg
