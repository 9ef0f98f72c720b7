/*
 * Plugs the dice board into the shared event engine. Describe tells the engine how to read the
 * board's config and save: which variants exist, which are playable, how many rolls were made and
 * whether a reward waits. The constructor passes that on and adds the lobby action that runs the
 * season's intro.
 */
#include "liveops/diceboard/ZadireduLiveopsService.h"

#include "liveops/diceboard/ZadireduBoardUtil.h"
#include "liveops/diceboard/ZadireduIntroHandler.h"
#include "ui/lobby/LobbyAction.h"

namespace vg {
namespace {

// The records callback keeps a reference to the section and returns a pointer into it, so the
// section must outlive the feature.
EventFeatureDescriptor<ZadireduBoardDataRepo, ZadireduEventConfig> Describe(const ZadireduEventRemoteConfig& section) {
    return {
        .type = ZadireduLiveopsService::Type,
        .tag = "ZADIREDU",
        .logPrefix = "[Zadiredu]",
        .introKeyPrefix = ZadireduLiveopsService::IntroShownKeyPrefix,
        .resetSeason = &ZadireduBoardDataRepo::ResetForNewSeason,
        .records = [&section](const RemoteConfig&) { return &section.features; },
        .taskNumber = [](const ZadireduQuestConfig& quest) { return quest.target; },
        .attachmentNeedsSeason = true,
        .sessionNeedsRecord = true,
        .drawCount = [](const ZadireduBoardDataRepo& data) { return data.GetData().totalPlayerRollCount; },
        .usable =
            [](const ZadireduEventConfig& config) { return ZadireduBoardUtil::IsPlayableLayout(config.boardLayout); },
        .hasUnclaimed =
            [](const ZadireduBoardDataRepo& data, const ZadireduEventConfig& config) {
                // Either an unclaimed milestone or an unclaimed fragment reward is enough. The
                // fragment count comes from the layout itself, so it follows the active variant.
                return data.HasUnclaimedMilestoneRewards(config.milestoneSteps) ||
                       data.HasUnclaimedFragmentReward(ZadireduBoardUtil::CountFragmentCells(config.boardLayout));
            },
    };
}

// A plain function, so that the task owns its argument.
Task<> RunIntro(Factory<ZadireduIntroHandler> intro) { co_await intro.Execute(); }

} // namespace

ZadireduLiveopsService::ZadireduLiveopsService(Deps deps)
    : EventFeature({deps.data, deps.player, deps.quests, deps.clock, deps.settings, deps.router},
                   Describe(deps.section)) {
    // The factory is captured by value, since the constructor's deps are gone by the time the
    // lobby asks for the action.
    SetIntroAction([intro = deps.intro](PanelGroup& blocker) {
        return MakeLobbyAction(blocker,
                               {"ZadireduIntroLobbyAction", LobbyPriority::Later, [intro] { return RunIntro(intro); }});
    });
}

} // namespace vg
