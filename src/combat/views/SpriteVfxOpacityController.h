#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class KeyValueSettings;
struct LevelConfigSo;

/// The two kinds of blast picture that reduced effects thin out.
enum class SpriteVfxKind { Splash, Corpse };

/// Thins out a blast for a player who has asked for reduced effects. It looks at the setting for each use.
class SpriteVfxOpacityController final : public Behaviour {
public:
    struct Deps {
        const KeyValueSettings& settings;
        const LevelConfigSo& levelConfigSo;
    };
    SpriteVfxOpacityController(Node& node, Deps deps, SpriteVfxKind kind)
        : Behaviour(node), _deps(deps), _kind(kind), _baseAlpha(node.Alpha()) {}

    void ApplyOpacity();

private:
    void OnEnable() override { ApplyOpacity(); }

    Deps _deps;
    SpriteVfxKind _kind;
    float _baseAlpha;
};

} // namespace vg
