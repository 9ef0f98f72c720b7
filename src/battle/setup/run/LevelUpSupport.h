/*
 * Declares one object that answers two level-up interfaces, IReroll for counting and making
 * rerolls and ILevelUpHooks for healing and invulnerability, over one set of services and one
 * query for the player-tagged entity.
 */
#pragma once

#include "base/container/Resolver.h"
#include "battle/context/LevelUpPorts.h"
#include "combat/components/Hero.h"
#include "engine/ecs/Filter.h"

namespace vg {

class AcquisitionLog;
class IGameplayAnalytics;
class Router;
class TaskScope;

/// The run's side of a level-up: it pays for rerolls, hands the hero what was chosen, and heals and shields it.
class LevelUpSupport final : public IReroll, public ILevelUpHooks {
public:
    // Almost all of these are references, so what they refer to must outlive this object.
    struct Deps {
        World& world;
        const AcquisitionLog& acquisitions;
        Lazy<IItemOffers> offers;
        IAdmonService& ads;
        IGameplayAnalytics& analytics;
        TaskScope& tasks;
        Router& router;
    };
    explicit LevelUpSupport(Deps deps);

    int GetRerollCount() const override;
    ItemOffer Reroll(int rerollIndex) override;
    bool CanAdReroll() const override;
    Task<RewardedAdResult> WatchAdForRerollAsync() override;
    ItemOffer PerformAdReroll() override;

    void PublishHealByPercentage(float percentage) override;
    void TriggerLevelUpInvulnerability() override;

private:
    RerollComponent* Rerolls() const;
    ItemOffer Suggest(ItemOffer items);
    void OnItemSelected(const ItemSelectedEventData& selection);

    Deps _deps;
    // Reads _deps.world while it is being built. Members initialise in declaration order, so _deps
    // has to stay above it.
    Filter<> _hero{_deps.world, With<PlayerTagComponent>};
};

} // namespace vg
