/*
 * Runs a particle effect from birth to drawing. Playing only sets flags and timers; the late
 * update then ages and moves the living particles, removes the dead and makes new ones, and `Draw`
 * turns what is left into sprites. Public controls walk the node's tree so that nested emitters
 * act as one effect, while each emitter keeps its own particles and clock.
 */
#include "engine/particles/ParticleEmitter.h"

#include "base/math/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float PrewarmStep = 1.f / 20;

void ForEachEmitter(const Node& root, const auto& visit) {
    root.ForEachInTree([&](const Node& node) {
        if (auto* emitter = node.TryGet<ParticleEmitter>()) visit(*emitter);
    });
}

// Treats the values as evenly spaced over `t` from 0 to 1. With 1, 1, 0 and t = 0.75 the place is
// 1.5, halfway between the last two, which gives 0.5. No values give 1, which leaves a size as it
// is. At t = 1 the upper index is held at the last value.
float SampleEvenly(std::span<const float> values, float t) {
    if (values.empty()) return 1;
    const float place = t * float(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - float(index));
}

} // namespace

ParticleEmitter::ParticleEmitter(Node& node, Deps deps, ParticleSettings settings)
    : Drawable(node), _random(deps.random), _settings(std::move(settings)) {
    // Room for as many as a loop can have alive, made with the node, so that playing doesn't allocate.
    const float alive = static_cast<float>(_settings.burst) + _settings.rate * std::max(_settings.lifetime.y, 0.f);
    // A burst of 12 and a rate of 10 with lifetimes up to 0.5 make room for 17. The inner `max`
    // keeps the clamp's bounds in order if the limit is negative. This only reserves; `Spawn`
    // enforces the limit.
    _particles.reserve(static_cast<std::size_t>(std::clamp(CeilToInt(alive), 0, std::max(_settings.maxParticles, 0))));
}

void ParticleEmitter::Play() {
    ForEachEmitter(GetNode(), [](ParticleEmitter& emitter) { emitter.Begin(); });
}
void ParticleEmitter::Stop() {
    ForEachEmitter(GetNode(), [](ParticleEmitter& emitter) { emitter._emitting = false; });
}
void ParticleEmitter::Clear() {
    ForEachEmitter(GetNode(), [](ParticleEmitter& emitter) { emitter._particles.clear(); });
}

bool ParticleEmitter::IsPlaying() const {
    bool playing = false;
    ForEachEmitter(GetNode(), [&](const ParticleEmitter& emitter) {
        // After `Stop` this stays true until the last particle has died.
        playing = playing || (emitter.IsRunning() && (emitter._emitting || !emitter._particles.empty()));
    });
    return playing;
}

void ParticleEmitter::Draw(DrawList& list, Color tint) {
    const std::vector<const Sprite*>& sprites = _settings.sprites;
    if (sprites.empty()) return;
    // Particles in world space had the node's transform applied at birth, so applying it again
    // would move them twice. Local ones take it at each draw and so follow the node.
    const Affine space = _settings.inWorld ? Affine{} : GetNode().LocalToWorld();
    for (const Particle& particle : _particles) {
        const auto frame =
            static_cast<std::size_t>((_settings.pick ? particle.pick : particle.age) * float(sprites.size()));
        // `pick` may be exactly 1, which would index one past the end.
        const Sprite& sprite = *sprites[std::min(frame, sprites.size() - 1)];
        // A particle's size is its width. A sprite of 2 by 4 drawn at size 0.5 is scaled by 0.25,
        // to 0.5 by 1.
        const Vec2 size =
            sprite.size * (particle.size * SampleEvenly(_settings.sizeOverLife, particle.age) / sprite.size.x);
        const float rotation = particle.rotation + (_settings.align ? AngleOf(particle.velocity) : 0);
        const Color color = tint * particle.color * _settings.colorOverLife.Evaluate(particle.age);
        list.SetTransform(space * Affine::FromPose(particle.position, rotation, {1, 1}));
        // The rectangle is laid out so that the sprite's pivot falls on the particle's position,
        // and rotation turns about it.
        list.DrawSprite(&sprite, Rect::FromCorner(-size * sprite.pivot, size), {color, _settings.material});
    }
}

void ParticleEmitter::OnEnable() {
    // Begins this emitter alone, where `Play` reaches the whole tree: emitters below follow their
    // own `play` setting.
    if (_settings.play) Begin();
}

void ParticleEmitter::OnDisable() {
    _emitting = false;
    _particles.clear();
}

/// Late, so that an effect that was placed and played in this frame bursts where it was put.
void ParticleEmitter::OnLateUpdate() {
    // Small steps spread the births over time; one long step would make them all at age 0. A
    // longest lifetime of 1 takes 20 steps. Any delay is counted within them.
    if (std::exchange(_prewarmDue, false))
        for (int step = CeilToInt(_settings.lifetime.y / PrewarmStep); step > 0; --step) Simulate(PrewarmStep);
    Simulate(_settings.unscaled ? UnscaledDeltaTime() : DeltaTime());
}

// Makes nothing yet: the burst comes with the first `Emit` after the delay. Living particles are
// left alone.
void ParticleEmitter::Begin() {
    _emitting = true;
    _burstDue = true;
    _prewarmDue = _settings.prewarm;
    _time = -_settings.delay;
    _owed = 0;
}

void ParticleEmitter::Simulate(float deltaTime) {
    // Dividing keeps the factor above 0 however long the step, for any drag that isn't negative.
    // Drag 4 over 0.05 seconds keeps 1 / 1.2, about 0.83 of the speed.
    const float keptSpeed = 1 / (1 + _settings.drag * deltaTime);
    for (Particle& particle : _particles) {
        particle.age += particle.agingRate * deltaTime;
        particle.velocity = (particle.velocity + _settings.gravity * deltaTime) * keptSpeed;
        particle.position += particle.velocity * deltaTime;
        particle.rotation += particle.spin * deltaTime;
    }
    // The dead go before new ones are made, which frees room under the limit and means that `Draw`
    // sees only ages below 1. Newborns come last, so they are first drawn where they were born.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });
    if (_emitting) Emit(deltaTime);
}

void ParticleEmitter::Emit(float deltaTime) {
    _time += deltaTime;
    if (_time < 0) return;
    if (std::exchange(_burstDue, false)) Spawn(_settings.burst);

    // Carries fractions over between frames: a rate of 30 at 60 frames a second earns 0.5 each, so
    // one particle is born every other frame.
    _owed += _settings.rate * deltaTime;
    const int due = FloorToInt(_owed);
    _owed -= float(due);
    Spawn(due);

    if (!_settings.loop) {
        // With no rate the burst is all there is, so emission ends in the same step.
        _emitting = _settings.rate > 0 && _time < _settings.duration;
    } else if (_time >= _settings.duration) {
        // Keeps the overshoot, so loops don't drift: 1.02 in a loop of 1 goes on from 0.02. The
        // next burst comes with the following step.
        _time = Repeat(_time, _settings.duration);
        _burstDue = true;
    }
}

void ParticleEmitter::Spawn(int count) {
    // Particles refused at the limit are dropped, not owed for later. A count of 0 or less makes
    // none.
    for (; count > 0 && std::ssize(_particles) < _settings.maxParticles; --count) _particles.push_back(MakeParticle());
}

ParticleEmitter::Particle ParticleEmitter::MakeParticle() {
    const auto roll = [this](Vec2 range) { return _random.Range(range.x, range.y); };
    const Node& node = GetNode();
    // A direction of 90 with a spread of 40 gives angles from 70 to 110.
    const Vec2 outwards = FromAngle(_settings.direction + _settings.spread * (_random.Value() - 0.5f));
    const Vec2 scatter = node.LocalRect().PointAt({_random.Value(), _random.Value()});
    // The initialisers run in the order written, so moving one that rolls changes what a seeded
    // run produces. Aging is stored as a rate: a lifetime of 0.5 gives 2 a second, and the floor
    // on the lifetime avoids dividing by zero.
    Particle particle{
        .position = scatter + outwards * roll(_settings.radius),
        .velocity = outwards * roll(_settings.speed),
        .color = _settings.startColors.empty() ? Colors::White : _random.Pick(_settings.startColors),
        .size = roll(_settings.startSize),
        .rotation = roll(_settings.startRotation),
        .spin = roll(_settings.spin),
        .agingRate = 1 / std::max(roll(_settings.lifetime), 1e-3f),
        .pick = _random.Value(),
    };
    if (_settings.inWorld) {
        // Fixed in the world at birth, so later moves of the node don't carry the particle along.
        // Velocity is converted as a vector, which takes no offset from the node's position.
        particle.position = node.ToWorld(particle.position);
        particle.velocity = node.LocalToWorld().Vector(particle.velocity);
        particle.size *= node.WorldScale().x;
    }
    return particle;
}

} // namespace vg
