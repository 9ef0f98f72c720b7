#pragma once

#include "base/containers/StringMap.h"
#include "core/enums/StatType.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class AssetFiles;

/// Named numbers, which their readers copy into the battle's components.
using CustomFields = std::map<std::string, float, std::less<>>;

/// Which kind of thing an effect line changes, and so how its name is read.
enum class EffectKind { Stat, GlobalStat, Custom, Item, SkillRarity, SkillType };

/// One line of an effect file: `id, threshold, kind, name, effect type, value`.
struct EffectLine {
    /// The rarity, level or star count from which it applies.
    int threshold = 0;
    EffectKind kind = EffectKind::Custom;
    std::string name;
    float value = 0;
    /// Only for the two stat kinds.
    ItemEffect effect;
};

/// What one effect file says about each piece of gear, rune or hero. A missing file is an empty one. The file is read
/// on the first question asked of the table, and never again: one that was missing then stays missing.
class EffectTable final {
public:
    struct Format {
        /// Begins the line in the log that counts the rows.
        std::string logPrefix;
        std::optional<int> (*parseThreshold)(std::string_view);
        std::vector<EffectKind> kinds;
    };

    /// Reads nothing yet. The file is assets/config/`name`.csv.
    EffectTable(const AssetFiles& assets, std::string name, Format format);

    /// Reads the file unless that has been done. A line that can't be read is counted and dropped.
    void Load() const;

    [[nodiscard]] std::span<const EffectLine> LinesOf(std::string_view id) const;

    /// What `make` makes of each line of a kind that `reached` reaches.
    template <class T>
    std::vector<T> Collect(std::string_view id, int reached, EffectKind kind, const auto& make) const {
        std::vector<T> all;
        for (const EffectLine& line : LinesOf(id))
            if (line.kind == kind && line.threshold <= reached) all.push_back(std::invoke(make, line));
        return all;
    }

    /// Sets the custom fields that `reached` reaches; a later line replaces an earlier one.
    void MergeCustomFields(std::string_view id, int reached, CustomFields& fields) const;

private:
    const AssetFiles& _assets;
    std::string _name;
    Format _format;
    /// None until the file has been read.
    mutable std::optional<StringMap<std::vector<EffectLine>>> _lines;
};

} // namespace vg
