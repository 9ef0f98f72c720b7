#pragma once

namespace vg {

/// Keep the shop's page still while the tutorial points at it.
struct DisableShopScrollCommand {};
struct EnableShopScrollCommand {};

/// The first prize of an opening has been revealed.
struct ChestAnimationCompleteCommand {};

} // namespace vg
