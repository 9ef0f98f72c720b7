#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/widgets/HighlightTargetId.h"

namespace vg {

class HighlightTargets;

/// Names its node for the tutorial: `highlight="ShopButton"` in a prefab, or
/// `cell.GetOrAdd<HighlightTarget>().SetTargetId(id)` for a node made at run time.
class HighlightTarget final : public Behaviour {
public:
    struct Deps {
        HighlightTargets& registry;
    };
    HighlightTarget(Node& node, Deps deps);

    HighlightTargetId TargetId() const { return _targetId; }
    void SetTargetId(HighlightTargetId id);

private:
    HighlightTargets& _registry;
    HighlightTargetId _targetId = HighlightTargetId::None;
};

/// Marks a panel that rises whole with a highlighted target inside it, so that what the panel says about the target
/// stays readable above the cover: `highlight-frame="true"` in a prefab.
class HighlightFrame final : public Behaviour {
public:
    explicit HighlightFrame(Node& node) : Behaviour(node) {}
};

/// The highlight targets of all loaded scenes.
class HighlightTargets final {
public:
    /// The node of that name, active or not; null when there is none. Two with one name, whatever
    /// name is asked for, are logged once a run, by the first lookup after either was named.
    Node* Find(HighlightTargetId id);

private:
    friend HighlightTarget;

    void Register(HighlightTarget& target);
    void ReportDuplicates();
    void ReportDuplicate(const HighlightTarget& first, const HighlightTarget& second);

    std::vector<Handle<HighlightTarget>> _targets;
    std::vector<HighlightTargetId> _reportedDuplicates;
    /// A target was added or named again since the names were last compared. A lookup of a settled registry, which a
    /// tour makes every frame, walks the targets once.
    bool _isDirty = true;
};

} // namespace vg
