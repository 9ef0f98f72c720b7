#pragma once

#include "base/container/Handler.h"
#include "battle/context/LevelUpPorts.h"
#include "battle/levelups/xp/XpSystem.h"

namespace vg {

class ChoiceQueue;
class IHeroPresenter;
class IXpBar;
struct RunLoadout;
struct SheetDatabase;

/// Turns the run's experience into levels, and queues an item choice for each one passed. It also feeds the HUD's
/// experience bar: the levels' thresholds when it is made, and the run's total whenever it is told one.
class LevelXpController final : public IXpView, public IRunLevels {
public:
    struct Deps {
        const SheetDatabase& tables;
        const RunLoadout& loadout;
        ChoiceQueue& choices;
        Lazy<ILevelUpHooks> run;
        Lazy<IHeroPresenter> hero;
        Router& router;
        IXpBar& xpBar;
    };
    explicit LevelXpController(Deps deps);

    void UpdateXp(float totalXp) override;
    /// The levels passed so far, from 0.
    int CurrentLevel() const override { return _level; }
    float CurrentXp() const override { return _xp; }
    void RestoreFromSave(int level, float totalXp) override;

private:
    bool HasEarnedNextLevel() const;
    void LevelUp();

    Deps _deps;
    int _level = 0;
    float _xp = 0;
};

} // namespace vg
