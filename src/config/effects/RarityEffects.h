#pragma once

#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"
#include "config/effects/EffectTable.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vg {

/// An effect file whose thresholds are rarities: a piece has what its own rarity and all lower ones give.
template <class Rarity> class RarityEffects {
public:
    /// The rarities whose lines a piece of `target` has: None, then every value up to `target`, in that order. Empty
    /// below None.
    [[nodiscard]] static std::vector<Rarity> GetRarityInheritanceChain(Rarity target) {
        std::vector<Rarity> chain;
        for (int rarity = 0; rarity <= static_cast<int>(target); ++rarity) chain.push_back(static_cast<Rarity>(rarity));
        return chain;
    }

    [[nodiscard]] std::vector<ItemEffect> GetStatEffects(std::string_view id, Rarity rarity) const {
        return Collect<ItemEffect>(id, rarity, EffectKind::Stat, &EffectLine::effect);
    }

    [[nodiscard]] std::vector<std::string> GetAllGrantedItems(std::string_view id, Rarity rarity) const {
        return Collect<std::string>(id, rarity, EffectKind::Item, &EffectLine::name);
    }

    /// A higher rarity's value replaces a lower one's.
    [[nodiscard]] CustomFields GetCustomFields(std::string_view id, Rarity rarity) const {
        CustomFields fields;
        for (const Rarity step : GetRarityInheritanceChain(rarity))
            for (const EffectLine& line : _table.LinesOf(id))
                if (line.kind == EffectKind::Custom && line.threshold == static_cast<int>(step))
                    fields[line.name] = line.value;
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
        else if constexpr (std::is_enum_v<T>)
            return static_cast<T>(static_cast<int>(found->second));
        else
            return static_cast<T>(found->second);
    }

protected:
    RarityEffects(const AssetFiles& assets, std::string_view name, std::string_view logPrefix,
                  std::vector<EffectKind> kinds)
        : _table(assets, std::string(name),
                 {.logPrefix = std::string(logPrefix), .parseThreshold = ParseRarity, .kinds = std::move(kinds)}) {}

    /// What `make` makes of each line of a kind, rarity by rarity along the chain, in file order within a rarity.
    template <class T>
    std::vector<T> Collect(std::string_view id, Rarity rarity, EffectKind kind, const auto& make) const {
        std::vector<T> all;
        for (const Rarity step : GetRarityInheritanceChain(rarity))
            for (const EffectLine& line : _table.LinesOf(id))
                if (line.kind == kind && line.threshold == static_cast<int>(step))
                    all.push_back(std::invoke(make, line));
        return all;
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
