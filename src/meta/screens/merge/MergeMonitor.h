#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

struct MergeUpgrade;
struct RarityPalette;

/// Says what a merge gains, on the prefab "equipment/merge_monitor".
class MergeMonitor final : public Behaviour {
public:
    struct Deps {
        const RarityPalette& palette;
    };
    MergeMonitor(Node& node, Deps deps) : Behaviour(node), _deps(deps) {}

    void Show(const MergeUpgrade& upgrade);

private:
    void AddGain(std::string_view label, int before, int after);

    Deps _deps;
};

} // namespace vg
