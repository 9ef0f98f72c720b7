#include "liveops/diceboard/ZadireduLiveopsService.h"

#include "liveops/diceboard/ZadireduBoardUtil.h"
#include "liveops/diceboard/ZadireduIntroHandler.h"
#include "ui/lobby/LobbyAction.h"

namespace vg {
namespace {

EventFeatureDescriptor<ZadireduBoardDataRepo, ZadireduEventConfig> Describe() {
    return {
        .type = ZadireduLiveopsService::Type,
        .tag = "ZADIREDU",
        .logPrefix = "[Zadiredu]",
        .introKeyPrefix = ZadireduLiveopsService::IntroShownKeyPrefix,
        .resetSeason = &ZadireduBoardDataRepo::ResetForNewSeason,
        .records = [](const RemoteConfig& remote) { return &remote.veilgateBoardConfig.features; },
        .taskNumber = [](const ZadireduQuestConfig& quest) { return quest.target; },
        .attachmentNeedsSeason = true,
        .drawCount = [](const ZadireduBoardDataRepo& data) { return data.GetData().totalPlayerRollCount; },
        .usable =
            [](const ZadireduEventConfig& config) { return ZadireduBoardUtil::IsPlayableLayout(config.boardLayout); },
        .hasUnclaimed =
            [](const ZadireduBoardDataRepo& data, const ZadireduEventConfig& config) {
                return data.HasUnclaimedMilestoneRewards(config.milestoneSteps) ||
                       data.HasUnclaimedFragmentReward(config.boardLayout);
            },
    };
}

// A plain function, so that the task owns its argument.
Task<> RunIntro(Factory<ZadireduIntroHandler> intro) { co_await intro.Execute(); }

} // namespace

ZadireduLiveopsService::ZadireduLiveopsService(Deps deps)
    : EventFeature({deps.data, deps.player, deps.quests, deps.clock, deps.settings, deps.router}, Describe()) {
    SetIntroAction([intro = deps.intro](PanelGroup& blocker) {
        return MakeLobbyAction(
            blocker, {"ZadireduIntroLobbyAction", LobbyPriority::EventIntro, [intro] { return RunIntro(intro); }});
    });
}

} // namespace vg
