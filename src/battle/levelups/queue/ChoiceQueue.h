#pragma once

#include "base/container/Handler.h"
#include "battle/context/LevelUpPorts.h"
#include "battle/context/RunHandlers.h"

#include <memory>
#include <vector>

namespace vg {

class ActionManager;
class BargainSelectionAction;
class CardSelectionAction;
class IEvolutionMultiplierService;
class PopupLoader;

/// Puts item and bargain choices in the battle's line of actions.
class ChoiceQueue final : public IStartingChoices, public IGameplayListener {
public:
    struct Deps {
        ActionManager& actions;
        const IEvolutionMultiplierService& evolution;
        PopupLoader& popups;
        Factory<CardSelectionAction> cards;
        Factory<BargainSelectionAction> bargains;
    };
    explicit ChoiceQueue(Deps deps);
    ~ChoiceQueue() override;

    /// A choice of a rolled quality, with rerolls.
    void QueueLevelUp() { QueueCardSelection({}, true, 0); }

    /// Loads the popup of the choices, so that the first level-up needn't.
    void OnGameplayActivated() override;
    void CreateStartingItemActions() override;
    void QueueCardSelection(std::string_view forcedQuality, bool rerollEnabled, int priority) override;
    void QueueBargainSelection(int priority) override;

private:
    Deps _deps;
    /// Every item choice made so far, each queued again once the last of it is done.
    std::vector<std::unique_ptr<CardSelectionAction>> _cards;
};

} // namespace vg
