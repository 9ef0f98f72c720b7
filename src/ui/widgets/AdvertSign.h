#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class IAdFreePass;

/// Keeps the sign of an advert, such as the picture on a button that plays one, out of sight while the player owns the
/// pass that removes adverts: the button then pays without one. It sits on the sign's parent, which stays in sight.
/// A prefab marks the sign with `advert-sign="true"`, and the kit's buttons with `advert="true"`.
class AdvertSign final : public Behaviour {
public:
    AdvertSign(Node& node, Node& sign) : Behaviour(node), _sign(sign) {}

private:
    void OnEnable() override { Follow(); }
    // After the views' own updates and before the layout, so that a sign that a view shows, or a pass bought while it
    // shows, is out of sight in the same frame.
    void OnLateUpdate() override { Follow(); }
    void Follow();

    Node& _sign;
    /// None where no shop is installed, as in a bare screen's test: the sign then always shows.
    IAdFreePass* _pass = nullptr;
    bool _passLookedFor = false;
};

} // namespace vg
