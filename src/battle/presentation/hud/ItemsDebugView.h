#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace vg {

class AcquisitionLog;
class Label;

/// For developers: lists the ids of the items the run has taken, one a label, in the order they were taken.
class ItemsDebugView final : public Behaviour {
public:
    static constexpr std::size_t MaxLines = 200;

    struct Deps {
        const AcquisitionLog& acquisitions;
    };
    ItemsDebugView(Node& node, Deps deps);

private:
    void OnUpdate() override;

    Deps _deps;
    /// The template that every line is copied from.
    Node& _itemText = Find("itemText");
    std::vector<Label*> _pooledTexts;
    std::size_t _renderedItemCount = 0;
};

} // namespace vg
