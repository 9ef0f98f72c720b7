#include "meta/kit/rewards/RewardCanvasController.h"

#include "base/Guard.h"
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
    return RewardCollectionService::GetIconCountForType(type, IconsInTheAir);
}

PoolRegistrySO IconPools(const RewardIconDatabase& icons) {
    PoolRegistrySO registry;
    for (const CollectableIconType type : EnumValues<CollectableIconType>) {
        const std::string_view key = RewardCanvasController::GetPoolKeyForType(type);
        if (key.empty()) continue;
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

Task<bool> RewardCanvasController::FlyGroup(CollectableIconType icon, TargetType target, int count,
                                            std::function<void()> onArrival) {
    GetNode().SetActive(true);
    ++_runningGroups;
    const Guard running([this] {
        if (--_runningGroups == 0) GetNode().SetActive(false);
    });
    if (target == TargetType::Bag) {
        const auto free = std::ranges::find(_bagInUse, false);
        if (free == _bagInUse.end()) co_return false;
        const std::size_t bag = static_cast<std::size_t>(free - _bagInUse.begin());
        _bagInUse[bag] = true;
        co_await FlyIntoBag(icon, *_bags[bag], count, std::move(onArrival));
        _bagInUse[bag] = false;
    } else if (RewardTargetRegistrar* counter = _deps.targets.GetTarget(target)) {
        co_await FlyIcons(icon, counter->GetNode(), count, std::move(onArrival));
    } else {
        GameLogger::LogError("UI", "[RewardCanvasController] No target found for {0}", EnumName(target));
    }
    co_return true;
}

Task<> RewardCanvasController::FlyIntoBag(CollectableIconType icon, Handle<Node> bag, int count,
                                          std::function<void()> onArrival) {
    const float away = _bagHome.x + _deps.config.bagOffscreenOffset;
    bag->SetPosition({away, _bagHome.y});
    bag->SetActive(true);
    co_await SlideBag(*bag, _bagHome.x);
    co_await FlyIcons(icon, bag, count, std::move(onArrival));
    // The canvas may have gone with its scene while the icons flew.
    if (!bag) co_return;
    co_await SlideBag(*bag, away);
    if (bag) bag->SetActive(false);
}

Task<> RewardCanvasController::FlyIcons(CollectableIconType icon, Handle<Node> target, int count,
                                        std::function<void()> onArrival) {
    std::vector<Task<>> flights;
    for (int spawned = 0; spawned < count && target; ++spawned) {
        flights.push_back(FlyIcon(icon, target, onArrival));
        co_await DelayUnscaled(_deps.config.iconSpawnDelay);
    }
    co_await WhenAll(std::move(flights));
}

Task<> RewardCanvasController::FlyIcon(CollectableIconType type, Handle<Node> target, std::function<void()> onArrival) {
    const RewardCollectionConfig& config = _deps.config;
    ObjectPool<FlyingRewardIcon>* pool = _iconPools.GetPool<FlyingRewardIcon>(GetPoolKeyForType(type));
    if (!pool) co_return;
    FlyingRewardIcon& icon = pool->Get();
    const Vec2 scatter{config.spawnAreaWidth * _deps.random.Range(-0.5f, 0.5f),
                       config.spawnAreaHeight * _deps.random.Range(-0.5f, 0.5f)};
    co_await icon.AnimateToTarget(scatter, ScreenRect(*target).Center(), config, [this, target, onArrival] {
        const RewardCollectionConfig& config = _deps.config;
        if (target) {
            Tweens::PunchScale(*target, config.bagBouncePunchStrength, config.bagBounceDuration,
                               config.bagBounceFrequency)
                .Unscaled();
            if (auto* counter = target->TryGet<RewardTargetRegistrar>()) counter->OnIconReached();
        }
        onArrival();
    });
}

Tween RewardCanvasController::SlideBag(Node& bag, float x) const {
    return Tweens::MoveX(bag, x, _deps.config.bagDuration).Eased(_deps.config.bagEase).Unscaled();
}

} // namespace vg
