#pragma once

namespace vg {

/// What brings the hero back without asking the player.
enum class RevivalSource { None, SanctuaryArmor, Ankh };

} // namespace vg
