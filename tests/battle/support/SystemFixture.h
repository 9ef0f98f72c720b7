#pragma once

#include "battle/context/BaseWaveGameMode.h"
#include "battle/context/BattleInstaller.h"
#include "battle/context/RunLoadout.h"
#include "engine/ecs/SystemGroup.h"
#include "tests/core/support/CoreFixture.h"

namespace vg {

/// A mode whose every answer a test may set.
struct TestGameMode final : BaseWaveGameMode {
    using BaseWaveGameMode::_itemWeight, BaseWaveGameMode::_hasItemWeight, BaseWaveGameMode::_settings,
        BaseWaveGameMode::_triggerEvents, BaseWaveGameMode::_waves;
    EnemyMultipliers chapterMultipliers;
    int coinReward = 0;

    GameModeType ModeType() const override { return GameModeType::Chapter; }
    EnemyMultipliers GetChapterMultipliers() const override { return chapterMultipliers; }
    int CoinReward() const override { return coinReward; }
};

/// A battle with no run: the world, real pools and physics, default tuning, empty tables, and only the systems that
/// the test adds. `Get<T>()` gives any of its services.
class SystemFixture : public CoreFixture {
protected:
    static constexpr float FrameTime = HeadlessHost::FrameSeconds;

    SystemFixture();
    ~SystemFixture() override;

    template <class T> T& Get() { return battle.Get<T>(); }

    /// Builds a system from its `Deps`, to run after those added before it.
    template <class T> T& AddSystem(SystemPhase phase = SystemPhase::Update) {
        battle.Add<T>();
        _systems.Add(Get<T>(), phase);
        return Get<T>();
    }
    /// A system built by `make(Resolver&)`, as the battle builds it.
    template <class T> T& AddSystem(auto make, SystemPhase phase = SystemPhase::Update) {
        battle.AddMade<T>(make);
        _systems.Add(Get<T>(), phase);
        return Get<T>();
    }
    /// Registers a stand-in under its interfaces.
    template <class T, class... Interfaces> T& AddFake() {
        battle.Add<T>().template As<Interfaces...>();
        return Get<T>();
    }
    /// Tears the systems down, as the end of a battle does.
    void DisposeSystems() { _systems.Dispose(); }
    /// Gives every id that `views` doesn't name a view with no behaviours.
    void UseBareViews();

    /// An entity with the hero's tag, position and statistics. Add what else the test needs.
    Entity AddHero(Vec2 position = {});
    /// A live enemy with health, and no view.
    Entity AddEnemy(Vec2 position, std::int64_t health = 100);

    /// Whole frames of the engine, with the systems in them. Requests that no system reads stay for the test to
    /// consume.
    void Step(int frames = 1) { RunFrames(frames); }
    template <class Request> std::vector<Request> Take() {
        const auto requests = world.Consume<Request>();
        return {requests.begin(), requests.end()};
    }

    TestGameMode mode;
    RunLoadout loadout;
    Scope& battle = CreateBattleScope();
    World& world = battle.Get<World>();
    ViewCatalog& views = battle.Get<ViewCatalog>();

private:
    Scope& CreateBattleScope();

    SystemGroup _systems{world};
};

} // namespace vg
