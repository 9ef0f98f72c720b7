#pragma once

#include "core/enums/EquipmentEnums.h"
#include "core/enums/RewardKind.h"
#include "meta/model/rewards/CollectableData.h"

#include <optional>
#include <string>
#include <string_view>

namespace vg {

struct Reward;
struct RewardAccounts;

/// How one kind of reward is named, credited and collected. Its pictures are in `RewardIconDatabase`.
struct RewardKindInfo {
    struct Flight {
        CollectableIconType icon;
        TargetType target;
    };

    RewardKind kind;
    /// Its id in tables and settings. This and the next two are patterns for `FillRewardPattern`.
    std::string_view id;
    /// Its name in analytics; empty when nothing is reported, or each piece reports itself.
    std::string_view earnType = {};
    /// Its name in the log, after the amount; empty when no line is written. One that counts copies ("x rune: ...")
    /// stands right against it.
    std::string_view noun = {};
    /// Null when it is turned into other kinds first, or when the feature that gives it credits it.
    void (*credit)(const RewardAccounts&, const Reward&) = nullptr;
    std::optional<Flight> flight = {};
    /// Gear, a rune, a chest or a draw, as opposed to a currency.
    bool isThing = false;
    /// The id exists from this rarity up.
    EquipmentRarity lowestRarity = EquipmentRarity::Normal;
};

/// Throws for a number that is no kind.
const RewardKindInfo& DescribeKind(RewardKind kind);

/// The rarity of gear or of a rune, on the one ladder that both climb.
EquipmentRarity LadderRarity(const Reward& reward);

/// Fills {Rarity}, {Slot} and {Category} with the reward's own ({rarity} and so on in lower case), {item} with its
/// item id, and {hero} with that id less its "hero_".
std::string FillRewardPattern(std::string_view pattern, const Reward& reward);

} // namespace vg
