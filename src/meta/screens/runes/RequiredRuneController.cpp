/*
 * Fills one label with the missing runes' count, rarity and name, passing the rarity's colour to
 * the localised text as eight hex digits.
 */
#include "meta/screens/runes/RequiredRuneController.h"

#include "base/math/Math.h"
#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "meta/kit/visuals/RuneVisualConfig.h"
#include "meta/model/items/RarityLadder.h"

#include <fmt/format.h>

namespace vg {

void RequiredRuneController::ShowRequirement(int count, RuneRarity rarity, std::string_view runeName,
                                             const RuneVisualConfig& visualConfig) {
    // The rarity's name in its text colour, as red, green, blue and alpha.
    const Color text = visualConfig.GetRarityTextColor(rarity);
    // Clamping keeps each channel to two hex digits: 1 becomes 255, written FF, 0.2 becomes 51,
    // written 33, and 1.5 still gives FF.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    const std::string colour =
        fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(text.r), byte(text.g), byte(text.b), byte(text.a));
    GetNode().Get<Label>().SetText(Loc::Format("RuneMerge/X", count, colour, ToDisplayName(rarity), runeName));
    GetNode().SetActive(true);
}

void RequiredRuneController::Hide() { GetNode().SetActive(false); }

} // namespace vg
