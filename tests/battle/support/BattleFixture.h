#pragma once

#include "battle/context/IBattlePopups.h"
#include "battle/context/IPausePopupHandler.h"
#include "battle/levelups/acquired/AcquiredItemsResolver.h"
#include "engine/ecs/World.h"
#include "tests/core/support/CoreFixture.h"

#include <functional>
#include <optional>

namespace vg {

/// Popups that stay open until the test answers them.
struct ScriptedPopups final : IBattlePopups, IPausePopupHandler {
    /// The pause popup's buttons, and its close.
    std::function<void()> pauseContinue;
    std::function<void()> pauseQuit;
    TaskSource<> pauseClosed;
    TaskSource<RevivalMethod> revivalChoice;
    TaskSource<> resume;
    TaskSource<bool> confirmation;

    /// The names of all that were shown, in order.
    std::vector<std::string> shown;
    std::optional<RevivalPopupData> revival;
    std::optional<WinLosePopupData> result;

    Task<> Show(std::vector<AcquiredEntryViewData>, std::function<void()> onContinuePressed,
                std::function<void()> onQuitPressed, bool) override {
        pauseContinue = std::move(onContinuePressed);
        pauseQuit = std::move(onQuitPressed);
        return Open("pause", pauseClosed);
    }
    Task<RevivalMethod> ShowRevival(RevivalPopupData data) override {
        View(data);
        revival = std::move(data);
        return Open("revival", revivalChoice);
    }
    Task<RevivalMethod> ShowRevivalAdFree(RevivalAdFreePopupData data) override {
        View(data);
        return Open("ad-free", revivalChoice);
    }
    Task<RevivalMethod> ShowRevivalPack(RevivalPackPopupData data) override {
        View(data);
        return Open("pack", revivalChoice);
    }
    Task<> ShowBossResume(BossResumePopupData) override { return Open("resume", resume); }
    Task<bool> ShowWinLose(WinLosePopupData data) override {
        result = std::move(data);
        return Open("result", confirmation);
    }
    Task<> ShowObtainedItems() override { return {}; }

private:
    static void View(const RevivalCoinOption& popup) {
        if (popup.onViewed) popup.onViewed();
    }
    template <class T> Future<T> Open(std::string name, TaskSource<T>& answer) {
        shown.push_back(std::move(name));
        answer = {};
        return answer.GetFuture();
    }
};

/// Whole battles without the menu: the shipped tables, real saves and loadout, and fakes for all outside services. The
/// player has seen the tutorial. `Get<T>()` gives the running battle's services, or else the root's.
class BattleFixture : public CoreFixture {
protected:
    using Customize = std::function<void(Scope&)>;

    BattleFixture();

    /// The battle as the game has it, but for its own popups, which are `popups`. `customize` may replace services.
    void StartBattle(Customize customize = {});
    /// Only the run: its waves and flows, with substitutes for every other folder.
    void StartRunAlone(Customize customize = {});
    /// Set before starting a battle: the game then has no menu, and the battle stands in for its services.
    bool withoutMenu = false;
    /// Ends the battle as closing the game would, with no result.
    void AbortBattle();
    [[nodiscard]] bool IsBattleRunning();

    template <class T> T& Get() { return Services().Get<T>(); }
    World& GetWorld() { return Get<World>(); }
    Entity Hero();

    /// False when that much time passes first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    ScriptedPopups popups;

private:
    Scope& Services();
    void Load(const Customize& installFolders, const Customize& customize);
};

} // namespace vg
