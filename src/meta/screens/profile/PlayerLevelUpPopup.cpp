/*
 * Fills the level-up popup with the new level and its two rewards, then brings them in one by one
 * while the claim button stays locked. OnShow writes the texts and starts the sequence without
 * waiting for it; the sequence unlocks the button as its last step. A tap on the button goes to
 * analytics and answers the popup with the caller's onClaim, which is where the paying happens.
 */
#include "meta/screens/profile/PlayerLevelUpPopup.h"

#include "core/text/Loc.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "platform/analytics/UIAnalytics.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr auto PlayerLevelUpClaimTap = UIAnalytics::Tap::Quiet("player_level_up_claim");

constexpr float InitialDelay = 1;
constexpr float TitleStartScale = 1.5f;
constexpr float BadgeStartScale = 2;
constexpr float AppearDuration = 0.3f;
constexpr float DelayBetweenItems = 0.15f;

} // namespace

PlayerLevelUpPopup::PlayerLevelUpPopup(Node& node) : PopupBase(node) {
    OnTap("claimButton", [this] {
        UIAnalytics::Track(UIAnalytics::Screen::Battle, PlayerLevelUpClaimTap);
        Answer(Data().onClaim);
    });
}

void PlayerLevelUpPopup::OnShow(const PlayerLevelUpPopupData& data) {
    Find<Label>("levelText").SetText(std::to_string(data.newLevel));
    Find<Label>("reachedText").SetText(Loc::Format("PlayerLevelUp/ReachedXPLevel", data.newLevel));
    Find<Label>("gemReward").SetText(fmt::format("x{}", data.gemReward));
    Find<Label>("energyReward").SetText(fmt::format("x{}", data.energyReward));
    Spawn(PlayAppearSequence());
}

Task<> PlayerLevelUpPopup::PlayAppearSequence() {
    PanelGroup& claim = Find("claimButton").GetOrAdd<PanelGroup>();
    // Locked before the first wait, so that a tap can't claim while the rewards are still hidden.
    claim.SetInteractable(false);
    claim.SetGreyed(true);
    // Invisible rather than inactive, so that the layout doesn't shift.
    Node& title = Find("reachedText");
    Node& gems = Find("gemReward");
    Node& energy = Find("energyReward");
    for (Node* node : {&title, &gems, &energy}) node->SetAlpha(0);
    title.SetScale(TitleStartScale);
    gems.SetScale(BadgeStartScale);
    energy.SetScale(BadgeStartScale);
    // Makes the node visible at once and returns its shrinking to scale 1 for the caller to await.
    // OutBack overshoots, so the node dips a little below its final size before it settles.
    const auto appear = [](Node& node) {
        node.SetAlpha(1);
        return Tweens::Scale(node, 1, AppearDuration).Eased(Ease::OutBack);
    };

    // The waits run on game time but the one before the gems, which runs on real time; the scales on game time.
    co_await Delay(InitialDelay);
    co_await appear(title);
    co_await DelayUnscaled(DelayBetweenItems);
    co_await appear(gems);
    co_await Delay(DelayBetweenItems * 0.2f);
    co_await appear(energy);
    // At normal game speed the button unlocks after 1 + 0.3 + 0.15 + 0.3 + 0.03 + 0.3 = 2.08 in
    // all.
    claim.SetInteractable(true);
    claim.SetGreyed(false);
}

} // namespace vg
