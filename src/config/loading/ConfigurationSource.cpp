/*
 * Reads the shipped choice of configuration source. Load lays the asset over the record's
 * defaults, after setting aside a source type that IsSourceType turns down, so that one unknown
 * type doesn't cost the asset's other settings.
 */
#include "config/loading/ConfigurationSource.h"

#include "base/files/AssetFiles.h"
#include "base/records/EnumNames.h"
#include "base/records/Records.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace vg {

namespace {

// A number has to be whole and within the enum's first and last values: 2 passes as Sheet, while
// 1.5 and 3 don't. A new type outside Cloud to Sheet needs these bounds moved.
bool IsSourceType(const Json& value) {
    if (value.IsString()) return ParseEnum<ConfigSourceType>(value.AsString()).has_value();
    if (!value.IsNumber()) return false;
    const double number = value.AsDouble();
    return number == std::floor(number) && number >= static_cast<double>(ConfigSourceType::Cloud) &&
           number <= static_cast<double>(ConfigSourceType::Sheet);
}

} // namespace

bool ConfigurationSource::HasLocalOverride(std::string_view key) const {
    return std::ranges::find(localOverrideConfigNames, key) != localOverrideConfigNames.end();
}

ConfigurationSource ConfigurationSource::Load(const AssetFiles& assets) {
    constexpr std::string_view file = "config/ConfigurationSource.json";
    const std::optional<std::string> text = assets.TryRead(file);
    if (!text) return {};
    Json json = Json::Parse(*text, file);
    // A type that this build doesn't know is none of its own: the loading tells of it, and keeps the baked tables.
    std::optional<std::string> unknown;
    if (const Json* type = json.IsObject() ? json.Find("sourceType") : nullptr; type && !IsSourceType(*type)) {
        unknown = type->IsString() ? type->AsString() : type->Dump();
        json.Remove("sourceType");
    }
    auto source = FromJson<ConfigurationSource>(json, file, MissingKeys::Keep);
    if (unknown) {
        // With the key removed, the record holds its default, Cloud. The -1 matches no enumerator,
        // so the unknown type isn't taken for that.
        source.sourceType = static_cast<ConfigSourceType>(-1);
        source.unknownSourceType = std::move(*unknown);
    }
    return source;
}

} // namespace vg
