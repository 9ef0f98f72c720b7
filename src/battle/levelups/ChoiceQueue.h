#pragma once

#include "base/container/Handler.h"
#include "battle/context/LevelUpPorts.h"

namespace vg {

class ActionManager;
class BargainSelectionAction;
class CardSelectionAction;
class IEvolutionMultiplierService;

/// Puts item and bargain choices in the battle's line of actions.
class ChoiceQueue final : public IStartingChoices {
public:
    struct Deps {
        ActionManager& actions;
        const IEvolutionMultiplierService& evolution;
        Factory<CardSelectionAction> cards;
        Factory<BargainSelectionAction> bargains;
    };
    explicit ChoiceQueue(Deps deps) : _deps(deps) {}

    /// A choice of a rolled quality, with rerolls.
    void QueueLevelUp() { QueueCardSelection({}, true, 0); }

    void CreateStartingItemActions() override;
    void QueueCardSelection(std::string_view forcedQuality, bool rerollEnabled, int priority) override;
    void QueueBargainSelection(int priority) override;

private:
    Deps _deps;
};

} // namespace vg
