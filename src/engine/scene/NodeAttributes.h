#pragma once

namespace vg {

class Node;
class PrefabElement;

/// Applies the attributes that every node has:
///
///     name  active  alpha  tint  rotation  scale  position | x y  size | width height  pivot  anchor  inset
///
/// `anchor` is center (the default), left, right, top, bottom, top-left and so on; or one that stretches: fill, fill-x,
/// fill-y, fill-top, fill-bottom, fill-left, fill-right; or fractions, "x y" or "xMin yMin xMax yMax". A named anchor
/// also puts the pivot on that side. `inset` keeps a distance from the anchored sides: "all", "sides top-and-bottom"
/// or "left top right bottom".
void ApplyNodeAttributes(Node& node, const PrefabElement& element);

} // namespace vg
