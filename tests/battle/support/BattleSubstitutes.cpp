#include "tests/battle/support/BattleSubstitutes.h"

#include "base/container/Scope.h"
#include "base/files/AssetFiles.h"
#include "battle/context/IBattleHud.h"
#include "battle/context/IBattlePopups.h"
#include "battle/context/IHeroPresenter.h"
#include "battle/context/IPausePopupHandler.h"
#include "battle/context/LevelUpPorts.h"
#include "battle/levelups/acquired/AcquiredItemsResolver.h"
#include "combat/hero/HeroEntity.h"
#include "combat/views/ViewCatalog.h"
#include "engine/ecs/World.h"

namespace vg {
namespace {

// Holds references only, so the world and both configurations must outlive it.
struct IdleHero final : IHeroPresenter {
    struct Deps {
        World& world;
        const PlayerConfig& player;
        const GameplayConfig& gameplay;
    } deps;
    explicit IdleHero(Deps given) : deps(given) {}

    // The entity gets its components first, and the configuration is then applied to that same
    // entity. The puppet is only placed under the parent: nothing here ties its node to the
    // entity.
    void SpawnCharacter(Node& parent) override {
        const Entity hero = deps.world.Create();
        AddHeroComponents(deps.world, hero);
        ApplyHeroConfiguration(deps.world, hero, deps.player, deps.gameplay);
        parent.Instantiate("puppets/hero_joe");
    }
    Task<> PlayDeathAsync(int) override { return {}; }
    Task<> PlayUndeathAsync(RevivalSource) override { return {}; }
    void ShowTutorialTooltip() override {}
    void HideTutorialTooltip() override {}
};

// Keeps no state. After RestoreFromSave(5, 2.5f), for example, the level and the experience still
// read 0. Offers come back empty and queued selections are dropped, so no choice ever holds up the
// run.
struct NoLevelUps final : IRunLevels, IItemOffers, IStartingChoices {
    int CurrentLevel() const override { return 0; }
    float CurrentXp() const override { return 0; }
    void RestoreFromSave(int, float) override {}
    ItemOffer SelectThreeItems(std::span<const std::string>) override { return {}; }
    ItemOffer SelectThreeItemsHighRarity(std::span<const std::string>) override { return {}; }
    void CreateStartingItemActions() override {}
    void QueueCardSelection(std::string_view, bool, int) override {}
    void QueueBargainSelection(int) override {}
};

// Blocking and releasing are not counted, so their order and balance have no effect here.
struct NoHud final : IBattleHud, IHUDBlocker, IArenaWalls, IXpBar {
    void SetJoystickActive(bool) override {}
    Future<> ShowIntroduction() override { return {}; }
    void CloseIntroduction() override {}
    void BlockHUD() override {}
    void ReleaseHUD() override {}
    void ShowBox(Rect) override {}
    void ShowCircle(Vec2, float) override {}
    void SetPreviewMode(bool) override {}
    void Hide() override {}
    void UpdateXpLevels(std::span<const int>) override {}
    void UpdateXp(float) override {}
};

// The pause popup drops both of its callbacks, so it ends without continue or quit ever being
// pressed.
struct NoPopups final : IBattlePopups, IPausePopupHandler {
    Task<> Show(std::vector<AcquiredEntryViewData>, std::function<void()>, std::function<void()>, bool) override {
        return {};
    }
    // Tasks that carry a result are coroutines, so that they can deliver a value. None means that
    // the hero is not revived, whichever of the three popups was asked for.
    Task<RevivalMethod> ShowRevival(RevivalPopupData) override { co_return RevivalMethod::None; }
    Task<RevivalMethod> ShowRevivalAdFree(RevivalAdFreePopupData) override { co_return RevivalMethod::None; }
    Task<RevivalMethod> ShowRevivalPack(RevivalPackPopupData) override { co_return RevivalMethod::None; }
    Task<> ShowBossResume(BossResumePopupData) override { return {}; }
    Task<bool> ShowWinLose(WinLosePopupData) override { co_return false; }
    Task<> ShowObtainedItems() override { return {}; }
};

} // namespace

void InstallBattleSubstitutes(Scope& scope) {
    scope.Add<IdleHero>().As<IHeroPresenter>();
    scope.Add<NoLevelUps>().As<IRunLevels, IItemOffers, IStartingChoices>();
    scope.Add<NoHud>().As<IBattleHud, IHUDBlocker, IArenaWalls, IXpBar>();
    scope.Add<NoPopups>().As<IBattlePopups, IPausePopupHandler>();
    AssetFiles& files = scope.Get<AssetFiles>();
    // The folder must be found, since its path is dereferenced at once.
    files.AddOverlay(*files.PathOf("fixtures/battle"));
    // The patterns go by the start of the id: enemy_bug falls under the first and gets the dummy.
    for (const char* kinds : {"enemy_*", "boss_*"})
        scope.Get<ViewCatalog>().Add<>(kinds).OrPrefab("battle/target_dummy");
}

} // namespace vg
