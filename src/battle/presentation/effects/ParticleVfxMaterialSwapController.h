#pragma once

#include "base/files/KeyValueSettings.h"
#include "core/messages/SettingsMessages.h"
#include "engine/particles/ParticleEmitter.h"

#include <optional>

namespace vg {

/// Gives the particles below its node a quieter material, for a player who has asked for reduced effects.
class ParticleVfxMaterialSwapController final : public Behaviour {
public:
    struct Deps {
        const KeyValueSettings& settings;
    };
    /// Without a reduced material the particles keep their own.
    ParticleVfxMaterialSwapController(Node& node, Deps deps, std::optional<Material> reducedVfxMaterial = {})
        : Behaviour(node) {
        if (!reducedVfxMaterial || !deps.settings.GetBool(SettingsKeys::ReducedVfx)) return;
        for (ParticleEmitter* emitter : node.GetAllInChildren<ParticleEmitter>())
            emitter->Settings().material = *reducedVfxMaterial;
    }
};

} // namespace vg
