#pragma once

#include "base/Subscription.h"
#include "base/container/Handler.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/MenuMessages.h"
#include "liveops/events/EventTaskRows.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/model/rewards/Reward.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace vg {

/// An event's season tasks for one opening of its screen: the list, a task's reward claimed, the daily advert, and a
/// task's shortcut, which leaves the event's screens. What differs between the events is in `Look` and `Visit`.
template <class Repo, class Quest> class EventTaskList final {
public:
    struct Deps {
        PopupLoader& popups;
        EventTaskTrack<Repo, Quest>& quests;
        Factory<BasicRewardHandler> rewards;
        TaskScope& tasks; ///< The root scope's, so that an advert pays even when the event's screen is gone.
        Router& router;
    };
    struct Look {
        /// The key that the event opens the shared task list under.
        PopupKey key;
        /// The event's log tag, and the words that begin its lines, such as "[ZadireduQuestHandler]".
        std::string_view logTag;
        std::string_view logPrefix;
        std::function<std::string()> title;
        /// The art above the list: the event's theme's.
        std::function<std::string()> header;
        /// What a task pays, in the currency drawn as `rewardIcon`.
        int Quest::* reward;
        std::function<std::string()> rewardIcon;
        std::function<EventAdvertCard()> advert;
        /// Pays a task that has just been marked claimed, and answers what to show for it, if anything.
        std::function<std::optional<Reward>(const Quest&)> pay;
        /// Plays the daily advert and pays for it, in the root scope: false when it paid nothing. It must not need
        /// the opening to last.
        std::function<Task<bool>()> watchAd;
        /// What the advert pays, shown once it has.
        Reward adReward;
        /// Listens, while the list shows, for the event's end and closes the list on it; may be empty.
        std::function<Subscription(Popup&)> closeOnEnd{};
    };
    /// What the list asks of the opening.
    struct Visit {
        TaskScope& scope;
        std::function<void(Popup*)> track;
        /// Redraws the screen's own counters; may be empty.
        std::function<void()> refreshPanels;
        /// Closes the event's screens as the player leaves for a task.
        std::function<void()> leave;
    };

    EventTaskList(Deps deps, Look look, Visit visit) : _deps(deps), _look(std::move(look)), _visit(std::move(visit)) {}

    Task<> Show() {
        auto* popup = _deps.popups.template GetOrLoad<EventTaskPopup>(_look.key);
        if (!popup) co_return;
        _visit.track(popup);
        const Subscription ended = _look.closeOnEnd ? _look.closeOnEnd(*popup) : Subscription{};
        // Whatever changes the event's record while the list shows, such as a save from elsewhere, shows in it.
        const Subscription changed =
            _deps.quests.Data().OnDataChanged.Subscribe(_visit.scope.Bind([this] { Redraw(); }));
        co_await popup->ShowUntilClosed(Build());
    }

private:
    EventTaskPopupData Build() {
        EventTaskPopupData data{.title = _look.title(),
                                .headerSprite = _look.header ? _look.header() : std::string(),
                                .onClaim = _visit.scope.Bind([this](std::string id) { return Claim(std::move(id)); }),
                                .onWatchAd = _visit.scope.Bind(this, &EventTaskList::WatchAd),
                                .onGoNow = _visit.scope.Bind([this](std::string id) { GoNow(std::move(id)); })};
        data.rows = EventTaskRows(_deps.quests, _look.reward, _look.rewardIcon(), _look.advert());
        return data;
    }

    const Quest* Find(const std::string& id) const {
        const auto& quests = _deps.quests.GetAllQuests();
        const auto quest = std::ranges::find(quests, id, &Quest::id);
        return quest == quests.end() ? nullptr : &*quest;
    }

    void Redraw() {
        if (auto* popup = _deps.popups.template GetOrLoad<EventTaskPopup>(_look.key)) popup->Refresh(Build());
        if (_visit.refreshPanels) _visit.refreshPanels();
    }

    Task<> Claim(std::string id) {
        const Quest* quest = Find(id);
        if (!quest) {
            GameLogger::LogWarning(_look.logTag, "{} Config not found: {}", _look.logPrefix, id);
            co_return;
        }
        // Marked and paid in one call, so that both reach the disk together.
        if (!_deps.quests.TryClaim(*quest)) co_return;
        const std::optional<Reward> paid = _look.pay(*quest);
        Redraw();
        if (paid && paid->IsValid()) co_await _deps.rewards.Create()->Execute({*paid});
    }

    // The list closes first; a login, done by coming back, has nowhere to lead.
    void GoNow(std::string id) {
        if (auto* popup = _deps.popups.template GetOrLoad<EventTaskPopup>(_look.key)) popup->OnClosePressed();
        const Quest* quest = Find(id);
        if (!quest || !CanGoNowFor(quest->type)) return;
        _visit.leave();
        _deps.router.Publish(NavigateFromChallengeTypeCommand{quest->type});
    }

    Task<> WatchAd() {
        if (!co_await _deps.tasks.Spawn(_look.watchAd())) co_return;
        Redraw();
        co_await _deps.rewards.Create()->Execute({_look.adReward});
    }

    Deps _deps;
    Look _look;
    Visit _visit;
};

} // namespace vg
