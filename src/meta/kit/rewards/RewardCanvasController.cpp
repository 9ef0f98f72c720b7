/*
 * Turns lists of collectables into pooled icons that fly to a counter or a bag. A call merges its
 * records into groups and runs one task for each group side by side; a group spawns its icons one
 * after another with a fixed pause between them. Arrivals are counted down by a handler in the
 * group's spawning coroutine. All calls share the pools, the bags and the count of running groups,
 * and that count decides when the overlay hides.
 */
#include "meta/kit/rewards/RewardCanvasController.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "base/records/EnumNames.h"
#include "base/tasks/When.h"
#include "core/pools/PoolContainer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "meta/kit/rewards/FlyingRewardIcon.h"
#include "meta/kit/rewards/RewardCollectionConfig.h"
#include "meta/kit/rewards/RewardCollectionService.h"
#include "meta/kit/rewards/RewardTargets.h"
#include "meta/kit/visuals/RewardIconDatabase.h"

#include <algorithm>

namespace vg {

namespace {

/// About as many icons as can be in the air from one group at a time: a flight lasts a little over ten times the
/// pause between two spawns.
constexpr int IconsInTheAir = 12;

/// As many as a group of the kind flies, up to a flight's worth. Coins and gems come in one group from several
/// grants, so they keep that many whatever their cap.
int PoolSize(CollectableIconType type) {
    if (type == CollectableIconType::Coin || type == CollectableIconType::Gem) return IconsInTheAir;
    // Asking with 12 gives the kind's own cap, or 12 where it has none: 8 for ribbons, 5 for keys,
    // 12 for event points.
    return RewardCollectionService::GetIconCountForType(type, IconsInTheAir);
}

PoolRegistrySO IconPools(const RewardIconDatabase& icons) {
    PoolRegistrySO registry;
    for (const CollectableIconType type : EnumValues<CollectableIconType>) {
        const std::string_view key = RewardCanvasController::GetPoolKeyForType(type);
        if (key.empty()) continue;
        // A kind with no entry among the flying icons uses its enum name as the sprite.
        const SpriteName sprite = icons.flyingIcons.ValueOr(EnumName(type));
        registry.Add<FlyingRewardIcon>(std::string(key), "rewards/flying_icon", PoolSize(type),
                                       [sprite](Node& node) -> FlyingRewardIcon& {
                                           node.Get<Image>().SetSprite(sprite);
                                           return node.Add<FlyingRewardIcon>();
                                       });
    }
    return registry;
}

} // namespace

RewardCanvasController::RewardCanvasController(Node& node, Deps deps)
    : Behaviour(node), _deps(deps), _iconPools(_icons.Add<PoolContainer>(IconPools(deps.icons))) {
    for (Node* child : node.Children())
        if (child->Name() == "bag") _bags.push_back(child);
    _bagInUse.assign(_bags.size(), false);
    if (!_bags.empty()) _bagHome = _bags.front()->Position();
    for (Node* bag : _bags) bag->SetActive(false);
    _iconPools.InitializePools();
    node.SetActive(false);
}

// The constructor registers the pools under these keys and FlyIcon looks them up by the same ones,
// so a new kind needs a case here before it can fly.
std::string_view RewardCanvasController::GetPoolKeyForType(CollectableIconType type) {
    switch (type) {
        using enum CollectableIconType;
    case Coin: return "coin";
    case Energy: return "energy";
    case Gem: return "gem";
    case ScrollWeapon: return "scroll_weapon";
    case ScrollBodyArmour: return "scroll_bodyarmour";
    case ScrollAmulet: return "scroll_amulet";
    case ScrollBelt: return "scroll_belt";
    case ScrollGloves: return "scroll_gloves";
    case ScrollBoots: return "scroll_boots";
    case Ribbon: return "ribbon";
    case KeyBasic: return "key_basic";
    case KeyBetter: return "key_better";
    case KeySGrade: return "key_sgrade";
    case KeyRune: return "key_rune";
    case EventPoint: return "event_point";
    case EventFragment: return "event_fragment";
    case PrimalEventFragment: return "primal_event_fragment";
    case PiggyGem: return "piggy_gem";
    }
    return {};
}

void RewardCanvasController::PlayCollectionSequence(std::vector<CollectableData> collectables,
                                                    RewardCallbacks callbacks) {
    // Both arguments move into the coroutine, which goes on using them after this call has
    // returned.
    Spawn(Sequence(std::move(collectables), std::move(callbacks)));
}

Task<> RewardCanvasController::Sequence(std::vector<CollectableData> collectables, RewardCallbacks callbacks) {
    GetNode().SetActive(true);
    std::vector<CollectableData> groups;
    for (const auto& [icon, target, icons] : collectables) {
        // Groups keep the order in which they first appear. Two coin records of 10 and 3 icons for
        // the same target become one group of 13, with one start and one end.
        auto group = std::ranges::find_if(
            groups, [&](const auto& other) { return other.iconType == icon && other.targetType == target; });
        if (group == groups.end()) group = groups.insert(group, {icon, target, 0});
        group->amount += icons;
    }
    std::vector<Task<>> flights;
    for (const CollectableData& group : groups) flights.push_back(PlayGroup(group, callbacks));
    co_await WhenAll(std::move(flights));
    if (callbacks.onAllComplete) callbacks.onAllComplete();
    // PlayGroup hides the overlay when the last group ends normally. An empty list runs no group,
    // and a group without a bag leaves early, so the overlay is hidden here as well. Groups of
    // another call keep it on show.
    if (_runningGroups == 0) GetNode().SetActive(false);
}

Task<> RewardCanvasController::PlayGroup(CollectableData group, RewardCallbacks callbacks) {
    ++_runningGroups;
    if (callbacks.onTypeStart) callbacks.onTypeStart(group.targetType);
    if (group.targetType == TargetType::Bag) {
        const auto free = std::ranges::find(_bagInUse, false);
        if (free == _bagInUse.end()) {
            // Leaving here skips onTypeEnd and the countdown at the bottom, so the count is taken
            // back first; otherwise the overlay would stay on show for good.
            --_runningGroups;
            co_return;
        }
        const std::size_t index = static_cast<std::size_t>(free - _bagInUse.begin());
        // The bag is claimed before the first wait, so that another group starting meanwhile can't
        // pick the same one.
        _bagInUse[index] = true;
        const Handle<Node> bag(*_bags[index]);
        // With a home at x = 100 and the default offset of 2000, the bag starts from x = 2100 and
        // goes back there afterwards.
        const float away = _bagHome.x + _deps.config.bagOffscreenOffset;
        bag->SetPosition({away, _bagHome.y});
        bag->SetActive(true);
        co_await SlideBag(*bag, _bagHome.x);
        // A bag has no counter, so its target carries only the node, and a landing makes it bounce
        // without adding to any counter.
        co_await SpawnIcons(group, RewardTarget{bag}, callbacks.onIndividualReach);
        // The canvas may have gone with its scene while the icons flew.
        if (bag) {
            co_await SlideBag(*bag, away);
            if (bag) bag->SetActive(false);
        }
        _bagInUse[index] = false;
    } else {
        std::optional<RewardTarget> target;
        // A counter that isn't registered leaves the target empty. SpawnIcons then logs it and
        // returns, and the group still reaches onTypeEnd.
        if (RewardTargetRegistrar* counter = _deps.targets.GetTarget(group.targetType))
            target = RewardTarget{counter->GetNode(), counter};
        co_await SpawnIcons(group, target, callbacks.onIndividualReach);
    }
    if (callbacks.onTypeEnd) callbacks.onTypeEnd(group.targetType);
    if (--_runningGroups == 0) GetNode().SetActive(false);
}

Task<> RewardCanvasController::SpawnIcons(CollectableData group, std::optional<RewardTarget> target,
                                          std::function<void(TargetType, int)> onIndividualReach) {
    // Each icon's callback refers to this handler, so the coroutine must wait for all of its
    // flights before it ends.
    RewardCollectionCallbackHandler handler(group.targetType, group.amount, std::move(onIndividualReach));
    if (!target) {
        GameLogger::LogError("UI", "[RewardCanvasController] No target found for {0}", EnumName(group.targetType));
        co_return;
    }
    std::vector<Task<>> flights;
    // Spawning stops once the target's node is gone, but icons already on their way are still
    // waited for. The pause follows each icon, the last one too: 10 icons at 0.08 s take 0.8 s to
    // spawn.
    for (int spawned = 0; spawned < group.amount && target->rect; ++spawned) {
        flights.push_back(FlyIcon(group.iconType, *target, [&handler] { handler.OnIconReached(); }));
        co_await DelayUnscaled(_deps.config.iconSpawnDelay);
    }
    co_await WhenAll(std::move(flights));
}

Task<> RewardCanvasController::FlyIcon(CollectableIconType type, RewardTarget target, std::function<void()> onArrival) {
    const RewardCollectionConfig& config = _deps.config;
    ObjectPool<FlyingRewardIcon>* pool = _iconPools.GetPool<FlyingRewardIcon>(GetPoolKeyForType(type));
    if (!pool) co_return;
    FlyingRewardIcon& icon = pool->Get();
    // Half the area lies on either side of the middle, so the default width of 800 gives offsets
    // from -400 to 400.
    const Vec2 scatter{config.spawnAreaWidth * _deps.random.Range(-0.5f, 0.5f),
                       config.spawnAreaHeight * _deps.random.Range(-0.5f, 0.5f)};
    // The target's place on the screen is read once, at the start, so an icon doesn't follow a
    // target that moves during the flight.
    co_await icon.AnimateToTarget(scatter, ScreenRect(*target.rect).Center(), config, [this, target, onArrival] {
        const RewardCollectionConfig& config = _deps.config;
        if (target.rect) {
            Tweens::PunchScale(*target.rect, config.bagBouncePunchStrength, config.bagBounceDuration,
                               config.bagBounceFrequency)
                .Unscaled();
            // The counter lives on the node it stands for, so it is there while the node is.
            if (target.target) target.target->OnIconReached();
        }
        // Reported even if the target has gone, so that the number of icons left goes down with
        // each landing.
        onArrival();
    });
}

Tween RewardCanvasController::SlideBag(Node& bag, float x) const {
    return Tweens::MoveX(bag, x, _deps.config.bagDuration).Eased(_deps.config.bagEase).Unscaled();
}

} // namespace vg
