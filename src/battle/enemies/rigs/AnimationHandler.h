#pragma once

#include <map>
#include <string>

namespace vg {

class Node;

/// Lets all the copies of one rig share a single sampling of their clip: the first to ask is posed, and the others
/// copy its bones.
class AnimationHandler final {
public:
    /// The rig that is posed for this key. `rig` takes that role if nobody has it.
    const Node& MasterSampler(const std::string& key, const Node& rig) {
        return *_masterSamplers.try_emplace(key, &rig).first->second;
    }
    /// A rig must give up the role before it goes.
    void RemoveMasterSampler(const std::string& key, const Node& rig);

    /// Copies the poses of all below `source` onto the nodes in the same places below `target`.
    static void ApplyToTransforms(const Node& source, Node& target);

private:
    std::map<std::string, const Node*> _masterSamplers;
};

} // namespace vg
