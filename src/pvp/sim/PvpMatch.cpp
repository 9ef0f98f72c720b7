/*
 * Runs one match in fixed steps. Start creates the match entity, grants the first items and spawns
 * both sides; BeginRound lets time flow; Frame turns frame time into whole steps and reports a
 * finished round to the presenter; RespawnRound builds the next round's fighters. Two states work
 * side by side: _phase is the flow around the fight, while the state in the match component says
 * whether the round is still being fought, and Frame steps only when both are Running. Item grants
 * and the revive roll draw from the match's own generator, so the order of grants and spawns is
 * part of the outcome.
 */
#include "pvp/sim/PvpMatch.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/math/PortableMath.h"
#include "base/records/EnumNames.h"
#include "combat/components/Areas.h"
#include "combat/components/Damage.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Runes.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalValueResolver.h"
#include "combat/hero/HeroEntity.h"
#include "combat/items/ItemGrants.h"
#include "combat/items/ItemOrbitalMap.h"
#include "combat/items/ItemRules.h"
#include "combat/stats/StatRules.h"
#include "config/remote/ArenaSettings.h"
#include "config/tables/FindRow.h"
#include "config/tables/ItemRows.h"
#include "engine/ecs/Filter.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/components/Messages.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/sim/IPvpResultSubmitter.h"
#include "pvp/sim/PvpSystemTable.h"
#include "pvp/sim/Pvp_AcquiredItemDecorator.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace vg {
namespace {

constexpr const char* Tag = "PVP";

// Takes the bytes by shifting, lowest first, so the result doesn't depend on the machine's byte
// order: 0x01020304 goes in as 04, 03, 02, 01. Each byte is xored in before the multiplication,
// which makes the hash depend on the order of values as well.
void Mix(std::uint64_t& hash, std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) {
        hash ^= (value >> (8 * byte)) & 0xFF;
        hash *= 1099511628211ull;
    }
}
// Hashes the exact bits, so the smallest difference in a float shows, and 0 and -0 count as
// different.
void Mix(std::uint64_t& hash, float value) { Mix(hash, std::bit_cast<std::uint32_t>(value)); }

} // namespace

PvpMatch::PvpMatch(Deps deps, const PvpSystemInputs& systems, PvpMatchSetup setup)
    : _deps(deps), _setup(std::move(setup)), _world(deps.world) {
    AddPvpSystems(_systems, systems);
    // One item may have several armings, so each id maps to a list of places in the system table.
    // ArmingsOf uses these places to put armings back in table order.
    for (std::size_t index = 0; index < _systems.Armings().size(); ++index)
        _armingsByItem[std::string(_systems.Armings()[index].itemId)].push_back(index);
    // Room for two sides of three fighters with up to two weapons each. This only saves regrowth;
    // it is no limit.
    _fighters.reserve(6);
    _weaponEntities.reserve(12);
}

// Nothing of the match outlives it.
PvpMatch::~PvpMatch() {
    for (const PvpFighterHandle& fighter : _fighters) _world.Destroy(fighter.entity);
    for (const Entity weapon : _weaponEntities) _world.Destroy(weapon);
    // Owned entities may carry something to release, so they go through ReleaseEntity and not
    // straight to Destroy.
    for (auto [owned, owner] : Filter<Pvp_BulletOwnerComponent>(_world)) ReleaseEntity(owned);
    _world.Destroy(_matchEntity);
    _world.Commit();
}

// Valid only after Start has created the match entity. Its rng is the live one: drawing through
// this reference moves the match's sequence on.
Pvp_MatchComponent& PvpMatch::MatchState() { return _world.Get<Pvp_MatchComponent>(_matchEntity); }
const Pvp_MatchComponent& PvpMatch::State() const { return _world.Get<Pvp_MatchComponent>(_matchEntity); }

// The presenter is kept as a pointer and must stay alive as long as frames run. The order below
// matters: grants draw from the rng in the match entity, and spawning reads the held items that
// the grants prepare. The match then waits in MatchIntro until BeginRound.
void PvpMatch::Start(IPvpMatchPresenter& presenter) {
    EnsureFloatEnvironment();
    _presenter = &presenter;
    const PvpModeConfig& mode = _deps.mode;
    const int seed = _setup.record.seed;
    Pvp_MatchComponent match{.rng = Pvp_SeededRng(seed),
                             .seed = seed,
                             .arenaHalfWidth = mode.arenaHalfWidth,
                             .arenaHalfHeight = mode.arenaHalfHeight};
    match.roundDurationTicks = RoundDurationTicks(_deps.arena.roundDuration, mode.fixedDt);
    _matchEntity = _world.CreateWith(match, Pvp_ExplosionBatchComponent{});

    // A second generator with the same seed feeds the log line. Drawing these five values from the
    // match's own generator would shift all its later rolls.
    Pvp_SeededRng probe(seed);
    std::array<float, 5> draws{};
    for (float& draw : draws) draw = probe.NextFloat01();
    GameLogger::Log(Tag, "[PvpRng] seed={0} probe: {1:.6f} {2:.6f} {3:.6f} {4:.6f} {5:.6f}", seed, draws[0], draws[1],
                    draws[2], draws[3], draws[4]);

    GrantRoundItems(1);
    SpawnAllFighters();
    SettleDerivedState();
    GameLogger::Log(Tag, "[PvpContext] OnMatchStarted seed={0} bestOf=3", seed);
    GameLogger::Log(Tag, "[PvpContext] OnRoundStarted round=1");
    _phase = Pvp_FlowPhase::MatchIntro;
}

// Rounding absorbs float error in the division: 60 seconds at 0.02 give 3000 ticks. A duration or
// step that isn't positive gives 0.
int PvpMatch::RoundDurationTicks(float roundSeconds, float fixedDt) {
    return roundSeconds > 0 && fixedDt > 0 ? RoundToInt(roundSeconds / fixedDt) : 0;
}

float PvpMatch::FixedDt() const { return _deps.mode.fixedDt; }

// Time stands still in every phase but Running, which includes the intro, the pause and the gap
// between rounds.
float PvpMatch::TimeScale() const {
    if (_phase != Pvp_FlowPhase::Running) return 0;
    return _isSlowed ? 0.3f : 1;
}

// Called once a frame in any phase. Leftover time stays in the accumulator for the next frame, so
// the size of a step never follows the frame rate.
void PvpMatch::Frame(float frameTime) {
    if (_phase != Pvp_FlowPhase::Running) {
        // Stats and aims stay current for the screens, but a pause changes nothing at all.
        if (_phase != Pvp_FlowPhase::Paused && _phase != Pvp_FlowPhase::Boot) {
            EnsureFloatEnvironment();
            _systems.RunDerivedState();
        }
        return;
    }
    // With a step of 0.02, a frame of 0.05 runs two steps and leaves about 0.01 for the next
    // frame.
    const float dt = _deps.mode.fixedDt;
    // One NaN or infinite frame time would spoil the accumulator for all later frames, so such
    // values, like negative ones, add nothing.
    if (std::isfinite(frameTime) && frameTime > 0) _accumulator += frameTime;
    int steps = 0;
    // Only whole steps move the match, and none after its round has ended.
    while (_accumulator >= dt && steps < MaxStepsPerFrame && State().state == Pvp_MatchState::Running) {
        Step();
        _accumulator -= dt;
        ++steps;
    }
    if (steps == MaxStepsPerFrame && _accumulator >= dt) _accumulator = 0; // Dropped, not caught up later.
    // Polled even when no step ran, because a finished round may still be waiting for the
    // presenter while the state already stops all steps.
    PollRoundFlow();
}

// Stats that depend on how the last fold left them settle in two runs. Settling them at once makes the first step
// the same however many frames the countdown took.
void PvpMatch::SettleDerivedState() {
    _world.Commit();
    _systems.RunDerivedState();
    _systems.RunDerivedState();
}

// Runs in every phase, a pause included, and takes the frame time as given, not the fixed step.
void PvpMatch::LateFrame(float frameTime) { _systems.RunLate(frameTime); }

// The floating-point environment belongs to the thread, so other code that runs between steps can
// change it. Checking before every step keeps such a change from staying unnoticed.
void PvpMatch::EnsureFloatEnvironment() {
    if (!PortableMath::EnsureFloatEnvironment())
        GameLogger::LogError(Tag, "[PvpContext] The float environment had changed; a match must round to nearest and "
                                  "keep its subnormals");
}

// The tick rises after the systems have run and before the hash, so a hash covers the state at the
// end of the tick it contains. onStep sees the match with both already updated.
void PvpMatch::Step() {
    EnsureFloatEnvironment();
    _systems.Step(_deps.mode.fixedDt);
    ++MatchState().tick;
    UpdateHash();
    if (onStep) onStep(*this);
}

// Chains onto the previous value, so a difference in one tick stays visible in later hashes. It
// covers the tick, the generator's state and each fighter's position, health and death; two runs
// of the same match can be compared by it. The fighters are mixed in spawn order, which must
// therefore stay the same.
void PvpMatch::UpdateHash() {
    const Pvp_MatchComponent& match = State();
    Mix(_hash, static_cast<std::uint32_t>(match.tick));
    Mix(_hash, match.rng.State());
    for (const PvpFighterHandle& fighter : _fighters) {
        const auto* movement = _world.Find<MovementComponent>(fighter.entity);
        const auto* health = _world.Find<HealthStatComponent>(fighter.entity);
        // A fighter lacking either component adds nothing to the hash, not even zeros.
        if (!movement || !health) continue;
        Mix(_hash, movement->worldPosition.x);
        Mix(_hash, movement->worldPosition.y);
        Mix(_hash, health->current);
        Mix(_hash, static_cast<std::uint32_t>(health->effectiveMax));
        Mix(_hash, static_cast<std::uint32_t>(_world.Has<IsDeadTagComponent>(fighter.entity)));
    }
}

// Waits while the round is being fought or its deaths are still being shown. Both ways out leave
// the Running phase, and Frame polls only in that phase, so each round is recorded once.
void PvpMatch::PollRoundFlow() {
    Pvp_MatchComponent& match = MatchState();
    if (match.state == Pvp_MatchState::Running || _presenter->IsDeathPresentationPending()) return;
    _deps.results.RecordRoundResult(match.roundNumber, match.lastRoundWinnerTeamId == 0);
    if (match.state == Pvp_MatchState::MatchEnded) {
        // The phase changes before the presenter is told, here and below. A presenter that calls
        // RespawnRound straight from OnRoundEnded thus passes its phase check.
        _phase = Pvp_FlowPhase::Ended;
        const bool victory = match.playerWins > match.opponentWins;
        GameLogger::Log(Tag, "[PvpContext] OnMatchEnded result={0} score={1}-{2} rounds={3} tick={4}",
                        victory ? "VICTORY" : "DEFEAT", match.playerWins, match.opponentWins, match.roundNumber,
                        match.tick);
        _presenter->OnMatchEnded(victory);
        return;
    }
    GameLogger::Log(Tag, "[PvpContext] OnRoundEnded round={0} winnerTeam={1} score={2}-{3}", match.roundNumber,
                    match.lastRoundWinnerTeamId, match.playerWins, match.opponentWins);
    _phase = Pvp_FlowPhase::RoundTransition;
    _presenter->OnRoundEnded(match.roundNumber + 1);
}

// Starts the clock for a round whose fighters already stand. After a finished round RespawnRound
// must come first: it sets the match state back to Running, without which Frame takes no step. The
// phase check keeps a second call from publishing the orbitals and round-start effects again.
void PvpMatch::BeginRound() {
    if (_phase != Pvp_FlowPhase::MatchIntro && _phase != Pvp_FlowPhase::RoundTransition) return;
    PublishSpawnEffectRequests();
    // Drops any fraction of a step left from the previous round.
    _accumulator = 0;
    _phase = Pvp_FlowPhase::Running;
}

void PvpMatch::Pause() {
    if (_phase == Pvp_FlowPhase::Running) _phase = Pvp_FlowPhase::Paused;
}

void PvpMatch::Resume() {
    if (_phase != Pvp_FlowPhase::Paused) return;
    _accumulator = 0; // Time spent in the pause is never simulated.
    _phase = Pvp_FlowPhase::Running;
}

// Takes the old fighters down, then grants, spawns and settles in the same order as Start. The
// phase stays RoundTransition, so nothing moves until BeginRound.
void PvpMatch::RespawnRound() {
    if (_phase != Pvp_FlowPhase::RoundTransition) return;
    EnsureFloatEnvironment();
    for (const PvpFighterHandle& fighter : _fighters) _world.Destroy(fighter.entity);
    for (const Entity weapon : _weaponEntities) _world.Destroy(weapon);
    _fighters.clear();
    _weaponEntities.clear();
    // The teardown is committed before the check below, so that the check sees the world without
    // the old fighters and weapons.
    _world.Commit();
    if (!Filter<Pvp_BulletOwnerComponent>(_world, Without<IsDestroyedComponent>).IsEmpty())
        GameLogger::LogWarning(Tag, "[PvpContext] Live owned entities survived the round teardown");

    const int next = State().roundNumber + 1;
    GrantRoundItems(next);
    SpawnAllFighters();
    SettleDerivedState();
    Pvp_MatchComponent& match = MatchState();
    match.roundNumber = next;
    match.state = Pvp_MatchState::Running;
    // The tick counts through the whole match and isn't reset; the round's own time is measured
    // from this mark.
    match.roundStartTick = match.tick;
    GameLogger::Log(Tag, "[PvpContext] OnRoundStarted round={0} score={1}-{2}", next, match.playerWins,
                    match.opponentWins);
}

// Slot i of both sides forms a pair and gets the same items, so a grant favours neither side.
// Grants add up over the rounds. Needs both sides present in the record.
void PvpMatch::GrantRoundItems(int roundNumber) {
    for (int slot = 0; slot < 3; ++slot) {
        std::vector<std::string>& granted = _pairGrantedItems[static_cast<std::size_t>(slot)];
        // Marks where this round's items begin: if the pair held 3 ids and gets 2, from is 3 and
        // added holds the last 2.
        const std::size_t from = granted.size();
        const std::vector<std::string>* cheat = nullptr;
        const std::vector<PvpItemGrantCheatRoundDto>& cheats = _setup.record.itemGrantCheat;
        if (roundNumber >= 1 && static_cast<std::size_t>(roundNumber) <= cheats.size()) {
            const PvpItemGrantCheatRoundDto& round = cheats[static_cast<std::size_t>(roundNumber - 1)];
            cheat = slot == 0 ? &round.slot1 : slot == 1 ? &round.slot2 : &round.slot3;
        }
        const bool isCheat = cheat && !cheat->empty();
        // A cheat list replaces the roll for its slot only. No roll is made for that slot, so it
        // takes no draws from the generator and the rolls after it come out differently than
        // without the cheat.
        if (isCheat)
            granted.insert(granted.end(), cheat->begin(), cheat->end());
        else
            RollPvpGrants(_deps.items, granted, _deps.arena.itemGrantPerRound, MatchState().rng);
        if (granted.size() == from) continue;

        const std::vector<std::string> added(granted.begin() + static_cast<std::ptrdiff_t>(from), granted.end());
        // The ids are written into the record itself, since ReadHeldItems reads them from there. A
        // side with fewer heroes simply has no one in that slot to receive them.
        for (PvpSideDto* side : {&*_setup.record.playerSide, &*_setup.record.opponentSide})
            if (static_cast<std::size_t>(slot) < side->heroes.size()) {
                auto& items = side->heroes[static_cast<std::size_t>(slot)].acquiredItemIds;
                items.insert(items.end(), added.begin(), added.end());
            }
        _deps.results.RecordRoundItems(roundNumber, slot + 1, added);
        GameLogger::Log(Tag, "[PvpContext] Item grants: round={0} slot={1} +{2} (pair total {3}){4}: {5}", roundNumber,
                        slot, added.size(), granted.size(), isCheat ? " [cheat]" : "", fmt::join(added, ", "));
    }
    // Runs even when no slot gained anything, because heroes may already hold items from the
    // record.
    ReadHeldItems();
}

// Rebuilds everything from the record, so calling it again doesn't double anything. Entry i
// belongs to hero i of the side; spawning and the round-start effects index by that slot.
void PvpMatch::ReadHeldItems() {
    for (int team = 0; team < 2; ++team) {
        const PvpSideDto& side = team == 0 ? *_setup.record.playerSide : *_setup.record.opponentSide;
        std::vector<HeldItems>& held = _held[static_cast<std::size_t>(team)];
        held.clear();
        for (const PvpHeroDto& hero : side.heroes) held.push_back(ReadHeldItems(hero.acquiredItemIds));
    }
}

// Works out once a round what a hero's items mean, so that spawning and BeginRound needn't look
// them up again. The rows are pointers into the item table, which must outlive the result. An item
// held twice appears twice in rows and skill kinds, but its armings appear once.
PvpMatch::HeldItems PvpMatch::ReadHeldItems(std::span<const std::string> itemIds) const {
    std::vector<const Item*> rows;
    rows.reserve(itemIds.size());
    for (const std::string& id : itemIds) rows.push_back(&FindRowOrEmpty(_deps.items, &Item::id, id));

    HeldItems held{.elements = ReadElementalItems(rows), .armings = ArmingsOf(itemIds)};
    StatEffectsOf(std::span<const Item* const>(rows), held.statEffects);
    for (const Item* item : rows) {
        // The arena raises the plain and the shielding orbitals with the round; the elemental ones are not its.
        if (const auto orbital = ItemOrbitalMap::Find(*item);
            orbital &&
            (orbital->effectType == OrbitalEffectType::None || orbital->effectType == OrbitalEffectType::Shield))
            held.orbitals.push_back(*orbital);
        held.skillKinds.insert(held.skillKinds.end(), item->type.begin(), item->type.end());
    }
    held.rows = std::move(rows);
    return held;
}

// The player's side stands at negative x and spawns first. Spawning may draw from the generator,
// so swapping these two lines could change the rolls.
void PvpMatch::SpawnAllFighters() {
    SpawnSide(*_setup.record.playerSide, _setup.playerFighters, 0, -1);
    SpawnSide(*_setup.record.opponentSide, _setup.opponentFighters, 1, 1);
}

void PvpMatch::SpawnSide(const PvpSideDto& side, std::span<const PvpFighterLoadout> loadouts, int teamId,
                         float sideSign) {
    // A hero without a prepared loadout, or a loadout without a hero, isn't spawned. The formation
    // uses this count, so the fighters that do spawn stay centred. The side's loadout must be
    // present if anyone spawns.
    const int count = static_cast<int>(std::min(loadouts.size(), side.heroes.size()));
    for (int slot = 0; slot < count; ++slot)
        SpawnFighter(side.heroes[static_cast<std::size_t>(slot)], loadouts[static_cast<std::size_t>(slot)],
                     *side.loadout, teamId, slot, GetFormationPosition(slot, count, sideSign));
}

// The inset is a fraction of the full width: with a half width of 10, an inset of 0.1 gives x = 8
// and 0.25 gives 5, mirrored by the side's sign. Rows are centred on y = 0: a half height of 5 and
// a spacing of 0.3 put three fighters at 3, 0 and -3. Only the middle one of three uses the front
// column.
Vec2 PvpMatch::GetFormationPosition(int index, int count, float sideSign) const {
    const float width = _deps.mode.arenaHalfWidth;
    const float rows = _deps.mode.heroRowSpacingFraction * _deps.mode.arenaHalfHeight;
    const float inset =
        count == 3 && index == 1 ? _deps.mode.frontHeroColumnInsetFraction : _deps.mode.sideColumnInsetFraction;
    return {(width - inset * width * 2) * sideSign,
            static_cast<float>(count - 1) * 0.5f * 2 * rows - 2 * rows * static_cast<float>(index)};
}

// Builds up in layers: hero defaults, the side's base values, the loadout, then items, so later
// layers can overwrite earlier ones. ReadHeldItems must have run for this round. Slot 0 is the
// leader.
void PvpMatch::SpawnFighter(const PvpHeroDto& hero, const PvpFighterLoadout& loadout, const PvpLoadoutDto& side,
                            int teamId, int slot, Vec2 position) {
    const HeldItems& held = _held[static_cast<std::size_t>(teamId)][static_cast<std::size_t>(slot)];
    const Entity fighter = _world.Create();
    AddHeroComponents(_world, fighter);
    ApplyHeroConfiguration(_world, fighter, _deps.player, _deps.gameplay);
    _world.Get<MovementComponent>(fighter).worldPosition = position;
    _world.Add<Pvp_MoveTargetComponent>(fighter);
    // Base health and damage belong to the side's record, not to the hero; what sets heroes apart
    // comes in through the effects.
    const int health = RoundToInt(side.baseHp);
    _world.Set(fighter, HealthStatComponent{1, health, health});
    _world.Get<DamageStatComponent>(fighter).baseValue = RoundToInt(side.baseDamage);
    _world.Set(fighter, Pvp_TeamComponent{teamId, slot, slot == 0});
    _world.Set(fighter, WeakenedComponent{});
    _world.Add<KnockbackComponent>(fighter).multiplier = _deps.mode.fighterKnockbackModifier;
    _world.Set(fighter, Pvp_FighterStatsComponent{
                            .effects = loadout.effects, .itemEffects = held.statEffects, .elements = held.elements});
    ApplyLoadout(fighter, loadout);
    ApplyAcquiredItems(fighter, held);

    // Read only after the loadout and the items have been applied, so that whatever they set for
    // dual wielding counts.
    const int weapons = _world.Get<WeaponComponent>(fighter).dualWield ? 2 : 1;
    for (int index = 0; index < weapons; ++index) {
        // Two weapons sit mirrored around the fighter and a single one at its centre. The timers
        // are staggered: with a delay of 0.5 the first weapon starts at 0.5 and the second at 1,
        // so they don't open fire together.
        const float pivot = weapons == 2 ? (index == 0 ? -DualWieldPivotX : DualWieldPivotX) : 0;
        _weaponEntities.push_back(_world.CreateWith(
            Pvp_WeaponInstanceComponent{.owner = fighter,
                                        .weaponIndex = index,
                                        .weaponCount = weapons,
                                        .pivotOffset = {pivot, 0},
                                        .fireTimer = static_cast<float>(index + 1) * FirstShotDelaySeconds}));
    }
    // The items' spawn effects run once the weapons exist. The revive state comes after them, so
    // that it sees revivals they may have given.
    ApplyItems(fighter, held);
    ApplyAbilityCooldown(fighter, slot);
    ApplyReviveState(fighter);

    _fighters.push_back({fighter, teamId, slot, hero.id});
    GameLogger::Log(Tag, "[PvpContext] side={0} idx={1} hero={2} lvl={3} star={4} leader={5} ({6} effects)", teamId,
                    slot, hero.id, hero.level, hero.star, slot == 0, loadout.effects.size());
}

void PvpMatch::ApplyLoadout(Entity fighter, const PvpFighterLoadout& loadout) {
    _world.Set(fighter, loadout.weapon);
    _world.Set(fighter, loadout.bodyArmour);
    _world.Set(fighter, loadout.amulet);
    _world.Set(fighter, loadout.belt);
    _world.Set(fighter, loadout.gloves);
    _world.Set(fighter, loadout.boots);
    _world.Set(fighter, loadout.coreRune);
    _world.Set(fighter, loadout.ironRune);
    _world.Set(fighter, loadout.primalRune);
    _world.Set(fighter, loadout.phaseRune);
    // Deriving needs all the gear and runes above in place. The Ankh fields are cleared after it,
    // so that nothing it derives can bring them back.
    DeriveFromLoadout(_world, fighter);
    // A saved loadout brings no Ankh into the arena: revivals there come from the body armour alone.
    auto& revival = _world.Get<RevivalComponent>(fighter);
    revival.remainingAnkhReviveChanceCount = 0;
    revival.ankhFullHpRevive = false;
    _world.Set(fighter, loadout.ability);
}

// What the items change about the fighter's bullets and their look, and the kinds of skill it holds.
void PvpMatch::ApplyAcquiredItems(Entity fighter, const HeldItems& held) {
    Pvp_AcquiredItemDecorator::DecorateAcquiredItems(_world, fighter, held.rows, _deps.gameplay);
    CountSkillTypes(_world.Get<SkillTypeComponent>(fighter), held.skillKinds);
}

// Spawn effects are optional in an arming; one that acts only at the start of a round is skipped
// here and run by PublishSpawnEffectRequests.
void PvpMatch::ApplyItems(Entity fighter, const HeldItems& held) {
    for (const PvpItemArming* arming : held.armings)
        if (arming->onSpawn) arming->onSpawn(_world, fighter);
}

// The order comes from the system table, not from the order in which items were gained, and each
// arming appears once however many copies are held: places 4, 1, 4 become 1, 4. The pointers lead
// into the table, so it must not change after construction.
std::vector<const PvpItemArming*> PvpMatch::ArmingsOf(std::span<const std::string> itemIds) const {
    std::vector<std::size_t> places;
    for (const std::string& id : itemIds)
        if (const auto found = _armingsByItem.find(id); found != _armingsByItem.end())
            places.insert(places.end(), found->second.begin(), found->second.end());
    std::ranges::sort(places);
    const auto [end, last] = std::ranges::unique(places);
    places.erase(end, last);
    std::vector<const PvpItemArming*> armings;
    for (const std::size_t place : places) armings.push_back(&_systems.Armings()[place]);
    return armings;
}

// The first held ability in table order sets the cooldown, while any held permanent one makes the
// skill start ready. With no ability held, or a cooldown of 0 or less, the skill stays as it was.
void PvpMatch::ApplyAbilityCooldown(Entity fighter, int slot) {
    const auto* ability = _world.Find<HeroAbilityComponent>(fighter);
    auto* skill = _world.Find<ActiveSkillComponent>(fighter);
    if (!ability || !skill) return;
    std::optional<float> cooldown;
    bool isPermanent = false;
    for (const PvpAbilityReader read : _systems.Abilities()) {
        const PvpAbilityLoadout held = read(*ability);
        if (!held.held) continue;
        if (!cooldown) cooldown = held.cooldown;
        isPermanent = isPermanent || held.permanent;
    }
    if (cooldown.value_or(0) <= 0) return;
    skill->available = true;
    skill->cooldown = *cooldown;
    const std::vector<float>& delays = _deps.arena.slotFirstCastCooldowns;
    // Slots past the end of the list use its last delay: with delays of 1 and 2, slot 2 waits 2. A
    // permanent ability or an empty list means no wait.
    skill->timer =
        isPermanent || delays.empty() ? 0 : delays[std::min(static_cast<std::size_t>(slot), delays.size() - 1)];
}

void PvpMatch::ApplyReviveState(Entity fighter) {
    auto& state = _world.Add<Pvp_ReviveStateComponent>(fighter);
    // ApplyLoadout has set this count to 0, so it reaches 1 only through what was applied
    // afterwards. Other fighters take no draw; drawing for everyone would shift the rolls that
    // follow. The roll is made once at spawn and kept for the round.
    if (_world.Get<RevivalComponent>(fighter).remainingAnkhReviveChanceCount >= 1)
        state.ankhRollSucceeded =
            MatchState().rng.NextFloat01() < _world.Get<IronRuneComponent>(fighter).ankhRandomReviveChance;
}

// Runs at the start of the round and not at spawn, so orbitals and round-start effects don't
// appear during the intro or the transition.
void PvpMatch::PublishSpawnEffectRequests() {
    for (const PvpFighterHandle& fighter : _fighters) {
        const HeldItems& held = _held[static_cast<std::size_t>(fighter.teamId)][static_cast<std::size_t>(fighter.slot)];
        for (const SpawnOrbitalRequest& orbital : held.orbitals)
            _world.Publish(
                Pvp_SpawnOrbitalRequest{fighter.entity, orbital.count, orbital.orbitType, orbital.effectType});
        for (const PvpItemArming* arming : held.armings)
            if (arming->onRoundStart) arming->onRoundStart(_world, fighter.entity);
    }
}

// An entity with a releasable is handed back through it; only one without is destroyed here.
void PvpMatch::ReleaseEntity(Entity entity) {
    if (const auto* release = _world.Find<ReleaseComponent>(entity); release && release->releasableRef)
        release->releasableRef->Release();
    else
        _world.Destroy(entity);
}

// Both states must be Running, so the debug commands do nothing during a pause or while a finished
// round still shows its deaths.
bool PvpMatch::IsRoundRunning() const {
    if (_phase == Pvp_FlowPhase::Running && State().state == Pvp_MatchState::Running) return true;
    GameLogger::LogWarning(Tag, "[PvpCheat] Ignored — no round running (phase={0})", EnumName(_phase));
    return false;
}

// Sets death directly, without any damage. Fighters already dead are left alone, and a revival
// under way is cancelled first, so that its fighter doesn't stand up again after the wipe.
void PvpMatch::WipeTeam(int losingTeamId) {
    for (const PvpFighterHandle& fighter : _fighters) {
        if (fighter.teamId != losingTeamId || _world.Has<IsDeadTagComponent>(fighter.entity)) continue;
        if (_world.Has<Pvp_RevivingTagComponent>(fighter.entity)) {
            _world.Remove<Pvp_RevivingTagComponent>(fighter.entity);
            _world.Get<Pvp_ReviveStateComponent>(fighter.entity).downtimeRemaining = 0;
        }
        _world.Get<HealthStatComponent>(fighter.entity).current = 0;
        _world.Add<IsDeadTagComponent>(fighter.entity);
    }
}

void PvpMatch::DebugEndRound(bool playerWins) {
    if (!IsRoundRunning()) return;
    WipeTeam(playerWins ? 1 : 0);
    GameLogger::Log(Tag, "[PvpCheat] Forced round {0}", playerWins ? "WIN" : "LOSE");
}

void PvpMatch::DebugEndMatch(bool playerWins) {
    if (!IsRoundRunning()) return;
    Pvp_MatchComponent& match = MatchState();
    int& wins = playerWins ? match.playerWins : match.opponentWins;
    // Lifts the score to at least one win and never lowers it: 0 becomes 1, and 1 stays 1. The
    // round being forced isn't counted here.
    wins = std::max(wins, 1);
    WipeTeam(playerWins ? 1 : 0);
    GameLogger::Log(Tag, "[PvpCheat] Forced match {0}", playerWins ? "WIN" : "LOSE");
}

} // namespace vg
