/*
 * Holds, as plain data, how the unlocking of features is announced. Each announcement names a
 * trigger, and FaceOf turns a trigger into the icon and fallback words kept in the config's own
 * fields. The Boost.Describe lists let generic code go over the members by name.
 */
#pragma once

#include "base/math/Vec2.h"
#include "meta/tutorial/UnlockProviders.h"
#include "ui/widgets/HighlightTargetId.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// How one feature is announced when it unlocks.
struct FeaturePopupConfig {
    FtueTriggerId trigger{};
    std::string textKey;
    /// Where the icon flies, on a curve that bends by `curveOffset`.
    HighlightTargetId target{};
    Vec2 curveOffset;
    /// The funnel's steps are this name with "_visible" and "_end", at this number and the next.
    std::string funnelName;
    // Two numbers are taken up: with the name "shop" and 7 here, the steps are "shop_visible" at 7
    // and "shop_end" at 8.
    int funnelIndex = 0;
};
// The list is kept by hand. A field that is added to the struct but not here still compiles, yet
// code that works from the description won't see it.
BOOST_DESCRIBE_STRUCT(FeaturePopupConfig, (), (trigger, textKey, target, curveOffset, funnelName, funnelIndex))

/// The icon of each feature's announcement, and the words it shows when its text is missing. The newbie pack's are
/// kept, though it has no announcement.
struct FTUEConfig {
    std::string EvolutionIcon;
    std::string EvolutionDescription;
    std::string ShopIcon;
    std::string ShopDescription;
    std::string EquipmentIcon;
    std::string EquipmentDescription;
    std::string PatrolIcon;
    std::string PatrolDescription;
    std::string QuickEarnIcon;
    std::string QuickEarnDescription;
    std::string SevenDayChallengeIcon;
    std::string SevenDayChallengeDescription;
    std::string MissionIcon;
    std::string MissionDescription;
    std::string NewbiePackIcon;
    std::string NewbiePackDescription;
    std::string TrialIcon;
    std::string TrialDescription;
    std::string TreasureTowerIcon;
    std::string TreasureTowerDescription;
    std::string RuneIcon;
    std::string RuneDescription;
    std::string RushArenaIcon;
    std::string RushArenaDescription;
    std::string HeroIcon;
    std::string HeroDescription;
    std::string PvpArenaIcon;
    std::string PvpArenaDescription;
    // These entries carry no icon or fallback words; the trigger is what links one to its pair of
    // fields above.
    std::vector<FeaturePopupConfig> announcements;

    // Both are views into the config's strings, so a Face must not outlive the config, nor be used
    // after those strings change.
    struct Face {
        std::string_view icon;
        std::string_view description;
    };
    [[nodiscard]] Face FaceOf(FtueTriggerId trigger) const;
};
BOOST_DESCRIBE_STRUCT(FTUEConfig, (),
                      (EvolutionIcon, EvolutionDescription, ShopIcon, ShopDescription, EquipmentIcon,
                       EquipmentDescription, PatrolIcon, PatrolDescription, QuickEarnIcon, QuickEarnDescription,
                       SevenDayChallengeIcon, SevenDayChallengeDescription, MissionIcon, MissionDescription,
                       NewbiePackIcon, NewbiePackDescription, TrialIcon, TrialDescription, TreasureTowerIcon,
                       TreasureTowerDescription, RuneIcon, RuneDescription, RushArenaIcon, RushArenaDescription,
                       HeroIcon, HeroDescription, PvpArenaIcon, PvpArenaDescription, announcements))

inline FTUEConfig::Face FTUEConfig::FaceOf(FtueTriggerId trigger) const {
    // With no default case, compilers that warn of unhandled enum values can point out a new
    // trigger here.
    switch (trigger) {
        using enum FtueTriggerId;
    case EvolutionUnlock: return {EvolutionIcon, EvolutionDescription};
    case ShopUnlock: return {ShopIcon, ShopDescription};
    case EquipmentUnlock: return {EquipmentIcon, EquipmentDescription};
    case PatrolUnlock: return {PatrolIcon, PatrolDescription};
    case QuickEarnUnlock: return {QuickEarnIcon, QuickEarnDescription};
    case SevenDayChallengeUnlock: return {SevenDayChallengeIcon, SevenDayChallengeDescription};
    // The quests trigger is served by the fields named Mission.
    case QuestsUnlock: return {MissionIcon, MissionDescription};
    case NewbiePackUnlock: return {NewbiePackIcon, NewbiePackDescription};
    case TrialUnlock: return {TrialIcon, TrialDescription};
    case TreasureTowerUnlock: return {TreasureTowerIcon, TreasureTowerDescription};
    case RuneUnlock: return {RuneIcon, RuneDescription};
    case RushArenaUnlock: return {RushArenaIcon, RushArenaDescription};
    case HeroUnlock: return {HeroIcon, HeroDescription};
    case PvpArenaUnlock: return {PvpArenaIcon, PvpArenaDescription};
    }
    // A trigger without a case gets two empty views, not an error.
    return {};
}

} // namespace vg
