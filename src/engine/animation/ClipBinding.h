#pragma once

#include "base/Lifetime.h"
#include "engine/animation/AnimationClip.h"

namespace vg {

class ISpriteHolder;
class Node;

/// Ties a clip's target to the node of one puppet, and remembers the value that it had there at rest.
class ClipBinding final {
public:
    /// Throws when the node, or its sprite, is required and absent.
    ClipBinding(Node& root, const ClipTarget& target);

    void Apply(const ClipValue& value) const;
    void Restore() const;

private:
    ClipValue Read() const;
    void Write(const ClipValue& value) const;

    Handle<Node> _node;
    ISpriteHolder* _spriteHolder = nullptr;
    ClipChannel _channel;
    ClipValue _rest;
};

} // namespace vg
