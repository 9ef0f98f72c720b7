#include "meta/screens/merge/MergeSlotFilter.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"

#include <cctype>
#include <string>

namespace vg {
namespace {

constexpr std::string_view Tag = "MERGE";
/// The sprite that the selected row's background shows; the others show none.
constexpr std::string_view SelectedSprite = "ui/rounded_small";

/// "allButton" for all slots, else the slot's name in lower camel case, as "bodyArmourButton".
std::string ButtonName(const std::optional<EquipmentType>& slot) {
    if (!slot) return "allButton";
    std::string name(EnumName(*slot));
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name + "Button";
}

} // namespace

void MergeSlotFilter::Reset() {
    Close();
    SelectSilent(std::nullopt);
    LogLooks();
}

void MergeSlotFilter::LogLooks() const {
    const std::optional<EquipmentType> current = Current();
    GameLogger::Log(Tag, "[FilterController] UpdateVisuals -> currentFilter={0}",
                    current ? EnumName(*current) : std::string_view("All"));
    const auto& values = Values();
    for (std::size_t index = 0; index < values.size(); ++index) {
        const bool selected = IsRowSelected(static_cast<int>(index));
        GameLogger::Log(Tag, "[FilterButton] {0} SetSelected({1}) -> sprite={2}", ButtonName(values[index]),
                        selected ? "True" : "False", selected ? SelectedSprite : std::string_view("none"));
    }
}

} // namespace vg
