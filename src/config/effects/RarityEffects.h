#pragma once

#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"
#include "config/effects/EffectTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vg {

/// An effect file whose thresholds are rarities: a piece has what its own rarity and all lower ones give.
template <class Rarity> class RarityEffects {
public:
    [[nodiscard]] std::vector<ItemEffect> GetStatEffects(std::string_view id, Rarity rarity) const {
        return Collect<ItemEffect>(id, rarity, EffectKind::Stat, &EffectLine::effect);
    }

    [[nodiscard]] std::vector<std::string> GetAllGrantedItems(std::string_view id, Rarity rarity) const {
        return Collect<std::string>(id, rarity, EffectKind::Item, &EffectLine::name);
    }

    /// A higher rarity's value replaces a lower one's.
    [[nodiscard]] CustomFields GetCustomFields(std::string_view id, Rarity rarity) const {
        CustomFields fields;
        _table.MergeCustomFields(id, static_cast<int>(rarity), fields);
        return fields;
    }

    /// A number or an enumeration drops the fraction; a bool is true above 0.
    template <class T>
    [[nodiscard]] std::optional<T> TryGetCustomField(std::string_view id, Rarity rarity, std::string_view name) const {
        const CustomFields fields = GetCustomFields(id, rarity);
        const auto found = fields.find(name);
        if (found == fields.end()) return std::nullopt;
        if constexpr (std::is_same_v<T, bool>)
            return found->second > 0;
        else
            return static_cast<T>(found->second);
    }

protected:
    RarityEffects(const AssetFiles& assets, std::string_view name, std::string_view logPrefix,
                  std::vector<EffectKind> kinds)
        : _table(assets, std::string(name),
                 {.logPrefix = std::string(logPrefix),
                  .parseThreshold = ParseRarity,
                  .kinds = std::move(kinds),
                  .sortByThreshold = true}) {}

    template <class T>
    std::vector<T> Collect(std::string_view id, Rarity rarity, EffectKind kind, const auto& make) const {
        return _table.Collect<T>(id, static_cast<int>(rarity), kind, make);
    }

private:
    /// A member's name or its number; any other number is no rarity.
    static std::optional<int> ParseRarity(std::string_view text) {
        if (const auto rarity = ParseEnum<Rarity>(text)) return static_cast<int>(*rarity);
        const std::optional<int> number = StringUtils::ParseInt(text);
        if (!number || EnumName(static_cast<Rarity>(*number)).empty()) return std::nullopt;
        return number;
    }

    EffectTable _table;
};

} // namespace vg
