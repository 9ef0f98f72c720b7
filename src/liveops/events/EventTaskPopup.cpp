/*
 * Fills the shared task list of the timed events from the data it is shown with, and sends taps
 * back through that data's callbacks. OnShow clears the list and builds one row per task, and each
 * task's state and advert flag decide which button its row gets. The popup itself claims nothing
 * and changes no progress: the owner of the callbacks does that.
 */
#include "liveops/events/EventTaskPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {

// Progress past the target fills the bar and no more: 5 of 10 gives 0.5, 12 of 10 gives 1, and 1
// of 100 is raised from 0.01 to 0.03. The first check also keeps a target of 0 out of the
// division.
float EventTaskPopup::TaskFill(std::int64_t progress, std::int64_t target) {
    if (target < 1 || progress <= 0) return 0;
    // Any progress at all shows as a sliver.
    return std::clamp(static_cast<float>(progress) / static_cast<float>(target), MinimumFill, 1.f);
}

EventTaskPopup::EventTaskPopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

void EventTaskPopup::OnShow(const EventTaskPopupData& data) {
    Find<Label>("titleText").SetText(data.title);
    if (!data.headerSprite.empty()) Find<Image>("headerImage").SetSprite(data.headerSprite);
    Node& list = Find("taskList");
    // Walks a copy of the children, so that destroying a row cannot disturb the loop.
    for (Node* row : std::vector<Node*>(list.Children().begin(), list.Children().end())) row->Destroy();
    for (const EventTaskRow& task : data.rows) {
        Node& row = list.Instantiate("liveops/event_task_row");
        row.Find<Label>("descriptionText").SetText(task.description);
        // The text stops at the target, so 12 of 10 reads "10/10".
        const std::int64_t shown = std::clamp<std::int64_t>(task.progress, 0, task.target);
        row.Find<Label>("progressText").SetText(fmt::format("{}/{}", shown, task.target));
        row.Find<FillBar>("progressBar").SetValue(TaskFill(task.progress, task.target));
        row.Find("progressBar").SetActive(!task.isWatchAd);
        row.Find<Image>("rewardIcon").SetSprite(task.rewardIcon);
        row.Find<Label>("rewardText").SetText(fmt::format("x{}", task.rewardAmount));
        const bool claimable = task.state == EventTaskState::Claimable;
        row.Find("claimButton").SetActive(claimable && !task.isWatchAd);
        row.Find("watchAdButton").SetActive(claimable && task.isWatchAd);
        row.Find("claimedMark").SetActive(task.state == EventTaskState::Claimed);
        // A login task in progress gets this button too; EventTaskList::GoNow then closes the list
        // and leads nowhere.
        const bool goes = task.state == EventTaskState::Locked && !task.isWatchAd;
        row.Find("goButton").SetActive(goes);
        // The id is captured by value because the tap comes after this loop's `task` is gone. A
        // claimed row listens to nothing.
        if (goes)
            Listen(row.Find<Button>("goButton").OnClick, [this, id = task.id] { Data().onGoNow(id); });
        else if (claimable && task.isWatchAd)
            Listen(row.Find<Button>("watchAdButton").OnClick, [this] { Data().onWatchAd(); });
        else if (claimable)
            Listen(row.Find<Button>("claimButton").OnClick, [this, id = task.id] { Data().onClaim(id); });
    }
}

} // namespace vg
