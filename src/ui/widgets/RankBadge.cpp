#include "ui/widgets/RankBadge.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace vg {

std::string RankMedalSprite(int rank) {
    return rank >= 1 && rank <= MedalRanks ? fmt::format("ui/rank_{}", rank) : std::string();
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
    badge.Find<Label>("rankText").SetText(medal.empty() ? number : std::string());
}

} // namespace vg
