/*
 * Keeps one posed rig for each key and copies its bones to others, matching nodes by their place
 * among the children.
 */
#include "battle/enemies/rigs/AnimationHandler.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace vg {

void AnimationHandler::RemoveMasterSampler(const std::string& key, const Node& rig) {
    // Only the holder can clear the role; a call from another rig changes nothing.
    const auto master = _masterSamplers.find(key);
    if (master != _masterSamplers.end() && master->second == &rig) _masterSamplers.erase(master);
}

void AnimationHandler::ApplyToTransforms(const Node& source, Node& target) {
    // Surplus children on either side are left as they are.
    const std::size_t count = std::min(source.Children().size(), target.Children().size());
    for (std::size_t index = 0; index < count; ++index) {
        const Node& from = *source.Children()[index];
        Node& to = *target.Children()[index];
        to.SetPosition(from.Position());
        to.SetRotation(from.Rotation());
        to.SetScale(from.Scale());
        ApplyToTransforms(from, to);
    }
}

} // namespace vg
