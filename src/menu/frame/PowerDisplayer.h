#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <string_view>

namespace vg {

class Router;

/// The banner that counts from the old power to the new whenever the loadout or the arena lineup changes. It rises
/// from where the menu's layout puts it, just under the header, and fades out by itself.
class PowerDisplayer final : public Behaviour {
public:
    struct Deps {
        Router& router;
    };
    PowerDisplayer(Node& node, Deps deps);

private:
    /// `icon` names the prefab's "data-" attribute that holds the picture.
    void ShowBanner(std::int64_t from, std::int64_t to, std::string_view icon);

    Vec2 _startPosition = GetNode().Position();
    Tween _sequence;
};

} // namespace vg
