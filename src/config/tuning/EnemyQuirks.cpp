/*
 * Finds a quirk's tuning block by its member name and tells which quirks survive a split.
 */
#include "config/tuning/EnemyQuirks.h"

#include "config/tuning/GameplayConfig.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <type_traits>

namespace vg {

// The result points into `tuning`, which must outlive it.
std::optional<EnemyQuirk> FindEnemyQuirk(const EnemyTuning& tuning, std::string_view name) {
    if (name.empty()) return EnemyQuirk{};
    std::optional<EnemyQuirk> found;
    using Blocks = boost::describe::describe_members<EnemyTuning, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Blocks>([&](auto block) {
        using Block = std::remove_cvref_t<decltype(tuning.*block.pointer)>;
        // Passes over blocks whose type is no alternative of EnemyQuirk, so their names give no
        // value.
        if constexpr (std::is_constructible_v<EnemyQuirk, std::in_place_type_t<const Block*>, const Block*>) {
            if (name == block.name) found.emplace(std::in_place_type<const Block*>, &(tuning.*block.pointer));
        }
    });
    return found;
}

bool SplitsWithHalves(const EnemyQuirk& quirk) {
    // Matches the exact type, so a mini charger gives false despite deriving from
    // SpeedBurstConfig.
    return std::holds_alternative<const SpeedBurstConfig*>(quirk) ||
           std::holds_alternative<const RotEnemyConfig*>(quirk);
}

} // namespace vg
