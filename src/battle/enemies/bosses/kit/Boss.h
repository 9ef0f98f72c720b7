#pragma once

#include "battle/enemies/bosses/kit/BossView.h"
#include "battle/enemies/looks/StatusDisplay.h"
#include "combat/components/Damage.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "engine/ecs/Filter.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace vg {

class Animator;
class IPlayableAreaService;
class Random;

/// What every boss is made of. A boss runs its fight as a machine of states that it updates on its own clock, from the
/// steps below.
///
/// The clock stands still while the boss is frozen, so no state has to count time through the ice; `Pause` and
/// `Resume` tell the boss as the ice takes hold and lets go. A fall cuts the fight short: the kit drops it, clears away
/// what it left, and runs `Die` in its place.
class Boss : public BossView, public IDamageView {
public:
    explicit Boss(Node& node);

    void OnDamage(const DamageContext& damage) override { _status.OnDamage(damage); }

protected:
    /// One frame of a step that takes time.
    struct Moment {
        float delta;
        float elapsed;
        float progress; ///< Exactly 1 in the last frame.
    };

    /// From the entrance on. It need never end.
    virtual Task<> Fight() = 0;
    /// The boss goes back to its pool when this ends.
    virtual Task<> Die() = 0;
    [[nodiscard]] virtual bool IsDefeated() const { return Has<IsDeadTagComponent>(); }
    /// Where a boss aims while the battle has no hero.
    enum class NoHero {
        /// Where the hero was last seen; the origin before any hero was.
        LastSeen,
        /// At itself, so that it stands where it is.
        Itself,
    };
    [[nodiscard]] virtual NoHero WithoutHero() const { return NoHero::LastSeen; }
    /// In each frame of the fight, before the fight's own update: the place to change its state from outside.
    virtual void Review() {}
    /// As the ice takes hold of the boss, and as it thaws. Its clock stands still in between whatever these do.
    virtual void Pause() {}
    virtual void Resume() {}
    /// Undoes whatever an attack may have left. An override calls this one too.
    virtual void StandDown();

    void Initialize() override;

    // Time
    /// The next frame, and its length.
    Future<float> Tick();
    Task<> Wait(float seconds);
    /// Takes at least one frame.
    Task<> During(float seconds, std::function<void(Moment)> step);
    /// Runs `step` in every frame from the next one on, for as long as it answers true.
    Task<> EachFrame(std::function<bool()> step);

    // Steps
    /// Straight at the hero, wherever that leads: a step may pass them, and nothing holds it inside the arena.
    void StepAtHero(float distance);
    Task<> Glide(Vec2 target, float seconds, Ease ease);

    // Looks
    void Play(std::string_view clip, float speed = 1);
    /// Plays a clip that was drawn `referenceLength` seconds long in `length` seconds.
    void PlayStretched(std::string_view clip, float referenceLength, float length);
    void SetClipSpeed(float speed) { _clipSpeed = speed; }
    [[nodiscard]] float ClipLength(std::string_view clip) const;
    /// Looks to that side, and stays so until `WatchHero`. Straight up or down keeps the present side.
    void Face(Vec2 direction);
    void WatchHero() { _isWatchingHero = true; }
    /// For a boss whose squash follows its own rules: the colour of a hit, and the squash, apart.
    void FlashHit(const DamageContext& damage) { _status.Flash(damage); }
    void SquashHit() { _status.Squash(); }
    void SetLinkIconSuppressed(bool isSuppressed) { _status.SetLinkIconSuppressed(isSuppressed); }
    /// Shows or hides the boss's drawings, as its entrance does.
    void SetBossVisualsActive(bool isActive) { _visuals.SetActive(isActive); }
    /// Makes a warning from a prefab. It is hidden until shown, and whenever the boss stands down.
    template <class T> T& AddMarker(std::string_view prefab) { return _markers.Instantiate(prefab, false).Add<T>(); }

    // The battle
    /// Where the hero is, or as `WithoutHero` has it when there is none.
    [[nodiscard]] Vec2 HeroPosition() const { return _heroPosition; }
    [[nodiscard]] Vec2 TowardsHero() const { return Normalized(_heroPosition - Position()); }
    [[nodiscard]] int ContactDamage() const { return Get<CollisionDamageComponent>().damage; }
    /// A share of the contact damage, rounded up.
    [[nodiscard]] int Damage(float multiplier) const { return ScaleDamage(ContactDamage(), multiplier); }
    [[nodiscard]] bool IsVerticalLevel() const;
    /// For an enemy that is another piece of this boss: of its wave, and with no health bar of its own.
    [[nodiscard]] EnemySpawnMetadata PieceMetadata() const;

    /// The battle's ground, taken from where the battle holds it out to its scene when the boss first needs it.
    [[nodiscard]] const IPlayableAreaService& Area() const;

    Random& _random;

private:
    enum class Act { Waiting, Fighting, Dying };

    void OnSpawned() final;
    void OnUpdate() final;
    /// Ends the fight's running state. `Die` follows it.
    void Interrupt();
    void RunScript(float deltaTime);
    void LocateHero();
    void Turn(Vec2 direction);
    Task<> Perish();

    Animator& _animator;
    Node& _visuals;
    Node& _flip;
    Node& _markers;
    Node& _deathBurst;
    /// 1 when the drawings look to the right, -1 when to the left.
    const float _drawnSide;
    StatusDisplay _status;
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};

    mutable const IPlayableAreaService* _area = nullptr;
    std::optional<TaskSource<float>> _nextTick;
    Act _act = Act::Waiting;
    Vec2 _heroPosition;
    float _clipSpeed = 1;
    bool _isWatchingHero = true;
    bool _isFrozen = false;
};

} // namespace vg
