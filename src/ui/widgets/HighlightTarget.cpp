/*
 * Keeps handles to the highlight targets and finds a node by its target's id. A target registers
 * itself on construction, still unnamed, and both that and naming it mark the registry dirty. The
 * next lookup then compares the names before it searches.
 */
#include "ui/widgets/HighlightTarget.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"

#include <algorithm>
#include <utility>

namespace vg {

HighlightTarget::HighlightTarget(Node& node, Deps deps) : Behaviour(node), _registry(deps.registry) {
    _registry.Register(*this);
}

void HighlightTarget::SetTargetId(HighlightTargetId id) {
    _targetId = id;
    _registry._isDirty = true;
}

void HighlightTargets::Register(HighlightTarget& target) {
    // Handles whose target is gone are dropped here, so they don't pile up.
    std::erase_if(_targets, [](const auto& known) { return !known; });
    _targets.emplace_back(target);
    _isDirty = true;
}

Node* HighlightTargets::Find(HighlightTargetId id) {
    // Unnamed targets hold this id too, so without this check one of them would be found.
    if (id == HighlightTargetId::None) return nullptr;
    if (std::exchange(_isDirty, false)) ReportDuplicates();
    for (const Handle<HighlightTarget>& target : _targets)
        if (target && target->TargetId() == id) return &target->GetNode();
    return nullptr;
}

void HighlightTargets::ReportDuplicates() {
    // Every lookup checks all names, not only the one asked for, so that a clash shows up whichever is looked up.
    std::vector<const HighlightTarget*> firsts;
    for (const Handle<HighlightTarget>& target : _targets) {
        if (!target || target->TargetId() == HighlightTargetId::None) continue;
        // `firsts` holds one target for each id met so far, so a third one with the same id is
        // again compared with the first.
        const auto first = std::ranges::find(firsts, target->TargetId(), &HighlightTarget::TargetId);
        if (first == firsts.end())
            firsts.push_back(target.Get());
        else
            ReportDuplicate(**first, *target);
    }
}

void HighlightTargets::ReportDuplicate(const HighlightTarget& first, const HighlightTarget& second) {
    const HighlightTargetId id = first.TargetId();
    // One report for each id, even if three targets share it.
    if (std::ranges::count(_reportedDuplicates, id) > 0) return;
    _reportedDuplicates.push_back(id);
    GameLogger::LogError("UI",
                         "[HighlightTarget] Duplicate id {0} on '{1}' and '{2}' — Find() result is non-deterministic.",
                         EnumName(id), first.GetNode().Path(), second.GetNode().Path());
}

} // namespace vg
