/*
 * Shows one amount with its icon, or hides the whole node when there is nothing to show. The three
 * public updates only choose the icon and share one drawing step.
 */
#include "liveops/patrol/PatrolRewardView.h"

#include "core/text/NumberFormatter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr std::string_view XpIcon = "icons/xp";
constexpr std::string_view CoinIcon = "icons/coin";
constexpr std::string_view ChestCommonIcon = "hud/chest_gray";
constexpr std::string_view ChestGoodIcon = "hud/chest_green";
constexpr std::string_view ChestRareIcon = "hud/chest_blue";
constexpr std::string_view ChestEpicIcon = "hud/chest_purple";

} // namespace

PatrolRewardView::PatrolRewardView(Node& node)
    : Behaviour(node), _icon(Find<Image>("icon")), _amountText(Find<Label>("amountText")) {}

void PatrolRewardView::UpdateXp(int amount) { Update(amount, XpIcon); }

void PatrolRewardView::UpdateCoin(int amount) { Update(amount, CoinIcon); }

void PatrolRewardView::UpdateChest(int amount, std::string_view chestType) {
    // Only the icon depends on the tier; the amount is drawn alike for all of them.
    const std::string_view icon = chestType == "chest_good"   ? ChestGoodIcon
                                  : chestType == "chest_rare" ? ChestRareIcon
                                  : chestType == "chest_epic" ? ChestEpicIcon
                                                              : ChestCommonIcon;
    Update(amount, icon);
}

void PatrolRewardView::Update(int amount, std::string_view icon) {
    // Zero and negative amounts switch the node off, and the old icon and text stay behind it
    // unseen. A later positive amount switches it on again and replaces both.
    GetNode().SetActive(amount > 0);
    if (amount <= 0) return;
    _icon.SetSprite(icon);
    _amountText.SetText(fmt::format("x {}", NumberFormatter::ToCompact(amount)));
}

} // namespace vg
