#pragma once

#include "config/tables/RewardItem.h"
#include "core/text/Loc.h"
#include "inbox/IInboxMailResolver.h"

#include <functional>
#include <optional>
#include <ranges>
#include <vector>

namespace vg {

/// The rewards of a rank: those of the first band, in the list's order, that holds it, both ends included. Empty when
/// no band does.
template <std::ranges::input_range Bands, class From, class To>
std::vector<RewardItem> RewardsForRank(const Bands& bands, int rank, From from, To to) {
    for (const auto& band : bands)
        if (std::invoke(from, band) <= rank && rank <= std::invoke(to, band)) return band.rewards;
    return {};
}

/// The keys of a ranking mail's texts. The body's {0} is the rank.
struct RankingMailTexts {
    std::string_view title;
    std::string_view body;
    std::string_view sender;
};

/// A mail that pays a rank on a board: its texts looked up now, with the rank in its body.
inline InboxMail RankingMail(int rank, const RankingMailTexts& texts, std::vector<RewardItem> rewards,
                             RewardSource source, std::string claimKey = {}) {
    return {Loc::Get(texts.title), Loc::Format(texts.body, rank), Loc::Get(texts.sender), std::move(rewards), source,
            std::move(claimKey)};
}

} // namespace vg
