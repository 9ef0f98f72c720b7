#pragma once

#include "base/container/Handler.h"
#include "battle/context/LevelUpPorts.h"
#include "battle/levelups/xp/XpSystem.h"

namespace vg {

class ChoiceQueue;
class IHeroPresenter;
struct RunLoadout;
struct SheetDatabase;

/// Turns the run's experience into levels, and queues an item choice for each one passed.
class LevelXpController final : public IXpView, public IRunLevels {
public:
    struct Deps {
        const SheetDatabase& tables;
        const RunLoadout& loadout;
        ChoiceQueue& choices;
        Lazy<ILevelUpHooks> run;
        Lazy<IHeroPresenter> hero;
        Router& router;
    };
    explicit LevelXpController(Deps deps) : _deps(deps) {}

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
