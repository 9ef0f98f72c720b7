/*
 * Keeps a table that pairs sample names with functions, each filling in made-up data and putting
 * something on screen. ShowPopupSample finds the row by name and runs its function with the root
 * scope, which hands out services such as PopupLoader and Stage. Popups mostly go through Open,
 * and their buttons get callbacks from Tell or Declined that publish the answer on the event bus.
 * The leaderboard and the header are not popups: they are instantiated in the persistent scene and
 * destroy themselves at their close buttons. The bounty previews run as a coroutine on their own
 * purchase handler.
 */
#include "tools/driver/PopupSamples.h"

#include "base/Error.h"
#include "base/container/Scope.h"
#include "base/tasks/TaskScope.h"
#include "battle/presentation/popups/BossResumePopup.h"
#include "battle/presentation/popups/RevivalPopups.h"
#include "core/messages/EventBus.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "liveops/bounty/VeilgateBountyHandler.h"
#include "liveops/bounty/VeilgateBountyPurchaseHandler.h"
#include "menu/frame/HeaderComponent.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/EventInfoPopup.h"
#include "ui/popups/EventPurchasePopup.h"
#include "ui/popups/InsufficientCurrencyPopup.h"
#include "ui/popups/NewFeaturesPopup.h"
#include "ui/popups/NotificationPermissionPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/TooltipPopup.h"
#include "ui/widgets/AnimatedLeaderboard.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

// Nothing is published until the returned function is called, so a sample can hand it over as a
// callback. It owns its copy of the text and can answer any number of times.
std::function<void()> Tell(std::string answer) {
    return [answer = std::move(answer)] { EventBus::Publish(ShowGlobalInfoCommand{"Answered: " + answer}); };
}

// The answer is taken by value because a coroutine keeps its parameters in its own frame, where a
// reference could outlive the caller's string. The second pair of brackets in the body calls what
// Tell returns.
Task<bool> Refuse(std::string answer) {
    Tell(std::move(answer))();
    co_return false;
}

/// A purchase that answers in the toast and never goes through.
std::function<Future<bool>()> Declined(Scope& root, std::string answer) {
    // The text is copied into Refuse at each call, not moved, so pressing the button again gives
    // the same answer. The TaskScope is held by reference and has to outlive the popup that keeps
    // this callback.
    return [&tasks = root.Get<TaskScope>(), answer = std::move(answer)] { return tasks.Spawn(Refuse(answer)); };
}

/// The real preview of a bought bounty track, whose answer shows in the toast. No button of the bounty pass leads to
/// it.
Task<> PreviewBountyTrack(std::shared_ptr<VeilgateBountyPurchaseHandler> handler, VeilgateBountyTier tier) {
    // The coroutine's own shared pointer keeps the handler alive while it waits for the player's
    // answer.
    const bool legendary = tier == VeilgateBountyTier::Tier2;
    const bool bought = co_await handler->Execute(
        tier, Loc::Get(legendary ? "VeilgateBounty/Tier2Pass" : "VeilgateBounty/Tier1Pass"),
        std::string(legendary ? VeilgateBountyHandler::Tier2Sku : VeilgateBountyHandler::Tier1Sku));
    // A false result is reported as a close, whatever the reason that nothing was bought.
    Tell(bought ? "buy" : "close")();
}

// The local pointer ends with this function, so the copy passed to the coroutine is what carries
// the handler on.
void OpenBountyPreview(Scope& root, VeilgateBountyTier tier) {
    auto handler = Factory<VeilgateBountyPurchaseHandler>(root).Create();
    handler->Spawn(PreviewBountyTrack(handler, tier));
}

// Shared by the samples that show the ad-free offer, so that they agree on price and gems.
AdFreeSection SampleAdFree() { return {.price = "$4.99", .purchaseRewardGems = 300}; }

// T has to be named by the caller, since it can't be deduced from T::PopupData. In return the data
// can be written as a bare braced list at the call. A popup that the loader doesn't show becomes
// an error, so the command can't seem to succeed with nothing on screen.
template <class T> void Open(Scope& root, std::string_view key, typename T::PopupData data) {
    if (!root.Get<PopupLoader>().Show<T>(key, std::move(data))) throw Error("the popup didn't open");
}

/// The node of that name in any scene, if it is in sight.
Handle<Node> FindShown(Scope& root, std::string_view name) {
    // A hidden match doesn't end the search: the next scene may hold a visible node of the same
    // name. Callers must cope with the empty handle that comes back when none does.
    for (const auto& scene : root.Get<Stage>().Scenes())
        if (Node* node = scene->Root().TryFind(name); node && node->IsActiveInHierarchy()) return Handle(*node);
    return {};
}

// One row of the board. `own` marks the player's row, and `blank` a gap that takes up a place but
// shows no rank or score. `rank` counts from 1 and is filled in by Play once the order is settled.
struct Standing {
    int rank = 0;
    std::string name;
    int score = 0;
    bool own = false;
    bool blank = false;
};

/// Sixty made-up players, and the player's climb from 48th to 12th place, played over and over at each opening.
class SampleLeaderboard final : public AnimatedLeaderboard<Standing> {
public:
    // These are indices from 0, so 47 is shown as #48 and 11 as #12.
    static constexpr int Count = 60, From = 47, To = 11;
    // The scores have to fit between the neighbours that Play makes up. At the old place those are
    // 3020 and 1320, around 2100; at the new one 7700 and 7570, around 7650.
    static constexpr int OldScore = 2100, NewScore = 7650;

    explicit SampleLeaderboard(Node& node) : AnimatedLeaderboard(node) {
        Listen(Find<Button>("closeButton").OnClick, [this] { GetNode().Destroy(); });
    }

    // Builds two boards for the base class to move between: `transition`, with a gap at both the
    // old and the new place, and `after`, with the player settled in the new one. The flyer
    // travels over them as the player's row.
    void Play() {
        std::vector<Standing> rows;
        // The multiplier shares no factor with 10000, so the sixty numbers all differ while
        // looking random: index 0 gives 7919 * 3 = 23757, hence Hero3757.
        for (int index = 0; index < Count; ++index)
            rows.push_back({.name = fmt::format("Hero{:04}", 7919 * (index + 3) % 10000),
                            .score = 9000 - index * (index < From ? 130 : 160)});
        // Replaces the made-up player at this index, so the board still has sixty rows.
        rows[From] = {.name = "You", .score = OldScore, .own = true};
        std::vector<Standing> transition = rows;
        // Blanked before the insertion below, which pushes this gap from index 47 to 48. That is
        // why SetupReveal is given From + 1.
        transition[From].blank = true;
        transition.insert(transition.begin() + To, Standing{.blank = true});
        std::vector<Standing> after = rows;
        // Erasing before inserting keeps the board at sixty rows. To lies above From, so the
        // erasure doesn't shift the place of the insertion.
        after.erase(after.begin() + From);
        after.insert(after.begin() + To, Standing{.name = "You", .score = NewScore, .own = true});
        // The others show their new ranks all along, and the gap holds the player's.
        for (std::vector<Standing>* board : {&transition, &after})
            for (int index = 0, rank = 1; index < static_cast<int>(board->size()); ++index) {
                Standing& standing = (*board)[index];
                if (!standing.blank) standing.rank = rank;
                // The gap at To uses up rank 12, so the row after it is #13 on both boards. The
                // old gap uses up none: the row before it is #48 and the one after it #49, just as
                // they are in `after`.
                if (!standing.blank || (board == &transition && index == To)) ++rank;
            }
        // The flyer's name is set only here; OnRevealProgress rewrites its rank and score as it
        // moves.
        BindRow(Flyer(), rows[From]);
        // The last argument is the number of places climbed, 47 - 11 = 36.
        SetupReveal(std::move(transition), std::move(after), To, From + 1, false, From - To);
        Spawn(PlayRevealAsync());
    }

private:
    // Fills a row of the list or the flyer itself; only the flyer keeps its alpha untouched.
    void BindRow(Node& row, const Standing& standing) override {
        // The player's own row is the flyer, which lands on its place.
        if (&row != &Flyer()) row.SetAlpha(standing.blank || standing.own ? 0 : 1);
        row.Find<Label>("rankText").SetText(standing.blank ? "" : fmt::format("#{}", standing.rank));
        row.Find<Label>("nameText").SetText(standing.name);
        row.Find<Label>("scoreText").SetText(standing.blank ? "" : std::to_string(standing.score));
    }

    // Counts rank and score along with the flight, with progress running from 0 to 1. Halfway, the
    // rank is 48 - 18 = 30 and the score 2100 + 2775 = 4875.
    void OnRevealProgress(float progress) override {
        const auto between = [progress](int from, int to) {
            return static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * progress));
        };
        Flyer().Find<Label>("rankText").SetText(fmt::format("#{}", between(From + 1, To + 1)));
        Flyer().Find<Label>("scoreText").SetText(std::to_string(between(OldScore, NewScore)));
    }
};

/// A sample that is not a popup, gone at its close button.
class ClosedByItsButton final : public Behaviour {
public:
    explicit ClosedByItsButton(Node& node) : Behaviour(node) {
        Listen(Find<Button>("closeButton").OnClick, [this] { GetNode().Destroy(); });
    }
};

// A plain function pointer is enough because the lambdas capture nothing, and it lets the table be
// constexpr.
struct Sample {
    std::string_view name;
    void (*open)(Scope&);
};

// Names must be unique, as the lookup stops at the first match. Their order here is the order in
// the help.
constexpr Sample Samples[]{
    {"confirm",
     [](Scope& root) {
         Open<ConfirmationPopup>(root, PopupKeys::ConfirmationPopup,
                                 ConfirmationPopupData::Confirm("Leave the battle?",
                                                                "The coins and items of this run will be lost.",
                                                                Tell("confirm"), Tell("cancel")));
     }},
    {"alert",
     [](Scope& root) {
         ConfirmationPopupData data =
             ConfirmationPopupData::Alert("Update ready", "A new version of the game is waiting for you.", Tell("ok"));
         // Set apart from the answer given to Alert, so the toast tells closing from "ok".
         data.onClose = Tell("close");
         Open<ConfirmationPopup>(root, PopupKeys::ConfirmationPopup, std::move(data));
     }},
    {"tooltip",
     [](Scope& root) {
         const Handle<Node> anchor = FindShown(root, "menuButton");
         // Without a menu button in sight the tooltip still opens, at a default position.
         const Vec2 point = anchor ? anchor->WorldRect().Center() : Vec2{};
         Open<TooltipPopup>(root, PopupKeys::TooltipPopup, {.worldPosition = point});
     }},
    {"insufficient",
     [](Scope& root) {
         Open<InsufficientCurrencyPopup>(root, PopupKeys::InsufficientCurrencyPopup,
                                         {.currencyType = CollectableIconType::Gem,
                                          .required = 300,
                                          .context = "sample",
                                          .onSubmit = Tell("get more")});
     }},
    {"notification",
     [](Scope& root) {
         Open<NotificationPermissionPopup>(root, PopupKeys::NotificationPermissionPopup,
                                           {.onAllowPressed = Tell("allow"), .onDenyPressed = Tell("deny")});
     }},
    {"rate-us",
     [](Scope& root) {
         Open<RateUsPopup>(root, PopupKeys::RateUsPopup,
                           {.onRatePressed = Tell("rate"), .onClosePressed = Tell("close")});
     }},
    {"event-info",
     [](Scope& root) {
         Open<EventInfoPopup>(root, PopupKeys::EventInfoPopup,
                              {.title = "Forest Hunt",
                               .infoText = "Defeat enemies in any chapter to collect forest points.<br>"
                                           "Spend them on the event's rewards before the hunt ends."});
     }},
    {"event-purchase",
     [](Scope& root) {
         SpriteLibrary& sprites = root.Get<SpriteLibrary>();
         Open<EventPurchasePopup>(root, PopupKeys::EventPurchasePopup,
                                  {.title = "Magic Dice",
                                   .subtitle = "Roll again and again",
                                   .headerIcon = sprites.Get("icons/gem"),
                                   .itemIcon = sprites.Get("icons/event_magic_die"),
                                   .costPerUnit = 60,
                                   .minQuantity = 1,
                                   .maxQuantity = 10,
                                   .defaultQuantity = 3,
                                   .onPurchase = [](int quantity) { Tell(fmt::format("buy {}", quantity))(); },
                                   .onClose = Tell("close")});
     }},
    {"new-features",
     [](Scope& root) {
         Open<NewFeaturesPopup>(root, PopupKeys::NewFeaturesPopup,
                                {.iconSprite = root.Get<SpriteLibrary>().Get("icons/settings"),
                                 .description = "The settings are open to you.",
                                 .flyTarget = FindShown(root, "settingsButton"),
                                 .onClose = Tell("claim")});
     }},
    {"leaderboard",
     [](Scope& root) {
         Node& scene = root.Get<Stage>().PersistentScene().Root();
         // Done before the new board is instantiated, so repeated openings don't pile up and the
         // search can't meet the new one.
         if (Node* earlier = scene.TryFind("Leaderboard")) earlier->Destroy();
         scene.Instantiate("tools/leaderboard").Add<SampleLeaderboard>().Play();
     }},
    {"header-component",
     [](Scope& root) {
         Node& scene = root.Get<Stage>().PersistentScene().Root();
         if (Node* earlier = scene.TryFind("HeaderComponentSample")) earlier->Destroy();
         Node& sample = scene.Instantiate("tools/header_component");
         sample.Add<ClosedByItsButton>();
         // The component belongs on the inner node; the root carries only the closing behaviour.
         sample.Find("headerComponent").Add<HeaderComponent>();
     }},
    // The rest are the battle's popups that only remote settings or offers that the game doesn't sell yet lead to.
    {"boss-resume",
     [](Scope& root) {
         Open<BossResumePopup>(root, BossResumePopup::Key,
                               {.title = Loc::Get("Gameplay/BossDefeated"),
                                .description = Loc::Get("Gameplay/GetReadyToContinueYour"),
                                .showAdFreeCard = true,
                                .adFree = SampleAdFree(),
                                .onAdFreePurchase = Declined(root, "ad-free")});
     }},
    {"revival-ad-free",
     [](Scope& root) {
         RevivalAdFreePopupData data;
         data.onAttemptRevival = Tell("advert");
         data.adFree = SampleAdFree();
         data.onAdFreePurchase = Declined(root, "ad-free");
         Open<RevivalAdFreePopup>(root, RevivalAdFreePopup::Key, std::move(data));
     }},
    {"revival-pack",
     [](Scope& root) {
         RevivalPackPopupData data;
         data.price = "$1.99";
         data.rewardFirst = {.kind = RewardKind::RevivalCoin, .amount = 1};
         data.rewardSecond = {.kind = RewardKind::RevivalCoin, .amount = 4};
         data.onPurchaseClicked = Declined(root, "pack");
         Open<RevivalPackPopup>(root, RevivalPackPopup::Key, std::move(data));
     }},
    {"bounty-epic", [](Scope& root) { OpenBountyPreview(root, VeilgateBountyTier::Tier1); }},
    {"bounty-legendary", [](Scope& root) { OpenBountyPreview(root, VeilgateBountyTier::Tier2); }},
    {"toast", [](Scope&) { EventBus::Publish(ShowGlobalInfoCommand{"Please check your internet connection"}); }},
};

} // namespace

// The name has to match in full, case included. An unknown one opens nothing, and its error lists
// the valid names.
void ShowPopupSample(Scope& root, std::string_view sample) {
    const Sample* found = std::ranges::find(Samples, sample, &Sample::name);
    if (found == std::end(Samples)) throw Error("there is no sample '{}'; there are {}", sample, PopupSampleNames());
    found->open(root);
}

// Built from the table itself, so a new row shows up in the help and in the error without further
// work. The result reads "confirm, alert, tooltip" and so on.
std::string PopupSampleNames() {
    std::string names;
    for (const Sample& sample : Samples) names += (names.empty() ? "" : ", ") + std::string(sample.name);
    return names;
}

} // namespace vg
