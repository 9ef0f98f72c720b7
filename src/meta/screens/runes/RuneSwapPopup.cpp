#include "meta/screens/runes/RuneSwapPopup.h"

#include "core/text/Loc.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "meta/kit/items/ItemDetailBody.h"

namespace vg {

std::string RuneSwapPopup::AbilitiesText(const ItemDetails& rune) {
    std::string text;
    const auto addLine = [&text](std::string_view line) {
        if (!text.empty()) text += '\n';
        text += line;
    };
    // The describer lists a rune's damage first and its health second.
    if (rune.stats.size() > 0 && rune.stats[0].value > 0)
        addLine(Loc::Format("RuneSwap/DamageLine", rune.stats[0].value));
    if (rune.stats.size() > 1 && rune.stats[1].value > 0)
        addLine(Loc::Format("RuneSwap/HealthLine", rune.stats[1].value));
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
    ShowCard("upperCard", data.oldRune);
    ShowCard("lowerCard", data.newRune);
}

void RuneSwapPopup::ShowCard(std::string_view card, ItemDetails rune) {
    // The card tells its stats and bonuses as lines of text of its own, under the rune's face.
    Find(card).Find<Label>("abilitiesText").SetText(AbilitiesText(rune));
    rune.stats.clear();
    rune.abilities.clear();
    Find(card).GetOrAdd<ItemDetailBody>().Show(rune);
}

} // namespace vg
