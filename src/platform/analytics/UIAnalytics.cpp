#include "platform/analytics/UIAnalytics.h"

#include "core/messages/EventBus.h"
#include "core/messages/TrackingMessages.h"

#include <algorithm>

namespace vg::UIAnalytics {
namespace {

using namespace Button;

constexpr Name SuppressedTaps[] = {TabShop,
                                   TabEquipment,
                                   TabBattle,
                                   TabTrial,
                                   TabEvolution,
                                   Play,
                                   Tooltip,
                                   TooltipClose,
                                   HighlightStep,
                                   NewFeatureClaim,
                                   PlayerLevelUpClaim,
                                   InsufficientClose,
                                   SettingsClose,
                                   ChapterClose,
                                   ChapterSelect,
                                   EnergyAd,
                                   EnergyClose,
                                   EnergyGem,
                                   SevenDayChallengeChestClaim,
                                   SevenDayChallengeClaimEquipment,
                                   SevenDayChallengeClaimQuest,
                                   SevenDayChallengeClose,
                                   VeilgateWatchClaim,
                                   VeilgateWatchClose,
                                   VeilgateWatchInstantCollect,
                                   VeilgateWatchInstantCollectAd,
                                   VeilgateWatchInstantCollectClose,
                                   VeilgateWatchInstantCollectEnergy,
                                   EquipmentDetailClose,
                                   EquipmentDowngradeConfirm,
                                   EquipmentEquip,
                                   EquipmentInventoryItem,
                                   EquipmentLevelDownClose,
                                   EquipmentLevelDownConfirm,
                                   EquipmentMaterial,
                                   EquipmentMaxUpgrade,
                                   EquipmentMergeAll,
                                   EquipmentMergeClaim,
                                   EquipmentRecycle,
                                   EquipmentScroll,
                                   EquipmentSlotAmulet,
                                   EquipmentSlotBelt,
                                   EquipmentSlotBodyArmour,
                                   EquipmentSlotBoots,
                                   EquipmentSlotGloves,
                                   EquipmentSlotWeapon,
                                   EquipmentUnequip,
                                   EquipmentUpgrade,
                                   EvolutionMajorBuy,
                                   EvolutionMinorBuy,
                                   ItemReroll,
                                   ItemSelect,
                                   ObtainedItemsClose,
                                   PauseQuit,
                                   PauseResume,
                                   ResultContinue,
                                   RevivalAd,
                                   RevivalCoin,
                                   RevivalGem,
                                   RevivalSkip,
                                   SeasonPassClaim,
                                   SeasonPassClaimAll,
                                   SeasonPassClaimOverflow};

} // namespace

void Track(std::string_view screenName, std::string_view buttonName) {
    if (std::ranges::find(SuppressedTaps, buttonName) != std::end(SuppressedTaps)) return;
    EventBus::Publish(ButtonTapEvent{.tapName = std::string(buttonName), .screenName = std::string(screenName)});
}

} // namespace vg::UIAnalytics
