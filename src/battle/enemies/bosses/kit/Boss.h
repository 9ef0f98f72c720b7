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
#include <vector>

namespace vg {

class Animator;
class IPlayableAreaService;
class Random;

/// What every boss is made of. A boss writes its fight as one coroutine, from the steps below.
///
/// Those steps run on the boss's own clock, which stands still while it is frozen, so no attack has to know about
/// pausing. Nor about being cut short: `Interrupt` drops the running script and clears away what it left.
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
    struct Attack {
        std::function<Task<>()> perform;
        /// The weight of each attack of the list, this one included, as the one to follow.
        std::vector<float> followUps;
        /// As another attack takes over; an attack that follows itself goes on without it.
        std::function<void()> leave{};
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
    /// In each frame of the fight, before the script goes on: the place to `Interrupt` it.
    virtual void Review() {}
    /// As the ice takes hold of the boss, and as it thaws. Its clock stands still in between whatever these do.
    virtual void Pause() {}
    virtual void Resume() {}
    /// Undoes whatever an attack may have left. An override calls this one too.
    virtual void StandDown();

    void Initialize() override;
    /// Ends the running script. Spawn its successor afterwards.
    void Interrupt();

    // Time
    /// The next frame, and its length.
    Future<float> Tick();
    Task<> Wait(float seconds);
    /// Takes at least one frame.
    Task<> During(float seconds, std::function<void(Moment)> step);
    /// An attack timed on one clock: a start delay, a window in which `window` runs in every frame, and an end delay.
    /// The window opens in the very frame in which the start delay runs out, and closes in the one that reaches its
    /// end; the moments it is given count from the attack's start, so no phase loses what a frame ran over into it.
    Task<> Timeline(float startDelay, float duration, float endDelay, std::function<void(Moment)> window);
    /// When an attack that follows another one than itself begins. An attack that follows itself starts over at once.
    enum class Switch {
        AtOnce,
        /// In the frame after the last one ended, in which the next was chosen.
        NextFrame,
    };
    /// Performs one attack after another, for good.
    Task<> Cycle(std::vector<Attack> attacks, std::size_t first = 0, Switch toAnother = Switch::AtOnce);

    // Steps
    /// Hidden and untouchable, until the arena has been made ready.
    Task<> AwaitEntrance();
    Task<> PlayThrough(std::string clip);
    Task<> WalkAtHero(float speed, float seconds);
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
    /// The frames in which the script has run.
    std::uint64_t _frames = 0;
    Act _act = Act::Waiting;
    Vec2 _heroPosition;
    float _clipSpeed = 1;
    bool _isWatchingHero = true;
    bool _isFrozen = false;
};

} // namespace vg
