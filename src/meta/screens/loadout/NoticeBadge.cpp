#include "meta/screens/loadout/NoticeBadge.h"

#include "engine/scene/Node.h"

namespace vg {

NoticeBadge::NoticeBadge(Node& node, Deps deps, Question question) : Behaviour(node), _deps(deps), _question(question) {
    Listen(_deps.notices.OnChanged, [this] { _isStale = true; });
}

void NoticeBadge::OnUpdate() {
    if (!std::exchange(_isStale, false)) return;
    const Notice notice = (_deps.notices.*_question)();
    Find("improveMark").SetActive(notice == Notice::Improve);
    Find("newMark").SetActive(notice == Notice::New);
    Find("betterMark").SetActive(notice == Notice::Better);
}

} // namespace vg
