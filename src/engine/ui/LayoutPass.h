#pragma once

namespace vg {

class Node;

/// Lays out `node`, the layouts that it is part of, and everything below, now. Every visible canvas gets this once a
/// frame anyway; call it when sizes or positions are needed before that.
void RebuildLayout(Node& node);

} // namespace vg
