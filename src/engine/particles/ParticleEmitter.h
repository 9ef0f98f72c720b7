#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Drawable.h"

namespace vg {

class CosmeticRandom;

/// Makes, moves and draws particles, in the world or on a canvas. Emitters on nodes below it are parts of the same
/// effect: playing, stopping and clearing reach them too. Disabling it clears it.
class ParticleEmitter final : public Drawable {
public:
    struct Deps {
        CosmeticRandom& random;
    };
    ParticleEmitter(Node& node, Deps deps, ParticleSettings settings);

    /// Starts from the beginning. Particles that are still flying fly on.
    void Play();
    /// Makes no more particles.
    void Stop();
    /// Removes the particles there are.
    void Clear();
    /// Making particles, or still showing some.
    bool IsPlaying() const;

    /// Changes hold for this emitter alone. Start values reach only particles born afterwards.
    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }
    void SetStartColor(Color color) { _settings.startColors.assign(1, color); }
    std::size_t ParticleCount() const { return _particles.size(); }

    /// Known only while there is nothing to draw.
    std::optional<Rect> DrawnBounds() const override {
        return _particles.empty() || _settings.sprites.empty() ? std::optional(Rect{}) : std::nullopt;
    }
    void Draw(DrawList& list, Color tint) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        /// From 0 at birth to 1 at death.
        float age = 0;
        float agingRate = 0;
        /// In [0, 1]: which sprite it has picked.
        float pick = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Begin();
    void Simulate(float deltaTime);
    void Emit(float deltaTime);
    void Spawn(int count);
    Particle MakeParticle();

    CosmeticRandom& _random;
    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstDue = false;
    bool _prewarmDue = false;
    /// Within the loop; negative during the delay.
    float _time = 0;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;
};

} // namespace vg
