#pragma once

#include "base/math/Rect.h"

namespace vg {

/// What the battle's camera sees. The camera itself is a service too, as `Camera`.
class ICameraBoundsProvider {
public:
    virtual ~ICameraBoundsProvider() = default;

    [[nodiscard]] virtual Vec2 CameraPosition() const = 0;
    [[nodiscard]] virtual float CameraHalfWidth() const = 0;
    [[nodiscard]] virtual float CameraHalfHeight() const = 0;

    [[nodiscard]] Rect CameraBounds() const {
        return Rect::FromCenter(CameraPosition(), Vec2{CameraHalfWidth(), CameraHalfHeight()} * 2.f);
    }
};

} // namespace vg
