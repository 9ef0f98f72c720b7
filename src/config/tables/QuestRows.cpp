/*
 * Builds a quest's id from its type's enumerator name, so renaming an enumerator changes the id.
 */
#include "config/tables/QuestRows.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

namespace vg {

std::string QuestId(ChallengeType type, int target) {
    if (const char* name = boost::describe::enum_to_string(type, nullptr)) return fmt::format("{}_{}", name, target);
    // A value without a described name falls back to its number.
    return fmt::format("{}_{}", static_cast<int>(type), target);
}

} // namespace vg
