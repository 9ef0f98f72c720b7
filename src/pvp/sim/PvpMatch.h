#pragma once

#include "base/math/Vec2.h"
#include "combat/components/Elements.h"
#include "combat/components/Orbitals.h"
#include "combat/items/ItemRules.h"
#include "data/pvp/PvpMatchDto.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/World.h"
#include "pvp/components/Match.h"
#include "pvp/sim/PvpMatchSetup.h"
#include "pvp/sim/PvpSystems.h"

#include <boost/describe/enum.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vg {

class IPvpResultSubmitter;
struct GameplayConfig;
struct Item;
struct PlayerConfig;
struct PvpArenaConfig;
struct PvpModeConfig;
struct PvpSystemInputs;

/// Where a match stands. The world steps only while it runs.
enum class Pvp_FlowPhase { Boot, MatchIntro, Running, Paused, RoundTransition, Ended };
BOOST_DESCRIBE_ENUM(Pvp_FlowPhase, Boot, MatchIntro, Running, Paused, RoundTransition, Ended)

/// A fighter as the presentation knows it, in spawn order: the player's slots, then the opponent's.
struct PvpFighterHandle {
    Entity entity;
    int teamId = 0;
    int slot = 0;
    std::string heroId;
};

/// What the match asks of whoever shows it: when a round may end, and the flows between rounds.
class IPvpMatchPresenter {
public:
    /// While any fighter's death still plays, a round's end waits.
    virtual bool IsDeathPresentationPending() const = 0;
    /// The round is over and another follows. The presenter covers the screen, calls `RespawnRound`, counts down and
    /// then calls `BeginRound`.
    virtual void OnRoundEnded(int nextRoundNumber) = 0;
    virtual void OnMatchEnded(bool victory) = 0;

protected:
    ~IPvpMatchPresenter() = default;
};

/// One match: its world and systems, its record, and the fixed-step loop. It knows no scene, clip or view, and no table
/// but the items': whatever plays the same setup with the same flow of calls sees the same fight, whatever its frame
/// rate and whatever the machine.
class PvpMatch final {
public:
    static constexpr int MaxStepsPerFrame = 5;
    static constexpr float DualWieldPivotX = 0.35f;
    static constexpr float FirstShotDelaySeconds = 0.5f;

    struct Deps {
        World& world;
        /// Round grants are drawn from them, and a fighter's skill kinds read in them.
        const std::vector<Item>& items;
        const PvpModeConfig& mode;
        const PvpArenaConfig& arena;
        const PlayerConfig& player;
        const GameplayConfig& gameplay;
        IPvpResultSubmitter& results;
    };
    PvpMatch(Deps deps, const PvpSystemInputs& systems, PvpMatchSetup setup);
    ~PvpMatch();

    /// The steps that a round of `roundSeconds` lasts before its time is up; 0, no limit, where either is not positive.
    /// A round that runs to the limit takes one step more: the one that finds the time up and ends it.
    [[nodiscard]] static int RoundDurationTicks(float roundSeconds, float fixedDt);

    /// Builds round 1: the match entity, the grants and both sides. The phase becomes `MatchIntro`.
    void Start(IPvpMatchPresenter& presenter);

    /// One frame: the steps that `frameTime` of scaled time pays for, at most five, or the derived-state pass when no
    /// round runs; then the round's end when it has come.
    void Frame(float frameTime);
    /// Once a frame, after `Frame`, in every phase.
    void LateFrame(float frameTime);

    /// After a countdown: the round-start requests of every fighter, and the steps begin.
    void BeginRound();
    void Pause();
    void Resume();
    /// Between rounds, while the screen is covered: both sides anew, with the next round's items.
    void RespawnRound();

    /// 0 between rounds and in a pause; 0.3 while slowed on purpose.
    [[nodiscard]] float TimeScale() const;
    void SetSlowed(bool slowed) { _isSlowed = slowed; }

    [[nodiscard]] Pvp_FlowPhase Phase() const { return _phase; }
    [[nodiscard]] float FixedDt() const;
    [[nodiscard]] const Pvp_MatchComponent& State() const;
    [[nodiscard]] World& GetWorld() { return _world; }
    [[nodiscard]] const PvpMatchDto& Record() const { return _setup.record; }
    [[nodiscard]] std::span<const PvpFighterHandle> Fighters() const { return _fighters; }
    /// The items of each lineup slot so far, shared by the two heroes that stand in it.
    [[nodiscard]] const std::array<std::vector<std::string>, 3>& SlotItems() const { return _pairGrantedItems; }
    /// Every step's positions, health and generator state, chained: two matches that ever differed differ here.
    [[nodiscard]] std::uint64_t Hash() const { return _hash; }
    /// Called after every step, for whoever records the fight.
    std::function<void(const PvpMatch&)> onStep;

    /// Developer shortcuts, only while a round runs.
    void DebugEndRound(bool playerWins);
    void DebugEndMatch(bool playerWins);

private:
    /// Before every pass of the systems: floats round to nearest and keep their subnormals, or the fight drifts.
    void EnsureFloatEnvironment();
    void Step();
    void PollRoundFlow();
    void SettleDerivedState();
    void GrantRoundItems(int roundNumber);
    void SpawnAllFighters();
    void SpawnSide(const PvpSideDto& side, std::span<const PvpFighterLoadout> loadouts, int teamId, float sideSign);
    void SpawnFighter(const PvpHeroDto& hero, const PvpFighterLoadout& loadout, const PvpLoadoutDto& side, int teamId,
                      int slot, Vec2 position);
    void ApplyLoadout(Entity fighter, const PvpFighterLoadout& loadout);
    /// What a hero's items do to its fighter, read from their ids once, as they come into the match.
    struct HeldItems {
        std::vector<const Item*> rows;                        ///< A copy each, in the order they were picked.
        std::vector<SpawnOrbitalRequest> orbitals;            ///< Those that rise with the round, in the same order.
        std::vector<std::span<const ItemEffect>> statEffects; ///< A list a copy.
        ElementalItems elements;
        std::vector<std::string> skillKinds;
        std::vector<const PvpItemArming*> armings; ///< Each once, in the order of the table.
    };
    void ReadHeldItems();
    [[nodiscard]] HeldItems ReadHeldItems(std::span<const std::string> itemIds) const;
    void ApplyAcquiredItems(Entity fighter, const HeldItems& held);
    void ApplyItems(Entity fighter, const HeldItems& held);
    void ApplyAbilityCooldown(Entity fighter, int slot);
    void ApplyReviveState(Entity fighter);
    /// The armings of the items held, each once, in the order of the table.
    std::vector<const PvpItemArming*> ArmingsOf(std::span<const std::string> itemIds) const;
    void PublishSpawnEffectRequests();
    [[nodiscard]] Vec2 GetFormationPosition(int index, int count, float sideSign) const;
    bool IsRoundRunning() const;
    void WipeTeam(int losingTeamId);
    void UpdateHash();
    void ReleaseEntity(Entity entity);
    Pvp_MatchComponent& MatchState();

    Deps _deps;
    PvpMatchSetup _setup;
    World& _world;
    PvpSystems _systems{_world};
    IPvpMatchPresenter* _presenter = nullptr;
    Entity _matchEntity;
    Pvp_FlowPhase _phase = Pvp_FlowPhase::Boot;
    float _accumulator = 0;
    bool _isSlowed = false;
    std::vector<PvpFighterHandle> _fighters;
    std::vector<Entity> _weaponEntities;
    std::array<std::vector<std::string>, 3> _pairGrantedItems;
    /// The places in the table of the armings of each item, found once as the match is made.
    std::map<std::string, std::vector<std::size_t>, std::less<>> _armingsByItem;
    /// Each side's heroes, in the order of the lineup.
    std::array<std::vector<HeldItems>, 2> _held;
    std::uint64_t _hash = 14695981039346656037ull;
};

} // namespace vg
