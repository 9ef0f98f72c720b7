#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <string>

namespace vg {

class Popup;
class PopupLoader;
class Router;

/// The banner that counts from the old power to the new whenever the loadout or the arena lineup changes. A screen or
/// popup says where it covers nothing with a node named `powerBannerSpot`; elsewhere it shows just under the header.
/// The banner is drawn over the popups, so when the player moves on while it shows, it goes to the new screen's or
/// popup's spot, or fades if that has none, rather than cover a title or a price.
class PowerDisplayer final : public Behaviour {
public:
    static constexpr std::string_view SpotName = "powerBannerSpot";

    struct Deps {
        Router& router;
        const PopupLoader& popups;
    };
    PowerDisplayer(Node& node, Deps deps);

private:
    void OnUpdate() override;
    /// `icon` names the prefab's "data-" attribute that holds the picture.
    void ShowBanner(std::int64_t from, std::int64_t to, std::string_view icon);
    struct Pose {
        Vec2 position;
        float scale = 1;
    };
    /// Where the banner starts on what the player is looking at. A spot on a scaled stage shrinks it alike.
    [[nodiscard]] Pose StartPose() const;
    /// The popup in front and the spot that the banner would take now. Both may be null.
    struct Place {
        const Popup* popup = nullptr;
        const Node* spot = nullptr;
        bool operator==(const Place&) const = default;
    };
    [[nodiscard]] Place CurrentPlace() const;

    Deps _deps;
    Vec2 _startPosition = GetNode().Position();
    Tween _sequence;
    Place _place;
    std::int64_t _from = 0;
    std::int64_t _to = 0;
    std::string _icon;
    /// Seconds since the change came.
    float _age = 0;
    bool _leaving = false;
};

} // namespace vg
