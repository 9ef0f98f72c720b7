#pragma once

#include "base/files/KeyValueSettings.h"
#include "core/messages/SettingsMessages.h"
#include "engine/particles/ParticleEmitter.h"

namespace vg {

/// Gives the particles below its node a quieter material, for a player who has asked for reduced effects.
class ParticleVfxMaterialSwapController final : public Behaviour {
public:
    struct Deps {
        const KeyValueSettings& settings;
    };
    ParticleVfxMaterialSwapController(Node& node, Deps deps, const Material& reducedVfxMaterial = {})
        : Behaviour(node) {
        if (!deps.settings.GetBool(SettingsKeys::ReducedVfx)) return;
        for (ParticleEmitter* emitter : node.GetAllInChildren<ParticleEmitter>())
            emitter->Settings().material = reducedVfxMaterial;
    }
};

} // namespace vg
