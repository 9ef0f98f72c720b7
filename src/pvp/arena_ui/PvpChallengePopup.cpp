#include "pvp/arena_ui/PvpChallengePopup.h"

#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/screens/profile/AvatarUI.h"
#include "pvp/arena_ui/ArenaPopupKit.h"

#include <fmt/format.h>

namespace vg {
namespace {

/// The refresh button's two looks: a free draw, and one paid in gems.
constexpr std::string_view FreeRefreshSprite = "ui/button_green";
constexpr std::string_view PaidRefreshSprite = "ui/button_blue";

} // namespace

PvpChallengePopup::PvpChallengePopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    for (int index = 0; index < 3; ++index) {
        OnTap(fmt::format("challengeButton{}", index), [this, index] { Invoke(Data().onChallenge, index); });
        OnTap(fmt::format("avatarButton{}", index), [this, index] { Invoke(Data().onAvatar, index); });
    }
    OnTap("refreshButton", [this] { Invoke(Data().onRefresh); });
}

void PvpChallengePopup::OnClosePressed() {
    Invoke(Data().onClose);
    PopupBase::OnClosePressed();
}

void PvpChallengePopup::OnShow(const PvpChallengePopupData& data) {
    for (int index = 0; index < 3; ++index) {
        Node& card = Find(fmt::format("candidate{}", index));
        const bool shown = index < static_cast<int>(data.candidates.size());
        card.SetActive(shown);
        if (!shown) continue;
        const PvpChallengeCandidateData& candidate = data.candidates[static_cast<std::size_t>(index)];
        card.Find<Label>("nameText").SetText(candidate.name);
        card.Find<Label>("scoreText").SetText(std::to_string(candidate.score));
        card.Find<Label>("powerText").SetText(candidate.powerText);
        // A win always shows its plus, also for 0; a loss shows the server's number as it is, sign and all.
        card.Find<Label>("winText").SetText(candidate.winPoints < 0 ? std::to_string(candidate.winPoints)
                                                                    : fmt::format("+{0}", candidate.winPoints));
        card.Find<Label>("lossText").SetText(std::to_string(candidate.lossPoints));
        card.Find("avatar").GetOrAdd<AvatarUI>().SetAvatar(candidate.avatarKey);
    }
    Find<Label>("medalCountText").SetText(NumberFormatter::ToCompact(data.ownLineupPower));
    Find<Image>("refreshButton").SetSprite(data.refreshFree ? FreeRefreshSprite : PaidRefreshSprite);
    Find("refreshFree").SetActive(data.refreshFree);
    Find("refreshPrice").SetActive(!data.refreshFree);
    Find<Label>("refreshPriceText").SetText(Loc::Format("PvpArena/Refresh", data.refreshCost));
}

} // namespace vg
