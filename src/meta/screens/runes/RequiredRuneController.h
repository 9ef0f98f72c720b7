#pragma once

#include "core/enums/RuneEnums.h"
#include "engine/scene/Behaviour.h"

#include <string_view>

namespace vg {

struct RuneVisualConfig;

/// The words on the rune merge's requirements panel: how many more runes of which rarity and name the base rune needs.
/// It shows itself with them, and hides on its own.
class RequiredRuneController final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// `count` further runes of `rarity`, its name in the rarity's text colour.
    void ShowRequirement(int count, RuneRarity rarity, std::string_view runeName, const RuneVisualConfig& visualConfig);
    void Hide();
};

} // namespace vg
