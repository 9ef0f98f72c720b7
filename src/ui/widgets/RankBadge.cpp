/*
 * Looks the rank up in a table of ranges and fills one of two labels with the number: the medal's
 * own, or the plain one when there is no medal.
 */
#include "ui/widgets/RankBadge.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/widgets/IndexRangeRefList.h"

#include <fmt/format.h>

namespace vg {

std::string RankMedalSprite(int rank) {
    // One medal a place. A place that no range holds shows its number instead.
    static const IndexRangeRefList<std::string> Medals{{
        {.from = 1, .to = 1, .value = "ui/rank_1"},
        {.from = 2, .to = 2, .value = "ui/rank_2"},
        {.from = 3, .to = 3, .value = "ui/rank_3"},
    }};
    std::string medal;
    // The result can be ignored, because a miss leaves the string empty, which callers read as no
    // medal.
    Medals.TryGet(rank, medal);
    return medal;
}

void ShowRankBadge(Node& badge, int rank) {
    const std::string medal = RankMedalSprite(rank);
    const std::string number = rank > 0 ? fmt::format("{}", rank) : std::string();
    Node& medalNode = badge.Find("rankMedal");
    medalNode.SetActive(!medal.empty());
    if (!medal.empty()) {
        medalNode.Get<Image>().SetSprite(medal);
        medalNode.Find<Label>("medalText").SetText(number);
    }
    // Written in both cases, so a badge reused for another rank keeps no old number. Rank 0 has
    // neither medal nor number and ends up blank.
    badge.Find<Label>("rankText").SetText(medal.empty() ? number : std::string());
}

} // namespace vg
