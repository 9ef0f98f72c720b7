#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class BodyGunMovement;

/// Gives the hero's view, which all heroes share, the body of one of them.
class HeroSelectionController final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// Builds that hero's puppet, and returns its rig. An id with no puppet gets the prefab's "data-default-hero". A
    /// puppet may name its own pictures of the two guns, "data-smg-front" and "data-smg-back".
    BodyGunMovement& ApplyHero(std::string_view heroId);
};

} // namespace vg
