/*
 * Offers a rating prompt to the lobby after a won chapter. A subscription notes how the last
 * chapter ended, and the lobby's query after a game uses that note up before it looks at the saved
 * flag and the player's level. The action it returns runs ShowPrompt, which sets the flag and ends
 * on the player's answer or on the popup's closing.
 */
#include "menu/lobby/RateUsService.h"

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "config/remote/RemoteConfig.h"
#include "core/messages/TrackingMessages.h"
#include "data/player/PlayerDataRepo.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/rating/INativeRatingService.h"
#include "ui/lobby/LobbyAction.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"
#include "ui/popups/RateUsPopup.h"

namespace vg {
namespace {

constexpr std::string_view RateUsShownKey = "RateUsPopupShown";

} // namespace

RateUsService::RateUsService(Deps deps)
    : _deps(deps), _chapterEnds(deps.router.Subscribe<ChapterEndedCommand>([this](const ChapterEndedCommand& end) {
          // Each chapter end overwrites the note, so a loss that follows a win nobody has asked
          // about yet withdraws the offer.
          _lastGameWasWin = end.isWin;
      })) {}

LobbyActions RateUsService::GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) {
    // The source is tested first, so other queries leave the win in place. A query after a game
    // spends it even if the checks below then refuse.
    if (source != ActionTriggerSource::AfterGame || !std::exchange(_lastGameWasWin, false)) return {};
    const int level = _deps.player.GetData().level;
    // Reaching the minimum is enough: with a minimum of 5, level 4 is refused and level 5 is
    // offered.
    if (HasShownRateUs() || level < _deps.remoteConfig.rateUsMinChapter) return {};

    GameLogger::Log("RATING", "[RateUsService] Conditions met: level={0}, returning lobby action", level);
    return OnlyLobbyAction(blocker, {"RateUsLobbyAction", LobbyPriority::Later, [this] { return ShowPrompt(); }});
}

Task<> RateUsService::ShowPrompt() {
    auto* popup = _deps.popups.GetOrLoad<RateUsPopup>(PopupKeys::RateUsPopup);
    if (!popup) co_return;
    // Set only once there is a popup, so a failed load leaves the prompt for a later win.
    MarkRateUsShown();
    LogAnalytics("appear");

    // The lobby moves on as the player answers, while the prompt still fades; a prompt put away by other means
    // counts as closed.
    const TaskSource<> answered;
    const auto rate = [this, answered] {
        GameLogger::Log("RATING", "[RateUsLobbyAction] User pressed Rate");
        LogAnalytics("tap_rate_me");
        _deps.store.RequestReview();
        answered.Complete();
    };
    const auto close = [this, answered] {
        GameLogger::Log("RATING", "[RateUsLobbyAction] User pressed Close");
        LogAnalytics("tap_close");
        answered.Complete();
    };
    const Future<bool> shown =
        _deps.tasks.Spawn(popup->ShowUntilClosed({_deps.tasks.Bind(rate), _deps.tasks.Bind(close)}));
    // The lambda captures nothing and takes both values as parameters, since a coroutine's
    // parameters live in its frame, while captures would die with this temporary lambda.
    _deps.tasks.Spawn([](Future<bool> hidden, TaskSource<> answer) -> Task<> {
        co_await hidden;
        answer.Complete();
    }(shown, answered));
    co_await answered;
}

bool RateUsService::HasShownRateUs() const { return _deps.settings.GetBool(RateUsShownKey); }

void RateUsService::MarkRateUsShown() { _deps.settings.SetBool(RateUsShownKey, true); }

void RateUsService::LogAnalytics(std::string_view type) { _deps.analytics.LogEvent("rate_me", {{"type", type}}); }

} // namespace vg
