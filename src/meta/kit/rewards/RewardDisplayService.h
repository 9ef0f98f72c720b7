#pragma once

#include "base/Subscription.h"
#include "base/containers/OrderedMap.h"
#include "meta/model/rewards/CollectableData.h"
#include "meta/model/rewards/Reward.h"
#include "meta/model/rewards/RewardItemData.h"

#include <optional>

namespace vg {

/// The amount of a reward drawn in the scene rather than on a panel: "x" and the compact amount when above 0, and
/// always one for a piece of gear; empty otherwise.
std::string WorldRewardAmountText(const RewardItemData& tile);
/// The tier mark that a reward drawn in the scene shows beside its icon: only a hero's shard has one there.
std::string WorldRewardTierIcon(const RewardItemData& tile);

class IPatrolService;
class ItemFaces;
class Router;
class SheetDatabaseSo;
struct EquipmentVisualConfig;
struct RewardIconDatabase;
struct RuneVisualConfig;

/// Turns rewards into tiles, and into the icons that fly to their counters.
class RewardDisplayService final {
public:
    struct Deps {
        const ItemFaces& faces;
        const RewardIconDatabase& icons;
        const EquipmentVisualConfig& gear;
        const RuneVisualConfig& runes;
        const SheetDatabaseSo& tables;
        IPatrolService& patrol;
        Router& router;
    };
    explicit RewardDisplayService(Deps deps);

    /// A tap on the tile explains the reward.
    [[nodiscard]] RewardItemData ToRewardItemData(const Reward& reward) const;
    /// Leaves out a piece of gear or a rune that the tables don't know, which has nothing to show.
    [[nodiscard]] std::vector<RewardItemData> ToRewardItemDataList(const std::vector<Reward>& rewards) const;
    [[nodiscard]] bool HasTile(const Reward& reward) const;

    /// None for the kinds that don't fly.
    [[nodiscard]] std::optional<CollectableData> ToCollectableData(const Reward& reward) const;
    [[nodiscard]] std::vector<CollectableData> ToCollectableDataList(const std::vector<Reward>& rewards) const;

    /// The tile mark of a slot's scrolls; none for a value past the last slot.
    static RewardType GetScrollRewardType(EquipmentType slot);
    /// The flying icon of a slot's scrolls.
    static CollectableIconType GetScrollCollectableIconType(EquipmentType slot);

private:
    ItemFace FaceOf(const Reward& reward) const;
    /// The square that the gear's or the runes' pictures give a kind; none for the kinds whose square is their own.
    std::optional<std::string_view> ConfiguredBackground(const Reward& reward) const;

    Deps _deps;
    OrderedMap<std::string, std::string> _iconOverrides;
    Subscription _iconRoute;
};

} // namespace vg
