#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <cstdint>

namespace vg {

class PopupLoader;
class Router;

/// The banner that counts from the old power to the new whenever the loadout or the arena lineup changes. A screen or
/// popup says where it covers nothing with a node named `powerBannerSpot`; elsewhere it shows just under the header.
class PowerDisplayer final : public Behaviour {
public:
    static constexpr std::string_view SpotName = "powerBannerSpot";

    struct Deps {
        Router& router;
        const PopupLoader& popups;
    };
    PowerDisplayer(Node& node, Deps deps);

private:
    /// `icon` names the prefab's "data-" attribute that holds the picture.
    void ShowBanner(std::int64_t from, std::int64_t to, std::string_view icon);
    struct Pose {
        Vec2 position;
        float scale = 1;
    };
    /// Where the banner starts on what the player is looking at. A spot on a scaled stage shrinks it alike.
    [[nodiscard]] Pose StartPose() const;

    Deps _deps;
    Vec2 _startPosition = GetNode().Position();
    Tween _sequence;
};

} // namespace vg
