/*
 * Turns the frame's DamageNumberRequests into numbers on the renderers, and merges most of them on
 * the way. A hit's damage type decides whether it is shown singly or joins the open batch of its
 * grid cell. Each frame first drains what earlier frames left and only then takes new hits, so a
 * batch opened now shows in a later frame at the earliest. The two tables of open batches find a
 * cell through slots that hold indices into a vector, so the slots must be rebuilt whenever
 * batches leave it.
 */
#include "battle/damage/DamageNumberSystem.h"

#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "core/messages/AudioMessages.h"
#include "engine/scene/WorkSamples.h"

#include <algorithm>
#include <bit>

namespace vg {
namespace {

constexpr float GridCellSize = 2;
/// A merged number shows after this long without a new hit, and at the latest `FixedCap` after its first.
constexpr float RollingWindow = 0.1f;
constexpr float FixedCap = 0.15f;
constexpr int MaxSpawnsPerFrame = 30;
constexpr int ImmediateMaxSpawnsPerFrame = 20;
constexpr float HitSoundThrottle = 0.05f;
constexpr float HitSoundVolume = 0.4f;
/// The numbers that a crowd keeps open at once in one family, before its first hit: the burning crowd's first tick
/// then finds its room.
constexpr std::size_t FirstOpenBatches = 512;

// The order is a ranking, since one hit can carry several flags. A burning hit that is also
// critical comes out as Fire, because isCritical is asked only when no element applies.
DamageType TypeOf(const DamageNumberRequest& request) {
    using enum DamageType;
    const DamageContext& hit = request.context;
    if (hit.isDodged) return Dodge;
    if (request.isPlayerDamage) return PlayerDamage;
    if (hit.isExecute) return Execute;
    if (hit.isSavage) return Savage;
    if (hit.isBurning) return hit.isElementalCrit ? FireCrit : Fire;
    if (hit.isPoisoned) return hit.isElementalCrit ? PoisonCrit : Poison;
    if (hit.isFrozen) return hit.isElementalCrit ? FrostCrit : Frost;
    if (hit.isShocked) return hit.isElementalCrit ? ShockingCrit : Shocking;
    return hit.isCritical ? Critical : Regular;
}

// Packs the column into the high half and the row into the low half. The step through int32 lets a
// negative index wrap: (3.5, -0.5) lies in column 1 and row -1, so its key is 0x00000001FFFFFFFF.
std::uint64_t CellOf(Vec2 position) {
    const auto axis = [](float value) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(value / GridCellSize)));
    };
    return std::uint64_t{axis(position.x)} << 32 | axis(position.y);
}

// Hits at 0, 0.08 and 0.14 seconds never leave a gap of 0.1, so FixedCap closes their batch at
// 0.15. A single hit closes at 0.1.
bool HasSettled(const DamageBatch& batch, float now) {
    return now - batch.firstHitTime >= FixedCap || now - batch.lastHitTime >= RollingWindow;
}

} // namespace

void DamageNumberSystem::OnUpdate(float) {
    if (const auto* damage = _hero.Single())
        for (IDamageNumberRenderer* renderer : _deps.renderers) renderer->SetBaseDamageAmount(damage->baseValue);

    const WorkSample sample("DamageNumberSystem.ExpiredBatchCheck");
    // Those that waited go first, and those of this frame share what they leave of the frame's room.
    int immediate = Drain(_immediate, ImmediateMaxSpawnsPerFrame, [](const DamageBatch&, float) { return true; });
    // Both families share 30 numbers a frame, and this one goes first: 22 shown here leave 8 for
    // the other.
    const int shown = Drain(_regularBatches, MaxSpawnsPerFrame);
    Drain(_dotBatches, MaxSpawnsPerFrame - shown);
    for (const DamageNumberRequest& request : _world.Consume<DamageNumberRequest>()) Take(request, immediate);
}

void DamageNumberSystem::OnDispose() {
    _regularBatches.batches.clear();
    _regularBatches.Reindex();
    _dotBatches.batches.clear();
    _dotBatches.Reindex();
    _immediate.clear();
}

void DamageNumberSystem::Take(const DamageNumberRequest& request, int& immediate) {
    PlayHitSound(request);
    const DamageBatch hit{request.context.finalDamage, TypeOf(request), request.position, _world.Time(), _world.Time()};
    switch (hit.damageType) {
        using enum DamageType;
    case PlayerDamage:
    case Dodge:
    case Savage:
    case Execute:
        // The waiting hits were drained before this one was taken, so joining the end of the queue
        // keeps the order.
        if (immediate == ImmediateMaxSpawnsPerFrame) return _immediate.push_back(hit);
        ++immediate;
        return Spawn(hit);
    case Regular:
    case Critical: return Accumulate(_regularBatches, hit);
    default: return Accumulate(_dotBatches, hit);
    }
}

void DamageNumberSystem::Accumulate(OpenBatches& open, const DamageBatch& hit) {
    OpenBatches::Slot& slot = open.SlotOf(CellOf(hit.position));
    if (slot.batch == OpenBatches::Empty) {
        slot.batch = static_cast<std::uint32_t>(open.batches.size());
        open.batches.push_back(hit);
        return;
    }

    // The style is drawn by lot, weighted so that a big hit usually shows and a small one sometimes does. Only two
    // hits of no damage at all skip the draw.
    DamageBatch& batch = open.batches[slot.batch];
    const auto weight = [](const DamageBatch& of) { return std::sqrt(static_cast<float>(of.totalDamage)); };
    const bool bothEmpty = batch.totalDamage < 1 && hit.totalDamage < 1;
    // A hit of 25 on a batch of 100 weighs 5 against 10, so it takes over the style one time in
    // three.
    if (batch.damageType != hit.damageType && !bothEmpty &&
        _deps.random.Chance(weight(hit) / (weight(batch) + weight(hit))))
        batch.damageType = hit.damageType;
    // The position stays that of the first hit. Reindex derives the cell from it, so moving it
    // could put two batches into one cell.
    batch.totalDamage += hit.totalDamage;
    batch.lastHitTime = hit.lastHitTime;
}

int DamageNumberSystem::Drain(OpenBatches& open, int budget) {
    const std::size_t before = open.batches.size();
    const int shown = Drain(open.batches, budget, HasSettled);
    // The remaining batches have moved up, so the indices in the slots no longer fit.
    if (open.batches.size() != before) open.Reindex();
    return shown;
}

DamageNumberSystem::OpenBatches::OpenBatches() : slots(2 * FirstOpenBatches) { batches.reserve(FirstOpenBatches); }

DamageNumberSystem::OpenBatches::Slot& DamageNumberSystem::OpenBatches::SlotOf(std::uint64_t cell) {
    // Kept at most half full, so that a search soon meets the cell or a gap.
    if (slots.size() < 2 * (batches.size() + 1)) {
        // The mask in Find needs a power of two. With 512 batches open, 1024 slots are too few for
        // one more, and 4 * 513 rounds up to 4096.
        slots.resize(std::bit_ceil(std::max<std::size_t>(64, 4 * (batches.size() + 1))));
        Reindex();
    }
    return Find(cell);
}

DamageNumberSystem::OpenBatches::Slot& DamageNumberSystem::OpenBatches::Find(std::uint64_t cell) {
    const std::size_t mask = slots.size() - 1;
    // The low bits of the key hold the row alone, so the place comes from the upper bits of the
    // product, in which both axes have a part. The search wraps round and ends only at the cell or
    // at a gap, so the table must never be full.
    for (std::size_t place = (cell * 0x9E3779B97F4A7C15u) >> 40 & mask;; place = (place + 1) & mask) {
        Slot& slot = slots[place];
        if (slot.batch == Empty) {
            slot.cell = cell;
            return slot;
        }
        if (slot.cell == cell) return slot;
    }
}

void DamageNumberSystem::OpenBatches::Reindex() {
    std::ranges::fill(slots, Slot{});
    if (slots.empty()) return;
    for (std::uint32_t index = 0; index < batches.size(); ++index) Find(CellOf(batches[index].position)).batch = index;
}

int DamageNumberSystem::Drain(Batches& batches, int budget, bool (*isRipe)(const DamageBatch&, float now)) {
    int shown = 0;
    std::erase_if(batches, [&](const DamageBatch& batch) {
        // Once the budget is spent the rest stay, ripe or not, and keep their order for the next
        // frame.
        if (shown == budget || !isRipe(batch, _world.Time())) return false;
        Spawn(batch);
        ++shown;
        return true;
    });
    return shown;
}

void DamageNumberSystem::Spawn(const DamageBatch& batch) {
    for (IDamageNumberRenderer* renderer : _deps.renderers) {
        const WorkSample sample("DamageNumberSystem.SpawnNumber");
        renderer->SpawnDamageNumber(batch);
    }
}

void DamageNumberSystem::PlayHitSound(const DamageNumberRequest& request) {
    if (request.isPlayerDamage || request.context.IsDoTDamage()) return;
    if (_world.Time() - _lastEnemyHitSoundTime <= HitSoundThrottle) return;
    _lastEnemyHitSoundTime = _world.Time();
    _deps.router.Publish(
        PlaySfxEvent{request.context.isBaseballBat ? SfxId::BaseballHit : SfxId::EnemyHit, HitSoundVolume});
}

} // namespace vg
