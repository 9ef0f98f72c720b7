/*
 * Answers the tutorial's questions from three places in the save: experience, evolution levels and
 * a set of flags. Most members pass straight through to the flags, while the two derived answers
 * have nothing of their own to store. Apart from that, the service listens on the router for
 * tutorial steps from its construction on and logs a step to analytics once per device.
 */
#pragma once

#include "base/Subscription.h"
#include "data/player/FtueDataRepo.h"
#include "meta/tutorial/IFTUEService.h"

#include <string>

namespace vg {

class EvolutionRepo;
class IAnalyticsService;
class InventoryDataRepo;
class KeyValueSettings;
class Router;

/// Answers from the save what the tutorial has shown, and reports its steps to analytics.
class FTUEService final : public IFTUEService {
public:
    struct Deps {
        FtueDataRepo& flags;
        InventoryDataRepo& inventory;
        EvolutionRepo& evolution;
        KeyValueSettings& settings;
        IAnalyticsService& analytics;
        Router& router;
    };
    // Subscribes with this object's address, so the service must stay where it was built while the
    // subscription lasts.
    explicit FTUEService(Deps deps);

    bool HasSeenGameIntroduction() const override;
    // Needs experience as well as an evolution: with exp 0 and evolutionLevels 3 the answer is
    // still false.
    bool HasSeenEvolutionIntro() const override;
    void MarkEvolutionIntroSeen() override {}

    bool HasSeenShopIntro() const override { return _deps.flags.HasSeenShopIntro(); }
    void MarkShopIntroSeen() override { _deps.flags.MarkShopIntroSeen(); }
    bool HasSeenEquipmentIntro() const override { return _deps.flags.HasSeenEquipmentIntro(); }
    void MarkEquipmentIntroSeen() override { _deps.flags.MarkEquipmentIntroSeen(); }
    bool HasSeenPatrolIntro() const override { return _deps.flags.HasSeenPatrolIntro(); }
    void MarkPatrolIntroSeen() override { _deps.flags.MarkPatrolIntroSeen(); }
    bool HasSeenQuickEarnIntro() const override { return _deps.flags.HasSeenQuickEarnIntro(); }
    void MarkQuickEarnIntroSeen() override { _deps.flags.MarkQuickEarnIntroSeen(); }
    bool HasSeenSevenDayChallengeIntro() const override { return _deps.flags.HasSeenSevenDayChallengeIntro(); }
    void MarkSevenDayChallengeIntroSeen() override { _deps.flags.MarkSevenDayChallengeIntroSeen(); }
    bool HasSeenQuestsIntro() const override { return _deps.flags.HasSeenQuestsIntro(); }
    void MarkQuestsIntroSeen() override { _deps.flags.MarkQuestsIntroSeen(); }
    bool HasSeenTrialIntro() const override { return _deps.flags.HasSeenTrialIntro(); }
    void MarkTrialIntroSeen() override { _deps.flags.MarkTrialIntroSeen(); }
    bool HasSeenBargainer() const override { return _deps.flags.HasSeenBargainer(); }
    void MarkBargainerSeen() override { _deps.flags.MarkBargainerSeen(); }

    // Gifts are recorded apart from the tours. A tour stays due until it is marked as seen, so
    // `FtueTriggerService::Evaluate` can meet the shop's trigger at several openings of the lobby,
    // and this flag keeps it from adding a key at each.
    bool HasGivenShopKey() const override { return _deps.flags.HasGivenShopKey(); }
    void MarkShopKeyGiven() override { _deps.flags.MarkShopKeyGiven(); }
    bool HasGivenHeroShard() const override { return _deps.flags.HasGivenHeroShard(); }
    void MarkHeroShardGiven() override { _deps.flags.MarkHeroShardGiven(); }

    // `FtueTriggerService` uses these for triggers that have a provider and passes the
    // enumerator's name, such as "RuneUnlock". Renaming an enumerator would therefore lose what
    // was stored under the old name.
    bool HasSeenTrigger(std::string_view triggerId) const override { return _deps.flags.HasSeenTrigger(triggerId); }
    void MarkTriggerSeen(std::string_view triggerId) override { _deps.flags.MarkTriggerSeen(triggerId); }

private:
    // A step named "shop" is kept under "ftue_funnel_shop". The key is set after the event is
    // logged, so a stop between the two repeats the step later instead of losing it.
    void ReportOnce(const FTUEStepCommand& step);

    Deps _deps;
    Subscription _steps;
    /// The settings key of the step asked about last, kept so that a step reported again makes no new text.
    std::string _marker;
};

} // namespace vg
