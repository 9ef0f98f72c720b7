#pragma once

#include <optional>
#include <string_view>
#include <variant>

namespace vg {

struct BloaterEnemyConfig;
struct EnemyTuning;
struct MiniChargerEnemyConfig;
struct RotEnemyConfig;
struct SpeedBurstConfig;

/// What a kind of enemy does beside walking at the hero, as the tuning block that it takes its numbers from. The
/// kind of block is the kind of trick: a burst of speed, a charge that ends in a slam, a puddle of rot, a bomb left
/// at death. Nothing when the kind has no trick.
using EnemyQuirk = std::variant<std::monostate, const SpeedBurstConfig*, const MiniChargerEnemyConfig*,
                                const RotEnemyConfig*, const BloaterEnemyConfig*>;

/// The quirk whose tuning is the block of that name in `tuning`, such as "batEnemyConfig". Nothing for an empty name,
/// and no value at all for a name that is no quirk's block.
std::optional<EnemyQuirk> FindEnemyQuirk(const EnemyTuning& tuning, std::string_view name);

/// Whether the halves of a split enemy can keep this quirk: a burst and rot scale with the halves, a slam or a bomb
/// would not.
bool SplitsWithHalves(const EnemyQuirk& quirk);

} // namespace vg
