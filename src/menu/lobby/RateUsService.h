#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "core/actions/ILobbyActionProvider.h"

namespace vg {

class IAnalyticsService;
class INativeRatingService;
class KeyValueSettings;
class PlayerDataRepo;
class PopupLoader;
class Router;
class TaskScope;
struct RemoteConfig;

/// Asks for a rating once in the game's life: right after a won chapter, when the player has come far enough.
class RateUsService final : public ILobbyActionProvider {
public:
    struct Deps {
        INativeRatingService& store;
        PlayerDataRepo& player;
        RemoteConfig& remoteConfig;
        KeyValueSettings& settings;
        IAnalyticsService& analytics;
        PopupLoader& popups;
        Router& router;
        TaskScope& tasks;
    };
    explicit RateUsService(Deps deps);

    LobbyActions GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) override;

    /// Once shown, the prompt never comes again, whatever the player answered.
    [[nodiscard]] bool HasShownRateUs() const;
    void MarkRateUsShown();
    void LogAnalytics(std::string_view type);

private:
    Task<> ShowPrompt();

    Deps _deps;
    bool _lastGameWasWin = false;
    Subscription _chapterEnds;
};

} // namespace vg
