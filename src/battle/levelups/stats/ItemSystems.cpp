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
#include "combat/items/ItemOrbitalMap.h"
#include "combat/items/ItemRules.h"
#include "combat/items/OnHitItems.h"
#include "combat/stats/SituationalEffects.h"
#include "config/tuning/GameplayConfig.h"
#include "meta/model/loadout/LoadoutProviders.h"

namespace vg {

namespace {

/// Fractions of the maximum health.
constexpr std::pair<std::string_view, float> ItemHeals[] = {{"item_steak", 0.2f}, {"item_body", 1}};

/// A bargain that sets a switch instead of changing a stat.
struct SpecialBargain {
    std::string_view id;
    void (*apply)(World& world, Entity hero);
};

template <class Component, auto Field, auto Value> void Assign(World& world, Entity hero) {
    world.Add<Component>(hero).*Field = Value;
}

constexpr SpecialBargain SpecialBargains[] = {
    {"bargain_second_chance", Assign<RerollComponent, &RerollComponent::bonusRerolls, 1>},
    {"bargain_blunted_strikes", Assign<PierceConfigComponent, &MultiHitConfig::disabled, true>},
    {"bargain_padded_strikes", Assign<PierceConfigComponent, &MultiHitConfig::reductionMultiplier, 0.5f>},
    {"bargain_broken_chain", Assign<ChainConfigComponent, &MultiHitConfig::disabled, true>},
    {"bargain_half_chain", Assign<ChainConfigComponent, &MultiHitConfig::reductionMultiplier, 0.5f>},
    {"bargain_decay", Assign<OrbitalPlayerComponent, &OrbitalPlayerComponent::bargainSpeedMultiplier, 0.5f>},
    {"bargain_librarian", Assign<XPPlayerComponent, &XPPlayerComponent::bargainXpMultiplier, 3.f>},
    {"bargain_observatory", Assign<BargainEffectsComponent, &BargainEffectsComponent::rangeAppliesToArea, true>},
    {"bargain_full_stomach", Assign<BargainEffectsComponent, &BargainEffectsComponent::maxHealthAppliesToDamage, true>},
    {"bargain_momentum", Assign<BargainEffectsComponent, &BargainEffectsComponent::fireRateAppliesToDamage, true>},
};

void ApplySpecialBargainEffects(World& world, Entity hero, std::span<const std::string> bargainIds) {
    world.Set(hero, BargainEffectsComponent{});
    for (const std::string& id : bargainIds)
        for (const SpecialBargain& bargain : SpecialBargains)
            if (id == bargain.id) bargain.apply(world, hero);
}

const std::vector<std::string>& ItemsOf(const AcquisitionLog& log) {
    return log.GetAcquiredItemIds(AcquiredEntryType::Item);
}
const std::vector<std::string>& BargainsOf(const AcquisitionLog& log) {
    return log.GetAcquiredItemIds(AcquiredEntryType::Bargain);
}

} // namespace

ItemApplyStatSystem::ItemApplyStatSystem(Deps deps)
    : System(deps.world), _deps(deps), _orbitals(_world, With<OrbitalComponent>) {}

void ItemApplyStatSystem::OnAwake() {
    // Room for the effects of the items of a long run, which come in the middle of the fight.
    constexpr std::size_t MostItems = 128;
    _itemEffects.reserve(MostItems);
    const RunLoadout& loadout = _deps.loadout;
    _preBattle.Add(loadout.evolutionEffects);
    _preBattle.Add(loadout.majorUpgradeEffects);
    _preBattle.Add(loadout.equipmentEffects);
    _preBattle.Add(loadout.runeEffects);
    _preBattle.Add(loadout.heroEffects);
}

void ItemApplyStatSystem::OnUpdate(float) {
    const Entity hero = _heroes.First();
    if (!hero) return;

    ItemStatEffectsOf(ItemsOf(_deps.log), _itemEffects);
    const StatSources sources{_deps.config, _preBattle, _itemEffects, BargainsOf(_deps.log)};
    PopulateDynamicEquipmentEffects(_world, hero, sources);
    PopulateDynamicRuneEffects(_world, hero, _orbitals.Count(), _world.Time());
    if (!_world.Consume<PostRevivalRequest>().empty()) PopulatePostRevivalEffects(_world, hero);
    RecomputeStats(_world, hero, sources);
    ApplySpecialBargainEffects(_world, hero, sources.bargainIds);
}

void ItemApplyEnemyDamageSystem::OnUpdate(float) {
    if (const Entity hero = _heroes.First()) SyncOnHitItems(_world, hero, ItemsOf(_deps.log), _deps.config);
}

void VampireHealScalingSystem::OnUpdate(float) {
    VampireComponent* vampire = _vampires.Single();
    const EnhancedWaveProgressComponent* progress = _progress.Single();
    if (!vampire || !progress) return;

    const float multiplier = ComputeMultiplier(*progress);
    if (!Approximately(multiplier, vampire->healMultiplier))
        GameLogger::Log("GAMEPLAY", "[VampireHealScaling] Wave {}: healMultiplier {:.4f} → {:.4f}",
                        progress->currentWaveNumber, vampire->healMultiplier, multiplier);
    vampire->healMultiplier = multiplier;
}

float VampireHealScalingSystem::ComputeMultiplier(const EnhancedWaveProgressComponent& progress) const {
    for (auto [entity, wave] : _waves)
        if (wave.waveGroup == progress.currentWaveNumber && wave.waveName == "Boss")
            return _config.vampireBaseHealMultiplier * _config.vampireBossHealCoefficient;

    const int steps = progress.totalWaveGroups - 1;
    const float done = steps < 1 ? 0 : static_cast<float>(progress.currentWaveNumber - 1) / static_cast<float>(steps);
    return _config.vampireBaseHealMultiplier * Lerp(1.f, _config.vampireHealEndCoefficient, done);
}

void ItemApplySystem::OnUpdate(float) {
    const Entity hero = _heroes.First();
    if (!hero) return;

    if (!std::exchange(_hasStarted, true)) StartRun(hero);
    for (const ItemRequest& request : _world.Consume<ItemRequest>()) Acquire(hero, request.itemId);
    AcceptBargains(hero);

    const std::vector<std::string>& items = ItemsOf(_deps.log);
    _world.Add<ProjectileShapeComponent>(hero).projectileId =
        ChooseProjectileLook(_world.Get<WeaponComponent>(hero), items);
    _world.Add<MouthComponent>(hero).mouthId = ChooseMouthLook(items);
}

/// What the log holds already came with the loadout or from a checkpoint, and so heals and wounds nobody.
void ItemApplySystem::StartRun(Entity hero) {
    for (const std::string& itemId : ItemsOf(_deps.log)) ApplyLastingEffects(hero, itemId);
    CountBargainPairs(hero);
    DecorateLoadout(hero);
    DeriveFromLoadout(_world, hero);
}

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

void ItemApplySystem::Acquire(Entity hero, const std::string& itemId) {
    _deps.log.AddAcquiredEntry(itemId, AcquiredEntryType::Item);
    ApplyLastingEffects(hero, itemId);
    for (const auto& [healingItem, fraction] : ItemHeals)
        if (itemId == healingItem) _world.Publish(HealByPercentageRequest{fraction});
}

void ItemApplySystem::ApplyLastingEffects(Entity hero, std::string_view itemId) {
    ApplyBulletConfiguration(_world, hero, itemId, _deps.config);
    CountSkillTypes(_world.Add<SkillTypeComponent>(hero), _deps.log.GetItemTypes(itemId));
    if (const auto orbitals = ItemOrbitalMap::Find(itemId)) _world.Publish(*orbitals);
}

void ItemApplySystem::AcceptBargains(Entity hero) {
    for (const BargainAcceptedRequest& request : _world.Consume<BargainAcceptedRequest>())
        if (request.bargainId == "bargain_wounded") _world.Publish(SetHealthToOneRequest{});
    if (!_world.Consume<BargainPairAcceptedRequest>().empty())
        GameLogger::Log("BARGAIN", "[BargainRune] Stack count {}", CountBargainPairs(hero));
}

/// From the log, so that a resumed run has its count back too.
int ItemApplySystem::CountBargainPairs(Entity hero) {
    return _world.Add<PlayerBargainComponent>(hero).acceptedBargainCount =
               static_cast<int>(BargainsOf(_deps.log).size() / 2);
}

} // namespace vg
