/*
 * Fills two cards, the worn rune above and its replacement below, and turns however the popup ends
 * into one signal, confirmed or cancelled. The buttons, the close and back presses and the hide
 * itself share a flag that tells whether an answer has gone out. It is cleared before each show.
 */
#include "meta/screens/runes/RuneSwapPopup.h"

#include "config/visuals/RuneSwapCardConfig.h"
#include "core/enums/BaseRarity.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/kit/items/ItemDetailBody.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/model/items/RuneUtil.h"

#include <fmt/format.h>

#include <array>

namespace vg {
namespace {

// From lowest to highest, which is also the order of the bonus lines on a card.
constexpr std::array BonusTiers{RuneRarity::Normal,         RuneRarity::Good,           RuneRarity::Rare,
                                RuneRarity::Epic,           RuneRarity::Legendary,      RuneRarity::LegendaryPlus1,
                                RuneRarity::LegendaryPlus2, RuneRarity::LegendaryPlus3, RuneRarity::Mythic};

} // namespace

// An Epic rune with 15 damage and 0 health gets a damage line, no health line, and then up to four
// bonuses, from Normal to Epic.
std::string RuneSwapCardView::AbilitiesText(RuneRarity rarity, const RuneConfig& config, int damage, int health) {
    std::string text;
    const auto addLine = [&text](std::string_view line) {
        if (!text.empty()) text += '\n';
        text += line;
    };
    // Plain words in every language.
    if (damage > 0) addLine(fmt::format("Damage: {0}", damage));
    if (health > 0) addLine(fmt::format("Health: {0}", health));
    for (const RuneRarity tier : BonusTiers) {
        // Compares enum values, so RuneRarity has to be declared in rising order.
        if (rarity < tier) continue;
        const std::string bonus = RuneUtil::GetBonusText(config, tier);
        // A tier without a bonus has an empty text or "N/A" and must not leave a line of its own.
        if (!bonus.empty() && bonus != "N/A") addLine(bonus);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

void RuneSwapCardView::Refresh(const RuneItemData& rune, const RuneConfig& config, int damage, int health) {
    Node& card = GetNode();
    // Name, rarity and face as a rune's details show them; the lines below say the rest.
    ItemDetailBody& body = card.GetOrAdd<ItemDetailBody>();
    body.Show({.id = config.id,
               .name = RuneUtil::GetName(config),
               .rarity = ToLadderStep(rune.Rarity),
               .face = Service<ItemFaces>().Rune(rune.RuneId, rune.Rarity)});
    card.Find("kindText").SetActive(false);
    // A rarity without visuals leaves the card's sprites as they are.
    if (const RuneSwapCardVisuals* look = Service<RuneSwapCardConfig>().GetRarityVisuals(ToBaseRarity(rune.Rarity))) {
        card.Get<Image>().SetSprite(look->cardBackground);
        card.Find("rarityChip").Get<Image>().SetSprite(look->headerBackground);
    }
    card.Find<Label>("abilitiesText").SetText(AbilitiesText(rune.Rarity, config, damage, health));
}

RuneSwapPopup::RuneSwapPopup(Node& node)
    : PopupBase(node),
      _upperCard(Find("upperCard").Add<RuneSwapCardView>()),
      _lowerCard(Find("lowerCard").Add<RuneSwapCardView>()) {
    // The flag is set before Hide, or OnBeforeHide would send a cancel after the confirm.
    OnTap("confirmButton", [this] {
        _answered = true;
        OnConfirmed.Emit();
        Hide();
    });
    OnTap("cancelButton", [this] { Cancel(); });
}

// Shared by the cancel button and the close and back presses. Setting the flag first keeps the
// hide from cancelling a second time.
void RuneSwapPopup::Cancel() {
    _answered = true;
    OnCancelled.Emit();
    Hide();
}

// The exchange also sets the flag, so a further hide without a new show stays silent.
void RuneSwapPopup::OnBeforeHide() {
    // Closed some other way, it answers no, so that no one waits for it.
    if (!std::exchange(_answered, true)) OnCancelled.Emit();
}

void RuneSwapPopup::OnShow(const RuneSwapPopupData& data) {
    _upperCard.Refresh(data.OldRune, data.OldConfig, data.OldDamage, data.OldHealth);
    _lowerCard.Refresh(data.NewRune, data.NewConfig, data.NewDamage, data.NewHealth);
}

} // namespace vg
