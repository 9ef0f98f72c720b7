/*
 * Shows at most one of three marks on a badge node. A change signal only marks the badge stale,
 * and the next update asks the question once, however many signals came in between.
 */
#include "meta/screens/loadout/NoticeBadge.h"

#include "base/log/GameLogger.h"
#include "engine/scene/Node.h"

namespace vg {

NoticeBadge::NoticeBadge(Node& node, Deps deps, Question question) : Behaviour(node), _deps(deps), _question(question) {
    Listen(_deps.notices.OnChanged, [this] { _isStale = true; });
}

void NoticeBadge::OnStart() {
    if (IsRuneBadge()) GameLogger::Log("RUNES", "RuneNotificationBadge Start");
}

void NoticeBadge::OnDestroy() {
    if (IsRuneBadge()) GameLogger::Log("RUNES", "RuneNotificationBadge OnDestroy");
}

bool NoticeBadge::IsRuneBadge() const {
    return _question == &LoadoutNotices::ForRunes || _question == &LoadoutNotices::ForRuneMerge;
}

void NoticeBadge::OnUpdate() {
    // Reads and clears the flag in one step. It starts out true, so the first update draws the
    // badge without waiting for a signal.
    if (!std::exchange(_isStale, false)) return;
    const Notice notice = (_deps.notices.*_question)();
    Find("improveMark").SetActive(notice == Notice::Improve);
    Find("newMark").SetActive(notice == Notice::New);
    Find("betterMark").SetActive(notice == Notice::Better);
}

} // namespace vg
