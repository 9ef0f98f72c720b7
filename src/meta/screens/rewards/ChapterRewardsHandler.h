#pragma once

#include "base/container/Handler.h"

namespace vg {

class BasicRewardHandler;
class ChapterRewardsPopup;
class ChapterRewardsService;
class PopupLoader;
class Router;

/// One visit to the chapter milestones. Its opener keeps the header above it, for the rewards to fly to.
class ChapterRewardsHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        ChapterRewardsService& milestones;
        Factory<BasicRewardHandler> rewardHandler;
        Router& router;
    };
    explicit ChapterRewardsHandler(Deps deps) : _deps(deps) {}

    /// Completes when the popup has closed.
    Task<> Execute();

private:
    Task<> HandleClaimPressed(std::string milestoneId);

    Deps _deps;
    ChapterRewardsPopup* _popup = nullptr;
};

} // namespace vg
