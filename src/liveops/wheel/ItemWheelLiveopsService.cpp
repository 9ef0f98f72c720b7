/*
 * Describes the wheel to the shared event engine and gives the lobby its intro action. The
 * constructor passes the base the services and the descriptor that Describe builds, whose
 * callbacks look up the records, the spin count and the unclaimed chests when they are called.
 */
#include "liveops/wheel/ItemWheelLiveopsService.h"

#include "liveops/wheel/ItemWheelIntroHandler.h"
#include "ui/lobby/LobbyAction.h"

namespace vg {
namespace {

// The descriptor keeps the addresses of both arguments, so the section and the icons must outlive
// the service.
EventFeatureDescriptor<ItemWheelDataRepo, ItemWheelFeatureConfig> Describe(const ItemWheelRemoteConfig& section,
                                                                           const RewardIconDatabase& icons) {
    // A record counts as usable only with exactly ItemWheelSlotCount slots.
    return {
        .type = ItemWheelLiveopsService::Type,
        .tag = "ITEM_WHEEL",
        .logPrefix = "[ItemWheel]",
        .introKeyPrefix = ItemWheelLiveopsService::IntroShownKeyPrefix,
        .resetSeason = &ItemWheelDataRepo::ResetForNewCycle,
        .records = [&section](const RemoteConfig&) { return &section.features; },
        .taskNumber = [](const ItemWheelQuestConfig& quest) { return quest.tier; },
        .attachmentNeedsSeason = false,
        .drawCount = [](const ItemWheelDataRepo& data) { return data.GetData().totalSpins; },
        .usable = [](const ItemWheelFeatureConfig& config) { return config.slots.size() == ItemWheelSlotCount; },
        .hasUnclaimed =
            [](const ItemWheelDataRepo& data, const ItemWheelFeatureConfig& config) {
                return data.HasUnclaimedMilestoneRewards(config.milestones);
            },
        .themeIcons = {{ItemWheelThemeKeys::Hero, "EventWheelChipIcon", "EventWheelChip/Hero"}},
        .icons = &icons,
    };
}

// A plain function, so that the task owns its argument.
Task<> RunIntro(Factory<ItemWheelIntroHandler> intro) { co_await intro.Execute(); }

} // namespace

ItemWheelLiveopsService::ItemWheelLiveopsService(Deps deps)
    : EventFeature({deps.data, deps.player, deps.quests, deps.clock, deps.settings, deps.router},
                   Describe(deps.section, deps.icons)) {
    // Both lambdas copy the factory, so an action already handed to the lobby refers neither to
    // this service nor to deps, which ends with the constructor.
    SetIntroAction([intro = deps.intro](PanelGroup& blocker) {
        return MakeLobbyAction(
            blocker, {"ItemWheelIntroLobbyAction", LobbyPriority::Later, [intro] { return RunIntro(intro); }});
    });
}

bool ItemWheelLiveopsService::IsHeroWheelOpenable() const {
    const ItemWheelFeatureConfig* config = GetActiveConfig();
    // The pointer is tested before the theme is read, so a missing record answers false.
    return IsActive() && config && config->themeKey == ItemWheelThemeKeys::Hero;
}

} // namespace vg
