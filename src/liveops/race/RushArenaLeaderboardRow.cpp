#include "liveops/race/RushArenaLeaderboardRow.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "liveops/race/RushArenaService.h"
#include "meta/screens/profile/AvatarUI.h"
#include "ui/widgets/RankBadge.h"

#include <fmt/format.h>

namespace vg {

void BindRushArenaRow(Node& row, const RushArenaLeaderboardViewItemData& item) {
    row.SetAlpha(item.hidden ? 0 : 1);
    ShowRankBadge(row.Find("rank"), item.rank);
    // Names are the players' own: shown as they are, never read as markup.
    row.Find<Label>("nameText").SetText(item.username);
    row.Find<Label>("scoreText").SetText(fmt::format("{}", item.score));
    if (Node* glow = row.TryFind("ownGlow")) glow->SetActive(item.isLocal);
    row.Find("avatar").GetOrAdd<AvatarUI>().SetAvatar(item.avatarKey);
}

} // namespace vg
