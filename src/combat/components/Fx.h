#pragma once

#include "base/math/Vec2.h"
#include "engine/ecs/Entity.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace vg {

/// The stages of an effect's life, from entering to done.
enum class FxState { None, Enter, Loop, Exit, Finished };
BOOST_DESCRIBE_ENUM(FxState, None, Enter, Loop, Exit, Finished)

/// An effect that enters, loops until it is told to end, and exits.
struct FxStateComponent {
    FxState state = FxState::None;
    float remaining = 0;
    float total = 0;
    float enterDuration = 0;
    float loopDuration = 0;
    float exitDuration = 0;
};
/// The effect ends when its owner dies.
struct FxOwnerComponent {
    Entity owner;
    std::string fxId;
};

struct SpawnFxRequest {
    std::string fxId;
    Vec2 position;
    float radius = 0;
    Entity owner;
};
/// A pooled effect with no entity, played once at `position` at a size of `scale`; it goes back by itself.
struct ShowFxRequest {
    std::string fxId;
    Vec2 position;
    float scale = 1;
};
struct SetFxStateRequest {
    Entity target;
    FxState state = FxState::None;
};
struct KillFxRequest {
    Entity owner;
    std::string fxId;
};

} // namespace vg
