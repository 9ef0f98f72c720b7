#include "liveops/diceboard/ZadireduLiveopsService.h"

#include "liveops/diceboard/ZadireduBoardUtil.h"

namespace vg {
namespace {

EventFeatureDescriptor<ZadireduBoardDataRepo, ZadireduEventConfig> Describe() {
    return {
        .type = ZadireduLiveopsService::Type,
        .tag = "ZADIREDU",
        .logPrefix = "[Zadiredu]",
        .introKeyPrefix = ZadireduLiveopsService::IntroShownKeyPrefix,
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

} // namespace

ZadireduLiveopsService::ZadireduLiveopsService(Deps deps) : EventFeature(deps, Describe()) {}

} // namespace vg
