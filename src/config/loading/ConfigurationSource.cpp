#include "config/loading/ConfigurationSource.h"

#include "base/files/AssetFiles.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/records/Records.h"

#include <algorithm>
#include <cmath>

namespace vg {

namespace {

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
    // A source that this build doesn't know can't say where to look, so only the tables that ship are safe.
    if (const Json* type = json.IsObject() ? json.Find("sourceType") : nullptr; type && !IsSourceType(*type)) {
        GameLogger::LogError("CONFIG", "[ConfigLoad] Unknown source type: {0}, using embedded",
                             type->IsString() ? type->AsString() : type->Dump());
        json.Set("sourceType", EnumName(ConfigSourceType::Embedded));
    }
    return FromJson<ConfigurationSource>(json, file, MissingKeys::Keep);
}

} // namespace vg
