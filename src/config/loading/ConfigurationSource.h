#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class AssetFiles;

/// Where the tables in force come from.
enum class ConfigSourceType {
    /// Try the published tables at every start.
    Cloud,
    /// Only ever use the baked tables.
    Embedded,
    /// The baked tables, which the developer tools may read anew from the sheets.
    Sheet,
};
BOOST_DESCRIBE_ENUM(ConfigSourceType, Cloud, Embedded, Sheet)

/// Where in the sheets each table is.
struct SheetImportConfig {
    /// By setting, such as "enemyRange": "Enemies!A2:U". A table that has no range is not imported.
    std::map<std::string, std::string> ranges;
    /// The documents of the tables that keep one of their own, such as "seasonPassSheetId": "liveops/season_pass".
    std::map<std::string, std::string> sheetIds;
    /// Where each variant of an event keeps a document, such as "zadireduEventSheetIds".
    std::map<std::string, std::vector<std::string>> sheetIdLists;
};
BOOST_DESCRIBE_STRUCT(SheetImportConfig, (), (ranges, sheetIds, sheetIdLists))

/// Where the configuration comes from.
struct ConfigurationSource {
    ConfigSourceType sourceType = ConfigSourceType::Cloud;
    SheetImportConfig sheetImportConfig;
    std::vector<std::string> localOverrideConfigNames; ///< Sections whose baked value wins over a fetched one.
    /// The type as the asset writes it, where this build knows no such type; `sourceType` is then none of its own.
    std::string unknownSourceType;

    [[nodiscard]] bool HasLocalOverride(std::string_view key) const;
    [[nodiscard]] bool UseEmbeddedOnly() const { return sourceType == ConfigSourceType::Embedded; }

    /// The shipped asset. A source type that this build doesn't know is kept as written, for the loading to tell of.
    static ConfigurationSource Load(const AssetFiles& assets);
};
BOOST_DESCRIBE_STRUCT(ConfigurationSource, (), (sourceType, sheetImportConfig, localOverrideConfigNames))

} // namespace vg
