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

struct Entrance {
    std::string_view node;
    float delay;
    float startScale;
};

constexpr Entrance Entrances[]{{"reachedText", 1, 1.5f}, {"gemReward", 0.15f, 2}, {"energyReward", 0.03f, 2}};
constexpr float AppearDuration = 0.3f;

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
    PlayAppearSequence();
}

void PlayerLevelUpPopup::PlayAppearSequence() {
    PanelGroup& claim = Find("claimButton").GetOrAdd<PanelGroup>();
    const auto allowClaim = [&claim](bool allowed) {
        claim.SetInteractable(allowed);
        claim.SetGreyed(!allowed);
    };
    allowClaim(false);

    _appear.Stop();
    _appear = Tweens::Sequence(GetNode()).Unscaled();
    for (const Entrance& entrance : Entrances) {
        // Invisible rather than inactive, so that the layout doesn't shift.
        Node& node = Find(entrance.node);
        node.SetAlpha(0);
        node.SetScale(entrance.startScale);
        _appear.Wait(entrance.delay)
            .Call([&node] { node.SetAlpha(1); })
            .Then(Tweens::Scale(node, 1, AppearDuration).Eased(Ease::OutBack));
    }
    _appear.Call([allowClaim] { allowClaim(true); });
}

} // namespace vg
