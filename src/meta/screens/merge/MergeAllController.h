#pragma once

#include "base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace vg {

class Button;
class MergePolicy;
class Router;

/// The merge-all button of a section: one tap merges whatever can be merged, of gear or of runes. Its badge says that
/// a tap would merge something; while the merge popup has a merge put together, it turns grey and takes no taps.
class MergeAllController final : public Behaviour {
public:
    MergeAllController(Node& node, MergePolicy& policy, Router& router);

private:
    void OnStart() override { UpdateIndicator(); }
    void OnUpdate() override;
    void OnMergeAllPressed();
    void UpdateIndicator();
    bool IsInMergeMode() const;

    MergePolicy& _policy;
    Router& _router;
    Button& _button;
    Node& _indicator;
    bool _lastMergeMode = false;
};

} // namespace vg
