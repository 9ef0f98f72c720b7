#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace vg {

/// A bar with a number on it, for anything in the world: see the prefab "battle/plain_health_bar".
class HealthBarView final : public Behaviour {
public:
    using Behaviour::Behaviour;

    void SetProgress(float progress) { _fill.SetFill(progress); }
    void SetHealth(int health) { _healthText.SetText(std::to_string(health)); }

private:
    SpriteRenderer& _fill = Find<SpriteRenderer>("fill");
    WorldText& _healthText = Find<WorldText>("healthText");
};

} // namespace vg
