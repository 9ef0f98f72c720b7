/*
 * Turns what the run has gained into the hero's state. ItemApplySystem consumes the requests, adds
 * items to the log and applies what happens once, while the stat and on-hit systems work from the
 * whole log at each update. These three meet only through the world and the log, and do nothing
 * while there is no hero. The vampire's scaling stands apart and reads just the waves and the
 * config.
 */
#include "battle/levelups/stats/ItemSystems.h"

#include "base/log/GameLogger.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/RunLoadout.h"
#include "combat/components/Damage.h"
#include "combat/components/Gear.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/Runes.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalValueResolver.h"
#include "combat/items/ItemOrbitalMap.h"
#include "combat/items/ItemRules.h"
#include "combat/items/OnHitItems.h"
#include "combat/stats/SituationalEffects.h"
#include "config/tables/BargainRows.h"
#include "config/tables/ItemRows.h"
#include "config/tuning/GameplayConfig.h"
#include "meta/model/loadout/LoadoutProviders.h"

#include <utility>

namespace vg {

namespace {

// Runs at each update for each bargain held, so the cases assign fixed values; an increment here
// would pile up frame after frame.
void SetSwitch(World& world, Entity hero, BargainSwitch which) {
    switch (which) {
    case BargainSwitch::None: break;
    case BargainSwitch::BonusReroll:
        // Found and not added, so a hero without the reroll component isn't given one.
        if (auto* rerolls = world.Find<RerollComponent>(hero)) rerolls->bonusRerolls = 1;
        break;
    case BargainSwitch::NoPierce: world.Add<PierceConfigComponent>(hero).disabled = true; break;
    case BargainSwitch::WeakerPierce: world.Add<PierceConfigComponent>(hero).reductionMultiplier = 0.5f; break;
    case BargainSwitch::NoChain: world.Add<ChainConfigComponent>(hero).disabled = true; break;
    case BargainSwitch::WeakerChain: world.Add<ChainConfigComponent>(hero).reductionMultiplier = 0.5f; break;
    case BargainSwitch::SlowerOrbitals: world.Add<OrbitalPlayerComponent>(hero).bargainSpeedMultiplier = 0.5f; break;
    case BargainSwitch::MoreXp: world.Add<XPPlayerComponent>(hero).bargainXpMultiplier = 3; break;
    case BargainSwitch::RangeToArea: world.Add<BargainEffectsComponent>(hero).rangeAppliesToArea = true; break;
    case BargainSwitch::MaxHealthToDamage:
        world.Add<BargainEffectsComponent>(hero).maxHealthAppliesToDamage = true;
        break;
    case BargainSwitch::FireRateToDamage:
        world.Add<BargainEffectsComponent>(hero).fireRateAppliesToDamage = true;
        break;
    }
}

/// The switches that the bargains held set, as their rows name them. The three cross-overs of the stats are set afresh
/// in each frame; the other fields keep the value last written.
void ApplySpecialBargainEffects(World& world, Entity hero, std::span<const BargainConfig* const> bargains) {
    // Has to come before the loop, or it would wipe the cross-overs that the loop has just set.
    world.Set(hero, BargainEffectsComponent{});
    for (const BargainConfig* bargain : bargains) SetSwitch(world, hero, bargain->setsSwitch);
}

} // namespace

ItemApplyStatSystem::ItemApplyStatSystem(Deps deps)
    : System(deps.world), _deps(deps), _orbitals(_world, With<OrbitalComponent>) {}

void ItemApplyStatSystem::OnAwake() {
    // Room for the effects of the items of a long run, which come in the middle of the fight.
    constexpr std::size_t MostItems = 128;
    _itemEffects.reserve(MostItems);
    _bargainEffects.reserve(MostItems);
    const RunLoadout& loadout = _deps.loadout;
    // These belong in a step that runs once, before the first update: running it again would add
    // the loadout's effects a second time.
    _preBattle.Add(loadout.evolutionEffects);
    _preBattle.Add(loadout.majorUpgradeEffects);
    _preBattle.Add(loadout.equipmentEffects);
    _preBattle.Add(loadout.runeEffects);
    _preBattle.Add(loadout.heroEffects);
}

void ItemApplyStatSystem::OnUpdate(float) {
    const Entity hero = _heroes.First();
    if (!hero) return;

    StatEffectsOf(_deps.log.GetAcquiredItemRows(), _itemEffects);
    StatEffectsOf(_deps.log.GetAcquiredBargainRows(), _bargainEffects);
    const StatSources sources{_deps.config, _preBattle, _itemEffects, _bargainEffects};
    PopulateDynamicEquipmentEffects(_world, hero, sources);
    PopulateDynamicRuneEffects(_world, hero, _orbitals.Count(), _world.Time());
    // Several requests waiting in the same frame still lead to a single call.
    if (!_world.Consume<PostRevivalRequest>().empty()) PopulatePostRevivalEffects(_world, hero);
    RecomputeStats(_world, hero, sources);
    ApplySpecialBargainEffects(_world, hero, _deps.log.GetAcquiredBargainRows());
}

void ItemApplyEnemyDamageSystem::OnUpdate(float) {
    if (const Entity hero = _heroes.First()) {
        const std::span<const Item* const> items = _deps.log.GetAcquiredItemRows();
        // Hands over all the items held and not just the new ones, and does so even when there are
        // none.
        SyncOnHitItems(_world, hero, items, ReadElementalItems(items), _deps.config);
    }
}

void VampireHealScalingSystem::OnUpdate(float) {
    VampireComponent* vampire = _vampires.Single();
    const EnhancedWaveProgressComponent* progress = _progress.Single();
    // When either is absent, the multiplier is left as it was.
    if (!vampire || !progress) return;

    const float multiplier = ComputeMultiplier(*progress);
    // Only the message depends on the change, which keeps the log quiet from frame to frame; the
    // value itself is written either way.
    if (!Approximately(multiplier, vampire->healMultiplier))
        GameLogger::Log("GAMEPLAY", "[VampireHealScaling] Wave {}: healMultiplier {:.4f} → {:.4f}",
                        progress->currentWaveNumber, vampire->healMultiplier, multiplier);
    vampire->healMultiplier = multiplier;
}

float VampireHealScalingSystem::ComputeMultiplier(const EnhancedWaveProgressComponent& progress) const {
    // The current group's boss wave takes a fixed product and skips the gradual scaling below.
    for (auto [entity, wave] : _waves)
        if (wave.waveGroup == progress.currentWaveNumber && wave.waveName == "Boss")
            return _config.vampireBaseHealMultiplier * _config.vampireBossHealCoefficient;

    const int steps = progress.totalWaveGroups - 1;
    // With 11 groups there are 10 steps, so wave 1 gives 0, wave 6 gives 5 / 10 = 0.5 and wave 11
    // gives 1. A chapter of one group or none stays at 0, which also avoids dividing by zero.
    const float done = steps < 1 ? 0 : static_cast<float>(progress.currentWaveNumber - 1) / static_cast<float>(steps);
    return _config.vampireBaseHealMultiplier * Lerp(1.f, _config.vampireHealEndCoefficient, done);
}

void ItemApplySystem::OnUpdate(float) {
    const Entity hero = _heroes.First();
    // Requests stay unconsumed until there is a hero to receive them.
    if (!hero) return;

    // Must come before the requests are taken: StartRun applies everything in the log, so an item
    // acquired ahead of it would be applied twice.
    if (!std::exchange(_hasStarted, true)) StartRun(hero);
    for (ItemRequest& request : _world.Consume<ItemRequest>()) Acquire(hero, std::move(request.itemId));
    AcceptBargains(hero);

    // Read only now, because Acquire adds to the log; an item gained in this frame thus counts for
    // the looks at once.
    const std::span<const Item* const> items = _deps.log.GetAcquiredItemRows();
    // Counts on the weapon component that StartRun has added through DecorateLoadout.
    _world.Add<ProjectileShapeComponent>(hero).projectileId =
        ChooseProjectileLook(_world.Get<WeaponComponent>(hero), items);
    _world.Add<MouthComponent>(hero).mouthId = ChooseMouthLook(items);
}

/// What the log holds already came with the loadout or from a checkpoint, and so heals and wounds nobody.
void ItemApplySystem::StartRun(Entity hero) {
    for (const Item* item : _deps.log.GetAcquiredItemRows()) ApplyLastingEffects(hero, *item);
    CountBargainPairs(hero);
    DecorateLoadout(hero);
    // Comes last, once the gear, rune and ability components are in place.
    DeriveFromLoadout(_world, hero);
}

// Each component is added whatever the loadout holds, and then filled in place by the service it
// is passed to.
void ItemApplySystem::DecorateLoadout(Entity hero) {
    _deps.gear.DecorateWeaponComponent(_world.Add<WeaponComponent>(hero));
    _deps.gear.DecorateBodyArmourComponent(_world.Add<BodyArmourComponent>(hero));
    _deps.gear.DecorateAmuletComponent(_world.Add<AmuletComponent>(hero));
    _deps.gear.DecorateBeltComponent(_world.Add<BeltComponent>(hero));
    _deps.gear.DecorateGlovesComponent(_world.Add<GlovesComponent>(hero));
    _deps.gear.DecorateBootsComponent(_world.Add<BootsComponent>(hero));
    _deps.runes.DecorateIronRuneComponent(_world.Add<IronRuneComponent>(hero));
    _deps.runes.DecoratePrimalRuneComponent(_world.Add<PrimalRuneComponent>(hero));
    _deps.runes.DecorateCoreRuneComponent(_world.Add<CoreRuneComponent>(hero));
    _deps.runes.DecoratePhaseRuneComponent(_world.Add<PhaseRuneComponent>(hero));
    _deps.heroes.DecorateHeroAbilityComponent(_world.Add<HeroAbilityComponent>(hero));
}

void ItemApplySystem::Acquire(Entity hero, std::string itemId) {
    _deps.log.AddAcquiredEntry(std::move(itemId), AcquiredEntryType::Item);
    // Relies on the entry just logged having a row, which is then the last one.
    const Item& item = *_deps.log.GetAcquiredItemRows().back();
    ApplyLastingEffects(hero, item);
    // Kept out of ApplyLastingEffects, which StartRun repeats for items logged earlier.
    if (item.heal > 0) _world.Publish(HealByPercentageRequest{item.heal});
}

// Called once for each logged item: by StartRun for those already there, and by Acquire for those
// that come later.
void ItemApplySystem::ApplyLastingEffects(Entity hero, const Item& item) {
    ApplyBulletConfiguration(_world, hero, item.bullets, _deps.config);
    CountSkillTypes(_world.Add<SkillTypeComponent>(hero), item.type);
    if (const auto orbitals = ItemOrbitalMap::Find(item)) _world.Publish(*orbitals);
}

void ItemApplySystem::AcceptBargains(Entity hero) {
    // Only the one bargain named here acts at the moment of acceptance; the requests of others are
    // consumed without effect.
    for (const BargainAcceptedRequest& request : _world.Consume<BargainAcceptedRequest>())
        if (request.bargainId == "bargain_wounded") _world.Publish(SetHealthToOneRequest{});
    // Just the number of requests matters, each adding one to the stack. StartRun has already
    // added the component, through CountBargainPairs.
    for ([[maybe_unused]] const BargainPairAcceptedRequest& request : _world.Consume<BargainPairAcceptedRequest>())
        if (auto* bargains = _world.Find<PlayerBargainComponent>(hero))
            GameLogger::Log("BARGAIN", "[BargainRune] Stack count {}", ++bargains->acceptedBargainCount);
}

/// From the log, so that a resumed run has its count back too.
int ItemApplySystem::CountBargainPairs(Entity hero) {
    // Two bargain rows make a pair: 4 rows give 2, and so do 5, as the division drops the odd one.
    return _world.Add<PlayerBargainComponent>(hero).acceptedBargainCount =
               static_cast<int>(_deps.log.GetAcquiredBargainRows().size() / 2);
}

} // namespace vg
