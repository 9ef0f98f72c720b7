/*
 * Plays each published message as one tween sequence on a single node. Without a duration of its
 * own a message rises and fades in for 0.5 seconds, rests for 1 and fades out for 0.5, so 2 in
 * all.
 */
#include "ui/popups/GlobalInfoDisplayer.h"

#include "core/messages/EventBus.h"
#include "core/messages/OverlayMessages.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace vg {
namespace {

constexpr float FadeDuration = 0.5f;
constexpr float DisplayTime = 1;
constexpr float MoveDistance = 50;

} // namespace

GlobalInfoDisplayer::GlobalInfoDisplayer(Node& node) : Behaviour(node), _text(Find<Label>("toastText")) {
    Keep(EventBus::Subscribe<ShowGlobalInfoCommand>(
        [this](const ShowGlobalInfoCommand& command) { ShowGlobalInfo(command.text, command.duration); }));
}

void GlobalInfoDisplayer::ShowGlobalInfo(std::string_view text, std::optional<float> duration) {
    // Otherwise the old sequence's last call would hide the toast in the middle of the new
    // message.
    _sequence.Stop();
    _text.SetText(text);
    _toast.SetActive(true);
    _toast.SetAlpha(0);
    // Back to the resting place, or interrupted rises would add up.
    _toast.SetPosition(_startPosition);
    _sequence = Tweens::Fade(_toast, 1, FadeDuration)
                    .With(Tweens::MoveY(_toast, _startPosition.y + MoveDistance, FadeDuration))
                    .Wait(duration.value_or(DisplayTime))
                    .Then(Tweens::Fade(_toast, 0, FadeDuration).Eased(Ease::InQuad))
                    .Call([this] { _toast.SetActive(false); })
                    .Unscaled();
}

} // namespace vg
