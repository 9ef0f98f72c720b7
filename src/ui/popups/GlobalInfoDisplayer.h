#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace vg {

class Label;

/// The toast: a line that rises, stays a moment and fades, for whoever publishes a `ShowGlobalInfoCommand`. A new one
/// replaces the one that is showing. It runs on real time, because a paused battle has things to say too.
class GlobalInfoDisplayer final : public Behaviour {
public:
    explicit GlobalInfoDisplayer(Node& node);

    /// `duration` is how long it stays fully shown.
    void ShowGlobalInfo(std::string_view text, std::optional<float> duration);

private:
    Node& _toast = Find("toast");
    Label& _text;
    Vec2 _startPosition = _toast.Position();
    Tween _sequence;
};

} // namespace vg
