/*
 * Lets the arena's popups fill labels and report taps without checking for missing callbacks or
 * ended periods themselves.
 */
#include "pvp/arena_ui/ArenaPopupKit.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/widgets/CountdownLabel.h"

#include <fmt/format.h>

namespace vg {

void Invoke(const std::function<void(int)>& callback, int index) {
    if (callback) callback(index);
}

void Invoke(const std::function<void()>& callback) {
    if (callback) callback();
}

void ShowCountdown(Node& label, const std::optional<TimeSpan>& remaining, std::string format, std::string finished) {
    auto& countdown = label.GetOrAdd<CountdownLabel>();
    if (remaining && remaining->TotalSeconds() > 0) {
        countdown.CountFrom(*remaining, {.format = std::move(format), .finishedText = std::move(finished)});
        return;
    }
    // Ends a count begun earlier on this label, which could otherwise write over the final text.
    countdown.Stop();
    label.GetInChildren<Label>().SetText(finished);
}

std::string Signed(int points) { return points > 0 ? fmt::format("+{}", points) : std::to_string(points); }

void ListenOnce(Behaviour& owner, std::map<const Node*, int>& indexOf, Node& row, int index, std::string_view button,
                std::function<void(int)> onTap) {
    // Only a row's first call listens; later ones just change its index, so a row moved from 2 to
    // 7 reports 7. The first `onTap` is the one kept, and `indexOf` and the row must live as long
    // as the listener.
    if (indexOf.insert_or_assign(&row, index).second)
        owner.Listen(row.Find<Button>(button).OnClick, [&indexOf, &row, onTap] { Invoke(onTap, indexOf.at(&row)); });
}

} // namespace vg
