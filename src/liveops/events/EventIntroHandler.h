#pragma once

#include "base/container/Handler.h"
#include "base/tasks/Scheduler.h"
#include "liveops/events/EventIntroPopup.h"
#include "ui/popups/PopupLoader.h"

#include <optional>
#include <string>
#include <string_view>

namespace vg {

/// The pictures and words with which an event greets its new season.
struct EventIntroLook {
    std::string headerSprite;
    std::string eventName;
    std::string description = {};
};

/// The intro of a timed event's new season, which the lobby shows once, also when the player never answers:
/// confirming it opens the event's screen. `Feature` is the event's link to the engine (`IsEvaluated`, `DueIntroKey`,
/// `MarkIntroShown`, `GetTimeStatus`) and `Screen` the handler of its screen; the event's own intro gives its looks.
template <class Feature, class Screen> class EventIntroHandler : public Handler {
public:
    static constexpr float MostSecondsToWait = 5;

    /// What the intro needs of its event, and the key of its popup.
    struct Parts {
        PopupLoader& popups;
        Feature& feature;
        Factory<Screen> screen;
        std::string_view popupKey;
    };
    explicit EventIntroHandler(Parts parts) : _parts(parts) {}

    /// Shows the intro when it is due, once the event knows whether it runs.
    Task<> Execute();

protected:
    /// The season's looks; none when there is no season to greet.
    virtual std::optional<EventIntroLook> Look() = 0;
    /// False while the screen can't open yet, after the player has confirmed.
    virtual bool ReadyToOpen() { return true; }

private:
    Parts _parts;
    bool _confirmed = false;
};

// Defined here but instantiated once, in the event's own intro: its header declares the instance `extern`, so that
// only the file that knows the event's screen whole builds it.
template <class Feature, class Screen> Task<> EventIntroHandler<Feature, Screen>::Execute() {
    const float until = GetScheduler().UnscaledTime() + MostSecondsToWait;
    co_await GetScheduler().WaitUntil(
        [this, until] { return _parts.feature.IsEvaluated() || GetScheduler().UnscaledTime() >= until; });
    const std::optional<std::string> prefsKey = _parts.feature.DueIntroKey();
    if (!prefsKey) co_return;
    // Marked before anything shows, so that the season is greeted once even if the intro never reaches the screen.
    _parts.feature.MarkIntroShown(*prefsKey);
    std::optional<EventIntroLook> look = Look();
    if (!look) co_return;
    auto* popup = _parts.popups.template GetOrLoad<EventIntroPopup>(_parts.popupKey);
    if (!popup) co_return;
    // The player's answer counts as it is given, while the intro starts to fade; an intro put away by other means
    // counts as closed.
    const TaskSource<> answered;
    const Future<bool> shown = Spawn(popup->ShowUntilClosed({
        .HeaderSprite = std::move(look->headerSprite),
        .EventName = std::move(look->eventName),
        .Description = std::move(look->description),
        .OnConfirm = Bind([this, answered] {
            _confirmed = true;
            answered.Complete();
        }),
        .OnClose = Bind([answered] { answered.Complete(); }),
        .GetTimeRemaining = [&feature = _parts.feature] { return feature.GetTimeStatus(); },
    }));
    Spawn([](Future<bool> hidden, TaskSource<> answer) -> Task<> {
        co_await hidden;
        answer.Complete();
    }(shown, answered));
    co_await answered;
    if (!_confirmed || !ReadyToOpen()) co_return;
    co_await _parts.screen.Execute();
}

} // namespace vg
